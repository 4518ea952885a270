// Copying vCard files into the plugin's drive, through FsPutFileW: one card or many, the
// questions on the way, and the result the host acts on.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "plugin/entry_points.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/schema.h"
#include "store/user_field.h"
#include "store/virtual_path.h"
#include "tests/plugin/copy_fixture.h"
#include "tests/plugin/emulated_host.h"
#include "vcard/imported_fields.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The order matters to the tests that stop halfway: Anna is card 1, Bob card 2 and Carl card 3,
// reported as 33, 67 and 100 percent.
std::string Three() { return Card("Smith", "Anna") + Card("Jones", "Bob") + Card("Brown", "Carl"); }

// A single card takes the name the host gives it, not the name inside the card: the contact is
// "Anna" although the card says Anna Smith.
TEST_F(Copy, ImportsOneCardUnderTheHostsName) {
  std::string remote = "\\Anna.vcf";
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Smith", "Anna")), remote, 0), 0);
  EXPECT_EQ(remote, "\\Anna.vcf");
  const int id = Book().ResolvePath("\\Anna");
  ASSERT_NE(id, -1);
  EXPECT_EQ(Book().GetContactColumn(id, kColLastName)->Text, "Smith");
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(percents.empty()) << "one card: no progress of its own";
  // The same name again: the host is asked first, then the old contact is replaced in place.
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Jones", "Anna")), remote, 0), 7);
  // Without flags the existing name is only reported, as 7. The same call with flag 1 does the
  // replacing.
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Jones", "Anna")), remote, 1), 0);
  // An unchanged ID shows that the record was rewritten, not deleted and made anew.
  EXPECT_EQ(Book().ResolvePath("\\Anna"), id);
  EXPECT_EQ(Book().GetContactColumn(id, kColLastName)->Text, "Jones");
  EXPECT_EQ(LsNames("\\").back(), "Anna.vcf") << "the host's name stays";
}

// The same file is put twice, first answered with No and then with Yes, so the second half also
// shows that the refusal left nothing behind.
TEST_F(Copy, AsksBeforeImportingManyCards) {
  const fs::path file = Local("three.vcf", Three());
  std::string remote = "\\three.vcf";
  Answer("btNo");
  EXPECT_EQ(Put(file, remote, 0), host::kFileUserAbort);
  const Names asked = TakeMessages();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("holds 3 contacts. Importing so many can take a while."),
            std::string::npos)
      << asked[0];
  // These two items are what the root lists while it holds no contact. The other two service items
  // appear once there are contacts.
  EXPECT_EQ(LsNames("\\"), (Names{"# Configuration", "# Create contact"}));
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), 0);
  EXPECT_EQ(LsNames("\\"),
            (Names{"# Configuration", "# E-mail to selected", "# Export all in one file",
                   "# Create contact", "Anna Smith.vcf", "Bob Jones.vcf", "Carl Brown.vcf"}));
  // 100/3 gives 33, 200/3 gives 67, and the last card 100. The list is not cleared between the two
  // calls, so it also shows that the refused import reported no progress.
  EXPECT_EQ(percents, (std::vector<int>({33, 67, 100})));
}

