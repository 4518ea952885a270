/*
 * Checks that dates are written and read by pictures such as dd.MM.yyyy, and that the right
 * picture is chosen from the environment. The first group passes the picture directly and needs no
 * setup. The second uses a fixture that clears the four variables involved and puts them back
 * afterwards, because the choice depends on which of them are set. Writing and reading are tested
 * against each other as well as against fixed texts.
 */
#include "platform/date_format.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "base/ole_date.h"

namespace linnet::platform {
namespace {

// Restores the variables that choose the picture, so that the tests do not depend on the
// machine's locale nor on each other.
class ShortDate : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Notes a variable that was not set as nullopt, which differs from one set to an empty text,
      // so that TearDown can restore either state.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    // Each saved value belongs to the name at the same index, in the order SetUp stored them.
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  static constexpr const char* kNames[] = {"LINNET_SHORT_DATE", "LC_ALL", "LC_TIME", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

// 5 March 1980, a Wednesday (29285).
constexpr double kMarch5 = 29285;

TEST(DatePattern, WritesEveryFieldOfAPicture) {
  ASSERT_EQ(EncodeOleDate({1980, 3, 5}), kMarch5);
  // The length of a run picks the form: d is 5, dd is 05, ddd is Wed and dddd is Wednesday. Text
  // in single quotes is copied, and two quotes in a row give one.
  struct Case {
    const char* pattern;
    const char* want;
  } cases[] = {
      {"dd.MM.yyyy", "05.03.1980"},
      {"d.M.yyyy", "5.3.1980"},
      {"M/d/yyyy", "3/5/1980"},
      {"yyyy-MM-dd", "1980-03-05"},
      {"dd/MM/yy", "05/03/80"},
      {"d MMM yyyy", "5 Mar 1980"},
      {"dddd, MMMM d, yyyy", "Wednesday, March 5, 1980"},
      {"ddd d", "Wed 5"},
      {"d 'de' MMMM", "5 de March"},
      {"dd''MM", "05'03"},
      {"yyyyMMdd", "19800305"},
  };
  for (const auto& [pattern, want] : cases)
    EXPECT_EQ(FormatDateWithPattern(pattern, kMarch5), want) << pattern;
}

TEST(DatePattern, IgnoresTheTimeOfDayAndHandlesDaysBefore1900) {
  EXPECT_EQ(FormatDateWithPattern("dd.MM.yyyy", kMarch5 + 0.99), "05.03.1980");
  // Before 1900 the day number is negative, but its fraction still counts forward in time: this is
  // -17896.75, day -17896 at 18:00. Rounding down would give the 30th, so the fraction has to be
  // cut off.
  const double old_day = EncodeOleDate({1850, 12, 31, 18});
  EXPECT_LT(old_day, 0);
  EXPECT_EQ(FormatDateWithPattern("dd.MM.yyyy", old_day), "31.12.1850");
  EXPECT_EQ(FormatDateWithPattern("yyyy-MM-dd", EncodeOleDate({812, 1, 2})), "0812-01-02");
}

TEST(DatePattern, ReadsBackWhatItWrote) {
  const char* patterns[] = {"dd.MM.yyyy",         "d.M.yyyy", "M/d/yyyy",
                            "yyyy-MM-dd",         "dd/MM/yy", "d MMM yyyy",
                            "dddd, MMMM d, yyyy", "yyyyMMdd", "d 'de' MMMM yyyy"};
  // The last two days are the limits of what a two-digit year can express; a day outside 1930 to
  // 2029 would not come back from dd/MM/yy.
  const double days[] = {kMarch5, EncodeOleDate({2000, 2, 29}), EncodeOleDate({2029, 12, 31}),
                         EncodeOleDate({1930, 1, 1})};
  for (const char* pattern : patterns) {
    for (double day : days) {
      const std::string text = FormatDateWithPattern(pattern, day);
      EXPECT_EQ(ParseDateWithPattern(pattern, text), day) << pattern << " " << text;
    }
  }
}

TEST(DatePattern, ReadsLooseButValidTexts) {
  // A missing leading zero, outer blanks, another letter case, a short month name for MMMM and a
  // missing blank after the point are all forgiven. Two-digit years up to 29 belong to 2000, those
  // from 30 to 1900.
  struct Case {
    const char* pattern;
    const char* text;
    CivilTime want;
  } cases[] = {
      {"dd.MM.yyyy", "5.3.1980", {1980, 3, 5}},    {"dd.MM.yyyy", " 05.03.1980 ", {1980, 3, 5}},
      {"M/d/yyyy", "03/05/1980", {1980, 3, 5}},    {"d MMM yyyy", "5 MAR 1980", {1980, 3, 5}},
      {"d MMMM yyyy", "5 Mar 1980", {1980, 3, 5}}, {"dd/MM/yy", "01/01/29", {2029, 1, 1}},
      {"dd/MM/yy", "01/01/30", {1930, 1, 1}},      {"d. MMMM yyyy", "5.March 1980", {1980, 3, 5}},
  };
  for (const auto& [pattern, text, want] : cases)
    EXPECT_EQ(ParseDateWithPattern(pattern, text), EncodeOleDate(want)) << pattern << " " << text;
}

TEST(DatePattern, RefusesTextsThatAreNoDateOfThePicture) {
  // The separator must match, nothing may follow the date, and the day must exist: 2019 has no 29
  // February. A two-digit year is refused where the picture asks for four.
  struct Case {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"dd.MM.yyyy", ""},           {"dd.MM.yyyy", "31.02.2020"}, {"dd.MM.yyyy", "29.02.2019"},
      {"dd.MM.yyyy", "05.13.1980"}, {"dd.MM.yyyy", "00.03.1980"}, {"dd.MM.yyyy", "05.03.1980x"},
      {"dd.MM.yyyy", "05-03-1980"}, {"dd.MM.yyyy", "05.03."},     {"M/d/yyyy", "1980-03-05"},
      {"d MMM yyyy", "5 Foo 1980"}, {"dd.MM.yyyy", "05.03.99"},   {"dd.MM.yyyy", "a.b.c"},
  };
  for (const auto& [pattern, text] : cases)
    EXPECT_FALSE(ParseDateWithPattern(pattern, text).has_value()) << pattern << " '" << text << "'";
}

TEST(DatePattern, UsesTheNamesItIsGiven) {
  // Only March is replaced, at index 2 because the months count from zero.
  DateNames german = EnglishDateNames();
  german.months[2] = "März";
  german.short_months[2] = "Mär";
  EXPECT_EQ(FormatDateWithPattern("d. MMMM yyyy", kMarch5, german), "5. März 1980");
  EXPECT_EQ(ParseDateWithPattern("d. MMMM yyyy", "5. März 1980", german), kMarch5);
  EXPECT_EQ(ParseDateWithPattern("d. MMM yyyy", "5. Mär 1980", german), kMarch5);
}

TEST_F(ShortDate, PicksThePictureFromTheLanguageOfTheTimeLocale) {
  struct Case {
    const char* variable;
    const char* value;
    const char* want;
  } cases[] = {
      {"LANG", "de_DE.UTF-8", "05.03.1980"},
      {"LC_TIME", "ru_RU.UTF-8", "05.03.1980"},
      {"LANG", "en_US.UTF-8", "3/5/1980"},
      {"LANG", "en_GB.UTF-8", "05/03/1980"},
      {"LANG", "C", "3/5/1980"},
      {"LC_ALL", "fr_FR@euro", "05/03/1980"},
      {"LANG", "ja_JP.UTF-8", "1980-03-05"},
  };
  for (const auto& [variable, value, want] : cases) {
    setenv(variable, value, 1);
    EXPECT_EQ(FormatShortDate(kMarch5), want) << variable << "=" << value;
    // The same variable must govern reading, so the text just written has to give the day back.
    EXPECT_EQ(ParseShortDate(want), kMarch5) << variable << "=" << value;
    // Left set, LC_ALL from the French row would override LANG in the Japanese row and give
    // 05/03/1980.
    unsetenv(variable);
  }
  EXPECT_EQ(ShortDatePattern(), "M/d/yyyy");  // nothing set
}

TEST_F(ShortDate, LetsLcAllOverrideLcTimeAndItsOwnVariableOverrideBoth) {
  setenv("LANG", "en_US.UTF-8", 1);
  setenv("LC_TIME", "en_US.UTF-8", 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(ShortDatePattern(), "dd.MM.yyyy");
  setenv("LINNET_SHORT_DATE", "yyyy/MM/dd", 1);
  EXPECT_EQ(FormatShortDate(kMarch5), "1980/03/05");
  EXPECT_EQ(ParseShortDate("1980/03/05"), kMarch5);
  // The picture set by hand replaces the one of the locale for reading too, so the German form no
  // longer fits.
  EXPECT_FALSE(ParseShortDate("05.03.1980").has_value());
}

}  // namespace
}  // namespace linnet::platform
