// Copying contacts out as vCard files and vCard files in, through the exported functions.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/schema.h"
#include "store/user_field.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Builds a small vCard 2.1 with the family name first, as N requires: Card("Smith", "Anna") gives
// "N:Smith;Anna", which an import of many cards lists as "Anna Smith". Cards can be joined with +
// to make a file of several.
std::string Card(const std::string& family, const std::string& given) {
  return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:" + family + ";" + given +
         "\r\nTEL;WORK:+49 30 1234\r\n" + "END:VCARD\r\n";
}

// Binary mode keeps the line ends as they are on disk, which the CR LF checks need. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Progress is handed over as a plain function pointer and has no object to write to, so its log is
// static and outlives a test; SetUp has to reset it.
struct ProgressLog {
  static inline std::vector<int> percents;
  // The tests see percentages up to 100, so 101 means that no call asks for an abort.
  static inline int abort_at = 101;
};

// A result of 1 asks the module to stop. With abort_at 60 and three cards, the call with 33
// returns 0 and the call with 67 returns 1.
int LINNET_CALL Progress(int, char16_t*, char16_t*, int percent) {
  ProgressLog::percents.push_back(percent);
  return percent >= ProgressLog::abort_at ? 1 : 0;
}

class Copy : public PluginTest {
 protected:
  // The log is reset before each test; otherwise an abort_at of 60 set by one test would cut short
  // the imports of those that run after it in the same process.
  void SetUp() override {
    PluginTest::SetUp();
    ProgressLog::percents.clear();
    ProgressLog::abort_at = 101;
    FsInitW(1, Progress, nullptr, nullptr);
  }

