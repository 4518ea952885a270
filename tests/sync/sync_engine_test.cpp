/*
 * Runs whole syncs between the folder \Family of a phone book and a collection on a CardDAV
 * server, then checks the report, the folder and the server's cards. The fixture's second client
 * plays another device and changes cards behind the engine's back. A first sync usually sets the
 * common state, then one or both sides change, and the next sync has to tell who changed what.
 * What is known from earlier syncs is kept in the phone book's database, as each sync runs in a
 * new engine.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "store/schema.h"
#include "store/sync_state.h"
#include "tests/sync/sync_fixture.h"

namespace linnet::sync {
namespace {

using test::TServerKind;
using Names = std::vector<std::string>;

// Holds a scenario that two tests run with different options. It is a void method because the
// ASSERT macros return from the function they stand in.
class SyncEngine : public SyncFixture {
 protected:
  void CarriesChangesAndDeletesOfEachSide();
};

TEST_P(SyncEngine, FirstSyncDownloadsIntoAnEmptyFolderAndLaterSyncsFindNothingNew) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith", "EMAIL:anna@example.com\r\n"));
  ServerPut("bob-1", PersonCard("bob-1", "Bob", "Jones", "TEL;TYPE=CELL:+49 171 555\r\n"));
  const auto first = Sync();
  ASSERT_TRUE(first.Completed()) << first.Error;
  EXPECT_EQ(first.Downloaded, 2);
  EXPECT_EQ(first.Uploaded, 0);
  EXPECT_EQ(FolderNames(), (Names{"Anna Smith", "Bob Jones"}));
  EXPECT_EQ(Contact("Anna Smith").UID, "anna-1");
  // Only a part is searched for, since the field may hold more than the bare number.
  EXPECT_NE(Contact("Bob Jones").PhoneMobile.find("+49 171 555"), std::string::npos);

  const auto again = Sync();
  ASSERT_TRUE(again.Completed()) << again.Error;
  EXPECT_EQ(again.Downloaded + again.Uploaded + again.DeletedHere + again.DeletedOnServer, 0);
  EXPECT_LE(again.Requests, 2);  // what the collection is, what changed
  EXPECT_EQ(ServerCards().size(), 2u);
}

TEST_P(SyncEngine, FirstSyncUploadsTheFolderAsNewCards) {
  AddContact("Carol", "White", "carol@example.com");
  AddContact("Dan", "Brown", "");
  const auto report = Sync();
  ASSERT_TRUE(report.Completed()) << report.Error;
  EXPECT_EQ(report.Uploaded, 2);
  const auto cards = ServerCards();
  ASSERT_EQ(cards.size(), 2u);
  // The UID given to the contact here is also the one its card carries, so it serves as the key
  // into the server's cards.
  const std::string carol = Contact("Carol White").UID;
  ASSERT_TRUE(cards.contains(carol));
  EXPECT_NE(cards.at(carol).find("carol@example.com"), std::string::npos);
  EXPECT_EQ(cards.at(carol).find("VERSION:2.1"), std::string::npos);  // never 2.1
  const auto again = Sync();
  EXPECT_EQ(again.Uploaded + again.Downloaded, 0);
  EXPECT_EQ(ServerCards().size(), 2u);
}

// Anna is on both sides without a common UID and has to be recognised as one person. Two cards and
// two contacts therefore make three people, not four.
TEST_P(SyncEngine, FirstSyncOfTwoFullSidesDoublesNobody) {
  ServerPut("anna-1",
            PersonCard("anna-1", "Anna", "Smith", "EMAIL:anna@example.com\r\nTITLE:Engineer\r\n"));
  ServerPut("bob-1", PersonCard("bob-1", "Bob", "Jones"));
  AddContact("Anna", "Smith", "anna@example.com");  // the same person, made here
  AddContact("Carol", "White", "carol@example.com");
  const auto report = Sync();
  ASSERT_TRUE(report.Completed()) << report.Error;
  EXPECT_EQ(FolderNames(), (Names{"Anna Smith", "Bob Jones", "Carol White"}));
  EXPECT_EQ(Contact("Anna Smith").UID, "anna-1");  // the card's own
  // The local Anna had no title, so joining the two must also bring over what only the card knew.
  EXPECT_EQ(Contact("Anna Smith").Post, "Engineer");
  const auto cards = ServerCards();
  // Anna and Bob were there already; only Carol is added. A fourth card would mean that Anna went
  // up as a new one.
  EXPECT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards.contains("anna-1"));
  EXPECT_TRUE(cards.contains(Contact("Carol White").UID));
  const auto again = Sync();
  EXPECT_EQ(again.Uploaded + again.Downloaded + again.Conflicts, 0);
}

// Changes and deletes of each side, synced with the fixture's options.
void SyncEngine::CarriesChangesAndDeletesOfEachSide() {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith"));
  ServerPut("bob-1", PersonCard("bob-1", "Bob", "Jones"));
  AddContact("Carol", "White", "carol@example.com");
  AddContact("Dan", "Brown", "dan@example.com");
  ASSERT_TRUE(Sync().Completed());
  // Read now, because Contact() looks only in \Family and Dan is about to leave it.
  const std::string dan = Contact("Dan Brown").UID;

  // Here: Anna's note changes, Carol is deleted, Dan moves out of the folder.
  ASSERT_TRUE(book_->SetContactText(book_->ResolvePath(Path("Anna Smith")), kColNote, "met 2026"));
  ASSERT_TRUE(book_->DeleteItem(Path("Carol White")));
  // The target folder has to exist before the move. It lies outside the synced folder, so for the
  // server Dan is gone.
  TItemProperties other;
  other.Name = "\\Elsewhere";
  other.Type = kAttrDirectory;
  book_->AddItem(other, nullptr);
  ASSERT_EQ(book_->MoveItem(book_->ResolvePath(Path("Dan Brown")), "\\Elsewhere"),
            StoreResult::kOk);
  // There: Bob's title changes, and a new card comes.
  ServerPut("bob-1", PersonCard("bob-1", "Bob", "Jones", "TITLE:Manager\r\n"));
  ServerPut("eve-1", PersonCard("eve-1", "Eve", "Black"));

  const auto report = Sync();
  ASSERT_TRUE(report.Completed()) << report.Error;
  // Anna goes up. Bob's change and the new Eve come down, which makes 2. Carol and Dan leave the
  // server, also 2, since a move out of the folder counts there as a deletion.
  EXPECT_EQ(report.Uploaded, 1);
  EXPECT_EQ(report.Downloaded, 2);
  EXPECT_EQ(report.DeletedOnServer, 2);
  EXPECT_EQ(report.Conflicts, 0);
  EXPECT_EQ(FolderNames(), (Names{"Anna Smith", "Bob Jones", "Eve Black"}));
  EXPECT_EQ(Contact("Bob Jones").Post, "Manager");
  auto cards = ServerCards();
  EXPECT_EQ(cards.size(), 3u);
  EXPECT_NE(cards.at("anna-1").find("met 2026"), std::string::npos);
  EXPECT_FALSE(cards.contains(dan));
  EXPECT_EQ(book_->ResolvePath("\\Elsewhere\\Dan Brown") > 0, true);  // moved, not deleted

  // There: Bob is removed; here he goes too.
  ServerDelete("bob-1");
  // Anna and Eve are still on the server, so this is an ordinary deletion and does not trip the
  // stop for an emptied side.
  const auto removal = Sync();
  ASSERT_TRUE(removal.Completed()) << removal.Error;
  EXPECT_EQ(removal.DeletedHere, 1);
  EXPECT_EQ(FolderNames(), (Names{"Anna Smith", "Eve Black"}));
}

TEST_P(SyncEngine, CarriesChangesAndDeletesOfEachSide) { CarriesChangesAndDeletesOfEachSide(); }

// The scenario must give the same counts whichever way the engine finds out what changed.
TEST_P(SyncEngine, CarriesChangesAndDeletesOfEachSideByETagsAndCTag) {
  options_.UseSyncCollection = false;  // as with a server that has no sync-collection
  CarriesChangesAndDeletesOfEachSide();
}

TEST_P(SyncEngine, AConflictKeepsBothVersions) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith", "NOTE:first\r\n"));
  ASSERT_TRUE(Sync().Completed());
  // Both sides change the same contact after the common sync, which is what makes a conflict. A
  // change on one side alone would simply be carried over.
  ASSERT_TRUE(book_->SetContactText(book_->ResolvePath(Path("Anna Smith")), kColNote, "mine"));
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith", "NOTE:theirs\r\n"));
  const auto report = Sync();
  ASSERT_TRUE(report.Completed()) << report.Error;
  EXPECT_EQ(report.Conflicts, 1);
  EXPECT_EQ(report.ConflictNames, (std::vector<std::string>{"Anna Smith"}));
  const auto names = FolderNames();
  ASSERT_EQ(names.size(), 2u);
  // FolderNames() sorts, and a name comes before any longer name that begins with it, so the
  // server's version is first and the copy second.
  EXPECT_EQ(names[0], "Anna Smith");
  EXPECT_TRUE(names[1].starts_with("Anna Smith (conflict 20")) << names[1];
  EXPECT_EQ(Contact("Anna Smith").Note, "theirs");
  EXPECT_EQ(Contact(names[1]).Note, "mine");
  // The copy needs a UID of its own; with the old one two contacts would claim the same card.
  EXPECT_NE(Contact(names[1]).UID, "anna-1");
  EXPECT_EQ(ServerCards().size(), 1u);  // the copy goes up only at the next sync
  const auto next = Sync();
  EXPECT_EQ(next.Uploaded, 1);
  EXPECT_EQ(ServerCards().size(), 2u);
}

TEST_P(SyncEngine, TheOtherRulesLetOneSideWin) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith", "NOTE:first\r\n"));
  ASSERT_TRUE(Sync().Completed());
  // The ID is used in both rounds, so settling a conflict for the server has to update the contact
  // in place and not replace it.
  const int anna = book_->ResolvePath(Path("Anna Smith"));
  for (const auto rule : {TConflictRule::kServerWins, TConflictRule::kPhoneBookWins}) {
    // The number goes into both notes, so that each round really changes both sides and a text
    // left from the round before can't pass for the new one.
    const std::string number = std::to_string(static_cast<int>(rule));
    ASSERT_TRUE(book_->SetContactText(anna, kColNote, "mine " + number));
    ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith", "NOTE:theirs " + number + "\r\n"));
    TSyncOptions options;
    options.ConflictRule = rule;
    const auto report = Sync(options);
    ASSERT_TRUE(report.Completed()) << report.Error;
    EXPECT_EQ(report.Conflicts, 1) << number;
    EXPECT_EQ(report.ConflictNames, (std::vector<std::string>{"Anna Smith"})) << number;
    EXPECT_EQ(FolderNames().size(), 1u);
    // The winner's text must end up on both sides, so the folder and the server are checked
    // against the same string.
    const std::string want = (rule == TConflictRule::kServerWins ? "theirs " : "mine ") + number;
    EXPECT_EQ(Contact("Anna Smith").Note, want);
    EXPECT_NE(ServerCards().at("anna-1").find("NOTE:" + want), std::string::npos);
  }
}

// An emptied collection could be a fault as well as a wish. The engine reports it and leaves the
// folder alone until the caller allows the deletions.
TEST_P(SyncEngine, StopsAndAsksWhenASideBecameEmpty) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith"));
  ServerPut("bob-1", PersonCard("bob-1", "Bob", "Jones"));
  ASSERT_TRUE(Sync().Completed());
  ServerDelete("anna-1");
  ServerDelete("bob-1");
  const auto report = Sync();
  EXPECT_TRUE(report.EmptySide);
  EXPECT_EQ(FolderNames().size(), 2u);  // nothing changed
  TSyncOptions yes;
  yes.AllowEmptySide = true;
  // The stopped sync must not have recorded the cards as gone, or this one would find nothing left
  // to delete.
  const auto confirmed = Sync(yes);
  ASSERT_TRUE(confirmed.Completed()) << confirmed.Error;
  EXPECT_EQ(confirmed.DeletedHere, 2);
  EXPECT_TRUE(FolderNames().empty());
}

// The same stop the other way round: the folder is empty, and the card on the server must survive.
TEST_P(SyncEngine, StopsAndAsksWhenTheFolderBecameEmpty) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith"));
  ASSERT_TRUE(Sync().Completed());
  ASSERT_TRUE(book_->DeleteItem(Path("Anna Smith")));
  EXPECT_TRUE(Sync().EmptySide);
  EXPECT_EQ(ServerCards().size(), 1u);
}

TEST_P(SyncEngine, ListsEverythingAnewWhenTheServerRefusesTheToken) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith"));
  ASSERT_TRUE(Sync().Completed());
  // The stored binding is found by folder ID and collection address. Only its token is spoilt;
  // what is known of the single cards stays.
  TSyncState state(book_->Database());
  auto binding = *state.FindBinding(book_->ResolvePath("\\Family"), url_);
  binding.SyncToken = url_ + "no-such-token";
  state.SaveBinding(binding);
  ServerPut("bob-1", PersonCard("bob-1", "Bob", "Jones"));
  const auto report = Sync();
  ASSERT_TRUE(report.Completed()) << report.Error;
  // Without a usable token the whole collection is listed again, yet Anna is recognised as
  // unchanged and only Bob is fetched.
  EXPECT_EQ(report.Downloaded, 1);
  EXPECT_EQ(FolderNames(), (Names{"Anna Smith", "Bob Jones"}));
}

TEST_P(SyncEngine, ResumesAnInterruptedFirstSyncWithoutDoubles) {
  for (int i = 0; i < 120; ++i) {
    const std::string n = std::to_string(i);
    ServerPut("p" + n, PersonCard("p" + n, "Person", "No" + n));
  }
  for (int i = 0; i < 30; ++i) AddContact("Local", "No" + std::to_string(i), "");
  TSyncOptions small;
  // Xandikos runs with the option on and Radicale with it off, so the two instances together cover
  // both settings.
  small.CardsWithList = GetParam() == TServerKind::kXandikos;  // both ways of fetching them
  // Small batches make 120 cards take several steps, which leaves room to stop between them.
  small.FirstBatch = 20;
  small.LargestBatch = 20;
  // The user aborts once some cards are stored.
  const auto stopped = Sync(small, [](int percent) { return percent < 20; });
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_GT(stopped.Downloaded, 0);
  // Some cards but not all: otherwise the stop came too early or too late to test resuming.
  EXPECT_LT(stopped.Downloaded, 120);
  const auto resumed = Sync(small);
  ASSERT_TRUE(resumed.Completed()) << resumed.Error;
  // The two runs together fetch each card once. A higher sum would mean that stored cards were
  // fetched again.
  EXPECT_EQ(stopped.Downloaded + resumed.Downloaded, 120);
  // 120 people from the server and 30 made here give 150 on both sides; doubles would raise the
  // number.
  EXPECT_EQ(FolderNames().size(), 150u);
  EXPECT_EQ(ServerCards().size(), 150u);
  EXPECT_EQ(Sync().Uploaded + Sync().Downloaded, 0);
}

// The upload is tied to the ETag the engine read, so a card changed meanwhile is refused with
// status 412. That has to end as a conflict and not in sending the same card again and again.
TEST_P(SyncEngine, A412AfterAnotherClientsChangeIsAConflictNotALoop) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith", "NOTE:first\r\n"));
  ASSERT_TRUE(Sync().Completed());
  ASSERT_TRUE(book_->SetContactText(book_->ResolvePath(Path("Anna Smith")), kColNote, "mine"));
  bool changed = false;
  // The other device changes the card after the list was read, before the upload.
  const auto report = Sync({}, [&](int percent) {
    // Progress is used as a hook into the running sync. It may be reported several times from 60
    // percent on, so the flag lets the other device change the card just once.
    if (percent >= 60 && !changed) {
      changed = true;
      ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith", "NOTE:theirs\r\n"));
    }
    return true;
  });
  ASSERT_TRUE(report.Completed()) << report.Error;
  EXPECT_EQ(report.Conflicts, 1);
  EXPECT_EQ(report.ConflictNames, (std::vector<std::string>{"Anna Smith"}));
  // The bound on requests is what would show a loop of retries.
  EXPECT_LE(report.Requests, 6);
  EXPECT_EQ(Contact("Anna Smith").Note, "theirs");
  EXPECT_EQ(FolderNames().size(), 2u);  // and the local version beside it
}

TEST_P(SyncEngine, CarriesPhotosByteForByte) {
  std::string bytes = "\xFF\xD8\xFF\xE0";
  // 37 is odd, so the values run through all 256 bytes before they repeat, zero and those above
  // 127 included. With 4 bytes before and 2 after, the photo has 3006 bytes, which gives 4008
  // characters without padding.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
  bytes += "\xFF\xD9";
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string base64;
  // Three bytes make 24 bits, which are read as four indexes of 6 bits. The casts to uint8_t
  // matter where char is signed: a byte above 127 would otherwise spread ones over the higher
  // bits.
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    base64 += kAlphabet[(n >> 18) & 63];
    base64 += kAlphabet[(n >> 12) & 63];
    base64 += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    base64 += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  ServerPut("anna-1",
            PersonCard("anna-1", "Anna", "Smith", "PHOTO;ENCODING=b;TYPE=JPEG:" + base64 + "\r\n"));
  ASSERT_TRUE(Sync().Completed());
  const std::string photo = Contact("Anna Smith").Photo;
  // The data is the last part of the field, and base64 never contains "|", so the last separator
  // marks its start.
  EXPECT_EQ(photo.substr(photo.rfind('|') + 1), base64);
  EXPECT_NE(photo.find("|JPEG|"), std::string::npos);
  // A local change goes up with the photo as it came.
  ASSERT_TRUE(book_->SetContactText(book_->ResolvePath(Path("Anna Smith")), kColNote, "x"));
  ASSERT_EQ(Sync().Uploaded, 1);
  // Carriage returns go first, so that a fold is a line feed and one blank or tab, whichever line
  // ends the card has.
  std::string card = ServerCards().at("anna-1");
  // Unfolded: the lines of a long value are joined again.
  card = ReplaceAll(ReplaceAll(ReplaceAll(card, "\r", ""), "\n ", ""), "\n\t", "");
  EXPECT_NE(card.find(base64), std::string::npos);
}

// GoogleTest combines tests and values when the program starts, so the SyncEngine test further
// down runs for both servers too.
INSTANTIATE_TEST_SUITE_P(Servers, SyncEngine,
                         ::testing::Values(TServerKind::kRadicale, TServerKind::kXandikos),
                         [](const auto& server) { return test::NameOf(server.param); });

}  // namespace
}  // namespace linnet::sync

namespace linnet::sync {
namespace {

TEST_P(SyncEngine, AServerGoneInTheMiddleLeavesTheRestToTheNextSync) {
  ServerPut("anna-1", PersonCard("anna-1", "Anna", "Smith"));
  ServerPut("bob-1", PersonCard("bob-1", "Bob", "Jones"));
  for (const char* name : {"Carol", "Dan", "Eve"}) AddContact(name, "Local", "");
  bool stopped = false;
  const auto broken = Sync({}, [&](int percent) {
    // The flag makes sure the server is stopped once, although progress goes on being reported.
    if (percent >= 60 && !stopped) {
      stopped = true;
      server_->Stop();  // after the downloads, before the uploads
    }
    return true;
  });
  EXPECT_FALSE(broken.Completed());
  EXPECT_FALSE(broken.Error.empty());
  EXPECT_EQ(broken.Refused, 0);  // no card refused: the server was not there
  // Both downloads were stored before the break and count, although the sync as a whole failed.
  EXPECT_EQ(broken.Downloaded, 2);
  server_->Start();
  ASSERT_TRUE(server_->Running()) << server_->Error();
  // The new session is built from the account of the restarted server and keeps no connection to
  // the stopped one. url_ stays, so the server must come back at the same address with its cards.
  session_ = std::make_unique<platform::THttpSession>(server_->Account());
  const auto resumed = Sync();
  ASSERT_TRUE(resumed.Completed()) << resumed.Error;
  // The two cards from the broken run are known and not fetched again; only the three uploads are
  // left, which makes five on each side.
  EXPECT_EQ(resumed.Downloaded, 0);
  EXPECT_EQ(resumed.Uploaded, 3);
  EXPECT_EQ(FolderNames().size(), 5u);
  EXPECT_EQ(ServerCards().size(), 5u);
}

// A fixture class of its own, because values are given per suite and this test is for Radicale
// alone.
class SyncEngineRadicale : public SyncFixture {};

TEST_P(SyncEngineRadicale, ACardTheServerRefusesIsToldAndTheRestGoesUp) {
  AddContact("Carol", "White", "carol@example.com");
  // The ID is kept to give this contact its photo. It stands between two ordinary ones, so a sync
  // that gave up at the refusal could not easily pass.
  const int big = AddContact("Huge", "Photo", "");
  AddContact("Dan", "Brown", "dan@example.com");
  // A photo beyond what the test server takes in one request (1 MB).
  ASSERT_TRUE(
      book_->SetContactText(big, kColPhoto, "BASE64|JPEG|/9j/" + std::string(1500000, 'A')));
  const auto report = Sync();
  // A refused card does not make the sync fail: it is counted and named in the report, and the
  // other two still go up.
  ASSERT_TRUE(report.Completed()) << report.Error;
  EXPECT_EQ(report.Uploaded, 2);
  EXPECT_EQ(report.Refused, 1);
  ASSERT_EQ(report.Refusals.size(), 1u);
  EXPECT_TRUE(report.Refusals[0].starts_with("Huge Photo: ")) << report.Refusals[0];
  EXPECT_EQ(ServerCards().size(), 2u);
  // It is offered again at the next sync, and refused again, nothing else sent twice.
  const auto again = Sync();
  EXPECT_EQ(again.Refused, 1);
  EXPECT_EQ(again.Uploaded, 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, SyncEngineRadicale, ::testing::Values(TServerKind::kRadicale),
                         [](const auto& server) { return test::NameOf(server.param); });

}  // namespace
}  // namespace linnet::sync