// Imports three people, then the same three with changed notes, and answers each question
// differently. Four messages are expected from the second import: the question about many cards,
// the ones about Anna and Bob, and the closing account. Carl causes none, as the answer for all
// given at Bob covers him.
TEST_F(Copy, AsksAboutEachSamePersonUntilAnAnswerForAll) {
  std::string remote = "\\three.vcf";
  Answer("btYes");
  Put(Local("three.vcf", Three()), remote, 0);
  const int anna = Book().ResolvePath("\\Anna Smith");
  const int bob = Book().ResolvePath("\\Bob Jones");
  // Gives the replacement something to overwrite: Bob's note must end as "b", with nothing of the
  // old text left.
  Book().SetContactText(bob, kColNote, "old note");
  // Drops the messages of the first import, so that the indexes below count from the second
  // import's first question.
  TakeMessages();
  // The same people (names and telephone) with notes of their own.
  const std::string tel = "TEL;WORK:+49 30 1234\r\n";
  // The telephone line is repeated because passing lines of one's own to Card replaces its default
  // number, and the number is part of what makes these cards the same people.
  const std::string noted = Card("Smith", "Anna", tel + "NOTE:a\r\n") +
                            Card("Jones", "Bob", tel + "NOTE:b\r\n") +
                            Card("Brown", "Carl", tel + "NOTE:c\r\n");
  Answer("btYes");            // import three
  Answer("btSkip");           // skip Anna
  AnswerForAll("btReplace");  // replace Bob and, unasked, Carl
  EXPECT_EQ(Put(Local("noted.vcf", noted), remote, 0), 0)
      << "a card skipped by the user's answer is no failure";
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[1],
            "\"Phonebook:\\Anna Smith\" is the same person as the card \"Anna Smith\" of the "
            "file.\nUpdate the contact with the card's values, replace it by the card, keep both "
            "or skip the card?");
  EXPECT_NE(messages[2].find("Bob Jones"), std::string::npos) << messages[2];
  EXPECT_NE(messages[3].find("contacts replaced: 2\ncards skipped: 1"), std::string::npos)
      << messages[3];
  // The skipped card's note "a" must not reach the stored contact.
  EXPECT_EQ(Book().GetContactColumn(anna, kColNote)->Text, "");
  EXPECT_EQ(Book().ResolvePath("\\Bob Jones"), bob) << "replaced in place";
  EXPECT_EQ(Book().GetContactColumn(bob, kColNote)->Text, "b");
  EXPECT_EQ(Book().GetContactColumn(Book().ResolvePath("\\Carl Brown"), kColNote)->Text, "c");
  // Four service items and three contacts: nobody was added a second time.
  EXPECT_EQ(LsNames("\\").size(), 7u);
}

// The folder \New does not exist beforehand. With many cards the last part of the remote path only
// names the file, so the contacts go into \New under their own names and no "two" appears.
TEST_F(Copy, ImportsManyIntoAFolderMadeOnTheWay) {
  const fs::path file = Local("two.vcf", Card("Smith", "Anna") + Card("Jones", "Bob"));
  std::string remote = "\\New\\two.vcf";
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), 0);
  EXPECT_EQ(TakeMessages().size(), 2u) << "the question and the account of the file";
  EXPECT_EQ(LsNames("\\New"),
            (Names{"# E-mail to selected", "# Create contact", "Anna Smith.vcf", "Bob Jones.vcf"}));
}

// The character "|" cannot stand in a folder name. Both cards need the same folder, so the import
// has to give up at the folder instead of failing once for each card.
TEST_F(Copy, ToldOnceWhenTheFolderOfManyCardsCannotBeMade) {
  const fs::path file = Local("two.vcf", Card("Smith", "Anna") + Card("Jones", "Bob"));
  std::string remote = "\\a|b\\two.vcf";
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), host::kFileWriteError);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u) << "the question and one refusal, not one per card";
  EXPECT_NE(messages[1].find("a|b"), std::string::npos) << messages[1];
  EXPECT_EQ(LsNames("\\").size(), 2u) << "nothing made";
}

// Follows five cards through one import. The first Anna is new and the second is identical to her.
// The third has her number, though without WORK, and adds a note, so it is merged. The fourth has
// another number and becomes "Anna Smith (2)". Bob is new. That makes 3 new, 1 identical and 1
// merged, which accounts for all five.
TEST_F(Copy, ASecondCardOfTheSameNameInOneFileIsNeverAskedAbout) {
  const fs::path file = Local(
      "twice.vcf", Card("Smith", "Anna") + Card("Smith", "Anna") +                  // a duplicate
                       Card("Smith", "Anna", "TEL:+49 30 1234\r\nNOTE:more\r\n") +  // her again
                       Card("Smith", "Anna", "TEL:+49 40 999\r\n") +                // another Anna
                       Card("Jones", "Bob"));
  std::string remote = "\\twice.vcf";
  // This is the only answer queued; the single question it serves is the one about importing many
  // cards.
  Answer("btYes");  // import five
  EXPECT_EQ(Put(file, remote, 0), 0);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u) << "no question about a contact this import made";
  EXPECT_EQ(messages[1], "Imported from file \"" + file.string() +
                             "\":\nnew contacts: 3\nidentical to a contact (nothing to do): "
                             "1\nmerged with another card of the same person in the file: 1");
  const int anna = Book().ResolvePath("\\Anna Smith");
  EXPECT_EQ(Book().GetContactColumn(anna, kColNote)->Text, "more");
  // The telephone without a type leaves the first two parts of the column empty and fills the
  // third.
  EXPECT_EQ(Book().GetContactColumn(Book().ResolvePath("\\Anna Smith (2)"), kColPhone)->Text,
            "||+49 40 999");
  EXPECT_NE(Book().ResolvePath("\\Bob Jones"), -1);
}

