// Who a card is, through FsPutFileW, FsGetFileW and FsRenMovFileW: namesakes kept apart, the
// same person found by UID or by name with a shared e-mail address or telephone number, exact
// duplicates, the four answers, and the UID that exports carry and copies do not share.
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "plugin/module_state.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/schema.h"
#include "tests/plugin/copy_fixture.h"
#include "tests/plugin/emulated_host.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Imports vCard files into the phone book through the plugin's copy-in call and checks which
// contact a card ends up in: a new one, one already stored, or one made from another card of the
// same file. Most tests import some people first, queue the answers to the questions they expect,
// import a second file and then compare the messages with the stored columns and UIDs. The answers
// must be queued before the import that asks for them, because the import helper empties the queue
// when it is done. The last tests follow the UID through export, repeated copies, overwriting and
// moves.
std::string Person(const std::string& family, const std::string& given, const std::string& lines) {
  return Card(family, given, lines);
}

// Adds to the copy fixture an import that hands back what the user was told, and short readers for
// the stored result.
class ImportIdentity : public Copy {
 protected:
  // Imports `content` from a file of that `name` into `folder`; the messages after the question
  // before many cards, which is answered Yes (a file of one card asks none).
  Names Import(const std::string& name, const std::string& content,
               const std::string& folder = "") {
    // Drops what earlier steps left behind, so that the returned messages belong to this import
    // alone.
    TakeMessages();
    std::string remote = folder + "\\" + name;
    // Goes to the front because a test queues its own answers before it calls Import, while the
    // question before many cards is the first window to open. At the back, the Yes would come
    // after the test's answers and each would meet the wrong window.
    Host().answers.push_front("click btYes\n");
    result_ = Put(Local(name, content), remote, 0);
    Names messages = TakeMessages();
    // Only the first message can be that question, so it is dropped there and nowhere else; the
    // rest keeps its order, questions first and the summary last.
    if (!messages.empty() &&
        messages[0].find("Importing so many can take a while.") != std::string::npos)
      messages.erase(messages.begin());
    // An answer that no window used up would otherwise be taken by a window of a later import in
    // the same test.
    Host().answers.clear();
    return messages;
  }
  std::string Column(const std::string& path, int column) {
    const auto value = Book().GetContactColumn(Book().ResolvePath(path), column);
    return value ? value->Text : "<none>";
  }
  // A failed read is reported with its path but does not stop the test, since a function that
  // returns a value can't use ASSERT_TRUE.
  TPhoneRec Read(const std::string& path) {
    TPhoneRec contact;
    EXPECT_TRUE(Book().ReadContact(path, contact)) << path;
    return contact;
  }
  // Builds the expected account of an import. The caller gives the counts as lines in the order of
  // the message, for example new, updated, identical, and leaves out a kind with no cards, as the
  // message does.
  std::string Summary(const std::string& file, const std::string& counts) {
    return "Imported from file \"" + (dir_ / file).string() + "\":\n" + counts;
  }
  // What the last Put returned; -1 until a test has imported something.
  int result_ = -1;
};

// A shared name alone does not join cards: without a common address each becomes a contact, and
// the second and third get a number. The second import lists anna3 before anna1, so a match can't
// come from the order of the cards.
TEST_F(ImportIdentity, NamesakesWithDifferentEmailsAreKeptApartWithNumberedNames) {
  const Names told =
      Import("staff.vcf", Person("Smith", "Anna", "EMAIL:anna1@example.com\r\n") +
                              Person("Smith", "Anna", "EMAIL:anna2@example.com\r\n") +
                              Person("Smith", "Anna", "EMAIL:anna3@example.com\r\n"));
  EXPECT_EQ(told, Names{Summary("staff.vcf", "new contacts: 3")});
  // The column text has four places parted by bars. An address without a type stands in the third,
  // hence two bars before it and one after.
  EXPECT_EQ(Column("\\Anna Smith", kColEmail), "||anna1@example.com|");
  EXPECT_EQ(Column("\\Anna Smith (2)", kColEmail), "||anna2@example.com|");
  EXPECT_EQ(Column("\\Anna Smith (3)", kColEmail), "||anna3@example.com|");
  // Each has a UID of its own.
  EXPECT_NE(Read("\\Anna Smith").UID, Read("\\Anna Smith (2)").UID);

  // Again: each card finds its own contact among the namesakes.
  EXPECT_EQ(Import("staff.vcf", Person("Smith", "Anna", "EMAIL:anna3@example.com\r\n") +
                                    Person("Smith", "Anna", "EMAIL:anna1@example.com\r\n")),
            Names{Summary("staff.vcf", "identical to a contact (nothing to do): 2")});
  // Three Annas and the four other entries of the root make 7; a contact added by the second
  // import would make it 8.
  EXPECT_EQ(LsNames("\\").size(), 7u);
}

