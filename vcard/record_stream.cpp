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
      next_batch_(std::min(batch_size_, kFirstBatch)) {
  MapAhead();
}

TRecordStream::~TRecordStream() {
  if (ahead_.valid()) ahead_.wait();
}

void TRecordStream::MapAhead() {
  const size_t from = next_card_;
  const size_t end = std::min(from + next_batch_, document_.Records.size());
  next_batch_ = std::min(batch_size_, 2 * next_batch_);
  // Called when no job runs: the cards' sizes are read alone.
  size_t to = from;
  for (size_t bytes = 0; to < end && (to == from || bytes < batch_bytes_); ++to)
    for (const TVCardProperty& p : document_.Records[to].Properties) bytes += p.Value.size();
  if (from >= to) return;
  next_card_ = to;
  ahead_ = std::async(std::launch::async, [this, from, to] {
    std::vector<TPhoneRec> records;
    records.reserve(to - from);
    for (size_t i = from; i < to; ++i)
      records.push_back(MapVCardRecord(document_.Records[i], *decoder_, options_));
    return records;
  });
}

bool TRecordStream::Next(TPhoneRec& record) {
  if (taken_ == batch_.size()) {
    if (!ahead_.valid()) return false;
    batch_ = ahead_.get();
    taken_ = 0;
    MapAhead();
  }
  record = std::move(batch_[taken_++]);
  return true;
}

}  // namespace linnet
