/*
 * Writes language files to a temporary folder and compares the problems CheckLanguageFile reports
 * for them. Most cases take one complete German translation of a small English table and spoil a
 * single thing in it, so exactly one problem has to come back. Further tests fix how placeholders
 * and UTF-8 are read, and the last two hold the shipped German file to the same check and to the
 * language list.
 */
#include "dist/language_file_check.h"

#include <gtest/gtest.h>

#include <array>

#include "base/utf.h"
#include "settings/language_list.h"
#include "tests/settings/test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::TempFolder;

// A small table with one text of each kind the check looks at.
constexpr std::array<TTextEntry, 3> kDialog{{
    {"0", "Yes"},
    {"9", "Swap fields “%0” and “%1”"},
    {"12", "&Move up"},
}};
// The doubled percent sign in 22 is a plain percent sign, not a placeholder. The flag on 30 goes
// with its line break: a translation may write \n there, while the same escape in Dialog/0, which
// has no flag, is reported.
constexpr std::array<TTextEntry, 2> kMessages{{
    {"22", "Import %0 contacts from \"%1\"? 100%% sure?"},
    {"30", "Not recommended: %0.\nSave format?", true},
}};
constexpr std::array<TTextSection, 2> kTable{{{"Dialog", kDialog}, {"Messages", kMessages}}};

// LangID is hexadecimal without a prefix: 407 is read as 0x407, and writing the prefix in the file
// is a problem of its own.
constexpr std::string_view kInfo =
    "[LangFileInfo]\nLangNameEng=German\nLangName=Deutsch\nLangID=407\nEncoding=UTF-8\n";
constexpr std::string_view kDialogGood =
    "[Dialog]\n0=Ja\n9=Felder „%0“ und „%1“ tauschen\n12=Nach &oben\n";
// The doubled backslash in 30 puts a backslash and an n into the file. A real line break there
// would end the entry.
constexpr std::string_view kMessagesGood =
    "[Messages]\n22=„%1“ enthält %0 Kontakte. Zu 100%% importieren?\n"
    "30=Nicht empfohlen: %0.\\nFormat speichern?\n";

std::vector<std::string> Check(std::string_view text) {
  PlainEnvironment env;
  TempFolder dir;
  return CheckLanguageFile(dir.Write("x.lng", text), kTable).Problems;
}

std::string Good() {
  return std::string(kInfo) + std::string(kDialogGood) + std::string(kMessagesGood);
}

// Changes the first match only. A pattern that isn't found fails the test by name; otherwise the
// case would go on with the unspoiled file and give a misleading result.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(LanguageFileCheck, AcceptsACompleteTranslationWithPlaceholdersInAnotherOrder) {
  PlainEnvironment env;
  TempFolder dir;
  const TLanguageFileReport report = CheckLanguageFile(dir.Write("x.lng", Good()), kTable);
  EXPECT_EQ(report.Problems, std::vector<std::string>{});
  // Three texts of Dialog and two of Messages.
  EXPECT_EQ(report.TextsChecked, 5);
}