  fs::path Local(const std::string& name, const std::string& content) {
    const fs::path path = dir_ / name;
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before the path is returned. A file of the same name is replaced.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // FsPutFileW; `remote` receives the final name.
  int Put(const fs::path& local, std::string& remote, int flags) {
    std::u16string wide_local = Utf8ToUtf16(local.string());
    std::u16string buffer = Utf8ToUtf16(remote);
    // The module writes the final name into this same buffer, so it is enlarged to the full path
    // length first. The added characters are zeros and end the name.
    buffer.resize(host::kMaxPath);
    const int result = FsPutFileW(wide_local.data(), buffer.data(), flags);
    remote = Utf16ToUtf8(Utf16View(buffer.data()));
    return result;
  }
  // Calls FsGetFileW; `local` goes in as the wanted path and comes back as the one really used, so
  // a caller that needs the old value must keep a copy. Only Attr of the remote info is filled,
  // the rest stays zero.
  int Get(const std::string& remote, std::string& local, int flags, int attributes = 0x80) {
    std::u16string wide_remote = Utf8ToUtf16(remote);
    std::u16string buffer = Utf8ToUtf16(local);
    buffer.resize(host::kMaxPath);
    host::RemoteInfo info{};
    info.Attr = attributes;
    const int result = FsGetFileW(wide_remote.data(), buffer.data(), flags, &info);
    local = Utf16ToUtf8(Utf16View(buffer.data()));
    return result;
  }
  // Answers are queued before the call that opens the window, one per window and in the order in
  // which the windows will appear.
  void Answer(const std::string& button) { Host().answers.push_back("click " + button + "\n"); }
};

TEST_F(Copy, WritesAContactAsOneVCardWithCrLfLines) {
  MkDir("\\Work");
  const int id = AddContact("\\Work\\Anna Smith");
  Book().SetContactText(id, kColFirstName, "Anna");
  std::string local = (dir_ / "Anna Smith.vcf").string();
  EXPECT_EQ(Get("\\Work\\Anna Smith.vcf", local, 0), 0);
  const std::string text = ReadFile(local);
  EXPECT_EQ(text.rfind("BEGIN:VCARD\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nEND:VCARD\r\n"), std::string::npos);
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    ASSERT_EQ(text[at - 1], '\r') << "line " << at;
  // The file left by the first copy is what makes this one, without an overwrite flag, return 7.
  EXPECT_EQ(Get("\\Work\\Anna Smith.vcf", local, 0), 7) << "exists: the host asks first";
  EXPECT_EQ(Get("\\Work\\Anna Smith.vcf", local, 2), 0) << "resume alone writes nothing";
  EXPECT_EQ(Get("\\# Configuration", local, 1), 0);
}

TEST_F(Copy, ExportsEveryContactUnderTheConfiguredName) {
  AddContact("\\Anna");
  AddContact("\\Bob");
  std::string local = (dir_ / "whatever.txt").string();
  // The item takes its file name from the settings; of "whatever.txt" only the folder survives,
  // and `local` returns the path written.
  EXPECT_EQ(Get("\\# Export all in one file", local, 0), 0);
  EXPECT_EQ(local, (dir_ / "contacts.vcf").string());
  const std::string text = ReadFile(local);
  size_t cards = 0;
  // Counts the cards by their first line; ++at moves beyond the match so that find goes on to the
  // next one.
  for (size_t at = 0; (at = text.find("BEGIN:VCARD", at)) != std::string::npos; ++at) ++cards;
  EXPECT_EQ(cards, 2u);
}

TEST_F(Copy, FailsAndTellsWhenTheLocalFileCannotBeWritten) {
  AddContact("\\Anna");
  std::string local = (dir_ / "missing" / "contacts.vcf").string();
  EXPECT_EQ(Get("\\# Export all in one file", local, 0), 4) << "a failed copy is not done";
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Can not open file", 0), 0u) << messages[0];
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  // A contact moved out where it cannot be written stays: the host deletes only what was copied.
  local = (dir_ / "missing" / "Anna.vcf").string();
  EXPECT_EQ(Get("\\Anna.vcf", local, host::kCopyFlagMove), 4);
  // The earlier TakeMessages emptied the list, so this one message belongs to the failed move
  // alone.
  EXPECT_EQ(TakeMessages().size(), 1u);
  std::string gone = (dir_ / "Bob.vcf").string();
  EXPECT_EQ(Get("\\Bob.vcf", gone, 0), 2);
  EXPECT_FALSE(fs::exists(gone));
}

TEST_F(Copy, ImportsOneCardUnderTheHostsName) {
  std::string remote = "\\Anna.vcf";
  // A single card is imported without a question, and the contact takes its name from the remote
  // path: it is "Anna", although the card says Anna Smith.
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Smith", "Anna")), remote, 0), 0);
  EXPECT_EQ(remote, "\\Anna.vcf");
  const int id = Book().ResolvePath("\\Anna");
  ASSERT_NE(id, -1);
  EXPECT_EQ(Book().GetContactColumn(id, kColLastName)->Text, "Smith");
  EXPECT_TRUE(TakeMessages().empty());
  // The same name again: the host is asked first, then the old contact is replaced.
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Jones", "Anna")), remote, 0), 7);
  // Flag 1 is the host's consent to overwrite. The old contact gives way to a new one with another
  // ID, whereas "yes" to a question within an import of many cards keeps the ID.
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Jones", "Anna")), remote, 1), 0);
  const int replaced = Book().ResolvePath("\\Anna");
  EXPECT_NE(replaced, id);
  EXPECT_EQ(Book().GetContactColumn(replaced, kColLastName)->Text, "Jones");
}

TEST_F(Copy, AsksBeforeImportingManyCards) {
  const fs::path file =
      Local("three.vcf", Card("Smith", "Anna") + Card("Jones", "Bob") + Card("Brown", "Carl"));
  std::string remote = "\\three.vcf";
  Answer("btNo");
  // Declining is not an error: the result is 0, with nothing stored.
  EXPECT_EQ(Put(file, remote, 0), 0);
  const Names asked = TakeMessages();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].rfind("You are trying to import 3 contacts contained in file", 0), 0u);
  // An empty phone book lists just these two service items; the e-mail and export items join them
  // once there are contacts, as the second listing shows.
  EXPECT_EQ(LsNames("\\"), (Names{"# Configuration", "# Create contact"}));
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), 0);
  EXPECT_EQ(LsNames("\\"),
            (Names{"# Configuration", "# E-mail to selected", "# Export all in one file",
                   "# Create contact", "Anna Smith.vcf", "Bob Jones.vcf", "Carl Brown.vcf"}));
  // One report per card, rounded: 1/3 gives 33, 2/3 gives 67, 3/3 gives 100. The log also covers
  // the declined attempt, which therefore reported nothing.
  EXPECT_EQ(ProgressLog::percents, (std::vector<int>({33, 67, 100})));
}

