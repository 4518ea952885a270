#include "plugin/name_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace linnet {
namespace {

TEST(NameFilter, HoldsEveryNameAddedAndFewOthers) {
  TNameFilter filter;
  EXPECT_FALSE(filter.MayHoldAny());
  EXPECT_FALSE(filter.MayHold("Anna Berg"));
  for (int i = 0; i < 100000; ++i) filter.Add("Anna Berg " + std::to_string(i));
  EXPECT_TRUE(filter.MayHoldAny());
  for (int i = 0; i < 100000; ++i)
    ASSERT_TRUE(filter.MayHold("Anna Berg " + std::to_string(i))) << i;
  // 100,000 names set 0.3 % of the bits: a name never added is found free almost always.
  int false_hits = 0;
  for (int i = 0; i < 100000; ++i) false_hits += filter.MayHold("Carl Dahl " + std::to_string(i));
  EXPECT_LT(false_hits, 1000);
  filter.Clear(100000);
  EXPECT_FALSE(filter.MayHold("Anna Berg 1"));
  EXPECT_FALSE(filter.MayHoldAny());
}

TEST(NameFilter, IsSizedForTheNamesItIsMadeFor) {
  const struct {
    size_t names;
    size_t bits;
  } cases[] = {
      {0, TNameFilter::kLeastBits},        {2048, TNameFilter::kLeastBits},
      {2049, TNameFilter::kLeastBits * 2}, {10000, size_t{1} << 19},
      {1000000, TNameFilter::kMostBits},   {100000000, TNameFilter::kMostBits},
  };
  for (const auto& c : cases) {
    TNameFilter filter;
    filter.Clear(c.names);
    EXPECT_EQ(filter.Bits(), c.bits) << c.names;
  }
}

TEST(NameFilter, HoldsTheNamesItIsSizedForWithFewFalseHits) {
  for (const int names : {100, 10000, 300000}) {
    TNameFilter filter;
    filter.Clear(static_cast<size_t>(names));
    for (int i = 0; i < names; ++i) filter.Add("Anna Berg " + std::to_string(i));
    for (int i = 0; i < names; ++i)
      ASSERT_TRUE(filter.MayHold("Anna Berg " + std::to_string(i))) << names << " " << i;
    // 32 bits a name: about 3 % of the names never added share a bit with one added.
    int false_hits = 0;
    for (int i = 0; i < names; ++i) false_hits += filter.MayHold("Carl Dahl " + std::to_string(i));
    EXPECT_LT(false_hits, names / 20 + 2) << names;
  }
}

TEST(NameFilter, KnowsTheItemOfANameKeptLastInItsSlot) {
  TNameFilter filter;
  filter.Clear(5000);
  EXPECT_EQ(filter.Holder("Anna Berg"), std::nullopt);
  filter.Add("Anna Berg");
  filter.Remember("Anna Berg", 7);
  filter.Add("Carl Dahl");  // without an item: only the filter
  EXPECT_EQ(filter.Holder("Anna Berg"), 7);
  EXPECT_EQ(filter.Holder("Carl Dahl"), std::nullopt);
  // Names that share Anna's slot, or any other, are not hers.
  for (int i = 0; i < 5000; ++i)
    ASSERT_EQ(filter.Holder("Anna Berg (" + std::to_string(i) + ")"), std::nullopt) << i;
  // A later name of her slot takes it; the filter still may hold her.
  for (int i = 0; i < 5000; ++i) filter.Remember("Eva Falk " + std::to_string(i), 100 + i);
  int held = 0;
  for (int i = 0; i < 5000; ++i) held += filter.Holder("Eva Falk " + std::to_string(i)) == 100 + i;
  EXPECT_GT(held, 500);
  EXPECT_LE(held, 1024);
  EXPECT_TRUE(filter.MayHold("Anna Berg"));
  EXPECT_FALSE(filter.MayHold("Eva Falk 1")) << "kept, not added";
  filter.Clear(10);
  EXPECT_EQ(filter.Holder("Eva Falk 4999"), std::nullopt);
}

}  // namespace
}  // namespace linnet
