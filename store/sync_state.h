// What the sync remembers between runs, in tables of its own of the phone book file:
//
//   SyncBindings(ID, FolderID, CollectionURL, SyncToken, CTag, FirstSyncDone, LastSync)
//   SyncContacts(ID, BindingID, StructureID, Href, ETag, LocalMod, LocalHash, DeletedHere)
//
// A binding's row is made at its first sync (a folder and a collection address); per contact
// of it the href and ETag of its card on the server, and what the contact was when the two
// sides last agreed (the item's modification time and a hash of its card) so that a local
// change is told from none. A row whose contact is gone from the folder (deleted, or moved
// out) is the tombstone of a local delete: DeletedHere marks it until the server confirms the
// card's removal, and only then is the row removed.
//
// The tables are made when a sync first needs them (never on a read-only file) and are only
// ever added to the file: earlier versions open it as before and ignore them. Failures raise
// CppSQLite3Exception, as everywhere in the store.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace linnet {

class CppSQLite3DB;

struct TSyncBinding {
  int ID = 0;
  int FolderID = 0;
  std::string CollectionURL;
  std::string SyncToken;  // empty until the server gave one (or after it refused it)
  std::string CTag;
  bool FirstSyncDone = false;
  double LastSync = 0;  // UTC day number of the last sync that completed
};

struct TSyncedCard {
  int ID = 0;
  int StructureID = 0;
  std::string Href;
  std::string ETag;
  double LocalMod = 0;    // the item's DateTimeMod when both sides last agreed
  std::string LocalHash;  // the hash of the contact's card then
  bool DeletedHere = false;
};

class TSyncState {
 public:
  explicit TSyncState(CppSQLite3DB& db);

  // Makes the tables when they are missing. False (nothing made) for a read-only file.
  bool EnsureTables();
  bool HasTables() const;

  // The binding of the folder to the collection, made when there is none.
  TSyncBinding Binding(int folder_id, const std::string& collection_url);
  std::optional<TSyncBinding> FindBinding(int folder_id, const std::string& collection_url);
  void SaveBinding(const TSyncBinding& binding);  // token, CTag, first sync done, last sync
  // Removes the binding's rows (an unbinding: the contacts stay).
  void ForgetBinding(int binding_id);

  std::vector<TSyncedCard> Cards(int binding_id);
  // The binding's row of the card at `href`, or of the contact; nullopt when there is none.
  std::optional<TSyncedCard> CardByHref(int binding_id, const std::string& href);
  std::optional<TSyncedCard> CardOfContact(int binding_id, int structure_id);
  // Inserts or replaces the row of `card.Href` (its ID is ignored); the row's ID.
  int SaveCard(int binding_id, const TSyncedCard& card);
  void MarkDeletedHere(int card_id);
  void RemoveCard(int card_id);

 private:
  CppSQLite3DB& db_;
};

}  // namespace linnet
