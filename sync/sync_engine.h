// One sync of one binding: the folder of the phone book and the address book on the server made
// the same, without a contact lost or doubled on either side.
//
//  1. The server's list: sync-collection from the binding's token (from none at the first sync,
//     and anew when the server refuses the token), or a PROPFIND of ETags where the server has
//     no sync-collection (skipped when its CTag did not change).
//  2. The folder's side: a bound contact whose item changed since the last sync and whose card
//     is not the one made then is changed here; a bound contact gone from the folder (deleted, or
//     moved out) is deleted here, its row the tombstone until the server confirms; a contact
//     without a card is new here.
//  3. Safety: when one side lists nothing while the other held contacts at the last sync, the
//     sync stops before any change and asks (TSyncReport::EmptySide); the caller may run it
//     again with `allow_empty_side`.
//  4. Downloads: the changed cards come with the list (sync-collection asks for address-data:
//     one request, what servers answer fastest); those a server leaves out, or all of them
//     where it lists them alone (after the list with cards failed or took too long), are fetched
//     by addressbook-multiget in batches (100 at first, grown while the server answers a batch
//     quickly). Each card is stored with its ETag in a savepoint of its own, written to the
//     file 250 at a time; at the first sync a card of a person the folder holds already (UID,
//     else name with e-mail or telephone) is merged into that contact (no value lost) instead
//     of doubled. The server's removals delete the contacts not changed here.
//  5. Conflicts (changed on both sides): by the rule: keep both (the server's version stays the
//     bound contact, the local one becomes "<name> (conflict <date>)", uploaded at the next sync
//     as a new card if the user keeps it), the server wins, or this phone book wins.
//  6. Uploads: changes with If-Match, new contacts with If-None-Match: * (a card already at the
//     place is read and, when it is the same person, bound), deletes with If-Match; a 412 is a
//     conflict, never retried; any other refusal is counted with its reason and the sync goes on.
//     The ETags of the uploaded cards are read back (servers rewrite cards: the ETag of a PUT
//     that has none, or is not to be trusted, comes from a multiget of them).
//  7. The new token is stored last: a sync stopped on the way (abort, the network, a crash)
//     lists the same changes again next time and finds what it did already by the ETags.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "sync/sync_config.h"

namespace linnet {
class TPhoneBook;
class TSettings;
}  // namespace linnet

namespace linnet::sync {

struct TSyncReport {
  int Downloaded = 0;       // cards stored here (new or changed)
  int Uploaded = 0;         // cards written to the server (new or changed)
  int DeletedHere = 0;      // contacts deleted here because the server removed their cards
  int DeletedOnServer = 0;  // cards removed from the server because they were deleted here
  int Conflicts = 0;        // changed on both sides
  int Refused = 0;          // cards the server refused (or that could not be read or stored)
  std::vector<std::string> Refusals;       // "<name>: <reason>" of the first few
  std::vector<std::string> ConflictNames;  // the contacts of the first conflicts
  int Requests = 0;                        // HTTP requests sent
  bool Stopped = false;                    // the user's abort
  bool EmptySide = false;                  // stopped before any change: see the header comment
  std::string Error;                       // the sync could not run (the server, the folder)
  bool Completed() const { return Error.empty() && !Stopped && !EmptySide; }
};

// Told the progress of a sync in percent; returns false to abort it.
using TSyncProgress = std::function<bool(int percent)>;

struct TSyncOptions {
  TConflictRule ConflictRule = TConflictRule::kKeepBoth;
  bool AllowEmptySide = false;
  // sync-collection where the server offers it (false: the PROPFIND of ETags and the CTag, as
  // for a server without it).
  bool UseSyncCollection = true;
  // The cards asked for with the list (sync-collection with address-data): one request.
  bool CardsWithList = true;
  // New cards put this many at once, each on a connection of its own (1: one after another).
  // Servers take tens of milliseconds a PUT and CardDAV has no PUT of many; four at once took
  // 0.65 of the time on Radicale.
  int ParallelUploads = 4;
  int FirstBatch = 100;     // cards of the first multiget
  int LargestBatch = 2000;  // a batch never grows beyond it
};

class TSyncEngine {
 public:
  TSyncEngine(TPhoneBook& book, const TSettings& settings, platform::THttpSession& session);

  TSyncReport Sync(const std::string& folder_path, const std::string& collection_url,
                   const TSyncOptions& options, const TSyncProgress& progress);

 private:
  TPhoneBook& book_;
  const TSettings& settings_;
  platform::THttpSession& session_;
};

}  // namespace linnet::sync