TEST_F(Copy, AsksAboutEachExistingContactUntilYesToAll) {
  const fs::path file =
      Local("three.vcf", Card("Smith", "Anna") + Card("Jones", "Bob") + Card("Brown", "Carl"));
  std::string remote = "\\three.vcf";
  Answer("btYes");
  // The first import fills the phone book, so that in the second one each of the three cards meets
  // a contact of its own name.
  Put(file, remote, 0);
  const int bob = Book().ResolvePath("\\Bob Jones");
  // The cards carry no note, so this text shows whether Bob was really replaced: it has to be gone
  // afterwards, while his ID stays.
  Book().SetContactText(bob, kColNote, "old note");
  TakeMessages();
  Answer("btYes");       // import three
  Answer("btNo");        // keep Anna
  Answer("btYesToAll");  // replace Bob and, unasked, Carl
  Put(file, remote, 0);
  // Three windows: the import question, Anna and Bob. Carl is replaced without one because "yes to
  // all" was the answer for Bob.
  EXPECT_EQ(TakeMessages().size(), 3u);
  EXPECT_EQ(Book().ResolvePath("\\Bob Jones"), bob) << "replaced in place";
  EXPECT_EQ(Book().GetContactColumn(bob, kColNote)->Text, "");
  // Four service items and three contacts: the second import added no duplicates.
  EXPECT_EQ(LsNames("\\").size(), 7u);
}

TEST_F(Copy, ImportsManyIntoAFolderMadeOnTheWay) {
  const fs::path file = Local("two.vcf", Card("Smith", "Anna") + Card("Jones", "Bob"));
  // The folder "New" does not exist yet; the import has to make it before the first card is
  // stored, without asking about it.
  std::string remote = "\\New\\two.vcf";
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), 0);
  EXPECT_EQ(TakeMessages().size(), 1u) << "only the question";
  EXPECT_EQ(LsNames("\\New"),
            (Names{"# E-mail to selected", "# Create contact", "Anna Smith.vcf", "Bob Jones.vcf"}));
}

TEST_F(Copy, ToldOnceWhenTheFolderOfManyCardsCannotBeMade) {
  const fs::path file = Local("two.vcf", Card("Smith", "Anna") + Card("Jones", "Bob"));
  // The "|" makes this folder name one that cannot be created, so neither card has a place to go.
  std::string remote = "\\a|b\\two.vcf";
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), 0);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u) << "the question and one refusal, not one per card";
  EXPECT_NE(messages[1].find("a|b"), std::string::npos) << messages[1];
  // The two entries are the service items that an empty phone book lists.
  EXPECT_EQ(LsNames("\\").size(), 2u) << "nothing made";
}

TEST_F(Copy, AsksAboutASecondCardOfTheSameNameInOneFile) {
  // The second Anna Smith clashes with a contact that this same import stored a moment before, so
  // names have to be checked card by card and not once at the start.
  const fs::path file =
      Local("twice.vcf", Card("Smith", "Anna") + Card("Smith", "Anna") + Card("Jones", "Bob"));
  std::string remote = "\\twice.vcf";
  Answer("btYes");  // import three
  Answer("btNo");   // keep the first Anna
  // Refusing the second Anna skips that card alone; the import goes on to Bob.
  Put(file, remote, 0);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("Anna Smith"), std::string::npos) << messages[1];
  EXPECT_NE(Book().ResolvePath("\\Anna Smith"), -1);
  EXPECT_NE(Book().ResolvePath("\\Bob Jones"), -1);
}

