// Paths of the system the plugin runs on, taken apart at that system's separators.
#include "settings/path_names.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

// The folder keeps its final separator and the extension its dot, so base name and extension
// together give the name again. Only the last dot counts: "Linnet.x.db" splits into "Linnet.x" and
// ".db".
TEST(PathNames, SplitsAtTheSystemsSeparators) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* extension;
    const char* base;
  } cases[] = {
      {"/data/Linnet.so", "/data/", "Linnet.so", ".so", "Linnet"},
      {"/a.b/Linnet", "/a.b/", "Linnet", "", "Linnet"},  // a dot in a folder is no extension
      {"Linnet.x.db", "", "Linnet.x.db", ".db", "Linnet.x"},
      {"/data/", "/data/", "", "", ""},
#ifdef _WIN32
      {"C:\\Plugins\\Linnet.wfx", "C:\\Plugins\\", "Linnet.wfx", ".wfx", "Linnet"},
      {"C:\\a.b/all", "C:\\a.b/", "all", "", "all"},
      {"C:all.vcf", "C:\\", "all.vcf", ".vcf", "all"},
#else
      // A backslash is part of a name here.
      {"/data/a\\b.vcf", "/data/", "a\\b.vcf", ".vcf", "a\\b"},
#endif
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileFolder(c.path), c.folder) << c.path;
    EXPECT_EQ(FileName(c.path), c.name) << c.path;
    EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(FileBaseName(c.path), c.base) << c.path;
  }
}

// In "/a.b/Linnet" the only dot belongs to the folder, so ".db" is appended to the name instead of
// replacing everything after "/a". An empty extension removes the old one together with its dot.
TEST(PathNames, ChangesTheExtensionOfTheNameOnly) {
  EXPECT_EQ(ChangeFileExtension("/data/Linnet.so", ".ini"), "/data/Linnet.ini");
  EXPECT_EQ(ChangeFileExtension("/a.b/Linnet", ".db"), "/a.b/Linnet.db");
  EXPECT_EQ(ChangeFileExtension("/data/Linnet.so", ""), "/data/Linnet");
}

TEST(PathNames, GivesAFolderItsFinalSeparatorOnce) {
  // An empty path must stay empty: with a separator added it would name the root folder.
  EXPECT_EQ(WithFinalSeparator(""), "");
  EXPECT_EQ(WithFinalSeparator("/data/"), "/data/");
#ifdef _WIN32
  EXPECT_EQ(WithFinalSeparator("D:\\Backup"), "D:\\Backup\\");
  EXPECT_EQ(WithFinalSeparator("D:\\Backup\\"), "D:\\Backup\\");
#else
  EXPECT_EQ(WithFinalSeparator("/data"), "/data/");
#endif
}

}  // namespace
}  // namespace linnet
