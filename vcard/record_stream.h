// The contact records of a read file's cards, in file order, mapped a batch ahead on a second
// thread: an import stores the records of one batch while the next batch is being mapped, so
// a large file takes about as long as its storing alone. Only one batch of records is held at
// a time besides the one being handed out, and a batch ends early once its cards' values reach
// a few megabytes (cards with large photos come a few at a time). The first batches are small
// and grow twofold up to the batch size, so that storing starts after a few cards are mapped
// rather than after a whole batch.
//
// The mapping job reads only the cards of its batch (marking what it takes in them, as
// MapVCardRecord does) and decodes with a decoder of its own; the caller must not read or
// change the document's records while the stream lives. Next is called from one thread.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <vector>

#include "store/phone_rec.h"
#include "vcard/import_mapping.h"
#include "vcard/value_decoder.h"
#include "vcard/vcard_document.h"

namespace linnet {

class TRecordStream {
 public:
  static constexpr size_t kDefaultBatch = 256;
  static constexpr size_t kDefaultBatchBytes = size_t{4} << 20;
  static constexpr size_t kFirstBatch = 16;

  // `ansi_code_page` and the document's UnicodeText make the decoder, as TVCardFile's. A batch
  // holds up to `batch` cards, and more than one only while their raw values stay under
  // `batch_bytes`.
  TRecordStream(TVCardDocument& document, unsigned ansi_code_page, TMappingOptions options,
                size_t batch = kDefaultBatch, size_t batch_bytes = kDefaultBatchBytes);
  // Waits for the batch being mapped; its records are dropped.
  ~TRecordStream();
  TRecordStream(const TRecordStream&) = delete;
  TRecordStream& operator=(const TRecordStream&) = delete;

  // The record of the next card; false after the last. A failure of the mapping job (out of
  // memory) is raised here.
  bool Next(TPhoneRec& record);

 private:
  void MapAhead();

  TVCardDocument& document_;
  const TMappingOptions options_;
  const size_t batch_size_;
  const size_t batch_bytes_;
  std::unique_ptr<TValueDecoder> decoder_;  // used by the mapping jobs only, one at a time
  size_t next_card_ = 0;                    // the first card not yet given to a job
  size_t next_batch_;                       // the size of the next batch
  std::future<std::vector<TPhoneRec>> ahead_;
  std::vector<TPhoneRec> batch_;
  size_t taken_ = 0;
};

}  // namespace linnet