TEST_F(Copy, KeepsWhatWasImportedBeforeAnAbort) {
  // Of the reports 33, 67 and 100, the second is the first to reach 60. Bob, the second card, must
  // then be missing, so the abort has to take effect before the card it was reported for is
  // stored.
  ProgressLog::abort_at = 60;
  const fs::path file =
      Local("three.vcf", Card("Smith", "Anna") + Card("Jones", "Bob") + Card("Brown", "Carl"));
  std::string remote = "\\three.vcf";
  Answer("btYes");
  Put(file, remote, 0);
  EXPECT_NE(Book().ResolvePath("\\Anna Smith"), -1);
  EXPECT_EQ(Book().ResolvePath("\\Bob Jones"), -1);
  EXPECT_EQ(Book().ResolvePath("\\Carl Brown"), -1);
}

TEST_F(Copy, TellsAboutDamagedCardsAndImportsTheRest) {
  // A card without END is recovered with what it has; a card cut off before it had anything is
  // the damaged one.
  const fs::path file =
      Local("mixed.vcf", Card("Smith", "Anna") + "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Broken;Card\r\n" +
                             Card("Jones", "Bob") + "BEGIN:VCARD\r\nVERSION:2.1\r\n");
  std::string remote = "\\mixed.vcf";
  Answer("btYes");
  Put(file, remote, 0);
  const Names messages = TakeMessages();
  // The import question and one summary of the damage, however the cards are spread over the file.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("1 damaged vCard(s)"), std::string::npos) << messages[1];
  EXPECT_NE(Book().ResolvePath("\\Anna Smith"), -1);
  // "N:Broken;Card" has the family name first, so the recovered contact is called "Card Broken".
  EXPECT_NE(Book().ResolvePath("\\Card Broken"), -1);
  EXPECT_NE(Book().ResolvePath("\\Bob Jones"), -1);
}

TEST_F(Copy, RefusesFilesThatHoldNoVCard) {
  std::string remote = "\\notes.vcf";
  // The result is 0 even though nothing could be imported; the user learns of it from the message
  // alone.
  EXPECT_EQ(Put(Local("notes.txt", "just some text\r\n"), remote, 0), 0);
  ASSERT_EQ(TakeMessages().size(), 1u);
  std::string missing = "\\gone.vcf";
  // This file was never written, which gives the message about opening and not the one about
  // content.
  EXPECT_EQ(Put(dir_ / "gone.vcf", missing, 0), 0);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Can not open file", 0), 0u);
  EXPECT_EQ(LsNames("\\").size(), 2u);
}

TEST_F(Copy, GivesServiceNamesToNoImportedContact) {
  std::string remote = "\\# Memo.vcf";
  EXPECT_EQ(Put(Local("# Memo.vcf", Card("Memo", "")), remote, 0), 0);
  // Names that start with "# " are kept for service items, so both characters become underscores:
  // "# Memo" turns into "__Memo". The host gets the new name back through `remote`.
  EXPECT_EQ(remote, "\\__Memo.vcf");
  EXPECT_NE(Book().ResolvePath("\\__Memo"), -1);
}