// Inside one file the cards are merged without a question. The addresses differ only in case,
// ANNA@ against anna@, and still count as shared.
TEST_F(ImportIdentity, NamesakesSharingAnEmailInOneFileBecomeOneContact) {
  const Names told = Import(
      "pairs.vcf", Person("Smith", "Anna", "EMAIL:anna@example.com\r\nTEL:030 1111111\r\n") +
                       Person("Smith", "Anna", "EMAIL:ANNA@example.com\r\nTEL:030 2222222\r\n") +
                       Person("Jones", "Bob", "EMAIL:bob@example.com\r\n"));
  // The counts cover all three cards: Anna's first and Bob's are new, Anna's second is merged into
  // the first.
  EXPECT_EQ(told, Names{Summary("pairs.vcf",
                                "new contacts: 2\nmerged with another card of the same person in "
                                "the file: 1")});
  EXPECT_EQ(Column("\\Anna Smith", kColPhone), "||030 1111111, 030 2222222|");
  // ResolvePath gives -1 for a path that leads to no item.
  EXPECT_EQ(Book().ResolvePath("\\Anna Smith (2)"), -1);
}

TEST_F(ImportIdentity, TheSamePersonByEmailIsUpdatedAndKeepsEveryOldValue) {
  Import("first.vcf", Person("Smith", "Anna",
                             "EMAIL:anna@example.com\r\nTEL;WORK:030 1111111\r\n"
                             "TITLE:Clerk\r\n") +
                          Person("Jones", "Bob", "TEL:040 1234567\r\n"));
  // One answer is enough: Bob's card equals his contact and raises no question.
  Answer("btUpdate");
  const Names told = Import("later.vcf", Person("Smith", "Anna",
                                                "EMAIL:Anna@Example.com\r\nTEL;WORK:030 9999999\r\n"
                                                "TITLE:Manager\r\n") +
                                             Person("Jones", "Bob", "TEL:040 1234567\r\n"));
  // Stops the test here if the count is wrong, since the lines below index into the messages.
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0],
            "\"Phonebook:\\Anna Smith\" is the same person as the card \"Anna Smith\" of the "
            "file.\nUpdate the contact with the card's values, replace it by the card, keep both "
            "or skip the card?");
  EXPECT_EQ(told[1],
            Summary("later.vcf", "contacts updated: 1\nidentical to a contact (nothing to do): 1"));
  EXPECT_EQ(result_, 0);
  // A column that takes several values keeps the old number and adds the new one behind it. Both
  // are typed WORK, which is the first of the four places, so three bars follow.
  EXPECT_EQ(Column("\\Anna Smith", kColPhone), "030 1111111, 030 9999999|||");
  // The title holds one value, so the card's wins and the old one has to go elsewhere.
  EXPECT_EQ(Column("\\Anna Smith", kColPost), "Manager");
  const TPhoneRec anna = Read("\\Anna Smith");
  // The replaced title is kept as a raw property, name and rest of the line apart; the colon
  // belongs to the rest, as parameters could stand before it.
  EXPECT_EQ(anna.UnusedFields, (std::multimap<std::string, std::string>{{"TITLE", ":Clerk"}}));
  // The old title goes out with every export.
  std::string local = (dir_ / "anna.vcf").string();
  ASSERT_EQ(Get("\\Anna Smith.vcf", local, 0), 0);
  EXPECT_NE(ReadFile(local).find("TITLE:Clerk\r\n"), std::string::npos) << ReadFile(local);
  EXPECT_NE(ReadFile(local).find("TITLE:Manager\r\n"), std::string::npos);
}

