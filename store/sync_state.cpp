/*
 * Keeps the state of a synchronisation in two tables: one row for each pair of folder and
 * collection URL, and under it one row for each card, found by its Href. A caller gets the binding
 * first, since its ID is the key for saving and finding cards. Finding a binding, listing cards
 * and forgetting a binding treat absent tables as empty, while the other card calls and
 * SaveBinding need them to exist, because preparing their statements raises otherwise. Statements
 * come from the connection's cache and are released when each scope ends.
 */
#include "store/sync_state.h"

#include "store/sqlite_db.h"
#include "store/sqlite_statement.h"
#include "store/transaction.h"

namespace linnet {
namespace {

// AUTOINCREMENT keeps SQLite from giving the ID of a deleted row to a new one, so an ID held too
// long cannot come to mean another row.
constexpr std::string_view kCreateBindings =
    "CREATE TABLE IF NOT EXISTS SyncBindings(ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    "FolderID INTEGER NOT NULL,CollectionURL TEXT NOT NULL,SyncToken TEXT,CTag TEXT,"
    "FirstSyncDone INTEGER NOT NULL DEFAULT 0,LastSync REAL);";
constexpr std::string_view kCreateCards =
    "CREATE TABLE IF NOT EXISTS SyncContacts(ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    "BindingID INTEGER NOT NULL,StructureID INTEGER NOT NULL,Href TEXT NOT NULL,ETag TEXT,"
    "LocalMod REAL,LocalHash TEXT,DeletedHere INTEGER NOT NULL DEFAULT 0);";
// The same Href may appear under two bindings, but only once in each. The index on StructureID is
// not unique, so one contact may have several card rows.
constexpr std::string_view kIndexes[] = {
    "CREATE UNIQUE INDEX IF NOT EXISTS SyncBindingsFolder ON SyncBindings(FolderID,"
    "CollectionURL);",
    "CREATE UNIQUE INDEX IF NOT EXISTS SyncContactsHref ON SyncContacts(BindingID,Href);",
    "CREATE INDEX IF NOT EXISTS SyncContactsStructure ON SyncContacts(StructureID);",
};

// The order here is the column numbering CardOf reads by, so both change together. The blank at
// the end lets a WHERE follow directly.
constexpr const char* kCardColumns =
    "ID,StructureID,Href,ETag,LocalMod,LocalHash,DeletedHere FROM SyncContacts ";

// NULL columns come back as "" or 0, so a card without an ETag looks the same as one whose ETag is
// empty.
TSyncedCard CardOf(const CppSQLite3Statement& row) {
  TSyncedCard card;
  card.ID = row.ColumnInt(0);
  card.StructureID = row.ColumnInt(1);
  card.Href = row.ColumnText(2);
  card.ETag = row.ColumnText(3);
  card.LocalMod = row.ColumnDouble(4);
  card.LocalHash = row.ColumnText(5);
  card.DeletedHere = row.ColumnInt(6) != 0;
  return card;
}

}  // namespace

TSyncState::TSyncState(CppSQLite3DB& db) : db_(db) {}

bool TSyncState::HasTables() const {
  return db_.TableExists("SyncBindings") && db_.TableExists("SyncContacts");
}

bool TSyncState::EnsureTables() {
  const bool present = HasTables();
  // Nothing can be created in a read-only file, so the result only tells whether both tables are
  // already there.
  if (db_.IsReadOnly()) return present;
  // Tables and indexes are made in one transaction; the indexes are made again where a file
  // has the tables without them (the upsert of a card needs its unique index).
  Transaction transaction(db_);
  if (!present) {
    db_.Execute(kCreateBindings);
    db_.Execute(kCreateCards);
  }
  for (const auto index : kIndexes) db_.Execute(index);
  transaction.Commit();
  return true;
}

std::optional<TSyncBinding> TSyncState::FindBinding(int folder_id,
                                                    const std::string& collection_url) {
  if (!HasTables()) return std::nullopt;
  auto st = db_.Cached(
      "SELECT ID,SyncToken,CTag,FirstSyncDone,LastSync FROM SyncBindings WHERE FolderID=?1 AND "
      "CollectionURL=?2;");
  st->Bind(1, folder_id);
  st->Bind(2, collection_url);
  // Leaving early is fine with a row still current: the scope resets the statement on every way
  // out.
  if (!st->Step()) return std::nullopt;
  TSyncBinding binding;
  binding.ID = st->ColumnInt(0);
  binding.FolderID = folder_id;
  binding.CollectionURL = collection_url;
  binding.SyncToken = st->ColumnText(1);
  binding.CTag = st->ColumnText(2);
  binding.FirstSyncDone = st->ColumnInt(3) != 0;
  binding.LastSync = st->ColumnDouble(4);
  return binding;
}

// Finds the binding or makes it. On a read-only file without the row, the insert raises.
TSyncBinding TSyncState::Binding(int folder_id, const std::string& collection_url) {
  if (auto found = FindBinding(folder_id, collection_url)) return *found;
  EnsureTables();
  {
    // The columns not named take their defaults: FirstSyncDone is 0 and the others are NULL, which
    // read back as "" and 0. The second lookup below is what supplies the new ID.
    auto st = db_.Cached("INSERT INTO SyncBindings(FolderID,CollectionURL) VALUES(?1,?2);");
    st->Bind(1, folder_id);
    st->Bind(2, collection_url);
    st->Execute();
  }
  return *FindBinding(folder_id, collection_url);
}

// Writes the progress fields only; the folder and the URL of a binding stay as they were inserted.
// An ID that matches no row changes nothing and raises nothing.
void TSyncState::SaveBinding(const TSyncBinding& binding) {
  auto st = db_.Cached(
      "UPDATE SyncBindings SET SyncToken=?1,CTag=?2,FirstSyncDone=?3,LastSync=?4 WHERE ID=?5;");
  st->Bind(1, binding.SyncToken);
  st->Bind(2, binding.CTag);
  st->Bind(3, binding.FirstSyncDone ? 1 : 0);
  st->Bind(4, binding.LastSync);
  st->Bind(5, binding.ID);
  st->Execute();
}

void TSyncState::ForgetBinding(int binding_id) {
  if (!HasTables()) return;
  // The tables declare no foreign key, so SQLite would not remove the cards along with their
  // binding. Cards go first, so a failure between the two deletes leaves no card without its
  // binding.
  for (const char* sql :
       {"DELETE FROM SyncContacts WHERE BindingID=?1;", "DELETE FROM SyncBindings WHERE ID=?1;"}) {
    auto st = db_.Cached(sql);
    st->Bind(1, binding_id);
    st->Execute();
  }
}

std::vector<TSyncedCard> TSyncState::Cards(int binding_id) {
  std::vector<TSyncedCard> cards;
  if (!HasTables()) return cards;
  // The text is built anew on each call, but the cache compares contents, so the statement is
  // prepared only once while it stays cached.
  auto st = db_.Cached(std::string("SELECT ") + kCardColumns + "WHERE BindingID=?1 ORDER BY ID;");
  st->Bind(1, binding_id);
  while (st->Step()) cards.push_back(CardOf(*st));
  // The rows are copied out before the scope ends, so a caller may save or remove cards while
  // going through the list.
  return cards;
}

std::optional<TSyncedCard> TSyncState::CardByHref(int binding_id, const std::string& href) {
  auto st = db_.Cached(std::string("SELECT ") + kCardColumns + "WHERE BindingID=?1 AND Href=?2;");
  st->Bind(1, binding_id);
  st->Bind(2, href);
  if (!st->Step()) return std::nullopt;
  return CardOf(*st);
}

std::optional<TSyncedCard> TSyncState::CardOfContact(int binding_id, int structure_id) {
  // When a contact has several cards in this binding, the order makes the one with the lowest ID
  // the answer each time.
  auto st = db_.Cached(std::string("SELECT ") + kCardColumns +
                       "WHERE BindingID=?1 AND StructureID=?2 ORDER BY ID;");
  st->Bind(1, binding_id);
  st->Bind(2, structure_id);
  if (!st->Step()) return std::nullopt;
  return CardOf(*st);
}

// Inserts the card, or updates the row that has the same binding and Href, and returns the row's
// ID. If Href "a.vcf" is stored as row 7, saving it with a new ETag keeps ID 7. card.ID is not
// read, so a changed Href makes a second row. DeletedHere is overwritten too, so saving a card
// with it false clears an earlier mark.
int TSyncState::SaveCard(int binding_id, const TSyncedCard& card) {
  auto st = db_.Cached(
      "INSERT INTO SyncContacts(BindingID,StructureID,Href,ETag,LocalMod,LocalHash,DeletedHere) "
      "VALUES(?1,?2,?3,?4,?5,?6,?7) ON CONFLICT(BindingID,Href) DO UPDATE SET "
      "StructureID=excluded.StructureID,ETag=excluded.ETag,LocalMod=excluded.LocalMod,"
      "LocalHash=excluded.LocalHash,DeletedHere=excluded.DeletedHere RETURNING ID;");
  st->Bind(1, binding_id);
  st->Bind(2, card.StructureID);
  st->Bind(3, card.Href);
  st->Bind(4, card.ETag);
  st->Bind(5, card.LocalMod);
  st->Bind(6, card.LocalHash);
  st->Bind(7, card.DeletedHere ? 1 : 0);
  const int id = st->Step() ? st->ColumnInt(0) : 0;
  // RETURNING has delivered its row; stepping on finishes the statement here, so that an error at
  // its end is raised by Step and not dropped by the scope's reset.
  while (st->Step()) {
  }
  return id;
}

// The row stays, with its Href and ETag, and the lookups above still return it; RemoveCard is what
// deletes it.
void TSyncState::MarkDeletedHere(int card_id) {
  auto st = db_.Cached("UPDATE SyncContacts SET DeletedHere=1 WHERE ID=?1;");
  st->Bind(1, card_id);
  st->Execute();
}

void TSyncState::RemoveCard(int card_id) {
  auto st = db_.Cached("DELETE FROM SyncContacts WHERE ID=?1;");
  st->Bind(1, card_id);
  st->Execute();
}

}  // namespace linnet
