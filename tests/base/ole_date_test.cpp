/*
 * Checks the conversions between calendar times, day numbers and file times, and the text stamps,
 * against known values, with stress on days before the epoch and on rounding.
 */
#include "base/ole_date.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

// Each case runs both ways. In the last one, 29 December is day -1 and 6 hours are 0.25, written
// together as -1.25, not -0.75.
TEST(OleDate, EncodesKnownDays) {
  struct Case {
    CivilTime t;
    double day;
  } cases[] = {
      {{1899, 12, 30}, 0.0},
      {{1900, 1, 1}, 2.0},
      {{2014, 3, 1, 12}, 41699.5},
      {{1899, 12, 29, 6}, -1.25},  // before the epoch the fraction still counts forward
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(EncodeOleDate(c.t), c.day);
    EXPECT_EQ(DecodeOleDate(c.day), c.t) << c.day;
  }
}

TEST(OleDate, RoundingNeverYieldsMidnightOfTheSameDay) {
  // This is about 9 microseconds before midnight, so rounding must carry into 1 March rather than
  // give 0:00 on 28 February.
  const CivilTime t = DecodeOleDate(41699.0 - 1e-10);
  EXPECT_EQ(t, (CivilTime{2014, 3, 1}));
}

TEST(OleDate, ConvertsToAndFromFileTimes) {
  // 1601-01-01 is file time 0; 1970-01-01 is 116444736000000000 ticks.
  EXPECT_EQ(OleDateToFileTime(25569.0), 116444736000000000ULL);
  EXPECT_DOUBLE_EQ(FileTimeToOleDate(116444736000000000ULL), 25569.0);
  EXPECT_DOUBLE_EQ(FileTimeToOleDate(OleDateToFileTime(-1.25)), -1.25);
  // File time 0 is day 25569 - 134774 = -109205, well after this one.
  EXPECT_EQ(OleDateToFileTime(-200000.0), 0u);  // before 1601 clamps to zero
}

TEST(OleDate, FormatsStamps) {
  const double day = EncodeOleDate({2014, 3, 1, 10, 15, 30});
  EXPECT_EQ(FormatStamp(day), "20140301-101530");
  EXPECT_EQ(FormatIsoDate(day), "2014-03-01");
  EXPECT_EQ(FormatIsoDateTime(day), "2014-03-01T10:15:30Z");
}

}  // namespace
}  // namespace linnet
