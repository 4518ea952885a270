/*
 * Checks how a full name is put together from six parts and a format with placeholders and
 * bracketed groups. Most cases go through BuildName, which takes the format from the settings when
 * it is given none and can leave one part out. ExpandNameFormat is also tested alone, on values
 * that look like placeholders. CheckFullNameFormat judges a format without any name.
 */
#include "settings/full_name.h"

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::TempFolder;

// The order of the members matters: settings_ is built from a path in dir_. Each test gets a new
// fixture, so a changed format does not reach the next one.
class FullNameTest : public ::testing::Test {
 protected:
  PlainEnvironment env_;
  TempFolder dir_;
  TSettings settings_{dir_.Path("Linnet.wfx"), TFontDescription{}};
};

// First "John", middle empty, last "Smith", prefix "Mr.", suffix empty, nickname "Johnny-3".
std::string John(const TSettings& s, std::string_view format, int omitted = -1) {
  return BuildName(s, "John", "", "Smith", "Mr.", "", "Johnny-3", omitted, format);
}

// The first case keeps "Mr.", " John" and " Smith" and drops the groups of the empty middle name
// and suffix. "%L, %M" leaves "Smith, ", whose final blank is trimmed. A group without
// placeholders stays, as "[Dear ]" shows, and "%%" does not count as one: "[ %M%%]" is dropped.
TEST_F(FullNameTest, BuildsNamesByFormat) {
  const struct {
    std::string_view format;
    std::string_view want;
  } cases[] = {
      {"%P[ %F][ %M][ %L][, %S]", "Mr. John Smith"},
      {"%L, %F", "Smith, John"},
      {"%L, %M", "Smith,"},  // outside a group an empty value leaves its text
      {"[(%N)]", "(Johnny-3)"},
      {"[(%M)]", ""},
      {"[Dear ]%F", "Dear John"},
      {"%F [%M", "John"},  // an open group is dropped
      {"100%% %F", "100% John"},
      {"%F%x", "Johnx"},
      {"%f", "f"},
      {"%[%F%]", "[John]"},
      {"[%M %L]", "Smith"},   // one non-empty placeholder keeps the group
      {"%F]x", "Johnx"},      // a "]" outside a group is dropped
      {"[a[b%F]", "abJohn"},  // a "[" inside a group is dropped
      {"[%F][%L]", "JohnSmith"},
      {"[%F] [%L]", "John Smith"},
      {"[%%]%F", "%John"},
      {"[ %M%%]%F", "John"},
      {"%F%", "John"},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(John(settings_, c.format), c.want) << c.format;
}

TEST_F(FullNameTest, EmptyFormatMeansTheSettingsFormat) {
  EXPECT_EQ(John(settings_, ""), "Mr. John Smith");
  settings_.Formats.FullName = "%L[, %F]";
  EXPECT_EQ(John(settings_, ""), "Smith, John");
}

TEST_F(FullNameTest, AllPartsEmptyGiveAnEmptyName) {
  EXPECT_EQ(BuildName(settings_, "", "", "", "", "", "", -1, ""), "");
}

// Leaving out the first name empties its group, blank included: "Mr.[ %F][ %L]" becomes "Mr.
// Smith".
TEST_F(FullNameTest, OmittedPartIsTakenAsEmpty) {
  EXPECT_EQ(John(settings_, "%L", kNameLast), "");
  EXPECT_EQ(John(settings_, "", kNameFirst), "Mr. Smith");
  EXPECT_EQ(John(settings_, "", kNamePrefix), "John Smith");
  EXPECT_EQ(John(settings_, "[%N]", kNameNickname), "");
  EXPECT_EQ(John(settings_, "%F", 6), "John");  // out of range omits nothing
}

// Inserted values are not expanded again. The first name "50%F" contains its own placeholder, and
// a second pass would change it.
TEST_F(FullNameTest, NameValuesAreInsertedVerbatimInsideAndOutsideGroups) {
  const TNameParts parts{"50%F", "%%", "%L", "", "", ""};
  EXPECT_EQ(ExpandNameFormat(parts, "[ %F]"), "50%F");
  EXPECT_EQ(ExpandNameFormat(parts, "%F"), "50%F");
  EXPECT_EQ(ExpandNameFormat(parts, "[%M][ %L]"), "%% %L");
  EXPECT_EQ(BuildName(settings_, "Ann%", "", "Lee", "", "", "", -1, "[%F][ %L]"), "Ann% Lee");
}

// A format needs %F or %L to be accepted. Lower-case letters are no placeholders, so "%f %l" fails
// as having none, while "%P %S %M" fails for lacking a first or last name.
TEST_F(FullNameTest, ChecksFormatsBeforeTheyAreAccepted) {
  const struct {
    std::string_view format;
    TFullNameFormatCheck want;
  } cases[] = {
      {"%P[ %F][ %M][ %L][, %S]", TFullNameFormatCheck::kAccepted},
      {"%L", TFullNameFormatCheck::kAccepted},
      {"[%N]", TFullNameFormatCheck::kNoFirstOrLastName},
      {"%P %S %M", TFullNameFormatCheck::kNoFirstOrLastName},
      {"name", TFullNameFormatCheck::kNoPlaceholder},
      {"%f %l", TFullNameFormatCheck::kNoPlaceholder},
      {"", TFullNameFormatCheck::kNoPlaceholder},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckFullNameFormat(c.format), c.want) << c.format;
}

}  // namespace
}  // namespace linnet