// The numbers are compared without regard to formatting, type or the form of the prefix: +49 (170)
// 123-4567 and 0170 1234567 share the digits 1701234567, though one is CELL and the other HOME.
TEST_F(ImportIdentity, TheSamePersonByATelephoneInOtherFormattingIsAskedAbout) {
  Import("first.vcf",
         Person("Smith", "Anna", "TEL;CELL:+49 (170) 123-4567\r\n") + Person("Jones", "Bob", ""));
  Answer("btSkip");  // skip
  const Names told = Import("later.vcf", Person("Smith", "Anna",
                                                "TEL;HOME:0170 1234567\r\n"
                                                "NOTE:new\r\n") +
                                             Person("Jones", "Bob", ""));
  ASSERT_EQ(told.size(), 2u);
  // The quoted path comes first: two quotes, the 10 characters of "Phonebook:", a backslash, the
  // 10 of "Anna Smith" and a space make 24.
  EXPECT_EQ(told[0].find("is the same person"), 24u) << told[0];
  EXPECT_EQ(told[1],
            Summary("later.vcf", "identical to a contact (nothing to do): 1\ncards skipped: 1"));
  // The skipped card's note must not reach the contact.
  EXPECT_EQ(Column("\\Anna Smith", kColNote), "");
  EXPECT_EQ(result_, 0) << "a card the user skipped is no failure";
}

TEST_F(ImportIdentity, ExactDuplicatesBecomeOneContactAndAreCounted) {
  const std::string broken = Person("Broken", "", "NOTE:kept as it was\r\n");
  std::string eight;
  for (int i = 0; i < 8; ++i) eight += broken;
  // Cards equal in everything need neither an e-mail address nor a number to be matched: the first
  // of the eight is new, the other 7 are identical to it.
  EXPECT_EQ(
      Import("eight.vcf", eight),
      Names{Summary("eight.vcf", "new contacts: 1\nidentical to a contact (nothing to do): 7")});
  EXPECT_EQ(Book().ResolvePath("\\Broken (2)"), -1);
  // Two different people called "Broken" (same N, another FN) stay two.
  EXPECT_EQ(Import("two.vcf",
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Broken;;;;\r\nFN:Mr Broken\r\n"
                   "EMAIL:a@x.org\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Broken;;;;\r\nFN:Ms Broken\r\n"
                   "EMAIL:b@x.org\r\nEND:VCARD\r\n",
                   "\\Other"),
            Names{Summary("two.vcf", "new contacts: 2")});
  // The two contacts and two other entries of the folder.
  EXPECT_EQ(LsNames("\\Other").size(), 4u);
}

// The UID decides before the name does: the card says Miller, has another address and still finds
// Anna Smith.
TEST_F(ImportIdentity, AUidMatchWithAnotherNameIsTheSamePerson) {
  Import("first.vcf", Person("Smith", "Anna", "UID:card-anna\r\nEMAIL:anna@example.com\r\n") +
                          Person("Jones", "Bob", ""));
  Answer("btUpdate");
  const Names told =
      Import("married.vcf",
             Person("Miller", "Anna", "UID:card-anna\r\nEMAIL:anna.miller@example.com\r\n") +
                 Person("Jones", "Bob", ""));
  ASSERT_EQ(told.size(), 2u);
  // rfind with position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(told[0].rfind("\"Phonebook:\\Anna Smith\" is the same person as the card \"Anna "
                          "Miller\"",
                          0),
            0u)
      << told[0];
  EXPECT_EQ(Book().ResolvePath("\\Anna Miller"), -1) << "the contact keeps its name";
  // The name fields follow the card while the item's name in the folder stays, so path and last
  // name differ from here on.
  EXPECT_EQ(Column("\\Anna Smith", kColLastName), "Miller");
  EXPECT_EQ(Column("\\Anna Smith", kColEmail), "||anna@example.com, anna.miller@example.com|");
  EXPECT_EQ(Read("\\Anna Smith").UID, "card-anna");
}

