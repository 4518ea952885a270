/*
 * Checks how a folder of .lng files becomes the list of languages to choose from. LoadLanguageList
 * reads the LangFileInfo section of the files and keys the entries by display name, built from the
 * English and the native name. Files that lack a usable English name are left out, and so is a
 * second file with the same display name.
 */
#include "settings/language_list.h"

#include <gtest/gtest.h>

#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::TempFolder;

TEST(LanguageList, ListsFilesWithAnEnglishNameUnderTheirDisplayName) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("Language/german.lng",
            "[LangFileInfo]\nLangNameEng= German \nLangName=Deutsch\nLangID=407\n");
  dir.Write("Language/pirate.lng", "[LangFileInfo]\nLangNameEng=Pirate\n");
  // A name of blanks is empty after trimming, so the native name alone does not get this file
  // listed.
  dir.Write("Language/blank.lng", "[LangFileInfo]\nLangNameEng=  \nLangName=Nothing\n");
  dir.Write("Language/none.lng", "[Dialog]\n0=Ja\n");
  // The extension is compared with its case, and it must end the name, which also rules out the
  // .bak file below.
  dir.Write("Language/upper.LNG", "[LangFileInfo]\nLangNameEng=Upper\n");
  dir.Write("Language/german.lng.bak", "[LangFileInfo]\nLangNameEng=Backup\n");
  const TLanguageList list = LoadLanguageList(dir.Folder() + "Language/");
  // Six files are written and four are left out, so German and Pirate remain.
  ASSERT_EQ(list.size(), 2u);
  const TLanguageInfo& german = list.at("German (Deutsch)");
  EXPECT_EQ(german.FileName, dir.Path("Language/german.lng"));
  EXPECT_EQ(german.LangNameEng, "German");
  EXPECT_EQ(german.LangName, "Deutsch");
  EXPECT_EQ(german.LangID, 0x407);
  EXPECT_FALSE(german.IsUTF8);
  EXPECT_EQ(list.at("Pirate").LangID, 0);
}

TEST(LanguageList, ListsTwoFilesOfTheSameLanguageOnce) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("Language/a_russian.lng",
            "[LangFileInfo]\nLangNameEng=Russian\nLangName=Russkij\nLangID=419\n");
  // Same display name but another id, which shows below that the entry comes whole from one file.
  // Files are taken in name order and the first one wins.
  dir.Write("Language/b_russian.lng",
            "[LangFileInfo]\nLangNameEng=Russian\nLangName=Russkij\nLangID=422\n");
  const TLanguageList list = LoadLanguageList(dir.Folder() + "Language/");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.at("Russian (Russkij)").FileName, dir.Path("Language/a_russian.lng"));
  EXPECT_EQ(list.at("Russian (Russkij)").LangID, 0x419);
}

TEST(LanguageList, ReadsLangIdAsHexadecimal) {
  // Digits alone are accepted: "1a" is 26, while a 0x prefix, a sign or other letters give 0, the
  // same as no id.
  const struct {
    std::string_view value;
    int id;
  } cases[] = {{"419", 0x419}, {"0409", 0x409}, {"1a", 0x1A}, {"", 0},
               {"0x419", 0},   {"zz", 0},       {"-5", 0}};
  PlainEnvironment env;
  for (const auto& c : cases) {
    // A new folder for each case, so x.lng is the sole file in it.
    TempFolder dir;
    dir.Write("Language/x.lng",
              "[LangFileInfo]\nLangNameEng=X\nLangID=" + std::string(c.value) + "\n");
    EXPECT_EQ(LoadLanguageList(dir.Folder() + "Language/").at("X").LangID, c.id) << c.value;
  }
}

TEST(LanguageList, DecidesUtf8ByByteOrderMarkOrByEncodingKey) {
  PlainEnvironment env;
  TempFolder dir;
  // "Русский" three ways: UTF-8 with mark, UTF-8 declared, and windows-1252 bytes read as ANSI.
  dir.Write("Language/bom.lng", "\xEF\xBB\xBF[LangFileInfo]\nLangNameEng=Bom\nLangName=Русский\n");
  // No mark here, so without the Encoding key the native name would be decoded as ANSI and the
  // display name would differ.
  dir.Write("Language/declared.lng",
            "[LangFileInfo]\nLangNameEng=Declared\nEncoding=UTF-8\nLangName=Русский\n");
  dir.Write("Language/ansi.lng",
            "[LangFileInfo]\nLangNameEng=Ansi\nLangName=Fran\xE7"
            "ais\n");
  const TLanguageList list = LoadLanguageList(dir.Folder() + "Language/");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list.at("Bom (Русский)").IsUTF8);
  EXPECT_TRUE(list.at("Declared (Русский)").IsUTF8);
  // Byte E7 is ç in windows-1252. Finding the entry under this key proves the decoding as well as
  // the flag.
  EXPECT_FALSE(list.at("Ansi (Français)").IsUTF8);
}

TEST(LanguageList, MissingFolderGivesAnEmptyList) {
  PlainEnvironment env;
  TempFolder dir;
  // The folder was not created, and that counts as having no languages, not as an error.
  EXPECT_TRUE(LoadLanguageList(dir.Folder() + "Language/").empty());
}

TEST(LanguageList, DisplayNameShowsTheNativeNameInBrackets) {
  EXPECT_EQ(LanguageDisplayName("German", "Deutsch"), "German (Deutsch)");
  EXPECT_EQ(LanguageDisplayName("Pirate", ""), "Pirate");
}

}  // namespace
}  // namespace linnet