// Anna's card reports 33, which is below 60, and is stored. Bob's reports 67 and gets the abort.
// He is absent afterwards, so the host is told of a card before that card is stored.
TEST_F(Copy, KeepsWhatWasImportedBeforeAnAbort) {
  abort_at = 60;
  std::string remote = "\\three.vcf";
  Answer("btYes");
  EXPECT_EQ(Put(Local("three.vcf", Three()), remote, 0), host::kFileUserAbort)
      << "the host stops the rest of its batch";
  EXPECT_NE(Book().ResolvePath("\\Anna Smith"), -1);
  EXPECT_EQ(Book().ResolvePath("\\Bob Jones"), -1);
  EXPECT_EQ(Book().ResolvePath("\\Carl Brown"), -1);
}

// A file of many cards tells the host each percent once, with the card that reaches it; the
// host's abort stops the import at that card.
TEST_F(Copy, ReportsEachPercentOnceAndStopsAtTheCardTheHostAbortsAt) {
  std::string cards;
  // Each family name differs, so no two cards count as the same person and no question interrupts
  // the run.
  for (int i = 1; i <= 150; ++i) cards += Card("Family" + std::to_string(i), "Given");
  const fs::path file = Local("many.vcf", cards);
  std::string remote = "\\many.vcf";
  Answer("btYes");
  ASSERT_EQ(Put(file, remote, 0), 0);
  // Card 1 of 150 is 0.67 percent, rounded to 1, and card 2 is 1.33, also 1 and therefore not
  // reported again. The list starts at 1, not 0, and reaches 100 with the last card.
  std::vector<int> every_percent(100);
  for (int p = 0; p < 100; ++p) every_percent[p] = p + 1;
  EXPECT_EQ(percents, every_percent) << "150 cards: 100 calls, none twice";

  // The second run needs a drive without these contacts, or it would meet the same people again
  // and ask about them with no answer queued.
  for (const std::string& item : LsNames("\\")) Delete("\\" + item);
  percents.clear();
  abort_at = 50;  // card 75 is the first at 50 % (round(100 / 150 * 75))
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), host::kFileUserAbort);
  EXPECT_EQ(percents.back(), 50);
  // Card 74 is 49.33 percent, rounded to 49, so it still passes and is stored.
  EXPECT_NE(Book().ResolvePath("\\Given Family74"), -1);
  EXPECT_EQ(Book().ResolvePath("\\Given Family75"), -1);
}

// The file has four BEGIN lines but only two complete cards. Anna and Bob are whole, "Broken" has
// a name but no END, and the last card has nothing but its version.
TEST_F(Copy, TellsAboutDamagedCardsAndImportsTheRest) {
  // A card without END is recovered with what it has; a card cut off before it had anything is
  // the damaged one.
  const fs::path file =
      Local("mixed.vcf", Card("Smith", "Anna") + "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Broken;Card\r\n" +
                             Card("Jones", "Bob") + "BEGIN:VCARD\r\nVERSION:2.1\r\n");
  std::string remote = "\\mixed.vcf";
  Answer("btYes");
  // The result speaks for the whole file: one unreadable card makes it kFileReadError even though
  // three contacts were stored.
  EXPECT_EQ(Put(file, remote, 0), host::kFileReadError) << "a card of the file was not read";
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("1 damaged vCard(s)"), std::string::npos) << messages[1];
  EXPECT_NE(Book().ResolvePath("\\Anna Smith"), -1);
  // The contact's name puts the given name first, so N:Broken;Card becomes "Card Broken".
  EXPECT_NE(Book().ResolvePath("\\Card Broken"), -1);
  EXPECT_NE(Book().ResolvePath("\\Bob Jones"), -1);
}

