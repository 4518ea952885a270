/*
 * Checks how INI files are parsed, changed in memory and written back, with raw bytes compared so
 * that line ends, blank lines and the byte order mark count too. A TIniFile loads its file when
 * built, answers reads from memory and touches the disk again at UpdateFile. The encoding found at
 * loading decides how the file is written, unless a new text does not fit it. PlainEnvironment
 * comes first in these tests so that the ANSI code page is a known one, windows-1252.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::TempFolder;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

TEST(IniFile, FindsSectionsAndKeysWhateverTheirCase) {
  PlainEnvironment env;
  TempFolder dir;
  // Mixes both line endings and puts blanks around key and value, so " 3 " must be trimmed before
  // it is read as a number.
  dir.Write("a.ini", "[State]\r\n  ConfigPage = 3 \r\n[display]\nShowExt=0\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.ReadInteger("STATE", "configpage", 0), 3);
  EXPECT_FALSE(ini.ReadBool("Display", "SHOWEXT", true));
  EXPECT_TRUE(ini.SectionExists("DISPLAY"));
  EXPECT_FALSE(ini.ValueExists("Display", "ShowServiceItemConfig"));
}

TEST(IniFile, KeepsChangesInMemoryUntilUpdated) {
  PlainEnvironment env;
  TempFolder dir;
  const std::string original = std::string(kBom) + "[S]\r\nA=1\r\n";
  dir.Write("a.ini", original);
  TIniFile ini(dir.Path("a.ini"));
  // The key is matched without regard to case and keeps its spelling from the file, so "a" changes
  // the value of "A" and adds no second entry.
  ini.WriteString("S", "a", "2");
  ini.WriteString("T", "B", "x");
  EXPECT_EQ(ini.ReadString("s", "A", ""), "2");
  EXPECT_EQ(dir.Read("a.ini"), original);
  ASSERT_TRUE(ini.UpdateFile());
  // Lines end with CR LF and a blank line follows the entries of a section, so the file grows by
  // these even where the source had none.
  EXPECT_EQ(dir.Read("a.ini"), std::string(kBom) + "[S]\r\nA=2\r\n\r\n[T]\r\nB=x\r\n\r\n");
}

TEST(IniFile, DeletesEveryEntryOfAKey) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[S]\nOld=1\nKeep=2\nold=3\n");
  TIniFile ini(dir.Path("a.ini"));
  // Removing just the first match would let the later "old=3" show through as the value.
  ini.DeleteKey("s", "OLD");
  EXPECT_FALSE(ini.ValueExists("S", "Old"));
  EXPECT_EQ(ini.ReadSectionValues("S"),
            (std::vector<std::pair<std::string, std::string>>{{"Keep", "2"}}));
}

TEST(IniFile, ReadsAllEntriesOfASectionInFileOrderAndTheFirstOfTwoEqualKeys) {
  PlainEnvironment env;
  TempFolder dir;
  // The section appears twice, as [G] and [g], and both parts are read as one: Late follows the
  // entries of the first part although [Other] stands between them.
  dir.Write("a.ini", "[G]\nWork=1\n; a comment\nHome=0;1\nwork=0\n[Other]\nX=1\n[g]\nLate=1\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.ReadString("G", "WORK", ""), "1");
  EXPECT_EQ(ini.ReadSectionValues("G"),
            (std::vector<std::pair<std::string, std::string>>{
                {"Work", "1"}, {"Home", "0;1"}, {"work", "0"}, {"Late", "1"}}));
}

TEST(IniFile, WritesCommentsAndStrayLinesBackUnchanged) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "; top\n[S]\n; why\nstray line\nA=1\n");
  TIniFile ini(dir.Path("a.ini"));
  ini.WriteString("S", "B", "2");
  // Lines before the first section are kept too and get their own closing blank line. The new key
  // goes after the last entry of its section.
  EXPECT_EQ(ini.Text(), "; top\r\n\r\n[S]\r\n; why\r\nstray line\r\nA=1\r\nB=2\r\n\r\n");
}

TEST(IniFile, ReadsNumbersAsTheDefaultWhenTheyDoNotParse) {
  PlainEnvironment env;
  TempFolder dir;
  // The dollar sign marks hexadecimal, so $FF is 255. A number with trailing letters, an empty
  // value and one too large for 32 bits all count as not parsed.
  dir.Write("a.ini", "[S]\nA=12x\nB=-16777208\nC=$FF\nD=\nE=true\nF=99999999999\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.ReadInteger("S", "A", 7), 7);
  EXPECT_EQ(ini.ReadInteger("S", "B", 7), -16777208);
  EXPECT_EQ(ini.ReadInteger("S", "C", 7), 255);
  EXPECT_EQ(ini.ReadInteger("S", "D", 7), 7);
  // A bool is read as a number, so the word "true" does not parse and the result is whatever
  // default is passed in.
  EXPECT_TRUE(ini.ReadBool("S", "E", true));
  EXPECT_FALSE(ini.ReadBool("S", "E", false));
  EXPECT_EQ(ini.ReadInteger("S", "F", 7), 7);
  EXPECT_EQ(ini.ReadString("S", "D", "default"), "");  // present but empty
}

TEST(IniFile, NewFileIsWrittenAsUtf8WithByteOrderMark) {
  PlainEnvironment env;
  TempFolder dir;
  TIniFile ini(dir.Path("new.ini"));
  // With no file to inspect there is no old encoding to keep, so UTF-8 is chosen.
  EXPECT_EQ(ini.FileEncoding(), TIniFile::Encoding::kUtf8);
  ini.WriteString("Display", "Font.Name", "Шрифт");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(dir.Read("new.ini"), std::string(kBom) + "[Display]\r\nFont.Name=Шрифт\r\n\r\n");
}

TEST(IniFile, FileWithoutMarkIsReadAndWrittenInTheAnsiCodePage) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[Display]\r\nFont.Name=Caf\xE9\r\n");
  TIniFile ini(dir.Path("a.ini"));
  EXPECT_EQ(ini.FileEncoding(), TIniFile::Encoding::kAnsi);
  // Byte E9 is é in windows-1252; the caller sees UTF-8 text, and è goes back out as the single
  // byte E8.
  EXPECT_EQ(ini.ReadString("Display", "Font.Name", ""), "Café");
  ini.WriteString("Display", "Font.Name", "Crème");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(dir.Read("a.ini"), "[Display]\r\nFont.Name=Cr\xE8me\r\n\r\n");
}

TEST(IniFile, AnsiFileBecomesUtf8RatherThanLosingCharacters) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("a.ini", "[CollapsedGroups]\r\nWork=1\r\n");
  TIniFile ini(dir.Path("a.ini"));
  // Cyrillic letters have no place in windows-1252. The whole file switches to UTF-8 with a mark,
  // by which the reload below recognises it.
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
  // Without the explicit encoding a file that lacks the mark would be taken as ANSI, and the two
  // letters would come out as four.
  EXPECT_EQ(TIniFile(dir.Path("a.lng"), TIniFile::Encoding::kUtf8).ReadString("Dialog", "0", ""),
            "Да");
}

TEST(IniFile, MissingFolderGivesAnEmptyFileAndAFailedUpdate) {
  PlainEnvironment env;
  TempFolder dir;
  TIniFile ini(dir.Path("no/such/folder/a.ini"));
  EXPECT_FALSE(ini.SectionExists("S"));
  ini.WriteString("S", "A", "1");
  // The folder is not created on writing. Loading and changing the values still work in memory, so
  // the return value is where the failure shows.
  EXPECT_FALSE(ini.UpdateFile());
}

}  // namespace
}  // namespace linnet
