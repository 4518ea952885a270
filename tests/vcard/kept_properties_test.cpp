/*
 * Checks how kept vCard properties are taken apart and put together again: the key and stored
 * text, the list of parameters, and the escaped text of values with several components. The tests
 * are tables of input and expected result, and the storage and escaping cases are checked in both
 * directions.
 */
#include "vcard/kept_properties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcard/params.h"

namespace linnet {
namespace {

TEST(KeptProperties, ReadBackAsTheyAreStored) {
  // The last row guards the comparison of the mark: X-LINNET-ORIGINALS=1 merely begins like it, so
  // it must stay an ordinary parameter.
  struct Case {
    std::string key, stored;
    std::string group, name, params, value;
    bool original;
  } cases[] = {
      {"TEL", "X-LINNET-ORIGINAL;TYPE=PAGER:555", "", "TEL", "TYPE=PAGER", "555", true},
      {"item1.EMAIL", "X-LINNET-ORIGINAL:a@example.com", "item1", "EMAIL", "", "a@example.com",
       true},
      {"item1.X-ABLABEL", ":_$!<Other>!$_", "item1", "X-ABLABEL", "", "_$!<Other>!$_", false},
      // Entries of earlier versions: no mark, parameters as read.
      {"ROLE", "WORK:Lead", "", "ROLE", "WORK", "Lead", false},
      {"GEO", ":52.5;13.4", "", "GEO", "", "52.5;13.4", false},
      {"X-LINNET-ORIGINALS", "X-LINNET-ORIGINALS=1:x", "", "X-LINNET-ORIGINALS",
       "X-LINNET-ORIGINALS=1", "x", false},
  };
  for (const auto& c : cases) {
    const TKeptProperty p = ParseKept(c.key, c.stored);
    EXPECT_EQ(p.Group + "|" + p.Name + "|" + p.Params + "|" + p.Value,
              c.group + "|" + c.name + "|" + c.params + "|" + c.value)
        << c.stored;
    EXPECT_EQ(p.Original, c.original) << c.stored;
    // Key() and Stored() must give back exactly what was parsed, so the mark, absent from Params,
    // has to be written again when Original is set.
    EXPECT_EQ(p.Key(), c.key);
    EXPECT_EQ(p.Stored(), c.stored);
  }
  EXPECT_EQ(WithoutOriginalMark("X-LINNET-ORIGINAL;TYPE=PAGER"), "TYPE=PAGER");
  // Only the leading mark goes; the same word inside quotes belongs to the TYPE value.
  EXPECT_EQ(WithoutOriginalMark("X-LINNET-ORIGINAL;TYPE=\"a;X-LINNET-ORIGINAL\""),
            "TYPE=\"a;X-LINNET-ORIGINAL\"");
  EXPECT_EQ(TextForm({"Main St 1\r\nBldg 2", "Town, North", "a;b\\c"}),
            "Main St 1\\nBldg 2;Town\\, North;a\\;b\\\\c");
  EXPECT_EQ(Components("Main St 1\\nBldg 2;Town\\, North;a\\;b\\\\c"),
            (std::vector<std::string>{"Main St 1\r\nBldg 2", "Town, North", "a;b\\c"}));
}

// The encoding's items go; a quoted value, ";" and all, is one item and stays whole.
TEST(KeptProperties, KeepParametersWithoutTheirEncoding) {
  // In the row with "open the quote never closes, so the rest counts as quoted and its CHARSET
  // stays.
  struct Case {
    std::string_view params, want;
  } cases[] = {
      {"CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE;HOME", "HOME"},
      {"TYPE=\"work,voice;CHARSET=UTF-8\";PREF=1;CHARSET=UTF-8",
       "TYPE=\"work,voice;CHARSET=UTF-8\";PREF=1"},
      {"8BIT;TYPE=\"a;QUOTED-PRINTABLE\"", "TYPE=\"a;QUOTED-PRINTABLE\""},
      {"TYPE=\"open;CHARSET=UTF-8", "TYPE=\"open;CHARSET=UTF-8"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextEncodingFree(c.params), c.want) << c.params;
  EXPECT_EQ(ParamItems("A;\"b;c\";D"), (std::vector<std::string_view>{"A", "\"b;c\"", "D"}));
}

}  // namespace
}  // namespace linnet
