// The plugin's virtual paths taken apart and built.
#include "store/virtual_path.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

using Pieces = std::vector<std::string>;

// The leading backslash is no separator between two pieces, so the root comes out as one empty
// piece and not as an empty list.
TEST(VirtualPath, SplitsAtEverySeparatorKeepingEmptyNames) {
  EXPECT_EQ(PathPieces("\\"), Pieces{""});
  EXPECT_EQ(PathPieces("\\Work\\Anna"), (Pieces{"Work", "Anna"}));
  EXPECT_EQ(PathPieces("\\Work\\"), (Pieces{"Work", ""}));  // matches no item
  // A doubled backslash is not collapsed: the empty piece between "a" and "b" stays, so this path
  // is not the same as "\a\b".
  EXPECT_EQ(PathPieces("\\a\\\\b"), (Pieces{"a", "", "b"}));
  EXPECT_EQ(PathPieces("\\a/b"), Pieces{"a/b"});  // "/" is no separator of these paths
}

TEST(VirtualPath, NamesFoldersAndNeighbours) {
  // A path ending in a backslash has an empty name inside that folder, so "\Work\" lies in "\Work"
  // and its sibling is "\Work\Ben". The root is its own folder.
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
    const char* sibling;  // of "Ben"
  } cases[] = {
      {"\\Work\\Anna", "Anna", "\\Work", "\\Work\\Ben"}, {"\\Anna", "Anna", "\\", "\\Ben"},
      {"\\Work\\", "", "\\Work", "\\Work\\Ben"},         {"\\", "", "\\", "\\Ben"},
      {"\\a/b\\c", "c", "\\a/b", "\\a/b\\Ben"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(ParentFolder(c.path), c.folder) << c.path;
    EXPECT_EQ(SiblingPath(c.path, "Ben"), c.sibling) << c.path;
  }
  // The separator is added only where the folder does not already end in one; the root would
  // otherwise give two backslashes before "Anna".
  EXPECT_EQ(ChildPath("\\", "Anna"), "\\Anna");
  EXPECT_EQ(ChildPath("\\Work", "Anna"), "\\Work\\Anna");
  EXPECT_EQ(ChildPath("\\Work\\", "Anna"), "\\Work\\Anna");
  // ParentPath only takes off a trailing backslash, so "\Work" stays "\Work", where ParentFolder
  // goes up a level and turns "\Anna" into "\". The root keeps its single backslash.
  EXPECT_EQ(ParentPath("\\Work\\"), "\\Work");
  EXPECT_EQ(ParentPath("\\Work"), "\\Work");
  EXPECT_EQ(ParentPath("\\"), "\\");
  EXPECT_EQ(DisplayPath("\\Work\\Anna Smith"), "Phonebook:\\Work\\Anna Smith");
}

TEST(VirtualPath, StripsTheDisplayExtensionOnlyWhereItIsExact) {
  struct Case {
    const char* path;
    const char* ext;
    const char* storage;
  } cases[] = {
      {"\\Anna Smith.vcf", ".vcf", "\\Anna Smith"},
      {"\\Anna Smith.VCF", ".vcf", "\\Anna Smith.VCF"},  // compared case-sensitively
      {"\\Anna Smith.vcf", "", "\\Anna Smith.vcf"},      // no extension shown: nothing removed
      {"\\Work.d\\Anna", ".d", "\\Work.d\\Anna"},        // the extension is the last part's only
      {"\\", ".vcf", "\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(StorageName(c.path, c.ext), c.storage) << c.path;
  // Only the last dot of the last part counts: "Anna.x.vcf" gives ".vcf", and the dot in the
  // folder "Work.d" gives "Anna" no extension.
  EXPECT_EQ(PathExtension("\\Work.d\\Anna.x.vcf"), ".vcf");
  EXPECT_EQ(PathExtension("\\Work.d\\Anna"), "");
  // Case is ignored here, unlike in StorageName, but the dot is required and the whole extension
  // must match.
  for (const char* extension : {".vcf", ".VCF", ".vCard", ".vcard"})
    EXPECT_TRUE(IsVCardExtension(extension)) << extension;
  for (const char* extension : {"", ".vc", ".vcfx", "vcf", ".txt"})
    EXPECT_FALSE(IsVCardExtension(extension)) << extension;
}

TEST(VirtualPath, KnowsTheNamesWindowsKeepsForItself) {
  // A device name is recognised in either case by what stands before the first dot, less trailing
  // spaces: "NUL.tar.gz" and "CON .txt" both count. The escaped bytes are the superscript digits 1
  // to 3 in UTF-8, which Windows takes as port numbers too. A name ending in a dot or space is
  // reserved whatever its stem.
  const char* reserved[] = {"CON",      "con",        "Prn",         "aux",           "NUL",
                            "nul.txt",  "NUL.tar.gz", "Nul.vcf",     "COM1",          "com9",
                            "LPT1",     "lpt5.vcf",   "COM\xC2\xB9", "lpt\xC2\xB2.x", "COM\xC2\xB3",
                            "CON .txt", "Anna.",      "Anna ",       "...",           "x.vcf."};
  for (const char* name : reserved) EXPECT_TRUE(IsReservedFileName(name)) << name;
  // Near misses: the port is one digit from 1 to 9, so "COM0" and "COM10" pass, and a leading
  // space makes " CON" another name.
  const char* allowed[] = {"",        "CONS",  "ACON",     "NULL", "COM",
                           "COM0",    "COM10", "LPT",      "COMA", "COM\xC2\xB4",
                           "CON_",    "_NUL",  "Nul_.txt", "Anna", "Anna.vcf",
                           ".hidden", " CON",  "Con-tact", "CO N", "AUX1"};
  for (const char* name : allowed) EXPECT_FALSE(IsReservedFileName(name)) << name;
}

TEST(VirtualPath, MakesImportedNamesSafe) {
  // Trailing spaces go first, then each trailing dot becomes an underscore: "Anna. " turns into
  // "Anna." and then "Anna_". A device name gets its underscore right after the stem, before a
  // space or extension, as in "COM1_ .vcf".
  struct Case {
    const char* name;
    const char* safe;
  } cases[] = {
      {"Anna Smith", "Anna Smith"},
      {"a:b/c", "a_b_c"},
      {"NUL", "NUL_"},
      {"con.txt", "con_.txt"},
      {"COM1 .vcf", "COM1_ .vcf"},
      {"lpt\xC2\xB3", "lpt\xC2\xB3_"},
      {"Smith Jr.", "Smith Jr_"},
      {"Anna..", "Anna__"},
      {"Anna  ", "Anna"},
      {"Anna. ", "Anna_"},
      {"..", "__"},
      {"", ""},
      {"CON.", "CON_"},
      {"Con tact", "Con tact"},
  };
  for (const auto& c : cases) {
    const std::string safe = SafeImportName(c.name);
    EXPECT_EQ(safe, c.safe) << c.name;
    // Ties the two functions together: a name that IsReservedFileName refuses must not come out of
    // SafeImportName.
    EXPECT_FALSE(IsReservedFileName(safe)) << c.name;
  }
}

}  // namespace
}  // namespace linnet
