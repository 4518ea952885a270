/*
 * Checks the file that gives the host translated names for the content fields. It has a section
 * line and then one "English=translated" line for each field, in field order. The host's own
 * language file decides two things: its name gives the section, and its codepage line gives the
 * encoding. The tests go through TLanguage for the whole file and call the smaller functions
 * directly for their edge cases.
 */
#include "settings/host_field_names.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/language.h"
#include "settings/settings.h"
#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::ScopedEnv;
using testing::TempFolder;

// Splits at CR LF and fails the test when text is left after the last one: "a\r\nb" gives "a" and
// stops at 3 of 4 characters. A lone LF stays inside its line.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
    lines.emplace_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

TEST(HostFieldNames, BuiltInEnglishWritesTheEnglishNamesOnBothSides) {
  PlainEnvironment env;
  TempFolder dir;
  TSettings settings(dir.Path("Linnet.wfx"), TFontDescription{});
  TLanguage language(settings);
  language.Apply(nullptr);
  const auto bytes = dir.Read("Linnet.lng");
  ASSERT_TRUE(bytes);
  const auto lines = Lines(*bytes);
  // The section line and 52 fields; field n is at lines[1 + n], so n runs from 0 to 51.
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "[ENG]");
  EXPECT_EQ(lines[1], "Full name=Full name");
  EXPECT_EQ(lines[1 + 13], "Phone (work)=Phone (work)");
  EXPECT_EQ(lines[1 + 19], "Mobile phone (home)=Mobile phone (home)");
  EXPECT_EQ(lines[1 + 27], "Web page (other)=Web page (other)");
  EXPECT_EQ(lines[1 + 28], "E-mail (preferred)=E-mail (preferred)");
  // The two sides differ here: the left has the short "Mobile", the right "Mobile phone".
  EXPECT_EQ(lines[1 + 30], "Mobile (all)=Mobile phone (all)");
  EXPECT_EQ(lines[1 + 34], "Country (work)=Country (work)");
  EXPECT_EQ(lines[1 + 48], "Postal code (other)=Postal code (other)");
  EXPECT_EQ(lines[1 + 49], "Note=Note");
  EXPECT_EQ(lines[1 + 50], "Address book=Address book");
  EXPECT_EQ(lines[1 + 51], "Last synchronized=Last synchronized");
}

// The file is written when its text changes, and left as it is (not written anew) when it
// already says the same: a start does not rewrite it each time.
TEST(HostFieldNames, AFileThatAlreadySaysItIsLeftAlone) {
  PlainEnvironment env;
  TempFolder dir;
  const std::string path = dir.Path("Linnet.lng");
  const std::vector<std::string> english = {"Full name", "Note"};
  const std::vector<std::string> german = {"Name", "Notiz"};
  const std::vector<std::string> types = {"work", "home", "other", "preferred", "all"};
  ASSERT_TRUE(WriteHostFieldNamesFile(path, "", english, english, types, types));
  const auto written = std::filesystem::last_write_time(path);
  // A day back, so that a rewrite shows even where file times are coarse; two writes in quick
  // succession could otherwise carry the same time.
  const auto long_ago = written - std::chrono::hours(24);
  std::filesystem::last_write_time(path, long_ago);

  ASSERT_TRUE(WriteHostFieldNamesFile(path, "", english, english, types, types));
  EXPECT_EQ(std::filesystem::last_write_time(path), long_ago) << "the same text was written anew";

  // Only the translated side differs from the last call, and that is enough for a new file.
  ASSERT_TRUE(WriteHostFieldNamesFile(path, "", english, german, types, types));
  EXPECT_NE(std::filesystem::last_write_time(path), long_ago) << "a changed text was not written";
  EXPECT_NE(dir.Read("Linnet.lng")->find("Note=Notiz"), std::string::npos);
}

