// The uploads of a sync: the deletes of the contacts deleted here, the changes, the new
// contacts, and the ETags of what the server rewrote.
#include <algorithm>
#include <atomic>
#include <thread>

#include "store/phone_book.h"
#include "store/transaction.h"
#include "sync/sync_run.h"

namespace linnet::sync {

bool TSyncRun::Upload() {
  std::vector<size_t> deletes, changes;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (gone_[i]) continue;
    if (rows_[i].DeletedHere)
      deletes.push_back(i);
    else if (to_put_.contains(i) || ChangedHere(i))
      changes.push_back(i);
  }
  const std::vector<int> fresh = new_here_;
  const size_t total = deletes.size() + changes.size() + fresh.size();
  size_t done = 0;
  auto step = [&] { return Tell(60 + static_cast<int>(35 * ++done / std::max<size_t>(total, 1))); };
  // A request without an answer (the server or the network gone) ends the sync: the next one
  // goes on from here.
  for (const size_t row : deletes) {
    DeleteOnServer(row);
    if (!report_.Error.empty() || !step()) return false;
  }
  for (const size_t row : changes) {
    PutChanged(row);
    if (!report_.Error.empty() || !step()) return false;
  }
  // New cards a few dozen at a time: made here, put at once, then stored here one by one.
  constexpr size_t kChunk = 64;
  for (size_t at = 0; at < fresh.size(); at += kChunk) {
    const std::vector<int> ids(
        fresh.begin() + static_cast<long>(at),
        fresh.begin() + static_cast<long>(std::min(at + kChunk, fresh.size())));
    std::vector<TNewCard> cards = PrepareNew(ids);
    PutAll(cards);
    for (auto& card : cards) {
      FinishNew(card);
      if (!report_.Error.empty() || !step()) return false;
    }
  }
  ReadBackETags();
  return report_.Error.empty();
}

void TSyncRun::Fail(const std::string& name, const TDavOutcome& outcome) {
  if (outcome.status == 0)
    report_.Error = client_.CollectionUrl() + ": " + outcome.error;
  else
    Refuse(name, outcome.error);
}

void TSyncRun::DeleteOnServer(size_t row) {
  const TSyncedCard card = rows_[row];
  const TWriteResult result = client_.Delete(card.Href, card.ETag);
  ++report_.Requests;
  if (result.outcome.ok() || result.outcome.status == 404) {
    state_.RemoveCard(card.ID);
    gone_[row] = true;
    ++report_.DeletedOnServer;
    return;
  }
  if (result.precondition_failed) {
    // Changed there since: the change is not lost, the contact comes back.
    const TCardBatch fetched = client_.Get(card.Href);
    ++report_.Requests;
    auto record = fetched.cards.empty() ? std::nullopt : codec_->ContactOf(fetched.cards[0].data);
    Conflict(record ? codec_->NameOf(*record) : HrefKey(card.Href));
    if (!record) return;
    Transaction transaction(book_.Database());
    const int id = local_->Add(*record);
    if (id == kNoItem) return;
    Bind(row, id, card.Href, fetched.cards[0].etag, true);
    transaction.Commit();
    if (rows_[row].ETag.empty()) read_back_.push_back(row);
    return;
  }
  Fail(card.Href, result.outcome);
}

void TSyncRun::PutChanged(size_t row) {
  const TSyncedCard card = rows_[row];
  const std::string text = codec_->CardOf(card.StructureID);
  const std::string name = local_->NameOf(card.StructureID);
  if (text.empty()) return;
  TWriteResult result = client_.Put(card.Href, text, card.ETag);
  ++report_.Requests;
  if (result.precondition_failed) {
    // Changed there since the list: a conflict, settled once by the rule, never retried.
    Conflict(name);
    const TCardBatch fetched = client_.Get(card.Href);
    ++report_.Requests;
    if (fetched.cards.empty()) return Refuse(name, result.outcome.error);
    auto record = codec_->ContactOf(fetched.cards[0].data);
    if (!record) return Refuse(name, "the server's card cannot be read");
    Transaction transaction(book_.Database());
    rows_[row].ETag = fetched.cards[0].etag;
    if (options_.ConflictRule != TConflictRule::kPhoneBookWins) {
      ResolveConflict(row, *record);
      transaction.Commit();
      return;
    }
    transaction.Commit();
    result = client_.Put(card.Href, text, rows_[row].ETag);
    ++report_.Requests;
  }
  if (!result.outcome.ok()) return Fail(name, result.outcome);
  Transaction transaction(book_.Database());
  Bind(row, card.StructureID, card.Href, result.etag, true, &text);
  transaction.Commit();
  if (result.etag.empty()) read_back_.push_back(row);
  ++report_.Uploaded;
}

