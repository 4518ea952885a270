#include "vcard/record_stream.h"

#include <algorithm>
#include <utility>

namespace linnet {

TRecordStream::TRecordStream(TVCardDocument& document, unsigned ansi_code_page,
                             TMappingOptions options, size_t batch, size_t batch_bytes)
    : document_(document),
      options_(std::move(options)),
      batch_size_(std::max<size_t>(batch, 1)),
      batch_bytes_(batch_bytes),
      decoder_(std::make_unique<TValueDecoder>(ansi_code_page, document.UnicodeText)),
      next_batch_(std::min(batch_size_, kFirstBatch)),
      worker_([this] { MapAll(); }) {}

TRecordStream::~TRecordStream() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

std::pair<size_t, size_t> TRecordStream::NextBatch() {
  const size_t from = next_card_;
  const size_t end = std::min(from + next_batch_, document_.Records.size());
  next_batch_ = std::min(batch_size_, 2 * next_batch_);
  size_t to = from;
  for (size_t bytes = 0; to < end && (to == from || bytes < batch_bytes_); ++to)
    for (const TVCardProperty& p : document_.Records[to].Properties) bytes += p.Value.size();
  next_card_ = to;
  return {from, to};
}

void TRecordStream::MapAll() {
  try {
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return stop_ || ready_.size() < kBatchesAhead; });
        if (stop_) return;
      }
      const auto [from, to] = NextBatch();
      if (from == to) break;
      std::vector<TPhoneRec> records;
      records.reserve(to - from);
      for (size_t i = from; i < to; ++i) {
        records.push_back(MapVCardRecord(document_.Records[i], *decoder_, options_));
        std::vector<TVCardProperty>().swap(document_.Records[i].Properties);  // consumed
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_.push_back(std::move(records));
      }
      changed_.notify_all();
    }
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = std::current_exception();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    mapped_all_ = true;
  }
  changed_.notify_all();
}

bool TRecordStream::Next(TPhoneRec& record) {
  if (taken_ == batch_.size()) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || mapped_all_; });
    if (ready_.empty()) {
      if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
      return false;
    }
    batch_ = std::move(ready_.front());
    ready_.pop_front();
    taken_ = 0;
    lock.unlock();
    changed_.notify_all();
  }
  record = std::move(batch_[taken_++]);
  return true;
}

}  // namespace linnet
