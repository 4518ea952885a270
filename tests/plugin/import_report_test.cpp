// What a copy-in tells the user about a file besides its questions, through FsPutFileW: the
// cards the reader recovered or skipped, why, and the code page it chose for text without a
// character set; and what the host is told about the source of a move.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/phone_book.h"
#include "tests/plugin/copy_fixture.h"
#include "tests/plugin/emulated_host.h"
#include "vcard/vcard_document.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string Sample(const std::string& name) {
  return ReadFile(fs::path(LINNET_SOURCE_DIR) / "tests/data/vcard" / name);
}

std::string Begin() { return "BEGIN:VCARD\r\nVERSION:2.1\r\n"; }

// A card nested `depth` cards deep in a frame of its own; the frame has a property.
std::string Nested(int depth) {
  std::string text = Begin() + "N:Frame;Outer\r\n";
  for (int i = 0; i < depth; ++i) text += Begin();
  text += "N:Deep;Inner\r\n";
  for (int i = 0; i <= depth; ++i) text += "END:VCARD\r\n";
  return text;
}

// A card of `count` e-mail addresses besides its name and version.
std::string Many(size_t count) {
  std::string text = Begin() + "N:Many;Mails\r\n";
  for (size_t i = 0; i < count; ++i) text += "EMAIL:" + std::to_string(i) + "@example.com\r\n";
  return text + "END:VCARD\r\n";
}

class ImportReport : public Copy {
 protected:
  // Imports `content` from the local file `name` into an empty root, answering the windows
  // with `answers`; the messages shown, less the question before many cards.
  Names Import(const std::string& name, const std::string& content, int flags, int& result,
               const Names& answers = {"btYes"}) {
    for (const std::string& item : LsNames("\\")) Delete("\\" + item);
    TakeMessages();
    for (const std::string& button : answers) Answer(button);
    local_ = Local(name, content);
    std::string remote = "\\" + name;
    result = Put(local_, remote, flags);
    Host().answers.clear();
    Names messages;
    for (std::string& m : TakeMessages())
      if (m.find("Importing so many can take a while") == std::string::npos)
        messages.push_back(std::move(m));
    return messages;
  }
  std::string LocalName() const { return local_.string(); }

  fs::path local_;
};

// Once after the import, one message: for a file of many cards what became of them, then the
// recovered cards, then the skipped ones, each card on a line of its own with its line and why. A
// file whose broken cards were all recovered was imported whole and is moved (0); a skipped card
// keeps the source of a move (3), and says so.
TEST_F(ImportReport, CountsRecoveredAndSkippedCardsAndNamesTheirLines) {
  const struct {
    const char* what;
    std::string content;
    int result;
    std::vector<std::string> lines;  // of the message after the local file's name is filled in
  } cases[] = {
      {"a last card without END, moved",
       Card("Smith", "Anna") + Begin() + "N:Broken;Card\r\n",
       0,
       {"Imported from file \"%\":", "new contacts: 2",
        "1 damaged vCard(s) in file \"%\" were recovered and imported with what they hold.",
        "Line 6: the vCard's END line is missing."}},
      {"a card holding two cards, moved",
       Sample("nested_cards_21.vcf"),
       0,
       {"Imported from file \"%\":", "new contacts: 3",
        "1 damaged vCard(s) in file \"%\" were recovered and imported with what they hold.",
        "Line 1: other vCards stand inside the vCard; each was imported on its own."}},
      {"a card cut off before any property, moved",
       Card("Smith", "Anna") + Card("Jones", "Bob") + Begin(),
       3,
       {"Imported from file \"%\":", "new contacts: 2",
        "1 damaged vCard(s) in file \"%\" could not be read and were skipped.",
        "Line 11: the file ends before the vCard has any property.",
        "The file \"%\" stays where it was: part of it could not be read."}},
      {"only a card cut off before any property, moved",
       Begin(),
       3,
       {"1 damaged vCard(s) in file \"%\" could not be read and were skipped.",
        "Line 1: the file ends before the vCard has any property.",
        "The file \"%\" stays where it was: part of it could not be read."}},
      {"a card nested too deep, in a frame, beside one without END, moved",
       Nested(8) + Card("Smith", "Anna") + Begin() + "N:Broken;Card\r\n",
       3,
       {"Imported from file \"%\":", "new contacts: 4",
        "2 damaged vCard(s) in file \"%\" were recovered and imported with what they hold.",
        "Line 1: other vCards stand inside the vCard; each was imported on its own.",
        "Line 35: the vCard's END line is missing.",
        "1 damaged vCard(s) in file \"%\" could not be read and were skipped.",
        "Line 18: the vCard is nested too deep: at most 8 vCards are read one inside another.",
        "The file \"%\" stays where it was: part of it could not be read."}},
      {"a card of more properties than are read, moved",
       Card("Smith", "Anna") + Many(kMaxCardProperties + 2),
       3,
       {"Imported from file \"%\":", "new contacts: 2",
        "1 damaged vCard(s) in file \"%\" were recovered and imported with what they hold.",
        "Line 6: the vCard has more than 10000 properties; the 4 after the first 10000 were left "
        "out.",
        "The file \"%\" stays where it was: part of it could not be read."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int result = -1;
    const Names messages = Import("broken.vcf", c.content, host::kCopyFlagMove, result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(fs::exists(local_), c.result != 0) << "the host deletes only a source copied whole";
    std::string expected;
    for (const std::string& line : c.lines) {
      std::string filled = line;
      if (const size_t at = filled.find('%'); at != std::string::npos)
        filled.replace(at, 1, LocalName());
      expected += (expected.empty() ? "" : "\n") + filled;
    }
    EXPECT_EQ(messages, Names{expected});
  }
}

// A copy keeps its source anyway: the message does not speak of it. A file of one card read
// whole tells nothing, and neither does an import the user declined.
TEST_F(ImportReport, TellsNothingWhereThereIsNothingToTell) {
  int result = -1;
  Names messages = Import("cut.vcf", Card("Smith", "Anna") + Begin(), 0, result);
  EXPECT_EQ(result, host::kFileReadError);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].find("stays"), std::string::npos) << messages[0];

  EXPECT_EQ(Import("whole.vcf", Card("Jones", "Bob"), 0, result), Names{});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Import("declined.vcf", Card("Lee", "Dan") + Card("Ray", "Eve") + Begin(), 0, result,
                   {"btNo"}),
            Names{});
  EXPECT_EQ(result, host::kFileUserAbort);
  EXPECT_EQ(Book().ResolvePath("\\Dan Lee"), -1);
}

