/*
 * Checks that a record stream hands out what mapping the whole file at once gives, in the same
 * order, and that its threads work ahead only up to a limit. Cards makes the file, Source splits
 * it into segments and Drain takes records until Next answers false. A stream works on a source it
 * does not own, so each test declares the source first and the stream goes before it.
 */
#include "vcard/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "sample_cards.h"
#include "test_support.h"

namespace linnet {
namespace {

using testing::ReadText;
using Limits = TCardSource::TLimits;

const TMappingOptions kOptions{"Nobody", true};

std::string Cards(int count) {
  testing::TSampleCardsOptions options;
  options.Contacts = count;
  options.PhotoEvery = 3;
  options.PhotoBytes = 96;
  return testing::MakeSampleCards(options);
}

std::unique_ptr<TCardSource> Source(const std::string& text, Limits limits = {}) {
  return TCardSource::FromBytes(text, TUtf8WithoutCharset::kWhenCardDeclaresUtf8,
                                platform::AnsiCodePage(), limits);
}

std::vector<TPhoneRec> Drain(TRecordStream& stream) {
  std::vector<TPhoneRec> records;
  // One record serves for every Next, so a field left over from the card before would show up in
  // the comparisons.
  TPhoneRec record;
  while (stream.Next(record)) records.push_back(record);
  return records;
}

TEST(RecordStream, GivesEveryCardsRecordInFileOrderWhateverTheSegments) {
  // The expected records come from the same cards read in one piece and mapped in one call with
  // the same options, so a difference points at the stream.
  TVCardDocument whole = ReadText(Cards(10));
  const TValueDecoder decoder(platform::AnsiCodePage(), whole.UnicodeText);
  const std::vector<TPhoneRec> want = MapVCardRecords(whole, decoder, kOptions);
  ASSERT_EQ(want.size(), 10u);
  // Segments of one card, of a few, cut by their bytes (2 kB: two cards), of all ten.
  for (const Limits& limits :
       {Limits{64, 1, 1, 1}, Limits{4096, 1 << 20, 2, 3}, Limits{4096, 2048, 16, 256}, Limits{}}) {
    const auto source = Source(Cards(10), limits);
    TRecordStream stream(*source, platform::AnsiCodePage(), kOptions);
    const std::vector<TPhoneRec> got = Drain(stream);
    ASSERT_EQ(got.size(), want.size()) << "segments of " << limits.SegmentCards;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].LastName, want[i].LastName) << i;
      EXPECT_EQ(got[i].FirstName, want[i].FirstName) << i;
      EXPECT_EQ(got[i].Phone, want[i].Phone) << i;
      EXPECT_EQ(got[i].Email, want[i].Email) << i;
      EXPECT_EQ(got[i].Address, want[i].Address) << i;
      EXPECT_EQ(got[i].Note, want[i].Note) << i;
      EXPECT_EQ(got[i].Photo, want[i].Photo) << i;
      EXPECT_EQ(got[i].UnusedFields, want[i].UnusedFields) << i;
    }
    TPhoneRec after;
    EXPECT_FALSE(stream.Next(after)) << "stays at the end";
  }
}

// The mapping runs at most kBatchesAhead segments ahead of the records handed out, and stops
// when the stream goes.
TEST(RecordStream, MapsAFewSegmentsAheadAndStopsPartWay) {
  constexpr size_t kAhead = TRecordStream::kBatchesAhead;
  const auto source = Source(Cards(30), {4096, 1 << 20, 3, 3});
  ASSERT_EQ(source->Segments().size(), 10u);
  {
    TRecordStream stream(*source, platform::AnsiCodePage(), kOptions);
    TPhoneRec record;
    // With three cards to a segment, records 1 to 3 use up the first segment and the fourth opens
    // the second.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(stream.Next(record));
    // Two segments were handed out; the threads may have taken kAhead more, never further.
    for (int wait = 0; wait < 100 && stream.SegmentsClaimed() < 2 + kAhead; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(stream.SegmentsClaimed(), 2 + kAhead);
  }
  // Large cards: no more than kBytesAhead of text ahead, and one segment past it.
  testing::TSampleCardsOptions options;
  options.Contacts = 10;
  options.PhotoEvery = 1;
  options.PhotoBytes = 900000;
  const auto photos = Source(testing::MakeSampleCards(options), {1 << 20, 1, 1, 1});
  ASSERT_EQ(photos->Segments().size(), 10u);
  // 900000 bytes of picture make 1.2 million characters of Base64. If one segment holds more than
  // half of kBytesAhead, two exceed it, so claiming has to stop after the second one ahead.
  ASSERT_GT(photos->Segments()[1].Bytes, TRecordStream::kBytesAhead / 2);
  {
    TRecordStream stream(*photos, platform::AnsiCodePage(), kOptions);
    TPhoneRec record;
    ASSERT_TRUE(stream.Next(record));
    // Gives the threads time to go past the limit, which a fourth claim would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(stream.SegmentsClaimed(), 3u) << "the one handed out and two ahead";
    // Taking records lets the claiming go on: 10 cards less the one already taken leave 9.
    EXPECT_EQ(Drain(stream).size(), 9u);
  }
  const auto empty = Source("");
  TRecordStream none(*empty, platform::AnsiCodePage(), kOptions);
  EXPECT_TRUE(Drain(none).empty());
}

}  // namespace
}  // namespace linnet
