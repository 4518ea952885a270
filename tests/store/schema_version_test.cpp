/*
 * Checks how version labels become four numbers, how two versions compare, and how a backup file
 * is named from them. Parsing never rejects a text: missing numbers become 0 and surplus ones are
 * dropped.
 */
#include "store/schema_version.h"

#include <gtest/gtest.h>

#include "base/ole_date.h"

namespace linnet {
namespace {

TEST(SchemaVersion, ParsesFourNumbersKeepingDigitsOfMixedPieces) {
  const std::pair<const char*, SchemaVersion> cases[] = {
      {"0.9.6.0 beta 0.8.1", {0, 9, 6, 0}},
      {"0.9.6.0 b", {0, 9, 6, 0}},
      {"0.9.3.5", {0, 9, 3, 5}},
      {"1.2", {1, 2, 0, 0}},
      {"", {0, 0, 0, 0}},
      {".5", {0, 5, 0, 0}},        // a leading empty piece counts
      {"1.x.3.4", {1, 0, 3, 4}},   // one character that is no digit gives 0
      {"1.2b.3.4", {1, 2, 3, 4}},  // longer pieces keep their digits
      {"1.2.3.4.5", {1, 2, 3, 4}},
      {"v2.0.0.0", {2, 0, 0, 0}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(ParseVersion(text), want) << text;
}

TEST(SchemaVersion, ComparesAtTheFirstDifferentNumber) {
  struct Case {
    SchemaVersion a, b;
    int want;
  } cases[] = {
      {{0, 9, 3, 5}, {0, 9, 4, 0}, 1}, {{0, 9, 4, 0}, {0, 9, 3, 5}, -1},
      {{0, 9, 6, 0}, {0, 9, 6, 0}, 0}, {{1, 0, 0, 0}, {0, 9, 9, 9}, -1},
      {{0, 0, 0, 0}, {0, 0, 0, 1}, 1}, {{0, 10, 0, 0}, {0, 9, 99, 0}, -1},
  };
  // The result is 1 when the second version is the newer one and -1 when the first is. Parts
  // compare as numbers, so 0.10 is above 0.9.99.
  for (const auto& c : cases) EXPECT_EQ(CompareVersion(c.a, c.b), c.want);
}

TEST(SchemaVersion, BackupNameCarriesVersionDigitsAndLocalStamp) {
  const double when = EncodeOleDate({2014, 3, 1, 10, 15, 30});
  EXPECT_EQ(BackupFileName("/data/Linnet.db", {0, 9, 4, 0}, when),
            "/data/Linnet-0940-20140301-101530.dbbak");
  EXPECT_EQ(BackupFileName("C:\\a.b\\Other.db", {0, 9, 10, 0}, when),
            "C:\\a.b\\Other-09100-20140301-101530.dbbak");
  // A dot in a folder name is no extension.
  EXPECT_EQ(BackupFileName("/a.b/Linnet", {0, 0, 0, 0}, when),
            "/a.b/Linnet-0000-20140301-101530.dbbak");
}

}  // namespace
}  // namespace linnet
