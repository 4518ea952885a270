/*
 * Checks the functions that keep several values in one string: "|" divides it into pieces, and
 * commas divide the multi-value pieces further. Packing and unpacking are tried on tidy, short,
 * untidy and overlong input. Position gives a piece its meaning, so an empty piece keeps its
 * separator while something follows it. The later tests edit one piece in place and read strings
 * through the narrower address, department, photo and place functions.
 */
#include "store/packed_fields.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

using Values = std::vector<std::string>;

TEST(PackedFields, PacksWorkHomeOtherAndPreferredPieces) {
  TMultiValue phones;
  phones.Work = {"A"};
  phones.Home = {"B"};
  phones.Preferred = "B";
  EXPECT_EQ(PackMultiValue(phones), "A|B||B");
  phones.Work.push_back("C");
  EXPECT_EQ(PackMultiValue(phones), "A, C|B||B");
  EXPECT_EQ(UnpackMultiValue("A, C|B||B"), phones);
  // A value with nothing in it packs to an empty string, not to "|||".
  EXPECT_EQ(PackMultiValue(TMultiValue{}), "");
}

TEST(PackedFields, UnpacksShortDirtyAndOverlongValues) {
  // Pieces are split first, then their commas: " A , ,B |x" gives " A , ,B " and "x", and the
  // first becomes A and B because values are trimmed and blank ones dropped. A fifth piece is
  // ignored.
  struct Case {
    const char* packed;
    Values work, home, other;
    const char* preferred;
  } cases[] = {
      {"", {}, {}, {}, ""},
      {"A", {"A"}, {}, {}, ""},  // a value without "|" is one list
      {" A , ,B |x", {"A", "B"}, {"x"}, {}, ""},
      {"|||P", {}, {}, {}, "P"},
      {"a|b|c| p |extra", {"a"}, {"b"}, {"c"}, "p"},
      {"a,b,", {"a", "b"}, {}, {}, ""},
  };
  for (const auto& c : cases) {
    const TMultiValue value = UnpackMultiValue(c.packed);
    EXPECT_EQ(value.Work, c.work) << c.packed;
    EXPECT_EQ(value.Home, c.home) << c.packed;
    EXPECT_EQ(value.Other, c.other) << c.packed;
    EXPECT_EQ(value.Preferred, c.preferred) << c.packed;
  }
}

TEST(PackedFields, PiecesKeepEmptiesAndMissingPiecesAreEmpty) {
  // The number of pieces is the number of separators plus one, so an empty string is one empty
  // piece.
  EXPECT_EQ(SplitPieces(""), Values{""});
  EXPECT_EQ(SplitPieces("a||"), (Values{"a", "", ""}));
  EXPECT_EQ(PackedPiece("a|b", 1), "b");
  EXPECT_EQ(PackedPiece("a|b", 5), "");
  EXPECT_EQ(PackedPiece("a|b", -1), "");
  EXPECT_EQ(PackedPiece("", 0), "");
}

TEST(PackedFields, PreferredValueMatchesAfterTrimming) {
  EXPECT_TRUE(IsPreferredValue(" B ", "B"));
  EXPECT_TRUE(IsPreferredValue("B", " B"));
  EXPECT_FALSE(IsPreferredValue("b", "B"));
  EXPECT_FALSE(IsPreferredValue("", ""));  // no preferred value, nothing is preferred
}

TEST(PackedFields, ReplacesOnePieceAndKeepsThePreferredValueOnlyWhileItIsAValue) {
  struct Case {
    const char* packed;
    int piece;
    const char* text;
    const char* want;
  } cases[] = {
      {"111||333|111", 1, "222", "111|222|333|111"},  // the other pieces, a fourth one too
      {"", 2, "Chile", "||Chile"},                    // missing pieces are added empty
      {"||Chile", 2, "", ""},                         // nothing left: empty
      {"Sales|Room 5", 1, "", "Sales|"},
      {"a@x.org|b@y.org||a@x.org", 0, "c@x.org", "c@x.org|b@y.org||"},  // the preference goes
      {"a@x.org, c@x.org|||c@x.org", 0, "c@x.org", "c@x.org|||c@x.org"},
      {"aa@x.org||a@x.org|a@x.org", 0, "b@x.org", "b@x.org||a@x.org|a@x.org"},  // still a value
      {"a@x.org|||a@x.org", 0, "aa@x.org", "aa@x.org|||"},  // a value that only contains it
      {"a@x.org|b@y.org||a@x.org", 3, "b@y.org", "a@x.org|b@y.org||b@y.org"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplacePiece(c.packed, c.piece, c.text), c.want) << c.packed << " " << c.piece;
  EXPECT_TRUE(HoldsPreferredValue({"a, b ", "c"}, "b"));
  EXPECT_FALSE(HoldsPreferredValue({"a", "c", "", "b"}, "b"));  // the fourth piece is no value
}

TEST(PackedFields, AddressDepartmentAndPhoto) {
  EXPECT_EQ(UnpackAddress("w||o"), (TAddressPieces{"w", "", "o"}));
  EXPECT_EQ(UnpackAddress("w"), (TAddressPieces{"w", "", ""}));
  EXPECT_EQ(PackAddress({"", "h", ""}), "|h|");
  // Unlike the multi-value form, an address with nothing in it keeps both separators.
  EXPECT_EQ(PackAddress({}), "||");
  EXPECT_EQ(PackDepartment("Sales", ""), "Sales|");
  EXPECT_EQ(PackDepartment("Sales", "Room 4"), "Sales|Room 4");

  const TPhoto photo{"B", "JPEG", "AAAA/+=="};
  EXPECT_EQ(PackPhoto(photo), "B|JPEG|AAAA/+==");
  EXPECT_EQ(UnpackPhoto("B|JPEG|AAAA/+=="), photo);
  // Fewer than three pieces give no photo at all, rather than a photo with empty data.
  EXPECT_EQ(UnpackPhoto("B|JPEG"), std::nullopt);
  EXPECT_EQ(UnpackPhoto(""), std::nullopt);
}

TEST(PackedFields, PlacePiecesAreTheTrimmedWorkHomeAndOtherValues) {
  const struct {
    const char* packed;
    const char* joined;
  } cases[] = {
      {"", ""},
      {"1|2|3", "1, 2, 3"},
      {" 1 ||  3 |preferred", "1, 3"},  // the preferred piece is one of the others
      {"a, b|c", "a, b, c"},
      {"| |\t", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPlacePieces(c.packed), c.joined) << c.packed;
  std::vector<std::string> values{"x"};
  // The empty first piece adds nothing, and w is skipped because only the first three pieces are
  // places.
  AppendPlacePieces("|y|z|w", values);
  EXPECT_EQ(values, (std::vector<std::string>{"x", "y", "z"}));
}

}  // namespace
}  // namespace linnet
