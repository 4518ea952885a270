/*
 * Checks the conversions between INI text and the values in memory: font styles, integer lists,
 * collapsed groups and the old full-name sequence. Most cases feed malformed text as well, since
 * users can edit the file by hand and a bad piece must yield a defined value. Where a pair of
 * functions exists, a round trip shows which information survives.
 */
#include "settings/value_encoding.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

TEST(StyleText, ReadsTheFirstFourCharactersAndIgnoresShortTexts) {
  const struct {
    std::string_view text;
    TFontStyles styles;
  } cases[] = {
      {"0000", 0},
      {"1000", kFontBold},
      {"0100xyz", kFontItalic},
      {"0011", kFontUnderline | kFontStrikeout},
      {"x0y0", kFontBold | kFontUnderline},  // any character but "0" sets its style
      {"11", 0},
      {"111", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseStyleText(c.text), c.styles) << c.text;
}

TEST(StyleText, WritesFourFlagsInBoldItalicUnderlineStrikeoutOrder) {
  EXPECT_EQ(StyleText(0), "0000");
  EXPECT_EQ(StyleText(kFontBold), "1000");
  EXPECT_EQ(StyleText(kFontItalic | kFontStrikeout), "0101");
  // The round trip covers all sixteen combinations. It would miss two flags swapped in both
  // functions, which is why the fixed texts above are needed.
  for (TFontStyles s = 0; s < 16; ++s) EXPECT_EQ(ParseStyleText(StyleText(s)), s);
}

TEST(IntList, KeepsEmptyPiecesAndMakesBadPiecesMinusOne) {
  EXPECT_EQ(ParseIntList("90;;abc;80"), (std::vector<int>{90, -1, -1, 80}));
  EXPECT_EQ(ParseIntList("200;200"), (std::vector<int>{200, 200}));
  // An empty text counts as one empty piece, whereas an empty list is written as "". An empty list
  // therefore does not survive a round trip.
  EXPECT_EQ(ParseIntList(""), (std::vector<int>{-1}));
  EXPECT_EQ(ParseIntList("5;"), (std::vector<int>{5, -1}));
  EXPECT_EQ(IntListText({90, 90, 80, 80}), "90;90;80;80");
  EXPECT_EQ(IntListText({}), "");
}

TEST(CollapsedGroups, ReadsViewAndEditFlagsAndTheFirstEntryOfAName) {
  // The stale entry must vanish, because parsing replaces the contents of the map.
  TCollapsedGroups view{{"stale", true}};
  TCollapsedGroups edit;
  // In "x;2" the first piece is no number and gives false, while the nonzero 2 gives true. The
  // second Work entry loses to the first.
  ParseCollapsedGroups(
      {{"Work", "1"}, {"Home", " 0;1 "}, {"Other", "x;2"}, {"Person", ";"}, {"Work", "0;1"}}, view,
      edit);
  EXPECT_EQ(view, (TCollapsedGroups{
                      {"Work", true}, {"Home", false}, {"Other", false}, {"Person", false}}));
  EXPECT_EQ(edit, (TCollapsedGroups{
                      {"Work", false}, {"Home", true}, {"Other", true}, {"Person", false}}));
}

TEST(CollapsedGroups, MergesTheEditDialogFlagsIntoTheViewWindowEntries) {
  const TCollapsedGroups view{{"B", true}, {"A", false}};
  const TCollapsedGroups edit{{"C", true}, {"A", true}};
  EXPECT_EQ(CollapsedGroupEntries(view, edit), (std::vector<std::pair<std::string, std::string>>{
                                                   {"A", "0;1"}, {"B", "1"}, {"C", "0;1"}}));
}

TEST(CollapsedGroups, ReadsBackWhatItWrites) {
  const TCollapsedGroups view{{"A", true}, {"B", false}};
  const TCollapsedGroups edit{{"B", true}, {"C", false}};
  TCollapsedGroups view2, edit2;
  ParseCollapsedGroups(CollapsedGroupEntries(view, edit), view2, edit2);
  // After reading, each map holds every name, with false where it had no entry before.
  EXPECT_EQ(view2, (TCollapsedGroups{{"A", true}, {"B", false}, {"C", false}}));
  EXPECT_EQ(edit2, (TCollapsedGroups{{"A", false}, {"B", true}, {"C", false}}));
}

TEST(FullNameSequence, BuildsTheFormatFromFourDigits) {
  // "1320" picks %F, %L, %M, %P; the first part stands without brackets and %S stays last. "0124"
  // fails because 4 names no part.
  const struct {
    std::string_view sequence;
    std::string_view format;
  } cases[] = {
      {"0123", "%P[ %F][ %M][ %L][, %S]"},
      {"3210", "%L[ %M][ %F][ %P][, %S]"},
      {"1320", "%F[ %L][ %M][ %P][, %S]"},
      {"32105", "%L[ %M][ %F][ %P][, %S]"},  // further characters are ignored
      {"12", "%P[ %F][ %M][ %L][, %S]"},
      {"4x01", "%P[ %F][ %M][ %L][, %S]"},
      {"0124", "%P[ %F][ %M][ %L][, %S]"},
      {"", "%P[ %F][ %M][ %L][, %S]"},
  };
  for (const auto& c : cases) EXPECT_EQ(FullNameFromSequence(c.sequence), c.format) << c.sequence;
}

}  // namespace
}  // namespace linnet