// Tells apart two failures: a file that can be read but holds no card is not supported, while a
// file that cannot be opened is a read error. Each gives exactly one message.
TEST_F(Copy, RefusesFilesThatHoldNoVCard) {
  std::string remote = "\\notes.vcf";
  EXPECT_EQ(Put(Local("notes.txt", "just some text\r\n"), remote, 0), host::kFileNotSupported);
  ASSERT_EQ(TakeMessages().size(), 1u);
  std::string missing = "\\gone.vcf";
  // The path is passed without calling Local, so no such file exists.
  EXPECT_EQ(Put(dir_ / "gone.vcf", missing, 0), host::kFileReadError);
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // A local file is named as the user's system names it, not as an item of the drive.
  EXPECT_EQ(messages[0], "Cannot open file \"" + (dir_ / "gone.vcf").string() + "\".");
  EXPECT_EQ(LsNames("\\").size(), 2u);
}

// The service items of the drive start with "# ", so a contact of that form would look like one of
// them. Both the "#" and the blank become "_", and the host gets the changed name back through
// `remote`.
TEST_F(Copy, GivesServiceNamesToNoImportedContact) {
  std::string remote = "\\# Memo.vcf";
  EXPECT_EQ(Put(Local("# Memo.vcf", Card("Memo", "")), remote, 0), 0);
  EXPECT_EQ(remote, "\\__Memo.vcf");
  EXPECT_NE(Book().ResolvePath("\\__Memo"), -1);
}

// A card's name that Windows keeps for itself (a device, a dot or a blank at the end) is made
// safe as the characters no name holds are; the host's own name for one card is refused.
TEST_F(Copy, MakesDeviceNamesOfCardsSafeAndRefusesThemFromTheHost) {
  // The underscore goes after the device part, not at the end: "con.txt" becomes "con_.txt",
  // because Windows reserves a device name whatever extension follows. A dot at the end is
  // replaced instead, so "Al Jr." becomes "Al Jr_". Anna Smith is the control and stays as she is.
  const fs::path file =
      Local("devices.vcf", Card("NUL", "") + Card("con.txt", "") + Card("Jr.", "Al") +
                               Card("COM1", "") + Card("Brown.", "Carl") + Card("Smith", "Anna"));
  std::string remote = "\\devices.vcf";
  Answer("btYes");
  EXPECT_EQ(Put(file, remote, 0), 0);
  // Clears the messages of the first import, as the loop below expects exactly one for each
  // refused name.
  TakeMessages();
  EXPECT_EQ(LsNames("\\"),
            (Names{"# Configuration", "# E-mail to selected", "# Export all in one file",
                   "# Create contact", "NUL_.vcf", "con_.txt.vcf", "Al Jr_.vcf", "COM1_.vcf",
                   "Carl Brown_.vcf", "Anna Smith.vcf"}));
  // Without ".vcf" these are a device in lower case, a device with an extension of its own, and a
  // name ending in a dot. The card inside is harmless, so the refusal can only come from the
  // host's name.
  for (const std::string name : {"\\nul.vcf", "\\Lpt3.txt.vcf", "\\Anna..vcf"}) {
    remote = name;
    EXPECT_EQ(Put(Local("one.vcf", Card("Smith", "Anna")), remote, 0), host::kFileWriteError)
        << name;
    EXPECT_EQ(TakeMessages().size(), 1u) << name;
    EXPECT_EQ(Book().ResolvePath(StorageName(name, ".vcf")), -1) << name;
  }
}

