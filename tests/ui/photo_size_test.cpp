// The size a photo is decoded at, from the size its decoder read in its header.
#include "ui/kit/photo_size.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/test_jpeg.h"

namespace linnet::kit {
namespace {

TEST(PhotoSize, RefusesPhotosWithoutASizeOrBeyondTheCapAndHalvesLargeOnes) {
  struct Case {
    std::uint64_t width, height;
    std::uint32_t decoded_width, decoded_height, denominator;  // 0 x 0: refused
  } cases[] = {
      {1, 1, 1, 1, 1},
      {640, 480, 640, 480, 1},
      {2048, 2048, 2048, 2048, 1},   // kMaxPhotoPixels exactly: as it is
      {2049, 2048, 1025, 1024, 2},   // one column more: halved, rounded up
      {4000, 3000, 2000, 1500, 2},   // a 12-megapixel camera's picture
      {4096, 4096, 2048, 2048, 2},   // kMaxPhotoSourcePixels exactly
      {65535, 256, 32768, 128, 2},   // a long strip
      {16777216, 1, 4194304, 1, 4},  // one row: halving is not enough
      {4097, 4096, 0, 0, 0},         // one column past the cap
      {30000, 30000, 0, 0, 0},       // what a few hundred bytes of header can declare
      {8000, 8000, 0, 0, 0},         // just under the cap of before: 256 MB decoded
      {0, 100, 0, 0, 0},             // no size
      {100, 0, 0, 0, 0},
      {std::uint64_t{1} << 40, std::uint64_t{1} << 40, 0, 0, 0},  // a product that overflows
  };
  for (const Case& c : cases) {
    const std::optional<PhotoScale> scale = PhotoDecodeScale(c.width, c.height);
    const std::string shown = std::to_string(c.width) + " x " + std::to_string(c.height);
    if (c.denominator == 0) {
      EXPECT_FALSE(scale) << shown;
      continue;
    }
    ASSERT_TRUE(scale) << shown;
    EXPECT_EQ(scale->width, c.decoded_width) << shown;
    EXPECT_EQ(scale->height, c.decoded_height) << shown;
    EXPECT_EQ(scale->denominator, c.denominator) << shown;
    EXPECT_LE(std::uint64_t{scale->width} * scale->height, kMaxPhotoPixels) << shown;
    EXPECT_EQ(scale->Bytes(), std::size_t{c.decoded_width} * c.decoded_height * 4) << shown;
  }
}

TEST(PhotoSize, TakesOnlyAJpegsStartOfImage) {
  EXPECT_TRUE(StartsAsJpeg(std::string("\xFF\xD8\xFF\xE0", 4)));
  EXPECT_TRUE(StartsAsJpeg(std::string("\xFF\xD8\xFF\xDB..", 6)));
  for (const std::string& bytes :
       {std::string(), std::string("\xFF\xD8\xFF", 3), std::string("\xFF\xD9\xFF\xE0", 4),
        std::string("\x89PNG\r\n\x1a\n"), std::string("GIF89a.."), std::string("BM......")})
    EXPECT_FALSE(StartsAsJpeg(bytes)) << bytes.size();
}

// The frame header is found as libjpeg finds it, whatever stands before it: bytes no marker
// claims, fill bytes, a segment whose contents look like a frame header.
TEST(PhotoSize, ReadsTheDeclaredSizeAsTheSystemsDecoderDoes) {
  const std::string jpeg = testing::SolidJpeg(16, 8, 1, 2, 3);
  const size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  const auto with = [&](const std::string& before, size_t at) {
    std::string bytes = jpeg;
    return bytes.insert(at, before);
  };
  const std::string decoy("\xFF\xE1\x00\x0B\xFF\xC0\x00\x11\x08\x75\x30\x75\x30", 13);
  struct Case {
    const char* what;
    std::string bytes;
    std::uint32_t width, height;  // 0 x 0: no size
  } cases[] = {
      {"as written", jpeg, 16, 8},
      {"bytes before the frame", with(std::string("\0\x01\x02", 3), frame), 16, 8},
      {"fill bytes before the frame", with("\xFF\xFF\xFF", frame), 16, 8},
      {"a stuffed zero before the frame", with(std::string("\xFF\0", 2), frame), 16, 8},
      {"a restart marker before the frame", with("\xFF\xD3", frame), 16, 8},
      {"a segment that holds a frame header", with(decoy, 2), 16, 8},
      {"bytes right after the start", with("junk", 2), 16, 8},
      {"cut inside the frame header", jpeg.substr(0, frame + 6), 0, 0},
      {"cut before the frame", jpeg.substr(0, frame), 0, 0},
      {"the scan before any frame", with("\xFF\xDA\x00\x02", 2), 0, 0},
      {"the end before any frame", with("\xFF\xD9", 2), 0, 0},
      {"a segment length below 2", with(std::string("\xFF\xE0\x00\x01", 4), 2), 16, 8},
      {"no JPEG", "\x89PNG\r\n\x1a\n" + jpeg, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<DeclaredSize> size = JpegDeclaredSize(c.bytes);
    if (c.width == 0) {
      EXPECT_FALSE(size) << c.what;
      continue;
    }
    ASSERT_TRUE(size) << c.what;
    EXPECT_EQ(size->width, c.width) << c.what;
    EXPECT_EQ(size->height, c.height) << c.what;
  }
  std::string huge = jpeg;
  huge.replace(frame + 5, 4, "\x75\x30\x76\x31");  // 30257 wide, 30000 high
  huge.insert(frame, std::string("\0\0", 2));
  const std::optional<DeclaredSize> size = JpegDeclaredSize(huge);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 30257u);
  EXPECT_EQ(size->height, 30000u);
}

}  // namespace
}  // namespace linnet::kit