// The code page of text that names no character set, where the reader had to choose it: in the
// question before many contacts, on a line of its own; for a file of one card after the import.
// Text in the ANSI code page for want of anything to judge by is not told.
TEST_F(ImportReport, NamesTheCodePageTheReaderChoseForUndeclaredText) {
  const std::string koi8r = Sample("undeclared_koi8r.vcf");
  const struct {
    const char* what;
    std::string content;
    std::string told;  // "" for nothing
  } cases[] = {
      {"one card, guessed", koi8r,
       "Text that names no character set is read as KOI8-R, the code page it reads best in."},
      {"one card, Greek", Sample("undeclared_1253.vcf"),
       "Text that names no character set is read as windows-1253, the code page it reads best "
       "in."},
      {"one card in the ANSI code page, nothing to judge by",
       Begin() + "N:M\xC3\xBCller;J\xC3\xBCrgen\r\nEND:VCARD\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int result = -1;
    const Names messages = Import("one.vcf", c.content, 0, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(messages, c.told.empty() ? Names{} : Names{c.told});
  }

  // Many cards: the question names it, the account after the import does not.
  const struct {
    const char* what;
    std::string content;
    std::string second_line;
  } many[] = {
      {"guessed", koi8r + Card("Smith", "Anna"),
       "Text that names no character set is read as KOI8-R, the code page it reads best in."},
      {"declared by another card", Sample("charset_on_n_only_1251.vcf"),
       "Text that names no character set is read as windows-1251, which another vCard of the "
       "file names."},
      {"none to choose", Card("Jones", "Bob") + Card("Brown", "Carl"), ""},
  };
  for (const auto& c : many) {
    SCOPED_TRACE(c.what);
    for (const std::string& item : LsNames("\\")) Delete("\\" + item);
    TakeMessages();
    Answer("btYes");
    std::string remote = "\\many.vcf";
    EXPECT_EQ(Put(Local("many.vcf", c.content), remote, 0), 0);
    const Names messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2u) << "the question and the account";
    EXPECT_EQ(messages[1], "Imported from file \"" + Local("many.vcf", c.content).string() +
                               "\":\nnew contacts: 2");
    const size_t line = messages[0].find('\n');
    EXPECT_NE(messages[0].find("holds 2 contacts."), std::string::npos) << messages[0];
    EXPECT_EQ(line == std::string::npos ? "" : messages[0].substr(line + 1), c.second_line);
  }
}

}  // namespace
}  // namespace linnet::testing
