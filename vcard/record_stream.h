// The contact records of a read file's cards, in file order, mapped ahead on threads of their
// own: an import stores the records of one batch while the next batches are being mapped, so a
// large file takes about as long as its storing alone. kWorkers threads map a batch each; at
// most kBatchesAhead batches are being mapped or wait, besides the one being handed out, and a
// batch ends early once its cards' values reach a few megabytes (cards with large photos come a
// few at a time). The first batches are small and grow twofold up to the batch size, so that
// storing starts after a few cards are mapped rather than after a whole batch.
//
// Each mapping thread reads only the cards of the batches it maps, with a decoder of its own;
// the caller must not read or change the document's records while the stream lives. A stream
// consumes the cards: once a card is mapped its properties are dropped, so that storing the
// records reuses their memory (the records vector keeps its place; the document's texts stay).
// Next is called from one thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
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
  // Two threads, so that a batch that takes longer to map than the one before it takes to store
  // does not hold the storing up.
  static constexpr size_t kWorkers = 2;
  static constexpr size_t kBatchesAhead = 3;

  // `ansi_code_page` and the document's UnicodeText make the decoders, as TVCardFile's. A batch
  // holds up to `batch` cards, and more than one only while their raw values stay under
  // `batch_bytes`.
  TRecordStream(TVCardDocument& document, unsigned ansi_code_page, TMappingOptions options,
                size_t batch = kDefaultBatch, size_t batch_bytes = kDefaultBatchBytes);
  // Stops the mapping after the batches being mapped; the records not handed out are dropped.
  ~TRecordStream();
  TRecordStream(const TRecordStream&) = delete;
  TRecordStream& operator=(const TRecordStream&) = delete;

  // The record of the next card; false after the last. A failure of the mapping (out of memory)
  // is raised here, in the place of the batch that failed.
  bool Next(TPhoneRec& record);

 private:
  // One mapping thread: batch after batch while there is room ahead.
  void MapBatches(const TValueDecoder& decoder);
  // The cards of the next batch; empty at the end. With mutex_ held.
  std::pair<size_t, size_t> ClaimBatch();

  TVCardDocument& document_;
  const TMappingOptions options_;
  const size_t batch_size_;
  const size_t batch_bytes_;
  std::vector<std::unique_ptr<TValueDecoder>> decoders_;  // one per mapping thread

  std::mutex mutex_;  // guards what follows
  std::condition_variable changed_;
  size_t next_card_ = 0;                            // the first card not yet claimed
  size_t next_batch_;                               // the size of the next batch
  size_t claimed_ = 0;                              // batches given to a mapping thread so far
  size_t handed_ = 0;                               // batches handed out so far
  std::map<size_t, std::vector<TPhoneRec>> ready_;  // mapped batches by their number
  size_t running_ = 0;                              // mapping threads that have not ended
  bool stop_ = false;
  std::exception_ptr failure_;

  std::vector<TPhoneRec> batch_;  // being handed out
  size_t taken_ = 0;
  std::vector<std::thread> workers_;  // last: started once everything above is made
};

}  // namespace linnet
