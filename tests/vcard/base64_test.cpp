#include "vcard/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace linnet {
namespace {

TEST(Base64, EncodesAndDecodesEveryLengthOfTail) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xFF\xFE", 3), "AP/+"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
  }
}

TEST(Base64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foo");  // a line break ends the data
  EXPECT_EQ(Base64Decode("Zm9v*YmFy"), "foo");
  EXPECT_EQ(Base64Decode("Zm8=Zm9v"), "fo");
  EXPECT_EQ(Base64Decode("Zm9vY"), "foo");  // a final group of one character gives no byte
  EXPECT_EQ(Base64Decode("Zm9vYg"), "foob");
}

TEST(Base64, ValidatesWholeFoldedValues) {
  struct Case {
    std::string_view text;
    bool valid;
  } cases[] = {
      {"", true},
      {"Zm9vYmFy", true},
      {"Zm9v\r\n YmE=", true},
      {"  Zm9v\tYg==  ", true},
      {"Zm9vYg", true},  // without padding
      {"Zm9vY", false},  // a group of one character
      {"Zm9v*mFy", false},
      {"Zm9=vYmFy", false},  // data after the padding
      {"Zg===", false},
      {"Zm9vYg=", false},  // padding that does not complete the group
      {"data:image/jpeg", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBase64Text(c.text), c.valid) << c.text;
}

TEST(Base64, RemoveWhiteSpaceJoinsFoldedLines) {
  EXPECT_EQ(RemoveWhiteSpace(" Zm9v\r\n\tYmFy \r"), "Zm9vYmFy");
}

}  // namespace
}  // namespace linnet
