#include "sync/sync_run.h"

#include <algorithm>
#include <chrono>

#include "editing/contact_merge.h"
#include "editing/same_person.h"
#include "platform/clock.h"
#include "store/phone_book.h"
#include "store/transaction.h"

namespace linnet::sync {
namespace {

constexpr size_t kRefusalsTold = 5;
// Conflicts are named up to this many: each is a contact the user may want to look at.
constexpr size_t kConflictsTold = 20;

// The contacts a sync stores are written to the file a few hundred at a time: each card is a
// savepoint of its own inside, so a failing one leaves the others, and a sync stopped in the
// middle loses at most the cards of the open batch, which the next sync fetches again.
class TBatchCommit {
 public:
  explicit TBatchCommit(TPhoneBook& book) : book_(book) { open_.emplace(book_.Database()); }
  // After each card: the batch is written when full, and the next one begun.
  void Step() {
    if (++count_ >= kCardsPerCommit) Finish();
    if (!open_) open_.emplace(book_.Database());
  }
  void Finish() {
    if (open_) open_->Commit();
    open_.reset();
    count_ = 0;
  }

 private:
  static constexpr int kCardsPerCommit = 250;
  TPhoneBook& book_;
  std::optional<Transaction> open_;
  int count_ = 0;
};

}  // namespace

TSyncRun::TSyncRun(TPhoneBook& book, const TSettings& settings, platform::THttpSession& session,
                   int folder_id, std::string folder_path, std::string collection_url,
                   const TSyncOptions& options, const TSyncProgress& progress)
    : book_(book),
      settings_(settings),
      options_(options),
      progress_(progress),
      session_(session),
      folder_id_(folder_id),
      folder_path_(std::move(folder_path)),
      client_(session, std::move(collection_url)),
      state_(book.Database()) {}

bool TSyncRun::Tell(int percent) {
  if (progress_ && !progress_(percent)) report_.Stopped = true;
  return !report_.Stopped;
}

void TSyncRun::Conflict(const std::string& name) {
  ++report_.Conflicts;
  if (report_.ConflictNames.size() < kConflictsTold) report_.ConflictNames.push_back(name);
}

void TSyncRun::Refuse(const std::string& name, const std::string& reason) {
  ++report_.Refused;
  if (report_.Refusals.size() < kRefusalsTold) report_.Refusals.push_back(name + ": " + reason);
}

std::optional<size_t> TSyncRun::RowOf(const std::string& href) {
  const auto found = row_of_href_.find(HrefKey(href));
  if (found == row_of_href_.end() || gone_[found->second]) return std::nullopt;
  return found->second;
}

TSyncReport TSyncRun::Run() {
  if (!state_.EnsureTables()) {
    report_.Error = "the phone book file is read-only";
    return report_;
  }
  binding_ = state_.Binding(folder_id_, client_.CollectionUrl());
  TCollectionInfo info = client_.Describe(false);
  ++report_.Requests;
  if (!info.outcome.ok()) {
    report_.Error = client_.CollectionUrl() + ": " + info.outcome.error;
    return report_;
  }
  if (!info.is_address_book) {
    report_.Error = client_.CollectionUrl() + " is not an address book";
    return report_;
  }
  codec_.emplace(book_, settings_, UploadVersion(info.vcard_versions));
  local_.emplace(book_, settings_, *codec_, folder_id_, folder_path_);
  info.offers_sync_collection = info.offers_sync_collection && options_.UseSyncCollection;
  if (!info.offers_sync_collection) {
    // Without sync-collection the CTag tells whether anything changed.
    info = client_.Describe(true);
    info.offers_sync_collection = false;
    ++report_.Requests;
  }
  ctag_ = info.ctag;
  if (!Tell(2)) return report_;

  if (info.offers_sync_collection ? !List() : false) return report_;
  if (!info.offers_sync_collection) {
    if (binding_.FirstSyncDone && !ctag_.empty() && ctag_ == binding_.CTag) {
      full_listing_ = false;  // nothing changed on the server
    } else {
      TCardListing listing = client_.ListByPropfind();
      ++report_.Requests;
      if (!listing.outcome.ok()) {
        report_.Error = client_.CollectionUrl() + ": " + listing.outcome.error;
        return report_;
      }
      listed_ = std::move(listing.cards);
    }
  }
  ClassifyRows();
  if (SideBecameEmpty()) {
    report_.EmptySide = true;
    return report_;
  }
  if (!Tell(5) || !Download() || !Upload()) return report_;

  binding_.SyncToken = new_token_;
  binding_.CTag = ctag_;
  binding_.FirstSyncDone = true;
  binding_.LastSync = platform::NowUtc();
  state_.SaveBinding(binding_);
  Tell(100);
  return report_;
}

bool TSyncRun::List() {
  const std::string token = binding_.FirstSyncDone ? binding_.SyncToken : std::string();
  // The cards come with the list: one request where a list and its multigets would be many (a
  // server that leaves them out has them fetched by multiget).
  TCardListing listing = client_.ListChanges(token, options_.CardsWithList);
  ++report_.Requests;
  full_listing_ = token.empty();
  if (listing.token_refused) {
    listing = client_.ListChanges("", options_.CardsWithList);
    ++report_.Requests;
    full_listing_ = true;
  }
  // A server too slow to answer every card at once, or that fails at it, lists them alone; the
  // cards then come in batches.
  const int status = listing.outcome.status;
  if (options_.CardsWithList && !listing.outcome.ok() && !listing.token_refused &&
      (status == 0 || status >= 500)) {
    listing = client_.ListChanges(full_listing_ ? "" : token, false);
    ++report_.Requests;
  }
  if (!listing.outcome.ok()) {
    report_.Error = client_.CollectionUrl() + ": " + listing.outcome.error;
    return false;
  }
  listed_ = std::move(listing.cards);
  removed_ = std::move(listing.removed);
  new_token_ = std::move(listing.sync_token);
  return true;
}

void TSyncRun::ClassifyRows() {
  rows_ = state_.Cards(binding_.ID);
  gone_.assign(rows_.size(), false);
  const auto contacts = local_->Contacts();
  contacts_in_folder_ = contacts.size();
  std::unordered_set<int> in_folder;
  for (const auto& item : contacts) in_folder.insert(item.ID);
  for (size_t i = 0; i < rows_.size(); ++i) {
    row_of_href_[HrefKey(rows_[i].Href)] = i;
    // A contact gone from the folder, deleted or moved out, was deleted here.
    if (!rows_[i].DeletedHere && !in_folder.contains(rows_[i].StructureID)) {
      state_.MarkDeletedHere(rows_[i].ID);
      rows_[i].DeletedHere = true;
    }
    if (rows_[i].DeletedHere)
      ++tombstones_;
    else
      bound_.insert(rows_[i].StructureID);
  }
  for (const auto& item : contacts)
    if (!bound_.contains(item.ID)) {
      new_here_.push_back(item.ID);
      unbound_names_.insert(item.Name);
    }
}

bool TSyncRun::SideBecameEmpty() {
  if (options_.AllowEmptySide || rows_.empty()) return false;
  const size_t bound = rows_.size() - tombstones_;
  // The server lists no card while the folder's contacts had theirs there (a whole list
  // without any, or changes that remove every one and add none).
  if (full_listing_ && listed_.empty() && bound > 0) return true;
  if (!full_listing_ && listed_.empty() && bound > 0) {
    std::unordered_set<size_t> removed;
    for (const auto& href : removed_)
      if (const auto row = RowOf(href); row && !rows_[*row].DeletedHere) removed.insert(*row);
    if (removed.size() == bound) return true;
  }
  // The folder holds no contact while the server keeps the cards it had.
  return contacts_in_folder_ == 0 && tombstones_ > 0 && (!full_listing_ || !listed_.empty());
}

bool TSyncRun::ChangedHere(size_t row) {
  const auto known = changed_here_.find(row);
  if (known != changed_here_.end()) return known->second;
  const TSyncedCard& card = rows_[row];
  bool changed = false;
  if (!card.DeletedHere && local_->ModifiedAt(card.StructureID) != card.LocalMod)
    changed = CardHash(codec_->CardOf(card.StructureID)) != card.LocalHash;
  changed_here_[row] = changed;
  return changed;
}

// Stores the row of a contact and its card; `agreed`: the contact is what the card says now.
void TSyncRun::Bind(size_t row, int structure_id, const std::string& href, const std::string& etag,
                    bool agreed, const std::string* uploaded_card) {
  TSyncedCard card;
  if (row < rows_.size()) card = rows_[row];
  card.StructureID = structure_id;
  card.Href = href;
  card.ETag = etag;
  card.DeletedHere = false;
  if (agreed) {
    card.LocalMod = local_->ModifiedAt(structure_id);
    // The card made of the contact only matters once the item's time moves (the fast test); a
    // card that came from the server has none, so that any later change of it goes up.
    card.LocalHash = uploaded_card ? CardHash(*uploaded_card) : std::string();
  }
  card.ID = state_.SaveCard(binding_.ID, card);
  if (row < rows_.size()) {
    rows_[row] = card;
    changed_here_[row] = !agreed;
  } else {
    rows_.push_back(card);
    gone_.push_back(false);
    row_of_href_[HrefKey(href)] = rows_.size() - 1;
    changed_here_[rows_.size() - 1] = !agreed;
  }
  bound_.insert(structure_id);
}

bool TSyncRun::Download() {
  std::vector<std::string> wanted;
  std::vector<TCard> given;  // cards the list brought
  std::unordered_set<std::string> listed;
  for (auto& ref : listed_) {
    listed.insert(HrefKey(ref.href));
    const auto row = RowOf(ref.href);
    if (row && !ref.etag.empty() && rows_[*row].ETag == ref.etag) continue;
    if (ref.data)
      given.push_back({ref.href, ref.etag, std::move(*ref.data)});
    else
      wanted.push_back(ref.href);
  }
  // Removals: those the report names, or, from a whole list, every card it lacks.
  std::vector<size_t> removals;
  for (const auto& href : removed_)
    if (const auto row = RowOf(href)) removals.push_back(*row);
  if (full_listing_)
    for (size_t i = 0; i < rows_.size(); ++i)
      if (!listed.contains(HrefKey(rows_[i].Href))) removals.push_back(i);

  // In the order of their places, so that a sync of the same cards makes the same folder
  // whatever order the server lists them in.
  std::sort(wanted.begin(), wanted.end());
  std::sort(given.begin(), given.end(),
            [](const TCard& a, const TCard& b) { return a.href < b.href; });
  TBatchCommit commit(book_);
  const size_t total = given.size() + wanted.size();
  for (size_t i = 0; i < given.size(); ++i) {
    ApplyServerCard(given[i]);
    commit.Step();
    if (i % 100 == 99 && !Tell(5 + static_cast<int>(55 * (i + 1) / total))) {
      commit.Finish();
      return false;
    }
  }
  size_t batch = static_cast<size_t>(std::max(1, options_.FirstBatch));
  for (size_t at = 0; at < wanted.size();) {
    const size_t n = std::min(batch, wanted.size() - at);
    const std::vector<std::string> hrefs(wanted.begin() + static_cast<long>(at),
                                         wanted.begin() + static_cast<long>(at + n));
    const auto started = std::chrono::steady_clock::now();
    const TCardBatch cards = client_.Multiget(hrefs);
    ++report_.Requests;
    if (!cards.outcome.ok()) {
      report_.Error = client_.CollectionUrl() + ": " + cards.outcome.error;
      return false;
    }
    for (const auto& card : cards.cards) {
      ApplyServerCard(card);
      commit.Step();
    }
    // A card removed between the list and the fetch is a removal.
    for (const auto& href : cards.missing)
      if (const auto row = RowOf(href)) removals.push_back(*row);
    at += n;
    // A server that answers a batch quickly takes larger ones (each request costs it the
    // same time, whatever it holds); one that is slow gets smaller ones.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (seconds < 1.0) batch = std::min(batch * 2, static_cast<size_t>(options_.LargestBatch));
    if (seconds > 5.0) batch = std::max(batch / 2, static_cast<size_t>(options_.FirstBatch));
    if (!Tell(5 + static_cast<int>(55 * (given.size() + at) / total))) {
      commit.Finish();
      return false;
    }
  }
  commit.Finish();
  std::sort(removals.begin(), removals.end());
  removals.erase(std::unique(removals.begin(), removals.end()), removals.end());
  for (const size_t row : removals) {
    if (!gone_[row]) ApplyServerRemoval(row);
    commit.Step();
  }
  commit.Finish();
  return Tell(60);
}

void TSyncRun::ApplyServerCard(const TCard& card) {
  auto record = codec_->ContactOf(card.data);
  if (!record) {
    Refuse(card.href, "the server's card cannot be read");
    return;
  }
  Transaction transaction(book_.Database());
  if (const auto row = RowOf(card.href)) {
    const TSyncedCard known = rows_[*row];
    if (known.ETag == card.etag && !card.etag.empty()) return;
    if (known.DeletedHere) {
      // Deleted here, changed there: the change is not lost, the contact comes back.
      Conflict(codec_->NameOf(*record));
      const int id = local_->Add(*record);
      if (id == kNoItem) return Refuse(codec_->NameOf(*record), "it cannot be stored");
      --tombstones_;
      Bind(*row, id, card.href, card.etag, true);
    } else if (ChangedHere(*row)) {
      Conflict(codec_->NameOf(*record));
      rows_[*row].ETag = card.etag;
      ResolveConflict(*row, *record);
    } else {
      if (!local_->Replace(known.StructureID, *record))
        return Refuse(codec_->NameOf(*record), "it cannot be stored");
      Bind(*row, known.StructureID, card.href, card.etag, true);
      ++report_.Downloaded;
    }
    transaction.Commit();
    return;
  }
  // A card new to this binding: the person may be here already (a first sync of two full
  // sides, or a contact made on both).
  const int same = local_->FindSamePerson(*record, bound_, unbound_names_);
  if (same != kNoItem) {
    unbound_names_.erase(local_->NameOf(same));
    auto stored = local_->Read(same);
    TPhoneRec merged = stored ? *stored : *record;
    MergeCard(merged, *record, book_.UserFields());
    if (!local_->Replace(same, merged))
      return Refuse(codec_->NameOf(*record), "it cannot be stored");
    // What only this side knew goes to the server too.
    const bool agreed = SameValues(merged, *record);
    Bind(rows_.size(), same, card.href, card.etag, agreed);
    if (!agreed) to_put_.insert(rows_.size() - 1);
    std::erase(new_here_, same);
  } else {
    const int id = local_->Add(*record);
    if (id == kNoItem) return Refuse(codec_->NameOf(*record), "it cannot be stored");
    Bind(rows_.size(), id, card.href, card.etag, true);
  }
  ++report_.Downloaded;
  transaction.Commit();
}

void TSyncRun::ResolveConflict(size_t row, const TPhoneRec& server) {
  const int id = rows_[row].StructureID;
  switch (options_.ConflictRule) {
    case TConflictRule::kKeepBoth: {
      const auto local = local_->Read(id);
      if (local) local_->KeepConflictCopy(id, *local, platform::NowUtc());
      [[fallthrough]];
    }
    case TConflictRule::kServerWins:
      if (!local_->Replace(id, server))
        return Refuse(codec_->NameOf(server), "it cannot be stored");
      Bind(row, id, rows_[row].Href, rows_[row].ETag, true);
      ++report_.Downloaded;
      to_put_.erase(row);
      break;
    case TConflictRule::kPhoneBookWins:
      // The local version goes up over the server's new ETag.
      Bind(row, id, rows_[row].Href, rows_[row].ETag, false);
      to_put_.insert(row);
      break;
  }
}

void TSyncRun::ApplyServerRemoval(size_t row) {
  Transaction transaction(book_.Database());
  const TSyncedCard card = rows_[row];
  if (card.DeletedHere) {
    --tombstones_;  // removed on both sides
  } else if (ChangedHere(row)) {
    // Changed here, removed there: the contact stays and goes up again as a new card.
    Conflict(local_->NameOf(card.StructureID));
    new_here_.push_back(card.StructureID);
    bound_.erase(card.StructureID);
  } else {
    if (!local_->Remove(card.StructureID)) return;
    bound_.erase(card.StructureID);
    ++report_.DeletedHere;
  }
  state_.RemoveCard(card.ID);
  gone_[row] = true;
  to_put_.erase(row);
  transaction.Commit();
}

}  // namespace linnet::sync