TEST(LanguageFileCheck, NamesEveryTextThatTheTranslationSpoils) {
  const struct {
    // `problem` is the beginning of the expected message. Placeholders are compared as a sorted
    // list with repeats, so swapping %0 and %1 is fine, but using %1 twice is not. In "%O" the
    // letter O stands where a zero belongs, so %0 counts as lost.
    std::string_view from, to, problem;
  } cases[] = {
      {"„%0“ und „%1“", "„%1“ und „%1“",
       "Dialog/9: placeholders %1 %1, the English text has %0 %1"},
      {"„%0“ und „%1“", "„0“ und „%1“", "Dialog/9: placeholders %1, the English text has %0 %1"},
      {"enthält %0 Kontakte", "enthält %O Kontakte",
       "Messages/22: placeholders %1, the English text has %0 %1"},
      {"0=Ja\n", "", "Dialog/0: missing"},
      {"0=Ja\n", "0=\n", "Dialog/0: empty"},
      {"Nach &oben", "Nach oben", "Dialog/12: 0 \"&\" signs, the English text has 1"},
      {"%0.\\nFormat", "%0. Format", "Messages/30: 0 line breaks, the English text has 1"},
      {"%0.\\nFormat", "%0.\\n\\tFormat", "Messages/30: \\t is not an escape"},
      {"0=Ja\n", "0=Ja\\nNein\n", "Dialog/0: \\n is shown as it is"},
      {"12=Nach", "13=Mehr\n12=Nach", "Dialog/13: not a key of the plugin's texts"},
      {"12=Nach", "0=Nein\n12=Nach", "Dialog/0: given twice"},
      {"[Messages]", "[Mesages]\n0=x\n[Messages]", "[Mesages]: not a section"},
      {"LangNameEng=German", "LangNameEng=", "LangFileInfo/LangNameEng: missing or blank"},
      {"LangID=407", "LangID=0x407", "LangFileInfo/LangID: \"0x407\" is not"},
      {"LangID=407\n", "", "LangFileInfo/LangID: \"\" is not"},
      {"Encoding=UTF-8\n", "", "the file holds UTF-8 text but is read in the ANSI code page"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = Check(Replace(Good(), c.from, c.to));
    // One mistake must give one message: the misspelled section, for example, is not followed by a
    // complaint about the key inside it. ASSERT also ends the test before problems[0] is read from
    // an empty list.
    ASSERT_EQ(problems.size(), 1u) << c.to << (problems.empty() ? "" : "\n" + problems[0]);
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
  }
}

TEST(LanguageFileCheck, TakesAFileWithoutEncodingInTheAnsiCodePage) {
  // In windows-1252 "ä" is the single byte E4, which is no UTF-8.
  const std::string ansi =
      "[LangFileInfo]\nLangNameEng=German\nLangID=407\n"
      "[Dialog]\n0=J\xE4\n9=\"%0\" und \"%1\"\n12=Nach &oben\n"
      "[Messages]\n22=%1: %0 Kontakte\n30=%0.\\nSpeichern?\n";
  // The file has no LangName either, and that is accepted. The same bytes fail as soon as the file
  // claims to be UTF-8.
  EXPECT_EQ(Check(ansi), std::vector<std::string>{});
  EXPECT_EQ(Check(Replace(ansi, "LangID=407\n", "LangID=407\nEncoding=UTF-8\n")),
            std::vector<std::string>{"the file is marked UTF-8 but is not valid UTF-8"});
}

TEST(LanguageFileCheck, ReportsAFileThatCannotBeRead) {
  const TLanguageFileReport report = CheckLanguageFile("/nonexistent/x.lng", kTable);
  ASSERT_EQ(report.Problems.size(), 1u);
  EXPECT_NE(report.Problems[0].find("cannot be read"), std::string::npos);
}

TEST(Placeholders, AreReadAsTheTextFormatterReadsThem) {
  // The wanted numbers are sorted and keep repeats. In "%%0" the two percent signs are taken
  // together first, which leaves the 0 as plain text. %4 counts, while %5 and %9 do not, and a
  // percent sign at the end is ignored.
  const struct {
    std::string_view text;
    std::vector<int> want;
  } cases[] = {
      {"%1 of %0, %1", {0, 1, 1}},
      {"100%% %0%x%", {0}},
      {"%%0", {}},
      {"%5 %9", {}},
      {"%4%", {4}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Placeholders(c.text), c.want) << c.text;
}

TEST(Utf8, IsValidatedStrictly) {
  // Besides broken sequences, the refused inputs include an overlong form, an encoded surrogate
  // and a value above U+10FFFF.
  const struct {
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"plain", true},
      {"„Grüße“", true},
      {"\xE4", false},
      {"\xC3", false},
      {"\xC0\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF0\x9F\x98\x80", true},
      {"\xF4\x90\x80\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

// The shipped translations keep every text of the plugin usable.
TEST(ShippedTranslation, GermanHasEveryTextWithItsPlaceholders) {
  PlainEnvironment env;
  const std::string path = std::string(LINNET_SOURCE_DIR) + "/lang/Deutsch.lng";
  const TLanguageFileReport report = CheckLanguageFile(path);
  EXPECT_EQ(report.Problems, std::vector<std::string>{});
  // A lower bound, so that a check which finds no problems because it looked at hardly any texts
  // doesn't pass.
  EXPECT_GT(report.TextsChecked, 200);
}

TEST(ShippedTranslation, GermanIsListedAsGermanWithItsLanguageIdentifier) {
  PlainEnvironment env;
  const TLanguageList list = LoadLanguageList(std::string(LINNET_SOURCE_DIR) + "/lang/");
  // The key joins LangNameEng and LangName. ASSERT is needed because at() below throws for a
  // missing key.
  ASSERT_TRUE(list.contains("German (Deutsch)"));
  const TLanguageInfo& german = list.at("German (Deutsch)");
  EXPECT_EQ(german.LangID, 0x407);
  EXPECT_TRUE(german.IsUTF8);
}

}  // namespace
}  // namespace linnet
