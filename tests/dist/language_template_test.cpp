/*
 * Checks the language file template generated from the built-in texts. The main test writes it to
 * disk, reads it back with the reader for real language files and compares each text with its
 * English source, so writer and reader must agree on encoding and escapes. Others check the
 * layout, the byte-order mark and the line ends, and that texts which would not survive the round
 * trip are reported. Small tables stand in for the built-in one where a special text is needed.
 */
#include "dist/language_template.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/profile.h"
#include "settings/format_text.h"
#include "settings/ini_file.h"
#include "settings/language_list.h"
#include "tests/settings/test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::TempFolder;

TEST(LanguageTemplate, ReadsBackAsEveryBuiltInTextThroughTheLanguageFileReader) {
  PlainEnvironment env;
  TempFolder dir;
  const std::string path = dir.Write("Language/Template.lng", LanguageTemplate());
  // The reader below is told to use UTF-8, so it would not notice a template that fails to be
  // recognised as such.
  ASSERT_TRUE(IsUtf8LanguageFile(path));
  const TIniFile file(path, TIniFile::Encoding::kUtf8);
  int texts = 0;
  for (const TTextSection& section : TextTable()) {
    for (const TTextEntry& entry : section.Entries) {
      const auto value = file.Read(section.Name, entry.Key);
      ASSERT_TRUE(value) << section.Name << "/" << entry.Key;
      // Only texts marked for escapes are resolved; resolving the others would turn a plain
      // backslash followed by n into a line break.
      EXPECT_EQ(entry.Escapes ? ResolveEscapes(*value) : *value, entry.English)
          << section.Name << "/" << entry.Key;
      ++texts;
    }
  }
  EXPECT_GT(texts, 200);
}

TEST(LanguageTemplate, IsMarkedUtf8ForEveryReaderAndIsNotListedAsALanguage) {
  PlainEnvironment env;
  TempFolder dir;
  const std::string text = LanguageTemplate();
  ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  const std::string path = dir.Write("Language/Template.lng", text);
  // The plain profile reader, which reads the Encoding key, must find the section even though
  // the file starts with the byte-order mark.
  EXPECT_EQ(platform::ReadProfileString(path, "LangFileInfo", "Encoding", "", 128), "UTF-8");
  // A template lying in the language folder must not be offered as a choice.
  EXPECT_TRUE(LoadLanguageList(dir.Folder() + "Language/").empty());
}

TEST(LanguageTemplate, StartsWithTheFileDescriptionAndEndsLinesWithCrLf) {
  const std::string text = LanguageTemplate();
  const size_t info = text.find("[LangFileInfo]\r\n");
  ASSERT_NE(info, std::string::npos);
  EXPECT_LT(info, text.find("[ServiceItems]\r\n"));
  EXPECT_NE(text.find("\r\nLangNameEng=\r\nLangName=\r\nLangID=\r\nEncoding=UTF-8\r\nAuthor=\r\n"),
            std::string::npos);
  // The search starts one past the first header, so it can find only a second one.
  EXPECT_EQ(text.find("[LangFileInfo]", info + 1), std::string::npos) << "described twice";
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      // A line feed at position 0 has nothing before it and counts as bare; testing i first also
      // keeps i - 1 from wrapping around.
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
    }
  }
}

TEST(LanguageTemplate, EscapesBackslashesAndLineBreaksOnlyInTextsReadWithEscapes) {
  static constexpr std::array<TTextEntry, 2> kEntries{{
      {"1", "C:\\Folder\nNext line", true},
      {"2", "C:\\Folder kept", false},
  }};
  const std::array<TTextSection, 1> table{{{"Messages", kEntries}}};
  const std::string text = LanguageTemplate(table);
  // The marked text has its backslash doubled and its line break written as \n, so it stays on one
  // line. The unmarked one below keeps its single backslash.
  EXPECT_NE(text.find("\r\n1=C:\\\\Folder\\nNext line\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n2=C:\\Folder kept\r\n"), std::string::npos);
  EXPECT_EQ(ResolveEscapes(LanguageFileValue(kEntries[0])), kEntries[0].English);
}

TEST(LanguageTemplate, ReportsTextsALanguageFileCannotGiveBack) {
  // Three of the eight are fine: the plain text, the break in a text with escapes and the empty
  // value. The others would be lost or changed: outer blanks are trimmed on reading, a bare break
  // ends the entry, and a key "a=b" would be read as key "a".
  static constexpr std::array<TTextEntry, 8> kEntries{{
      {"ok", "Plain text with “quotes” and %0"},
      {"lead", " leading blank"},
      {"trail", "trailing blank "},
      {"break", "two\nlines"},
      {"escaped", "two\nlines", true},
      {"a=b", "key with an equals sign"},
      {"", "empty key"},
      {"empty", ""},
  }};
  const std::array<TTextSection, 1> table{{{"Test", kEntries}}};
  const std::vector<std::string> problems = UnrepresentableTexts(table);
  // Problems come in table order, so each can be checked by its index.
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0].rfind("Test/lead:", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("Test/trail:", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2].rfind("Test/break:", 0), 0u) << problems[2];
  EXPECT_EQ(problems[3].rfind("Test/a=b:", 0), 0u) << problems[3];
  EXPECT_EQ(problems[4].rfind("Test/:", 0), 0u) << problems[4];
}

TEST(LanguageTemplate, BuiltInTextsAreAllRepresentable) {
  EXPECT_EQ(UnrepresentableTexts(TextTable()), std::vector<std::string>{});
}

}  // namespace
}  // namespace linnet