// The search by UID is not limited to the target folder: a card imported into Home finds the
// contact in Work and changes it there.
TEST_F(ImportIdentity, AUidMatchInAnotherFolderUpdatesTheContactWhereItIs) {
  Import("first.vcf", Person("Smith", "Anna", "UID:card-anna\r\n") + Person("Jones", "Bob", ""),
         "\\Work");
  Answer("btUpdate");
  const Names told = Import(
      "later.vcf",
      Person("Smith", "Anna", "UID:card-anna\r\nNOTE:moved on\r\n") + Person("Lee", "Dan", ""),
      "\\Home");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].rfind("\"Phonebook:\\Work\\Anna Smith\" is the same person", 0), 0u) << told[0];
  // Dan Lee is the new contact, Anna the updated one.
  EXPECT_EQ(told[1], Summary("later.vcf", "new contacts: 1\ncontacts updated: 1"));
  EXPECT_EQ(Column("\\Work\\Anna Smith", kColNote), "moved on");
  EXPECT_EQ(Book().ResolvePath("\\Home\\Anna Smith"), -1);

  // Kept both, the card becomes a contact of its own with a UID of its own.
  Answer("btKeepBoth");
  Import("again.vcf",
         Person("Smith", "Anna", "UID:card-anna\r\nNOTE:twin\r\n") + Person("Lee", "Dan", ""),
         "\\Home");
  EXPECT_EQ(Column("\\Home\\Anna Smith", kColNote), "twin");
  EXPECT_EQ(Read("\\Work\\Anna Smith").UID, "card-anna");
  // The contact in Work still holds card-anna, so the twin has to get another UID; with the same
  // one, a later search by UID would fit two contacts.
  EXPECT_NE(Read("\\Home\\Anna Smith").UID, "card-anna");
}

// Same name but no common address gives another question than a sure match, "has the name of"
// instead of "is the same person as". Enter shows which button is the default: the outcome is a
// second contact and the first stays untouched.
TEST_F(ImportIdentity, ANamesakeStoredBeforeIsAskedAboutWithKeepBothFirst) {
  Import("first.vcf",
         Person("Smith", "Anna", "EMAIL:anna1@example.com\r\n") + Person("Jones", "Bob", ""));
  Host().answers.push_back("key 13\n");  // Enter: the default button
  const Names told = Import("other.vcf", Person("Smith", "Anna", "EMAIL:anna2@example.com\r\n") +
                                             Person("Jones", "Bob", ""));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].rfind("\"Phonebook:\\Anna Smith\" has the name of the card \"Anna Smith\"", 0),
            0u)
      << told[0];
  EXPECT_EQ(told[1], Summary("other.vcf",
                             "identical to a contact (nothing to do): 1\nkept beside a contact "
                             "of the same name: 1"));
  EXPECT_EQ(Column("\\Anna Smith", kColEmail), "||anna1@example.com|");
  EXPECT_EQ(Column("\\Anna Smith (2)", kColEmail), "||anna2@example.com|");
}

TEST_F(ImportIdentity, AnAnswerForAllCoversTheOtherCardsOfItsKindOnly) {
  Import("first.vcf", Person("Smith", "Anna", "EMAIL:anna@example.com\r\n") +
                          Person("Jones", "Bob", "EMAIL:bob@example.com\r\n") +
                          Person("Brown", "Carl", "EMAIL:carl1@example.com\r\n"));
  AnswerForAll("btUpdate");  // Anna, and unasked Bob
  Answer("btSkip");          // Carl is another person of that name: asked on his own
  const Names told =
      Import("later.vcf", Person("Smith", "Anna",
                                 "EMAIL:anna@example.com\r\n"
                                 "NOTE:a\r\n") +
                              Person("Jones", "Bob",
                                     "EMAIL:bob@example.com\r\n"
                                     "NOTE:b\r\n") +
                              Person("Brown", "Carl", "EMAIL:carl2@example.com\r\n"));
  // Anna's question, Carl's question and the summary. Had Bob been asked about as well, there
  // would be four.
  ASSERT_EQ(told.size(), 3u);
  EXPECT_NE(told[1].find("has the name of the card \"Carl Brown\""), std::string::npos) << told[1];
  EXPECT_EQ(told[2], Summary("later.vcf", "contacts updated: 2\ncards skipped: 1"));
  EXPECT_EQ(Column("\\Bob Jones", kColNote), "b");
}

