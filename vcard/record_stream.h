// The contact records of a file's cards, in file order, read and mapped ahead on threads of their
// own: an import stores the records of one segment of the file while the next segments are being
// read, lexed and mapped, so a large file takes about as long as its storing alone. kWorkers
// threads take a segment each (vcard/card_source.h: a few cards, 16 at first and up to 256, or
// one large card); at most kBatchesAhead segments are being mapped or wait, besides the one being
// handed out, and fewer when they are large (kBytesAhead). Each segment's text and cards are
// dropped once its records are made, so that the memory an import takes is bounded by a few
// segments, whatever the file's size.
//
// Each mapping thread reads its segments through the source and decodes with a decoder of its
// own. Next is called from one thread.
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
#include "vcard/card_source.h"
#include "vcard/import_mapping.h"
#include "vcard/value_decoder.h"

namespace linnet {

class TRecordStream {
 public:
  // Two threads, so that a segment that takes longer to map than the one before it takes to
  // store does not hold the storing up.
  static constexpr size_t kWorkers = 2;
  static constexpr size_t kBatchesAhead = 3;
  // ... and no more than one segment once those ahead hold this much text: a file of large
  // cards (photos) has two or three of them in memory, not a dozen.
  static constexpr size_t kBytesAhead = size_t{2} << 20;

  // `ansi_code_page` and the source's UnicodeText make the decoders, as TVCardFile's. The
  // source must outlive the stream.
  TRecordStream(const TCardSource& source, unsigned ansi_code_page, TMappingOptions options);
  // Stops the mapping after the segments being mapped; the records not handed out are dropped.
  ~TRecordStream();
  TRecordStream(const TRecordStream&) = delete;
  TRecordStream& operator=(const TRecordStream&) = delete;

  // The record of the next card; false after the last. A failure of the mapping (out of memory)
  // is raised here, in the place of the segment that failed.
  bool Next(TPhoneRec& record);
  // How many segments were read so far (handed out, mapped or being mapped).
  size_t SegmentsClaimed();

 private:
  // One mapping thread: segment after segment while there is room ahead.
  void MapBatches(const TValueDecoder& decoder);
  // Whether another segment may be claimed. With mutex_ held.
  bool RoomAhead() const;

  const TCardSource& source_;
  const TMappingOptions options_;
  std::vector<std::unique_ptr<TValueDecoder>> decoders_;  // one per mapping thread

  std::mutex mutex_;  // guards what follows
  std::condition_variable changed_;
  size_t claimed_ = 0;      // segments given to a mapping thread so far
  size_t handed_ = 0;       // segments handed out so far
  size_t bytes_ahead_ = 0;  // the text of the segments claimed and not yet handed out
  std::map<size_t, std::vector<TPhoneRec>> ready_;  // mapped segments by their number
  size_t running_ = 0;                              // mapping threads that have not ended
  bool stop_ = false;
  std::exception_ptr failure_;

  std::vector<TPhoneRec> batch_;  // being handed out
  size_t taken_ = 0;
  std::vector<std::thread> workers_;  // last: started once everything above is made
};

}  // namespace linnet
