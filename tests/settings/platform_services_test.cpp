// The platform services the settings rely on, as they behave on Linux.
#include <gtest/gtest.h>

#include "platform/directory.h"
#include "platform/drive.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::ScopedEnv;
using testing::TempFolder;

TEST(ProfileString, ReadsOneValueLikeTheSystemProfileFunctions) {
  PlainEnvironment env;
  TempFolder dir;
  // Holds traps for a careless reader: the key in another section, the key in a comment, blanks
  // inside the section brackets and a different case.
  const std::string file =
      dir.Write("wincmd.ini",
                "[Other]\nLanguageIni=wrong\n[ configuration ]\n; LanguageIni=comment\n"
                "languageini = \"wcmd_deu.lng\" \nQuoted='x'\nLong=0123456789\n");
  using platform::ReadProfileString;
  // The blanks around the value go first, then the pair of quotes; single quotes are removed in
  // the same way.
  EXPECT_EQ(ReadProfileString(file, "Configuration", "LanguageIni", "", 256), "wcmd_deu.lng");
  EXPECT_EQ(ReadProfileString(file, "Configuration", "Quoted", "", 256), "x");
  // The size counts the closing zero as the Windows functions do, so 5 leaves room for four
  // characters.
  EXPECT_EQ(ReadProfileString(file, "Configuration", "Long", "", 5), "0123");
  EXPECT_EQ(ReadProfileString(file, "Configuration", "Missing", "dflt", 256), "dflt");
  // A missing file gives the default, just like a missing key.
  EXPECT_EQ(ReadProfileString(dir.Path("none.ini"), "Configuration", "LanguageIni", "d", 256), "d");
}

TEST(ProfileString, ReadsUtf16AndAnsiFiles) {
  PlainEnvironment env;
  TempFolder dir;
  // The mark FF FE announces little-endian UTF-16, in which an ASCII character is its own byte
  // followed by a zero.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("[S]\r\nK=Fran")) utf16 += {c, '\0'};
  // The length is given because the zero byte would otherwise end the string after E7. The pair is
  // U+00E7, ç.
  utf16 += std::string("\xE7\0", 2);
  for (char c : std::string("ais\r\n")) utf16 += {c, '\0'};
  EXPECT_EQ(platform::ReadProfileString(dir.Write("w.ini", utf16), "S", "K", "", 128), "Français");
  EXPECT_EQ(platform::ReadProfileString(dir.Write("a.ini",
                                                  "[S]\nK=Fran\xE7"
                                                  "ais\n"),
                                        "S", "K", "", 128),
            "Français");
}

TEST(Registry, ReadsValuesFromTheFileNamedByTheEnvironment) {
  PlainEnvironment env;
  TempFolder dir;
  using platform::ReadRegistryString;
  using platform::RegistryRoot;
  // PlainEnvironment leaves no registry file set, so the value is absent and there is no error.
  EXPECT_EQ(
      ReadRegistryString(RegistryRoot::kCurrentUser, "Control Panel\\International", "Locale"),
      std::nullopt);
  ScopedEnv file("LINNET_REGISTRY_FILE",
                 dir.Write("reg.txt",
                           "HKCU\\Control Panel\\International\\Locale=00000407\r\n"
                           "HKLM\\SYSTEM\\x\\Default=0419\n"));
  // A leading backslash and the case of key and value name make no difference.
  EXPECT_EQ(
      ReadRegistryString(RegistryRoot::kCurrentUser, "\\control panel\\International", "LOCALE"),
      "00000407");
  EXPECT_EQ(ReadRegistryString(RegistryRoot::kLocalMachine, "\\SYSTEM\\x", "Default"), "0419");
  // The key exists under the other root only, so the root must be part of the comparison.
  EXPECT_EQ(ReadRegistryString(RegistryRoot::kCurrentUser, "\\SYSTEM\\x", "Default"), std::nullopt);
}

TEST(Drive, CdRomFolderOfTheEnvironmentCountsAsCdRom) {
  PlainEnvironment env;
  TempFolder dir;
  EXPECT_FALSE(platform::IsOnCdRomDrive(dir.Folder()));
  // The folder is not created, so the answer comes from comparing paths.
  ScopedEnv cdrom("LINNET_CDROM_FOLDER", dir.Path("cd"));
  EXPECT_TRUE(platform::IsOnCdRomDrive(dir.Path("cd")));
  EXPECT_TRUE(platform::IsOnCdRomDrive(dir.Path("cd/Linnet/")));
  // Starts with the same letters but is another folder: the match has to end at a path separator.
  // The parent folder below does not count either.
  EXPECT_FALSE(platform::IsOnCdRomDrive(dir.Path("cdx/")));
  EXPECT_FALSE(platform::IsOnCdRomDrive(dir.Folder()));
}

TEST(Directory, ListsRegularFilesSortedByName) {
  TempFolder dir;
  // Written in reverse order, so the sorted result cannot come from the order of creation. Callers
  // such as the language list need a fixed order to decide which of two files wins.
  dir.Write("b.lng", "");
  dir.Write("a.lng", "");
  dir.Write("sub/c.lng", "");
  // The subfolder is neither listed nor searched, so c.lng is absent.
  EXPECT_EQ(platform::ListFileNames(dir.Folder()), (std::vector<std::string>{"a.lng", "b.lng"}));
  EXPECT_TRUE(platform::ListFileNames(dir.Path("missing")).empty());
}

}  // namespace
}  // namespace linnet
