/*
 * Checks that vCard dates are parsed into OLE dates and formatted back, against values built from
 * civil fields by one helper. The parse cases count on the Berlin time zone set for the test
 * binary; the calendar-date test sets its own zones, as its result must not depend on them.
 */
#include "vcard/vcard_date.h"

#include <gtest/gtest.h>

#include "base/ole_date.h"
#include "test_support.h"

namespace linnet {
namespace {

// An OLE date counts days, with the time as a fraction: noon adds 0.5, and a date alone is a whole
// number.
double Date(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  return EncodeOleDate(CivilTime{y, m, d, h, n, s});
}

TEST(VCardDate, ReadsBasicAndExtendedForms) {
  const double may17 = Date(1980, 5, 17);
  struct Case {
    std::string_view text;
    std::optional<double> want;
  } cases[] = {
      {"19800517", may17},
      {"1980-05-17", may17},
      {"1980-5-7", Date(1980, 5, 7)},
      // Berlin is UTC+2 in May: local times become UTC.
      {"19800517T103000", Date(1980, 5, 17, 8, 30)},
      {"1980-05-17T10:30:00Z", Date(1980, 5, 17, 8, 30)},
      {"1980-05-17T10:30:15+01:00", Date(1980, 5, 17, 8, 30, 15)},
      {"19800517T", Date(1980, 5, 16, 22)},  // an unusable time part still converts
      {"", std::nullopt},
      {"1980051", std::nullopt},
      {"19801317", std::nullopt},
      {"1981-02-29", std::nullopt},
      {"--0517", std::nullopt},
      {"abcdefgh", std::nullopt},
  };
  for (const auto& c : cases) {
    // Must stop here on a mismatch: below, want is dereferenced on the strength of got alone.
    const auto got = ParseVCardDate(c.text);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
    if (got) {
      // 1e-7 of a day is about 9 milliseconds: it absorbs rounding, while one second off (about
      // 1.2e-5) fails.
      EXPECT_NEAR(*got, *c.want, 1e-7) << c.text;
    }
  }
}

TEST(VCardDate, TakesAZAsUtcWhenAsked) {
  struct Case {
    std::string_view text;
    double want;
  } cases[] = {
      {"20140517T103000Z", Date(2014, 5, 17, 10, 30)},
      {"2014-05-17T10:30:00Z", Date(2014, 5, 17, 10, 30)},
      {"20140517T103000", Date(2014, 5, 17, 8, 30)},  // no "Z": local time, UTC+2 in Berlin
      {"20140517", Date(2014, 5, 17)},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ParseVCardDate(c.text, true).value(), c.want, 1e-7) << c.text;
  // Without the flag the Z is passed over and 10:30 counts as Berlin time, so 08:30 UTC.
  EXPECT_NEAR(ParseVCardDate("20140517T103000Z").value(), Date(2014, 5, 17, 8, 30), 1e-7);
}

TEST(VCardDate, CalendarDatesKeepTheirDayInEveryTimeZone) {
  for (const char* zone : {"America/Los_Angeles", "Europe/Berlin", "Pacific/Auckland"}) {
    testing::ScopedEnv tz("TZ", zone);
    // Shifting would move some of these to another day: midnight UTC is still 16 May in Los
    // Angeles.
    for (std::string_view text :
         {"19800517", "1980-05-17", "1980-05-17T00:00:00Z", "19800517T233000"})
      EXPECT_EQ(ParseVCardCalendarDate(text), Date(1980, 5, 17)) << zone << " " << text;
  }
}

TEST(VCardDate, FormatsBothForms) {
  EXPECT_EQ(FormatVCardDate(Date(1980, 5, 17), false, TExportDateFormat::kBasic), "19800517");
  EXPECT_EQ(FormatVCardDate(Date(1980, 5, 17), false, TExportDateFormat::kExtended), "1980-05-17");
  EXPECT_EQ(FormatVCardDate(Date(2014, 5, 17, 10, 30), true, TExportDateFormat::kBasic),
            "20140517T103000Z");
  EXPECT_EQ(FormatVCardDate(Date(2014, 5, 17, 10, 30, 5), true, TExportDateFormat::kExtended),
            "2014-05-17T10:30:05Z");
}

}  // namespace
}  // namespace linnet
