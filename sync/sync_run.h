// The state of one sync while it runs (sync/sync_engine.h tells what it does): the binding's rows,
// the server's list, the folder's contacts, and the counts of the report. sync_run.cpp plans and
// downloads, sync_upload.cpp uploads.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/sync_state.h"
#include "sync/card_codec.h"
#include "sync/carddav_client.h"
#include "sync/local_folder.h"
#include "sync/sync_engine.h"

namespace linnet::sync {

class TSyncRun {
 public:
  TSyncRun(TPhoneBook& book, const TSettings& settings, platform::THttpSession& session,
           int folder_id, std::string folder_path, std::string collection_url,
           const TSyncOptions& options, const TSyncProgress& progress);

  TSyncReport Run();

 private:
  // --- planning and downloads (sync_run.cpp)
  bool List();
  void ClassifyRows();
  bool SideBecameEmpty();
  bool Download();
  void ApplyServerCard(const TCard& card);
  void ApplyServerRemoval(size_t row);
  void ResolveConflict(size_t row, const TPhoneRec& server);
  bool ChangedHere(size_t row);
  // `uploaded_card`: the card just written to the server of the contact, when it was.
  void Bind(size_t row_or_new, int structure_id, const std::string& href, const std::string& etag,
            bool agreed, const std::string* uploaded_card = nullptr);
  std::optional<size_t> RowOf(const std::string& href);
  bool Tell(int percent);
  void Refuse(const std::string& name, const std::string& reason);
  // A contact changed on both sides, counted and (the first kConflictsTold) named.
  void Conflict(const std::string& name);

  // --- uploads (sync_upload.cpp)
  bool Upload();
  // A refused card is counted and the sync goes on; a request without an answer ends it.
  void Fail(const std::string& name, const TDavOutcome& outcome);
  void DeleteOnServer(size_t row);
  void PutChanged(size_t row);
  // A new contact's card: made here, put (on several connections at once, PutAll), settled here.
  struct TNewCard {
    int structure_id = 0;
    std::string uid, text, name, href;
    TWriteResult result;
  };
  std::vector<TNewCard> PrepareNew(const std::vector<int>& ids);
  void PutAll(std::vector<TNewCard>& cards);
  void FinishNew(TNewCard& card);
  void ReadBackETags();

  TPhoneBook& book_;
  const TSettings& settings_;
  TSyncOptions options_;
  const TSyncProgress& progress_;
  platform::THttpSession& session_;
  int folder_id_;
  std::string folder_path_;
  TCardDavClient client_;
  TSyncState state_;
  TSyncBinding binding_;
  std::optional<TCardCodec> codec_;
  std::optional<TLocalFolder> local_;
  TSyncReport report_;

  // The server's list.
  bool full_listing_ = true;
  std::vector<TCardRef> listed_;
  std::vector<std::string> removed_;
  std::string new_token_;
  std::string ctag_;

  // The binding's rows and what this run found of them.
  std::vector<TSyncedCard> rows_;
  std::vector<bool> gone_;  // the row was removed
  std::unordered_map<std::string, size_t> row_of_href_;
  std::unordered_set<int> bound_;  // contacts tied to a row
  std::unordered_map<size_t, bool> changed_here_;
  std::unordered_set<size_t> to_put_;    // rows whose contact goes to the server with If-Match
  std::vector<int> new_here_;            // contacts without a card, in folder order
  std::set<std::string> unbound_names_;  // their names
  std::vector<size_t> read_back_;        // rows whose new ETag is still to be read
  size_t tombstones_ = 0;
  size_t contacts_in_folder_ = 0;
};

}  // namespace linnet::sync
