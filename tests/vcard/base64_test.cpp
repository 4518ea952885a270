#include "vcard/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace linnet {
namespace {

// The value of a character of the Base64 alphabet.
int SextetOf(char c) {
  return static_cast<int>(std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                           "0123456789+/")
                              .find(c));
}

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

TEST(Base64, DecodingSkipsWhatIsNotBase64) {
  struct Case {
    std::string_view text, bytes;
  } cases[] = {
      {"Zm9v\r\n YmFy", "foobar"},  // folding
      {"Zm9v*Ym~Fy", "foobar"},     // characters outside the alphabet
      {"Zm9vY", "foo"},             // a final group of one character gives no byte
      {"Zm9vYg", "foob"},           // padding left out
      {"Zm9vYg=", "foob"},
      // A "=" that completes a group with zero bits left over is padding: decoding goes on after
      // it with a new group, as in files joined from pieces padded each of its own.
      {"Zm8=Zm9v", "fofoo"},
      {"Zg==Zm9v", "ffoo"},
      // Any other "=" is a stray one and is skipped: at the start of a group, after one
      // character, after two without a second "=", after three whose bits are not zero.
      {"=Zm9vYmFy", "foobar"},
      {"Zm9vY=mFy", "foobar"},
      {"Zm9vYm=Fy", "foobar"},
      {"Zm9vYmF=y", "foobar"},
  };
  for (const auto& c : cases) EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
}

TEST(Base64, AStrayPaddingSignInsideAPhotoLosesNoByte) {
  std::string bytes;
  for (int i = 0; i < 1500; ++i) bytes += static_cast<char>(i * 7 + i / 13);
  const std::string text = Base64Encode(bytes);
  // A stray "=" one character into each of the four positions of a group.
  for (size_t at : {1000u, 1001u, 1002u, 1003u}) {
    std::string damaged = text;
    damaged.insert(at, "=");
    const std::string decoded = Base64Decode(damaged);
    // After three characters the "=" reads as padding only when their unused bits are zero.
    const bool zero_bits = at % 4 == 3 && (SextetOf(text[at - 1]) & 3) == 0;
    EXPECT_EQ(decoded == bytes, !zero_bits) << at;
    EXPECT_EQ(CanonicalBase64(damaged), Base64Encode(decoded)) << at;
  }
  EXPECT_EQ(CanonicalBase64("Zm9v\r\n YmFy"), "Zm9vYmFy");
  EXPECT_EQ(CanonicalBase64("Zm9v*YmFy"), "Zm9vYmFy");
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
