/*
 * Checks the conversion between contact values and the single texts they are stored as, with
 * pieces separated by "|". A multi-value packs as work, home, other and preferred, with the
 * entries of a list joined by ", ". Unpacking is more lenient than packing, since stored texts may
 * be short, untidy or too long.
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
  // The empty third piece is still written, so the preferred value stays in fourth place.
  EXPECT_EQ(PackMultiValue(phones), "A|B||B");
  phones.Work.push_back("C");
  EXPECT_EQ(PackMultiValue(phones), "A, C|B||B");
  EXPECT_EQ(UnpackMultiValue("A, C|B||B"), phones);
  // With nothing to store the result is an empty text, not "|||".
  EXPECT_EQ(PackMultiValue(TMultiValue{}), "");
}

TEST(PackedFields, UnpacksShortDirtyAndOverlongValues) {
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
  // Entries are trimmed and empty ones dropped, so " A , ,B " gives A and B. Pieces after the
  // fourth are ignored.
  for (const auto& c : cases) {
    const TMultiValue value = UnpackMultiValue(c.packed);
    EXPECT_EQ(value.Work, c.work) << c.packed;
    EXPECT_EQ(value.Home, c.home) << c.packed;
    EXPECT_EQ(value.Other, c.other) << c.packed;
    EXPECT_EQ(value.Preferred, c.preferred) << c.packed;
  }
}

TEST(PackedFields, PiecesKeepEmptiesAndMissingPiecesAreEmpty) {
  EXPECT_EQ(SplitPieces(""), Values{""});
  // Two bars make three pieces. An index outside them reads as empty instead of failing.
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

TEST(PackedFields, AddressDepartmentAndPhoto) {
  EXPECT_EQ(UnpackAddress("w||o"), (TAddressPieces{"w", "", "o"}));
  EXPECT_EQ(UnpackAddress("w"), (TAddressPieces{"w", "", ""}));
  EXPECT_EQ(PackAddress({"", "h", ""}), "|h|");
  // Unlike an empty multi-value, an empty address keeps its bars.
  EXPECT_EQ(PackAddress({}), "||");
  EXPECT_EQ(PackDepartment("Sales", ""), "Sales|");
  EXPECT_EQ(PackDepartment("Sales", "Room 4"), "Sales|Room 4");

  const TPhoto photo{"B", "JPEG", "AAAA/+=="};
  EXPECT_EQ(PackPhoto(photo), "B|JPEG|AAAA/+==");
  EXPECT_EQ(UnpackPhoto("B|JPEG|AAAA/+=="), photo);
  // A photo needs its three pieces, otherwise there is no value.
  EXPECT_EQ(UnpackPhoto("B|JPEG"), std::nullopt);
  EXPECT_EQ(UnpackPhoto(""), std::nullopt);
}

}  // namespace
}  // namespace linnet
