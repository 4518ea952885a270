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
  filter.Clear();
  EXPECT_FALSE(filter.MayHold("Anna Berg 1"));
  EXPECT_FALSE(filter.MayHoldAny());
}

}  // namespace
}  // namespace linnet