// A move deletes the source file only when everything in it was imported; every refusal, and
// every import the user stopped, keeps it and tells the host why.
TEST_F(Copy, MovesInOnlyWhatWasImportedWhole) {
  // Too long for a contact name, so this card fails while the one after it in the same file is
  // still imported.
  const std::string too_long(300, 'x');
  // Each row is put with the move flag, so `flags` lists only what is added to it. In the "Cancel
  // on replacing" row Anna is new and stored, Bob already exists and raises the question, and
  // Cancel ends the import before Carl. The damaged row has just one readable card, so there is no
  // question about many and the contact takes the host's name, "mixed".
  const struct {
    const char* what;
    std::string content;
    std::string remote;
    std::vector<std::string> answers;  // buttons of the windows that come
    int flags;
    int result;
    std::vector<std::string> stored;  // contacts there afterwards
  } cases[] = {
      {"not a vCard", "just some text\r\n", "\\notes.vcf", {}, 0, host::kFileNotSupported, {}},
      {"No to importing many", Three(), "\\three.vcf", {"btNo"}, 0, host::kFileUserAbort, {}},
      {"Cancel on replacing",
       Three(),
       "\\three.vcf",
       {"btYes", "btCancel"},
       0,
       host::kFileUserAbort,
       {"\\Anna Smith", "\\Bob Jones"}},
      {"a name that cannot be made",
       Card("Smith", "Anna"),
       "\\a|b.vcf",
       {},
       0,
       host::kFileWriteError,
       {}},
      {"one name of many that cannot be made",
       Card(too_long, "") + Card("Jones", "Ben"),
       "\\two.vcf",
       {"btYes"},
       0,
       host::kFileWriteError,
       {"\\Ben Jones"}},
      {"a folder that cannot be made",
       Card("Smith", "Anna"),
       "\\a|b\\Anna.vcf",
       {},
       0,
       host::kFileWriteError,
       {}},
      {"a contact as the folder",
       Card("Smith", "Anna"),
       "\\Bob Jones\\Anna.vcf",
       {},
       0,
       host::kFileWriteError,
       {"\\Bob Jones"}},
      {"a folder to overwrite",
       Card("Smith", "Anna"),
       "\\Work.vcf",
       {},
       host::kCopyFlagOverwrite,
       host::kFileWriteError,
       {"\\Work\\Carl"}},
      {"a damaged card (cut off before it had anything)",
       Card("Smith", "Anna") + "BEGIN:VCARD\r\nVERSION:2.1\r\n",
       "\\mixed.vcf",
       {},
       0,
       host::kFileReadError,
       {"\\mixed"}},
      {"resume, which imports nothing",
       Card("Smith", "Anna"),
       "\\Anna Smith.vcf",
       {},
       host::kCopyFlagResume,
       host::kFileNotSupported,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilds the same drive for every row: Bob Jones in the root and Carl in the folder \Work.
    // The rows rely on it, as Bob is the contact to replace or the false folder, and \Work the
    // folder that must not be overwritten.
    for (const std::string& item : LsNames("\\")) Delete("\\" + item);
    RemoveDir("\\Work");
    AddContact("\\Bob Jones");
    MkDir("\\Work");
    AddContact("\\Work\\Carl");
    // Messages from preparing the drive do not belong to the row under test.
    TakeMessages();
    for (const std::string& button : c.answers) Answer(button);
    const fs::path local = Local("source.vcf", c.content);
    std::string remote = c.remote;
    // The result decides whether Put deletes the source, so a kFileOk returned by mistake would
    // also show as a missing file in the next check.
    EXPECT_EQ(Put(local, remote, c.flags | host::kCopyFlagMove), c.result);
    EXPECT_TRUE(fs::exists(local)) << "the host keeps the source";
    EXPECT_TRUE(Host().answers.empty()) << "every question was asked";
    // An answer left over from a failed row would otherwise be given to the first window of the
    // next one.
    Host().answers.clear();
    for (const std::string& path : c.stored) EXPECT_NE(Book().ResolvePath(path), -1) << path;
    // Carl Brown is the last card of Three(), so his absence shows that the refused and the
    // cancelled import both stopped before the end.
    EXPECT_EQ(Book().ResolvePath("\\Carl Brown"), -1);
    EXPECT_EQ(Book().ResolvePath("\\a|b"), -1);
  }
}

// The counterpart of the table above. A card the user declines with No counts as dealt with, so
// the file is still whole and the source goes, whereas Cancel ends the import and keeps it.
TEST_F(Copy, MovesInWhatWasImportedWhole) {
  // The second row needs this contact: its card for Anna Smith must meet an existing one and raise
  // the question answered with btNo.
  AddContact("\\Anna Smith");
  const struct {
    const char* what;
    std::string content;
    std::string remote;
    std::vector<std::string> answers;
  } cases[] = {
      {"one card", Card("Jones", "Bob"), "\\Bob Jones.vcf", {}},
      {"many cards, one existing contact kept",
       Card("Smith", "Anna") + Card("Brown", "Carl"),
       "\\friends.vcf",
       {"btYes", "btNo"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& button : c.answers) Answer(button);
    const fs::path local = Local("source.vcf", c.content);
    std::string remote = c.remote;
    EXPECT_EQ(Put(local, remote, host::kCopyFlagMove), 0);
    EXPECT_FALSE(fs::exists(local)) << "moved: the host deleted the source";
    EXPECT_TRUE(Host().answers.empty());
  }
  EXPECT_NE(Book().ResolvePath("\\Bob Jones"), -1);
  EXPECT_NE(Book().ResolvePath("\\Carl Brown"), -1);
}

// A card that replaces a contact brings its custom values along, as a new one does.
TEST_F(Copy, ReplacedContactTakesTheCardsCustomValues) {
  // Both people must exist beforehand, since this is about replacing them and not about creating
  // them.
  AddContact("\\Anna Smith");
  AddContact("\\Bob Jones");
  const std::string skype = "X-SKYPE;WORK:anna.smith\r\n";
  const std::string anna = Card("Smith", "Anna");
  std::string remote = "\\two.vcf";
  Answer("btYes");            // import two
  AnswerForAll("btReplace");  // replace both
  // "END:VCARD" and its CR LF are 11 characters. Cutting them off lets the X-SKYPE line go inside
  // the card before the END line is put back.
  ASSERT_EQ(Put(Local("two.vcf", anna.substr(0, anna.size() - 11) + skype + "END:VCARD\r\n" +
                                     Card("Jones", "Bob")),
                remote, 0),
            0);
  TPhoneRec contact;
  ASSERT_TRUE(Book().ReadContact("\\Anna Smith", contact));
  // The WORK type of the property decides the list, so the value stands in CustomWork.
  ASSERT_EQ(contact.CustomWork.size(), 1u);
  EXPECT_EQ(contact.CustomWork[0].PropertyID,
            Book().FindUserField(&TUserFieldProperty::vCardAttr, "X-SKYPE")->ID);
  EXPECT_EQ(contact.CustomWork[0].Text, "anna.smith");
}

// A card with a property that no custom field has: the import opens the custom-field dialog
// for it, with the property fixed; the field the user confirms takes the value.
TEST_F(Copy, UnknownXPropertyOpensTheCustomFieldDialogAndKeepsTheAnsweredField) {
  // There is one card only, so no question about many contacts comes before the custom-field
  // dialog.
  const std::string card =
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Smith;Anna\r\nX-PAGER;WORK:0171 555 0100\r\n"
      "END:VCARD\r\n";
  // The order of the rows matters: Cancel leaves the property unknown, so the dialog opens again
  // for the second row. Once the field is defined it would not.
  const struct {
    std::string answer;
    bool defined;
  } cases[] = {{"click btCancel\n", false}, {"set ledUserFieldName Pager\nclick btOk\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Delete("\\Anna Smith");
    // The forms must be emptied before each pass, because the check below expects exactly one, and
    // the answer is queued only after that.
    Host().Clear();
    Host().answers.push_back(c.answer);
    std::string remote = "\\Anna Smith.vcf";
    ASSERT_EQ(Put(Local("anna.vcf", card), remote, 0), 0);

    ASSERT_EQ(Host().forms, (Names{"fmEditUserField"}));
    const TUserFieldProperty* field =
        Book().FindUserField(&TUserFieldProperty::vCardAttr, "X-PAGER");
    TPhoneRec contact;
    ASSERT_TRUE(Book().ReadContact("\\Anna Smith", contact)) << "imported either way";
    if (!c.defined) {
      // Cancel drops the value, not the contact: the import still returns 0 and Anna is there
      // without a custom value.
      EXPECT_EQ(field, nullptr);
      EXPECT_TRUE(contact.CustomWork.empty());
      continue;
    }
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Name, "Pager");
    // The answer enters only the name; the group is filled in without it.
    EXPECT_EQ(field->FieldGroup, kGroupsWorkHomeOther);
    ASSERT_EQ(contact.CustomWork.size(), 1u);
    EXPECT_EQ(contact.CustomWork[0].PropertyID, field->ID);
    EXPECT_EQ(contact.CustomWork[0].Text, "0171 555 0100");
  }
  // Once defined, the field takes the value of the next card without asking.
  Delete("\\Anna Smith");
  // Without this the dialog of the last pass would still be listed and the check for no forms
  // would fail.
  Host().Clear();
  std::string remote = "\\Anna Smith.vcf";
  ASSERT_EQ(Put(Local("anna.vcf", card), remote, 0), 0);
  EXPECT_TRUE(Host().forms.empty());
  TPhoneRec contact;
  ASSERT_TRUE(Book().ReadContact("\\Anna Smith", contact));
  ASSERT_EQ(contact.CustomWork.size(), 1u);
  EXPECT_EQ(contact.CustomWork[0].Text, "0171 555 0100");
}

// A file of many unknown "X-" names: "Define all" in the first question defines them all, and no
// more than the cap of one import; the message after it names the rest, and a move keeps the file.
TEST_F(Copy, DefineAllAnswersForTheFileUpToTheCapOfFields) {
  // Fields may be defined already, so the cap is checked against this count and not against zero.
  const size_t fields = Book().UserFields().size();
  std::string text;
  for (int card = 0; card < 3; ++card) {
    text += "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Card" + std::to_string(card) + "\r\n";
    // 40 names for each of three cards run from X-P0 to X-P119, 120 in all and none repeated. That
    // is 20 more than the 100 one import may define.
    for (int i = 0; i < 40; ++i) text += "X-P" + std::to_string(card * 40 + i) + ":v\r\n";
    text += "END:VCARD\r\n";
  }
  const fs::path file = Local("many_x.vcf", text);
  Host().Clear();
  Host().answers.push_back("click btYes\n");  // the question before many contacts
  Host().answers.push_back("click btDefineAll\n");
  std::string remote = "\\many_x.vcf";
  // All three contacts are stored, yet the result is a read error because 20 values were left out.
  // A success would have let the move delete the only file that holds them.
  EXPECT_EQ(Put(file, remote, host::kCopyFlagMove), host::kFileReadError);
  // The field dialog appears once for all 120 names. The second fmMessage is the closing account.
  EXPECT_EQ(Host().forms, (Names{"fmMessage", "fmEditUserField", "fmMessage"}));
  EXPECT_TRUE(fs::exists(file)) << "what was left out stays in the file";
  EXPECT_EQ(Book().UserFields().size(), fields + kMaxFieldsPerImport);
  const Names messages = TakeMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(),
            "Imported from file \"" + file.string() + "\":\nnew contacts: 3\n" +
                "20 unknown properties of file \"" + file.string() +
                "\" got no custom field and were left out: one import defines at most 100 "
                "custom fields.\nThe file \"" +
                file.string() + "\" stays where it was: part of it could not be read.");
  TPhoneRec last;
  ASSERT_TRUE(Book().ReadContact("\\Card2", last));
  // The first two cards use up 80 of the 100 fields, so the last one keeps 20 of its 40 values.
  // They carry no type and therefore stand in CustomOther.
  EXPECT_EQ(last.CustomOther.size(), 20u) << "the values of the fields defined";
}

// Runs the copy tests below under other settings: contacts are named by their cards, and the drive
// lists them without an extension.
class CopyByCardName : public Copy {
 protected:
  std::string SettingsText() const override {
    return "[ImportExport]\nImportNameSource=1\nExportFileName=all.txt\n[Display]\nShowExt=0\n";
  }
};

TEST_F(CopyByCardName, NamesContactsByTheirCards) {
  std::string remote = "\\Anna.vcf";
  EXPECT_EQ(Put(Local("Anna.vcf", Card("Smith", "Anna")), remote, 0), 0);
  // The host asked for "Anna.vcf" but gets the card's name back, and without ".vcf" because
  // extensions are not shown.
  EXPECT_EQ(remote, "\\Anna Smith");
  EXPECT_NE(Book().ResolvePath("\\Anna Smith"), -1);
  std::string local = (dir_ / "Out").string();
  EXPECT_EQ(Get("\\Anna Smith", local, 0), 0);
  EXPECT_EQ(local, (dir_ / "Out.vcf").string()) << "listed without extension: .vcf added";
  // An extension the host's name already has is kept, even one other than ".vcf".
  local = (dir_ / "Out.vcard").string();
  EXPECT_EQ(Get("\\Anna Smith", local, 0), 0);
  EXPECT_EQ(local, (dir_ / "Out.vcard").string());
  local = (dir_ / "x").string();
  EXPECT_EQ(Get("\\# Export all in one file", local, 0), 0);
  // The service item ignores the name "x" and uses ExportFileName in the same folder, with its
  // ".txt" changed to ".vcf".
  EXPECT_EQ(local, (dir_ / "all.vcf").string());
}

}  // namespace
}  // namespace linnet::testing