// The path to the code page: COMMANDER_INI names wincmd.ini, its LanguageIni names wcmd_rus.lng,
// and that file, found under COMMANDER_PATH, says 1251. The translated texts come from the
// module's own russian.lng, which is UTF-8, and are converted on writing.
TEST(HostFieldNames, TranslatedFileIsWrittenInTheHostLanguageCodePage) {
  PlainEnvironment env;
  TempFolder dir;
  // Three texts are translated: "Phone", the type word "work" and "Address book". Whatever is
  // missing falls back to English, so "Phone (home)" below comes out half translated.
  dir.Write("Language/russian.lng",
            "\xEF\xBB\xBF[LangFileInfo]\nLangNameEng=Russian\nLangID=419\n"
            "[EditContact]\n3_6=Телефон\n4_5=рабочий\n12_0=Адресная книга\n");
  dir.Write("tc/Language/wcmd_rus.lng", "Russian\r\n[Options]\r\ncodepage=1251\r\n");
  dir.Write("wincmd.ini", "[Configuration]\nLanguageIni=wcmd_rus.lng\n");
  // Both variables are in place before the settings and the language are built.
  ScopedEnv ini("COMMANDER_INI", dir.Path("wincmd.ini"));
  ScopedEnv path("COMMANDER_PATH", dir.Path("tc"));
  TSettings settings(dir.Path("Linnet.wfx"), TFontDescription{});
  TLanguage language(settings);
  language.ApplyDisplayName("Russian");
  const auto bytes = dir.Read("Linnet.lng");
  ASSERT_TRUE(bytes);
  const auto lines = Lines(*bytes);
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "[rus]");
  // "Телефон (рабочий)" in windows-1251.
  EXPECT_EQ(lines[1 + 13],
            "Phone (work)=\xD2\xE5\xEB\xE5\xF4\xEE\xED (\xF0\xE0\xE1\xEE\xF7\xE8\xE9)");
  EXPECT_EQ(lines[1 + 18], "Phone (home)=\xD2\xE5\xEB\xE5\xF4\xEE\xED (home)");
  // "Адресная книга": a folder's column takes no type word.
  EXPECT_EQ(lines[1 + 50], "Address book=\xC0\xE4\xF0\xE5\xF1\xED\xE0\xFF \xEA\xED\xE8\xE3\xE0");
  EXPECT_EQ(lines[1 + 51], "Last synchronized=Last synchronized");
}

// Folder and extension are dropped, and so is what stands before the language: "my_wcmd_fra.lng"
// gives "fra". A name without "wcmd_" is taken whole, and no file at all means English.
TEST(HostFieldNames, SectionIsTheHostFileSuffix) {
  EXPECT_EQ(HostFieldNamesSection(""), "ENG");
  EXPECT_EQ(HostFieldNamesSection("/tc/Language/wcmd_deu.lng"), "deu");
  EXPECT_EQ(HostFieldNamesSection("/tc/Language/my_wcmd_fra.lng"), "fra");
  EXPECT_EQ(HostFieldNamesSection("/tc/Language/polski.lng"), "polski");
}

// The first codepage line counts, even below a section header, and a comment after the number is
// ignored. A numbered text such as 0="File" ends the search. A value that is no number or no known
// code page gives 1252 here.
TEST(HostFieldNames, CodePageComesFromTheFirstCodepageLineBeforeTheTexts) {
  PlainEnvironment env;
  TempFolder dir;
  const struct {
    std::string_view file;
    unsigned code_page;
  } cases[] = {
      {"Deutsch\r\ncodepage=1252\r\n", 1252},
      {"Polski\ncodepage=1250\ncodepage=1251\n", 1250},
      {"Chinese\r\n[x]\r\ncodepage=936 ; comment\r\n", 936},
      {"Russian\r\n0=\"File\"\r\ncodepage=1251\r\n", 1252},  // stops at the texts
      {"Russian\r\ncodepage=abc\r\n", 1252},
      {"Russian\r\ncodepage=1\r\n", 1252},  // not a code page of this system
  };
  for (const auto& c : cases)
    EXPECT_EQ(HostFieldNamesCodePage(dir.Write("wcmd.lng", c.file)), c.code_page) << c.file;
  EXPECT_EQ(HostFieldNamesCodePage(""), 1252u);

  ScopedEnv code_page("LINNET_ANSI_CODEPAGE", "1251");
  // A file that is named but missing takes the ANSI code page, here 1251 from the variable; an
  // empty name stays at 1252.
  EXPECT_EQ(HostFieldNamesCodePage(dir.Path("missing.lng")), 1251u);
  EXPECT_EQ(HostFieldNamesCodePage(""), 1252u);
  // 60 lines of nine blanks and a line feed. The codepage line after them is not reached, so the
  // result is the ANSI page 1251 and not 1250.
  std::string late(60 * 10, ' ');
  for (size_t i = 9; i < late.size(); i += 10) late[i] = '\n';
  EXPECT_EQ(HostFieldNamesCodePage(dir.Write("late.lng", late + "codepage=1250\n")), 1251u);
}

// A missing folder is reported through the result and is not made on the way.
TEST(HostFieldNames, UnwritableFileIsLeftAlone) {
  PlainEnvironment env;
  TempFolder dir;
  EXPECT_FALSE(WriteHostFieldNamesFile(dir.Path("no/folder/Linnet.lng"), "", {"A"}, {"B"},
                                       {"work", "home", "other"}, {"work", "home", "other"}));
}

}  // namespace
}  // namespace linnet
