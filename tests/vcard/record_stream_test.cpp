#include "vcard/record_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "sample_cards.h"
#include "test_support.h"

namespace linnet {
namespace {

using testing::ReadText;

const TMappingOptions kOptions{"Nobody", true};

std::string Cards(int count) {
  testing::TSampleCardsOptions options;
  options.Contacts = count;
  options.PhotoEvery = 3;
  options.PhotoBytes = 96;
  return testing::MakeSampleCards(options);
}

std::vector<TPhoneRec> Drain(TRecordStream& stream) {
  std::vector<TPhoneRec> records;
  TPhoneRec record;
  while (stream.Next(record)) records.push_back(record);
  return records;
}

TEST(RecordStream, GivesEveryCardsRecordInFileOrderWhateverTheBatch) {
  TVCardDocument whole = ReadText(Cards(10));
  const TValueDecoder decoder(platform::AnsiCodePage(), whole.UnicodeText);
  const std::vector<TPhoneRec> want = MapVCardRecords(whole, decoder, kOptions);
  ASSERT_EQ(want.size(), 10u);
  for (size_t batch : {1, 3, 10, 256}) {
    TVCardDocument doc = ReadText(Cards(10));
    // Batches also end at a byte bound: 2 kB cuts them after two cards here.
    TRecordStream stream(doc, platform::AnsiCodePage(), kOptions, batch,
                         batch == 256 ? 2048 : 1 << 20);
    const std::vector<TPhoneRec> got = Drain(stream);
    ASSERT_EQ(got.size(), want.size()) << "batch " << batch;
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

// A stream consumes the cards it maps: their properties are gone, those of the others stay.
bool Consumed(const TVCardDocument& doc, size_t card) {
  return doc.Records[card].Properties.empty();
}

// The mapping runs at most kBatchesAhead batches ahead of the records handed out, and stops
// when the stream goes: the cards after those are never mapped.
TEST(RecordStream, MapsAFewBatchesAheadAndStopsPartWay) {
  constexpr size_t kAhead = TRecordStream::kBatchesAhead;
  TVCardDocument doc = ReadText(Cards(30));
  {
    TRecordStream stream(doc, platform::AnsiCodePage(), kOptions, 3);
    TPhoneRec record;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(stream.Next(record));
  }  // two batches were handed out, kAhead at most mapped after them
  for (size_t card = 0; card < 6; ++card) EXPECT_TRUE(Consumed(doc, card)) << card;
  for (size_t card = (2 + kAhead) * 3; card < 30; ++card) {
    EXPECT_FALSE(Consumed(doc, card)) << card;
    EXPECT_TRUE(std::none_of(doc.Records[card].Properties.begin(),
                             doc.Records[card].Properties.end(),
                             [](const TVCardProperty& p) { return p.Used; }))
        << card << " untouched";
  }

  // A batch ends at the byte bound: with a bound of one byte, each card is a batch of its own.
  TVCardDocument small = ReadText(Cards(10));
  {
    TRecordStream stream(small, platform::AnsiCodePage(), kOptions, 256, 1);
    TPhoneRec record;
    ASSERT_TRUE(stream.Next(record));
  }
  EXPECT_TRUE(Consumed(small, 0));
  for (size_t card = 1 + kAhead; card < 10; ++card) EXPECT_FALSE(Consumed(small, card)) << card;

  // The first batches are small and grow twofold (16, 32, 64, ...): the first record is handed
  // out once 16 cards are mapped, not a whole batch of 256.
  TVCardDocument many = ReadText(Cards(400));
  {
    TRecordStream stream(many, platform::AnsiCodePage(), kOptions);
    TPhoneRec record;
    ASSERT_TRUE(stream.Next(record));
  }
  size_t reach = 0;  // the cards of the first batch and of those that may be mapped after it
  for (size_t k = 0, size = TRecordStream::kFirstBatch; k <= kAhead; ++k, size *= 2) reach += size;
  for (size_t card = 0; card < 16; ++card) EXPECT_TRUE(Consumed(many, card)) << card;
  for (size_t card = reach; card < 400; ++card) EXPECT_FALSE(Consumed(many, card)) << card;

  TVCardDocument empty;
  TRecordStream none(empty, platform::AnsiCodePage(), kOptions);
  EXPECT_TRUE(Drain(none).empty());
}

}  // namespace
}  // namespace linnet