TEST_F(ImportIdentity, ExportsCarryTheUidAndAReImportOfThemChangesNothing) {
  Import("people.vcf", Person("Smith", "Anna", "UID:card-anna\r\n") + Person("Jones", "Bob", ""));
  const std::string bob_uid = Read("\\Bob Jones").UID;
  // Bob's card came without a UID, so the import made one for him.
  EXPECT_TRUE(std::regex_match(bob_uid, std::regex("urn:uuid:[0-9a-f-]{36}"))) << bob_uid;
  for (const char* version : {"2.1", "3.0", "4.0"}) {
    SCOPED_TRACE(version);
    Module()->Settings->Export.ExportVCardVersion = VCardVersionOf(version);
    std::string local = (dir_ / "out.vcf").string();
    // From the second step on out.vcf already exists, so the export needs leave to overwrite it.
    ASSERT_EQ(Get("\\Bob Jones.vcf", local, host::kCopyFlagOverwrite), 0);
    const std::string text = ReadFile(local);
    // The line breaks on both sides make sure that the UID is the whole line, neither folded nor
    // cut.
    EXPECT_NE(text.find("\r\nUID:" + bob_uid + "\r\n"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("\r\nREV:\\d{8}T\\d{6}Z\r\n"))) << text;
    // Writes over Bob's file, whose text was read before and is joined with Anna's for the import
    // below.
    ASSERT_EQ(Get("\\Anna Smith.vcf", local, host::kCopyFlagOverwrite), 0);
    EXPECT_NE(ReadFile(local).find("\r\nUID:card-anna\r\n"), std::string::npos);
    // Both back in: the same two people, nothing new.
    EXPECT_EQ(Import("both.vcf", text + ReadFile(local)),
              Names{Summary("both.vcf", "identical to a contact (nothing to do): 2")});
  }
  // Two people and the root's four other entries: three rounds of export and import added nothing.
  EXPECT_EQ(LsNames("\\").size(), 6u);
}

// A file of one card is a copy of that file: copied twice, the second contact is another one,
// with a UID of its own.
TEST_F(ImportIdentity, AOneCardFileCopiedTwiceGivesTwoContactsWithUidsOfTheirOwn) {
  const std::string card = Person("Smith", "Anna", "UID:card-anna\r\n");
  std::string first = "\\Anna.vcf";
  std::string second = "\\Anna again.vcf";
  ASSERT_EQ(Put(Local("a.vcf", card), first, 0), 0);
  ASSERT_EQ(Put(Local("a.vcf", card), second, 0), 0);
  // The contact is named after the target file, Anna, and not after the card's Anna Smith.
  EXPECT_EQ(Read("\\Anna").UID, "card-anna");
  // The first contact already holds card-anna, so the second can't take it over.
  EXPECT_NE(Read("\\Anna again").UID, "card-anna");
  // Overwritten with the host's leave, the contact keeps the card's UID.
  ASSERT_EQ(Put(Local("a.vcf", Person("Smith", "Anna", "UID:card-anna\r\nNOTE:n\r\n")), first,
                host::kCopyFlagOverwrite),
            0);
  EXPECT_EQ(Read("\\Anna").UID, "card-anna");
  EXPECT_EQ(Column("\\Anna", kColNote), "n");
}

TEST_F(ImportIdentity, ACopyGetsAUidOfItsOwnAMoveKeepsIt) {
  Import("people.vcf", Person("Smith", "Anna", "UID:card-anna\r\n") + Person("Jones", "Bob", ""));
  MkDir("\\Work");
  // The third argument tells a move (true) from a copy (false). The copy is made while the source
  // still holds card-anna, which is why it needs a UID of its own.
  EXPECT_EQ(RenMov("\\Anna Smith.vcf", "\\Work\\Anna Copy.vcf", false, false), 0);
  EXPECT_EQ(RenMov("\\Anna Smith.vcf", "\\Work\\Anna Smith.vcf", true, false), 0);
  EXPECT_EQ(RenMov("\\Work\\Anna Smith.vcf", "\\Work\\Anna S.vcf", true, false), 0);
  EXPECT_EQ(Read("\\Work\\Anna S").UID, "card-anna");
  const std::string copy = Read("\\Work\\Anna Copy").UID;
  EXPECT_TRUE(std::regex_match(copy, std::regex("urn:uuid:[0-9a-f-]{36}"))) << copy;
  // The search leads to the moved contact, now two steps away from its first path, and not to the
  // copy.
  EXPECT_EQ(Book().FindContactByUid("card-anna"), Book().ResolvePath("\\Work\\Anna S"));
}

}  // namespace
}  // namespace linnet::testing
