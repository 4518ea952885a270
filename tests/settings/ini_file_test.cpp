/*
 * Checks reading, changing and writing back of settings files. A TIniFile loads the file when it
 * is built, answers from memory, and touches the disk again in UpdateFile. Names match without
 * regard to case, and comments and unknown lines survive a rewrite. The encoding comes from the
 * byte order mark or the caller and can change on writing when the text demands it. The expected
 * texts are exact, down to line ends and blank lines.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::TempFolder;

// The UTF-8 byte order mark; without it a file is read in the ANSI code page unless the caller
// names an encoding.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Blanks around key and value do not count, and lines may end in LF or CR LF within one file.
TEST(IniFile, FindsSectionsAndKeysWhateverTheirCase) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[State]\r\n  ConfigPage = 3 \r\n[display]\nShowExt=0\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.ReadInteger("STATE", "configpage", 0), 3);
  EXPECT_FALSE(ini.ReadBool("Display", "SHOWEXT", true));
  EXPECT_TRUE(ini.SectionExists("DISPLAY"));
  EXPECT_FALSE(ini.ValueExists("Display", "ShowServiceItemConfig"));
}

// A changed key keeps its place and its spelling: writing "a" updates the line "A=1" to "A=2". A
// new section goes to the end, and a blank line follows each section on writing.
TEST(IniFile, KeepsChangesInMemoryUntilUpdated) {
  PlainEnvironment env;
  TempFolder dir;
  const std::string original = std::string(kBom) + "[S]\r\nA=1\r\n";
  dir.Write("a.ini", original);
  TIniFile ini(dir.Path("a.ini"));
  ini.WriteString("S", "a", "2");
  ini.WriteString("T", "B", "x");
  EXPECT_EQ(ini.ReadString("s", "A", ""), "2");
  EXPECT_EQ(dir.Read("a.ini"), original);
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(dir.Read("a.ini"), std::string(kBom) + "[S]\r\nA=2\r\n\r\n[T]\r\nB=x\r\n\r\n");
}

// Deleting removes "Old" and "old" alike. If the second stayed, it would come to light as the
// key's value.
TEST(IniFile, DeletesEveryEntryOfAKey) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[S]\nOld=1\nKeep=2\nold=3\n");
  TIniFile ini(dir.Path("a.ini"));
  ini.DeleteKey("s", "OLD");
  EXPECT_FALSE(ini.ValueExists("S", "Old"));
  EXPECT_EQ(ini.ReadSectionValues("S"),
            (std::vector<std::pair<std::string, std::string>>{{"Keep", "2"}}));
}

// [G] and [g] are read as one section, so "Late" joins the list. The list keeps both "Work" and
// "work", while a single read takes the first. A ";" starts a comment at the start of a line but
// belongs to the value in "0;1".
TEST(IniFile, ReadsAllEntriesOfASectionInFileOrderAndTheFirstOfTwoEqualKeys) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[G]\nWork=1\n; a comment\nHome=0;1\nwork=0\n[Other]\nX=1\n[g]\nLate=1\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.ReadString("G", "WORK", ""), "1");
  EXPECT_EQ(ini.ReadSectionValues("G"),
            (std::vector<std::pair<std::string, std::string>>{
                {"Work", "1"}, {"Home", "0;1"}, {"work", "0"}, {"Late", "1"}}));
}

// The new key goes after the section's last line, and LF line ends become CR LF.
TEST(IniFile, WritesCommentsAndStrayLinesBackUnchanged) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "; top\n[S]\n; why\nstray line\nA=1\n");
  TIniFile ini(dir.Path("a.ini"));
  ini.WriteString("S", "B", "2");
  EXPECT_EQ(ini.Text(), "; top\r\n\r\n[S]\r\n; why\r\nstray line\r\nA=1\r\nB=2\r\n\r\n");
}

// The whole value has to be a number: "12x" gives the default 7, as do an empty value and
// 99999999999, which is too large for 32 bits. "$FF" is read as hexadecimal, 255.
TEST(IniFile, ReadsNumbersAsTheDefaultWhenTheyDoNotParse) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[S]\nA=12x\nB=-16777208\nC=$FF\nD=\nE=true\nF=99999999999\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.ReadInteger("S", "A", 7), 7);
  EXPECT_EQ(ini.ReadInteger("S", "B", 7), -16777208);
  EXPECT_EQ(ini.ReadInteger("S", "C", 7), 255);
  EXPECT_EQ(ini.ReadInteger("S", "D", 7), 7);
  // Asked with both defaults, because one call could not tell a parsed "true" from the default
  // coming back.
  EXPECT_TRUE(ini.ReadBool("S", "E", true));
  EXPECT_FALSE(ini.ReadBool("S", "E", false));
  EXPECT_EQ(ini.ReadInteger("S", "F", 7), 7);
  EXPECT_EQ(ini.ReadString("S", "D", "default"), "");  // present but empty
}

TEST(IniFile, NewFileIsWrittenAsUtf8WithByteOrderMark) {
  PlainEnvironment env;
  TempFolder dir;
  TIniFile ini(dir.Path("new.ini"));
  EXPECT_EQ(ini.FileEncoding(), TIniFile::Encoding::kUtf8);
  ini.WriteString("Display", "Font.Name", "Шрифт");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(dir.Read("new.ini"), std::string(kBom) + "[Display]\r\nFont.Name=Шрифт\r\n\r\n");
}

// The accented letters take one byte each in the file, E9 and E8, and are UTF-8 in memory. Writing
// keeps the encoding and adds no mark.
TEST(IniFile, FileWithoutMarkIsReadAndWrittenInTheAnsiCodePage) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[Display]\r\nFont.Name=Caf\xE9\r\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.FileEncoding(), TIniFile::Encoding::kAnsi);
  EXPECT_EQ(ini.ReadString("Display", "Font.Name", ""), "Café");
  ini.WriteString("Display", "Font.Name", "Crème");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(dir.Read("a.ini"), "[Display]\r\nFont.Name=Cr\xE8me\r\n\r\n");
}

// The ANSI code page has no Cyrillic letters here, so the whole file moves to UTF-8. The mark is
// needed for the next reader, as the fresh object at the end shows.
TEST(IniFile, AnsiFileBecomesUtf8RatherThanLosingCharacters) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[CollapsedGroups]\r\nWork=1\r\n");
  TIniFile ini(dir.Path("a.ini"));
  ini.WriteString("CollapsedGroups", "Работа", "1");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(dir.Read("a.ini"),
            std::string(kBom) + "[CollapsedGroups]\r\nWork=1\r\nРабота=1\r\n\r\n");
  EXPECT_EQ(TIniFile(dir.Path("a.ini")).ReadString("CollapsedGroups", "Работа", ""), "1");
}

TEST(IniFile, GivenEncodingReadsUtf8WithoutMark) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.lng", "[Dialog]\n0=Да\n");
  EXPECT_EQ(TIniFile(dir.Path("a.lng"), TIniFile::Encoding::kUtf8).ReadString("Dialog", "0", ""),
            "Да");
}

// Building the object on a path that cannot exist raises no error; the failure shows when the file
// is to be written.
TEST(IniFile, MissingFolderGivesAnEmptyFileAndAFailedUpdate) {
  PlainEnvironment env;
  TempFolder dir;
  TIniFile ini(dir.Path("no/such/folder/a.ini"));
  EXPECT_FALSE(ini.SectionExists("S"));
  ini.WriteString("S", "A", "1");
  EXPECT_FALSE(ini.UpdateFile());
}

// Each section and key of a large file is found, the first of two equal keys kept, a section
// named twice read as one, and a key deleted leaves the keys after it found.
TEST(IniFile, FindsEverySectionAndKeyOfALargeFile) {
  PlainEnvironment env;
  TempFolder dir;
  std::string text;
  // Section i holds K=i and a second "k", so a lookup that took the last of equal keys would
  // return "dup".
  for (int i = 0; i < 20000; ++i)
    text += "[S" + std::to_string(i) + "]\nK=" + std::to_string(i) + "\nk=dup\n";
  text += "[s7]\nLate=1\n";
  dir.Write("a.ini", text);
  TIniFile ini(dir.Path("a.ini"));
  // Steps of 997 sample 21 sections, from 0 to 19940.
  for (int i = 0; i < 20000; i += 997)
    EXPECT_EQ(ini.ReadString("s" + std::to_string(i), "K", ""), std::to_string(i)) << i;
  EXPECT_EQ(ini.ReadString("S7", "late", ""), "1");
  // "K", "k" and the "Late" from the second [s7] at the end of the file.
  EXPECT_EQ(ini.ReadSectionValues("S7").size(), 3u);
  // This removes two entries at once, so those behind them move up; the next reads show that
  // lookups follow.
  ini.DeleteKey("S7", "K");
  EXPECT_EQ(ini.ReadString("S7", "Late", ""), "1");
  ini.WriteString("S7", "New", "2");
  // The loop ended at S19999, so this makes a new section. Blanks around both names are dropped,
  // and it is found as "s20000".
  ini.WriteString(" S20000 ", " Key ", "3");
  EXPECT_EQ(ini.ReadString("S7", "new", ""), "2");
  EXPECT_EQ(ini.ReadString("s20000", "KEY", ""), "3");
  EXPECT_EQ(ini.ReadSectionValues("S7"),
            (std::vector<std::pair<std::string, std::string>>{{"Late", "1"}, {"New", "2"}}));
}

TEST(IniFile, LeavesAFileLargerThanTheLimitUnreadAndUnwritten) {
  PlainEnvironment env;
  TempFolder dir;
  std::string text = "[S]\nA=1\n;";
  // Filled up to exactly the limit. The ";" at the end of the text makes the filling one long
  // comment, so it adds no key.
  const std::string at_limit = text + std::string(kMaxIniFileBytes - text.size(), 'x');
  dir.Write("a.ini", at_limit);
  EXPECT_FALSE(TIniFile(dir.Path("a.ini")).Refused());
  EXPECT_EQ(TIniFile(dir.Path("a.ini")).ReadString("S", "A", ""), "1");

  // One byte more is enough to be refused.
  const std::string beyond = at_limit + "x";
  dir.Write("a.ini", beyond);
  // The limit holds whichever encoding the caller names, and below also when it is left to be
  // detected.
  for (const auto encoding : {TIniFile::Encoding::kUtf8, TIniFile::Encoding::kAnsi}) {
    TIniFile ini(dir.Path("a.ini"), encoding);
    EXPECT_TRUE(ini.Refused());
    EXPECT_FALSE(ini.SectionExists("S"));
    ini.WriteString("S", "A", "2");
    EXPECT_FALSE(ini.UpdateFile());
  }
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_TRUE(ini.Refused());
  EXPECT_FALSE(ini.UpdateFile());
  // Compared inside EXPECT_TRUE, so that a failure does not print two texts of this size.
  EXPECT_TRUE(dir.Read("a.ini") == beyond) << "a file that was not read is never overwritten";
}

}  // namespace
}  // namespace linnet
