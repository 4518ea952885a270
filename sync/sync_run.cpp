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

}  // namespace

TSyncRun::TSyncRun(TPhoneBook& book, const TSettings& settings, platform::THttpSession& session,
                   int folder_id, std::string folder_path, std::string collection_url,
                   const TSyncOptions& options, const TSyncProgress& progress)
    : book_(book),
      settings_(settings),
      options_(options),
      progress_(progress),
      client_(session, std::move(collection_url)),
      state_(book.Database()) {
  binding_.FolderID = folder_id;
  binding_.CollectionURL = folder_path;  // replaced by the stored binding in Run
}

bool TSyncRun::Tell(int percent) {
  if (progress_ && !progress_(percent)) report_.Stopped = true;
  return !report_.Stopped;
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
  const std::string folder_path = binding_.CollectionURL;
  const int folder_id = binding_.FolderID;
  if (!state_.EnsureTables()) {
    report_.Error = "the phone book file is read-only";
    return report_;
  }
  binding_ = state_.Binding(folder_id, client_.CollectionUrl());
  const TCollectionInfo info = client_.Describe();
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
  local_.emplace(book_, settings_, *codec_, folder_id, folder_path);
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
  TCardListing listing = client_.ListChanges(token);
  ++report_.Requests;
  full_listing_ = token.empty();
  if (listing.token_refused) {
    listing = client_.ListChanges("");
    ++report_.Requests;
    full_listing_ = true;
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
    if (!bound_.contains(item.ID)) new_here_.push_back(item.ID);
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
                    bool agreed) {
  TSyncedCard card;
  if (row < rows_.size()) card = rows_[row];
  card.StructureID = structure_id;
  card.Href = href;
  card.ETag = etag;
  card.DeletedHere = false;
  if (agreed) {
    card.LocalMod = local_->ModifiedAt(structure_id);
    card.LocalHash = CardHash(codec_->CardOf(structure_id));
  }
  state_.SaveCard(binding_.ID, card);
  const auto saved = state_.CardByHref(binding_.ID, href);
  if (saved) card.ID = saved->ID;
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
  std::unordered_set<std::string> listed;
  for (const auto& ref : listed_) {
    listed.insert(HrefKey(ref.href));
    const auto row = RowOf(ref.href);
    if (!row || ref.etag.empty() || rows_[*row].ETag != ref.etag) wanted.push_back(ref.href);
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
    for (const auto& card : cards.cards) ApplyServerCard(card);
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
    if (!Tell(5 + static_cast<int>(55 * at / wanted.size()))) return false;
  }
  std::sort(removals.begin(), removals.end());
  removals.erase(std::unique(removals.begin(), removals.end()), removals.end());
  for (const size_t row : removals)
    if (!gone_[row]) ApplyServerRemoval(row);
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
      ++report_.Conflicts;
      const int id = local_->Add(*record);
      if (id == kNoItem) return Refuse(codec_->NameOf(*record), "it cannot be stored");
      --tombstones_;
      Bind(*row, id, card.href, card.etag, true);
    } else if (ChangedHere(*row)) {
      ++report_.Conflicts;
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
  const int same = local_->FindSamePerson(*record, bound_);
  if (same != kNoItem) {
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
    ++report_.Conflicts;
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
