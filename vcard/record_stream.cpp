#include "vcard/record_stream.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace linnet {

TRecordStream::TRecordStream(TVCardDocument& document, unsigned ansi_code_page,
                             TMappingOptions options, size_t batch, size_t batch_bytes)
    : document_(document),
      options_(std::move(options)),
      batch_size_(std::max<size_t>(batch, 1)),
      batch_bytes_(batch_bytes),
      next_batch_(std::min(batch_size_, kFirstBatch)) {
  for (size_t i = 0; i < kWorkers; ++i)
    decoders_.push_back(std::make_unique<TValueDecoder>(ansi_code_page, document.UnicodeText));
  running_ = kWorkers;
  for (size_t i = 0; i < kWorkers; ++i)
    workers_.emplace_back([this, &decoder = *decoders_[i]] { MapBatches(decoder); });
}

TRecordStream::~TRecordStream() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::pair<size_t, size_t> TRecordStream::ClaimBatch() {
  const size_t from = next_card_;
  const size_t end = std::min(from + next_batch_, document_.Records.size());
  next_batch_ = std::min(batch_size_, 2 * next_batch_);
  // These cards belong to no thread yet: their sizes are read alone.
  size_t to = from;
  for (size_t bytes = 0; to < end && (to == from || bytes < batch_bytes_); ++to)
    for (const TVCardProperty& p : document_.Records[to].Properties) bytes += p.Value.size();
  next_card_ = to;
  return {from, to};
}

void TRecordStream::MapBatches(const TValueDecoder& decoder) {
  try {
    for (;;) {
      size_t number = 0, from = 0, to = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock,
                      [this] { return stop_ || failure_ || claimed_ - handed_ < kBatchesAhead; });
        if (stop_ || failure_) break;
        std::tie(from, to) = ClaimBatch();
        if (from == to) break;
        number = claimed_++;
      }
      std::vector<TPhoneRec> records;
      records.reserve(to - from);
      for (size_t i = from; i < to; ++i) {
        records.push_back(MapVCardRecord(document_.Records[i], decoder, options_));
        std::vector<TVCardProperty>().swap(document_.Records[i].Properties);  // consumed
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_.emplace(number, std::move(records));
      }
      changed_.notify_all();
    }
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!failure_) failure_ = std::current_exception();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
  }
  changed_.notify_all();
}

bool TRecordStream::Next(TPhoneRec& record) {
  if (taken_ == batch_.size()) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return ready_.contains(handed_) || failure_ || running_ == 0; });
    const auto found = ready_.find(handed_);
    if (found == ready_.end()) {
      if (failure_) std::rethrow_exception(failure_);
      return false;
    }
    batch_ = std::move(found->second);
    ready_.erase(found);
    ++handed_;
    taken_ = 0;
    lock.unlock();
    changed_.notify_all();
  }
  record = std::move(batch_[taken_++]);
  return true;
}

}  // namespace linnet