std::vector<TSyncRun::TNewCard> TSyncRun::PrepareNew(const std::vector<int>& ids) {
  std::vector<TNewCard> cards;
  for (const int id : ids) {
    TNewCard card;
    card.structure_id = id;
    card.uid = book_.ContactUid(id);
    card.text = codec_->CardOf(id);
    card.name = local_->NameOf(id);
    card.href = client_.NewHref(card.uid);
    if (!card.text.empty()) cards.push_back(std::move(card));
  }
  return cards;
}

void TSyncRun::PutAll(std::vector<TNewCard>& cards) {
  report_.Requests += static_cast<int>(cards.size());
  const size_t workers = std::min<size_t>(std::max(options_.ParallelUploads, 1), cards.size());
  if (workers <= 1) {
    for (auto& card : cards) card.result = client_.Put(card.href, card.text, std::nullopt);
    return;
  }
  // Each thread has a session of its own and takes the next card; the cards' own results are
  // the only thing written, each by one thread. The store is not touched here.
  std::atomic<size_t> next = 0;
  std::vector<std::thread> threads;
  for (size_t w = 0; w < workers; ++w) {
    threads.emplace_back([this, &cards, &next, session = session_.Clone()] {
      TCardDavClient client(*session, client_.CollectionUrl());
      for (size_t i = next++; i < cards.size(); i = next++)
        cards[i].result = client.Put(cards[i].href, cards[i].text, std::nullopt);
    });
  }
  for (auto& thread : threads) thread.join();
}

void TSyncRun::FinishNew(TNewCard& card) {
  TWriteResult& result = card.result;
  if (result.precondition_failed) {
    // A card is there already: this contact's own, from an upload that was interrupted before
    // its row was stored, or another's of a UID that gives the same place.
    const TCardBatch there = client_.Get(card.href);
    ++report_.Requests;
    const auto record = there.cards.empty() ? std::nullopt : codec_->ContactOf(there.cards[0].data);
    if (record && record->UID == card.uid) {
      result = client_.Put(card.href, card.text, there.cards[0].etag);
    } else {
      card.href = client_.NewHref(card.uid + "-" + std::to_string(card.structure_id));
      result = client_.Put(card.href, card.text, std::nullopt);
    }
    ++report_.Requests;
  }
  if (!result.outcome.ok()) return Fail(card.name, result.outcome);
  Transaction transaction(book_.Database());
  Bind(rows_.size(), card.structure_id, result.href, result.etag, true, &card.text);
  transaction.Commit();
  if (result.etag.empty()) read_back_.push_back(rows_.size() - 1);
  ++report_.Uploaded;
}

void TSyncRun::ReadBackETags() {
  // Servers that rewrite a card do not say its ETag with the PUT: it is read with the card.
  for (size_t at = 0; at < read_back_.size();) {
    const size_t n =
        std::min<size_t>(static_cast<size_t>(options_.LargestBatch), read_back_.size() - at);
    std::vector<std::string> hrefs;
    for (size_t i = at; i < at + n; ++i) hrefs.push_back(rows_[read_back_[i]].Href);
    const TCardBatch cards = client_.Multiget(hrefs);
    ++report_.Requests;
    if (!cards.outcome.ok()) return;  // the next sync lists them and finds them changed
    Transaction transaction(book_.Database());
    for (const auto& card : cards.cards)
      if (const auto row = RowOf(card.href)) {
        rows_[*row].ETag = card.etag;
        state_.SaveCard(binding_.ID, rows_[*row]);
      }
    transaction.Commit();
    at += n;
  }
}

}  // namespace linnet::sync