// A card with a property that no custom field has: the import opens the custom-field dialog
// for it, with the property fixed; the field the user confirms takes the value.
TEST_F(Copy, UnknownXPropertyOpensTheCustomFieldDialogAndKeepsTheAnsweredField) {
  const std::string card =
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Smith;Anna\r\nX-PAGER;WORK:0171 555 0100\r\n"
      "END:VCARD\r\n";
  // The order matters: confirming defines the field for the rest of the test, so the cancelled
  // case has to come first, and the check after the loop builds on the confirmed one.
  const struct {
    std::string answer;
    bool defined;
  } cases[] = {{"click btCancel\n", false}, {"set ledUserFieldName Pager\nclick btOk\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // The second round would otherwise find the contact of the first, and Put without the
    // overwrite flag would return 7. In the first round there is nothing to delete.
    Delete("\\Anna Smith");
    // Clear resets the whole host, queued answers included, so it has to come before push_back.
    Host().Clear();
    Host().answers.push_back(c.answer);
    std::string remote = "\\Anna Smith.vcf";
    ASSERT_EQ(Put(Local("anna.vcf", card), remote, 0), 0);

    ASSERT_EQ(Host().forms, (Names{"fmEditUserField"}));
    const int field = Book().UserFieldIdByVCardAttr("X-PAGER");
    TPhoneRec contact;
    ASSERT_TRUE(Book().ReadContact("\\Anna Smith", contact)) << "imported either way";
    if (!c.defined) {
      EXPECT_EQ(field, -1);
      EXPECT_TRUE(contact.CustomWork.empty());
      // With the dialog cancelled there is no field to look at; the contact was stored without the
      // value.
      continue;
    }
    ASSERT_NE(field, -1);
    EXPECT_EQ(Book().UserFieldNameById(field), "Pager");
    EXPECT_EQ(Book().UserFieldGroupById(field), kGroupsWorkHomeOther);
    // The WORK parameter of the property decides the list the value goes to. The ASSERT keeps the
    // lines below from indexing an empty list.
    ASSERT_EQ(contact.CustomWork.size(), 1u);
    EXPECT_EQ(contact.CustomWork[0].PropertyID, field);
    EXPECT_EQ(contact.CustomWork[0].Text, "0171 555 0100");
  }
  // Once defined, the field takes the value of the next card without asking.
  Delete("\\Anna Smith");
  Host().Clear();
  std::string remote = "\\Anna Smith.vcf";
  ASSERT_EQ(Put(Local("anna.vcf", card), remote, 0), 0);
  // No answer is queued here either: the field defined in the loop is found by its property name,
  // so no dialog may open.
  EXPECT_TRUE(Host().forms.empty());
  TPhoneRec contact;
  ASSERT_TRUE(Book().ReadContact("\\Anna Smith", contact));
  ASSERT_EQ(contact.CustomWork.size(), 1u);
  EXPECT_EQ(contact.CustomWork[0].Text, "0171 555 0100");
}

class CopyByCardName : public Copy {
 protected:
  // The three settings drive the test below: contacts are named after their cards, the configured
  // export name has an extension other than .vcf, and items are listed without their extension.
  std::string SettingsText() const override {
    return "[ImportExport]\nImportNameSource=1\nExportFileName=all.txt\n[Display]\nShowExt=0\n";
  }
};

TEST_F(CopyByCardName, NamesContactsByTheirCards) {
  std::string remote = "\\Anna.vcf";
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Smith", "Anna")), remote, 0), 0);
  // The host asked for Anna.vcf, but the card's name wins, and the name returned has no extension
  // because the list shows none.
  EXPECT_EQ(remote, "\\Anna Smith");
  EXPECT_NE(Book().ResolvePath("\\Anna Smith"), -1);
  std::string local = (dir_ / "Out").string();
  EXPECT_EQ(Get("\\Anna Smith", local, 0), 0);
  EXPECT_EQ(local, (dir_ / "Out.vcf").string()) << "listed without extension: .vcf added";
  // An extension already there, even .vcard, is left alone; only a bare name such as "Out" gets
  // .vcf.
  local = (dir_ / "Out.vcard").string();
  EXPECT_EQ(Get("\\Anna Smith", local, 0), 0);
  EXPECT_EQ(local, (dir_ / "Out.vcard").string());
  local = (dir_ / "x").string();
  EXPECT_EQ(Get("\\# Export all in one file", local, 0), 0);
  // The configured all.txt is exported as all.vcf: the extension is replaced, not appended.
  EXPECT_EQ(local, (dir_ / "all.vcf").string());
}

}  // namespace
}  // namespace linnet::testing
