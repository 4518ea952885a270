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

std::string TenCards() {
  testing::TSampleCardsOptions options;
  options.Contacts = 10;
  options.PhotoEvery = 3;
  options.PhotoBytes = 96;
  return testing::MakeSampleCards(options);
}

const TMappingOptions kOptions{"Nobody", true};

std::vector<TPhoneRec> Drain(TRecordStream& stream) {
  std::vector<TPhoneRec> records;
  TPhoneRec record;
  while (stream.Next(record)) records.push_back(record);
  return records;
}

TEST(RecordStream, GivesEveryCardsRecordInFileOrderWhateverTheBatch) {
  TVCardDocument whole = ReadText(TenCards(), 1);
  const TValueDecoder decoder(platform::AnsiCodePage(), whole.UnicodeText);
  const std::vector<TPhoneRec> want = MapVCardRecords(whole, decoder, kOptions);
  ASSERT_EQ(want.size(), 10u);
  for (size_t batch : {1, 3, 10, 256}) {
    TVCardDocument doc = ReadText(TenCards(), 1);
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

TEST(RecordStream, MapsOneBatchAheadAndStopsPartWay) {
  TVCardDocument doc = ReadText(TenCards(), 1);
  {
    TRecordStream stream(doc, platform::AnsiCodePage(), kOptions, 3);
    TPhoneRec record;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(stream.Next(record));
  }  // cards 6 to 8 are being mapped, or done, when the stream goes
  auto touched = [&](size_t card) {
    const auto& properties = doc.Records[card].Properties;
    return std::any_of(properties.begin(), properties.end(),
                       [](const TVCardProperty& p) { return p.Used; });
  };
  for (size_t card = 0; card < 9; ++card) EXPECT_TRUE(touched(card)) << card;
  EXPECT_FALSE(touched(9)) << "never given to a job";

  // A batch ends at the byte bound: with a bound of one byte, each card is a batch of its own.
  TVCardDocument small = ReadText(TenCards(), 1);
  {
    TRecordStream stream(small, platform::AnsiCodePage(), kOptions, 256, 1);
    TPhoneRec record;
    ASSERT_TRUE(stream.Next(record));
  }
  EXPECT_TRUE(std::any_of(small.Records[1].Properties.begin(), small.Records[1].Properties.end(),
                          [](const TVCardProperty& p) { return p.Used; }));
  EXPECT_TRUE(std::none_of(small.Records[2].Properties.begin(), small.Records[2].Properties.end(),
                           [](const TVCardProperty& p) { return p.Used; }));

  // The first batches are small and grow twofold: storing starts after 16 cards are mapped,
  // and the batch after them is of 32.
  testing::TSampleCardsOptions options;
  options.Contacts = 60;
  TVCardDocument many = ReadText(testing::MakeSampleCards(options), 1);
  {
    TRecordStream stream(many, platform::AnsiCodePage(), kOptions);
    TPhoneRec record;
    ASSERT_TRUE(stream.Next(record));
  }
  auto used = [&](size_t card) {
    const auto& properties = many.Records[card].Properties;
    return std::any_of(properties.begin(), properties.end(),
                       [](const TVCardProperty& p) { return p.Used; });
  };
  EXPECT_TRUE(used(47));
  EXPECT_FALSE(used(48));

  TVCardDocument empty;
  TRecordStream none(empty, platform::AnsiCodePage(), kOptions);
  EXPECT_TRUE(Drain(none).empty());
}

}  // namespace
}  // namespace linnet
