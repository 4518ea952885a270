/*
 * Checks how values are picked from a card's properties by up to two parameter words.
 * CollectValues marks what it takes as used in the parsed document itself, so within a test the
 * calls depend on those before them and their order matters. FirstRecordValue gets a const
 * document and is asked about the same properties repeatedly.
 */
#include "vcard/record_values.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace linnet {
namespace {

using testing::Lines;
using testing::ReadText;

class RecordValuesTest : public ::testing::Test {
 protected:
  RecordValuesTest()
      : doc_(ReadText(Lines({"BEGIN:VCARD", "TEL;CELL;WORK:1", "TEL;CELL;HOME:2", "TEL;WORK:3",
                             "TEL;HOME;FAX:4", "TEL:5|6", "END:VCARD"}))),
        tel_(doc_.Records[0].Find("TEL")) {}

  std::string Collect(std::string_view w1, std::string_view w2, TCollectOptions o = {}) {
    // Starts with text to show that the target is replaced, by an empty string too when nothing
    // matches.
    std::string target = "old";
    CollectValues(decoder_, tel_, doc_.Records[0], target, w1, w2, o);
    return target;
  }

  TValueDecoder decoder_{1252, false};
  TVCardDocument doc_;
  // Points into doc_, so doc_ has to be declared, and thereby built, before it.
  std::span<TVCardProperty> tel_;
};

TEST_F(RecordValuesTest, TakesEachOccurrenceOnceInTheOrderOfTheQuestions) {
  EXPECT_EQ(Collect("CELL", "WORK"), "1");
  EXPECT_EQ(Collect("CELL", ""), "2");
  EXPECT_EQ(Collect("CELL", ""), "");  // all mobile numbers are used
  EXPECT_EQ(Collect("WORK", ""), "3");
  EXPECT_EQ(Collect("", ""), "4, 5_6");  // "|" never leaves the reader
}

TEST_F(RecordValuesTest, CanLeaveValuesUnusedAddParametersAndStopAtTheFirst) {
  EXPECT_EQ(Collect("HOME", "", {.MarkUsed = false, .WithParams = true, .FirstOnly = true}),
            "CELL;HOME:2");
  // Still finds 2, which the call before took without marking it; without FirstOnly the matches
  // are joined by a comma and a space.
  EXPECT_EQ(Collect("HOME", "", {.MarkUsed = false}), "2, 4");
  const TCollectOptions one_by_one{.MarkUsed = true, .WithParams = true, .FirstOnly = true};
  EXPECT_EQ(Collect("HOME", "", one_by_one), "CELL;HOME:2");
  EXPECT_EQ(Collect("HOME", "", one_by_one), "HOME;FAX:4");
  EXPECT_EQ(Collect("HOME", ""), "");
}

TEST(FirstRecordValue, LooksAtTheFirstCardOnly) {
  const TValueDecoder decoder(1252, false);
  const TVCardDocument doc = ReadText(Lines({
      "BEGIN:VCARD",
      "FN:Anna|Smith",
      "EMAIL;WORK:w1",
      "EMAIL;HOME:h",
      "EMAIL;WORK;PREF:w2",
      "END:VCARD",
      "BEGIN:VCARD",
      "FN:Second",
      "NOTE:n",
      "END:VCARD",
  }));
  EXPECT_EQ(FirstRecordValue(decoder, doc, "FN"), "Anna_Smith");
  EXPECT_EQ(FirstRecordValue(decoder, doc, "EMAIL", "WORK"), "w2");  // the last that matches
  EXPECT_EQ(FirstRecordValue(decoder, doc, "EMAIL", "WORK", "PREF", false), "w2");
  // With true as the last argument the word excludes: both WORK addresses drop out and h is left.
  EXPECT_EQ(FirstRecordValue(decoder, doc, "EMAIL", "WORK", "", true), "h");
  EXPECT_EQ(FirstRecordValue(decoder, doc, "NOTE"), std::nullopt);

  const TVCardDocument empty_value =
      ReadText(Lines({"BEGIN:VCARD", "N:", "N:Smith;Anna", "END:VCARD"}));
  // The empty N gives no value even though a second N with a name follows it.
  EXPECT_EQ(FirstRecordValue(decoder, empty_value, "N"), std::nullopt);
}

}  // namespace
}  // namespace linnet
