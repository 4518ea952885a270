/*
 * Worker threads claim segment numbers in order, map them outside the lock and put the records
 * into `ready_`; Next takes them out strictly by number, whichever thread finishes first. One
 * mutex guards the counters, and one condition variable serves both directions: new records wake
 * Next, and a segment handed out makes room for the workers.
 */
#include "vcard/record_stream.h"

#include <utility>

namespace linnet {

TRecordStream::TRecordStream(const TCardSource& source, unsigned ansi_code_page,
                             TMappingOptions options)
    : source_(source), options_(std::move(options)) {
  for (size_t i = 0; i < kWorkers; ++i)
    decoders_.push_back(std::make_unique<TValueDecoder>(ansi_code_page, source.UnicodeText()));
  // Set before the first thread starts, as each thread lowers it when it ends.
  running_ = kWorkers;
  for (size_t i = 0; i < kWorkers; ++i)
    workers_.emplace_back([this, &decoder = *decoders_[i]] { MapBatches(decoder); });
}

TRecordStream::~TRecordStream() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so that a worker between testing its condition and going to sleep can't
    // miss the wake-up.
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

size_t TRecordStream::SegmentsClaimed() {
  std::lock_guard<std::mutex> lock(mutex_);
  return claimed_;
}

bool TRecordStream::RoomAhead() const {
  // Counts only text already claimed: with one segment of 1.5 MiB ahead, a 3 MiB one is still
  // taken, and then claiming waits until the sum is below 2 MiB.
  return claimed_ == handed_ || (claimed_ - handed_ < kBatchesAhead && bytes_ahead_ < kBytesAhead);
}

void TRecordStream::MapBatches(const TValueDecoder& decoder) {
  try {
    for (;;) {
      size_t number = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return stop_ || failure_ || RoomAhead(); });
        if (stop_ || failure_ || claimed_ == source_.Segments().size()) break;
        // Number and bytes are taken under one lock, so no two workers map the same segment.
        number = claimed_++;
        bytes_ahead_ += source_.Segments()[number].Bytes;
      }
      std::vector<TPhoneRec> records;
      {
        TVCardDocument segment;
        source_.ReadSegment(number, segment);
        records.reserve(segment.Records.size());
        for (TVCardRecord& card : segment.Records)
          records.push_back(MapVCardRecord(card, decoder, options_));
      }  // the segment's text and cards go before its records wait
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_.emplace(number, std::move(records));
      }
      changed_.notify_all();
    }
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the first failure is kept; it also stops the other workers from claiming more.
    if (!failure_) failure_ = std::current_exception();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
  }
  changed_.notify_all();
}

bool TRecordStream::Next(TPhoneRec& record) {
  // A loop, because a segment may have no records; the next one is then fetched.
  while (taken_ == batch_.size()) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return ready_.contains(handed_) || failure_ || running_ == 0; });
    const auto found = ready_.find(handed_);
    // A segment that is ready is handed out even after a failure. If it is missing, either the
    // failure is raised or all workers have ended and no cards are left.
    if (found == ready_.end()) {
      if (failure_) std::rethrow_exception(failure_);
      return false;
    }
    batch_ = std::move(found->second);
    ready_.erase(found);
    bytes_ahead_ -= source_.Segments()[handed_].Bytes;
    ++handed_;
    taken_ = 0;
    lock.unlock();
    changed_.notify_all();
  }
  // Needs no lock: the workers never touch `batch_` or `taken_`.
  record = std::move(batch_[taken_++]);
  return true;
}

}  // namespace linnet
