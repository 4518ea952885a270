// Drawing: the recorded operations of a canvas, bitmaps rasterised in memory, JPEG photos.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/ui/test_jpeg.h"
#include "ui/kit/headless/canvas_recorder.h"
#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/kit.h"

namespace linnet::kit {
namespace {

using headless::CanvasOp;

// Exercises drawing at three levels: the operations a canvas hands to its recorder, the pixels the
// same calls leave in a bitmap, and the pixels a JPEG becomes once loaded. The recorder test
// changes pen, brush and font between calls and reads the list back afterwards, so each entry must
// hold the state of its own moment. The photo tests get their input from SolidJpeg, and those
// about false sizes patch the size bytes inside the frame header while the picture data stays
// small.
TEST(KitCanvas, RecordsOperationsWithTheStateTheyWereDrawnWith) {
  headless::CanvasRecorder recorder;
  Canvas canvas(recorder);
  canvas.brush = {kRed, BrushStyle::Solid};
  canvas.FillRect({0, 0, 10, 10});
  canvas.pen = {kBlue, 1};
  // MoveTo only sets where the next line starts and leaves no entry, so the five calls from
  // FillRect to DrawTextIn record four operations.
  canvas.MoveTo(0, 5);
  canvas.LineTo(10, 5);
  canvas.font.size = 10;
  canvas.font.style = kBold;
  canvas.TextRect({0, 0, 20, 20}, 2, 3, "Smith");
  canvas.DrawTextIn({0, 0, 50, 30}, "wrapped text", kTextWordBreak | kTextRight);
  // Measuring uses the current font and records nothing: five bold 10-point characters of 9 pixels
  // make 45.
  EXPECT_EQ(canvas.TextExtent("Smith"), (Size{45, 17}));

  const std::vector<CanvasOp>& ops = recorder.Ops();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, CanvasOp::Kind::FillRect);
  EXPECT_EQ(ops[0].brush.color, kRed);
  EXPECT_EQ(ops[1].kind, CanvasOp::Kind::Line);
  EXPECT_EQ(ops[1].points, (std::vector<Point>{{0, 5}, {10, 5}}));
  EXPECT_EQ(ops[1].pen.color, kBlue);
  EXPECT_EQ(ops[2].kind, CanvasOp::Kind::Text);
  EXPECT_TRUE(ops[2].clipped);
  EXPECT_EQ(ops[2].points[0], (Point{2, 3}));
  EXPECT_EQ(ops[2].font.style, kBold);
  EXPECT_EQ(ops[3].flags, kTextWordBreak | kTextRight);
}

TEST(KitBitmap, DrawsIntoItsPixels) {
  HeadlessToolkit tk;
  Bitmap glyph(tk);
  glyph.SetSize(16, 16);
  EXPECT_EQ(glyph.Pixel(5, 5), kWhite);
  Canvas& canvas = glyph.GetCanvas();
  canvas.brush = {kBlack, BrushStyle::Solid};
  canvas.pen = {kBlack, 1};
  canvas.Polygon({{2, 1}, {8, 7}, {2, 13}});  // a triangle pointing right
  EXPECT_EQ(glyph.Pixel(2, 1), kBlack);
  // The upper edge runs from 2, 1 to 8, 7, so at x = 7 it lies at y = 6: 4, 7 is inside, and 7, 2
  // further down is above it.
  EXPECT_EQ(glyph.Pixel(4, 7), kBlack);
  EXPECT_EQ(glyph.Pixel(8, 7), kBlack);
  EXPECT_EQ(glyph.Pixel(9, 7), kWhite);
  EXPECT_EQ(glyph.Pixel(7, 2), kWhite);
  canvas.brush = {Rgb(1, 2, 3), BrushStyle::Solid};
  canvas.FillRect({10, 10, 12, 12});
  EXPECT_EQ(glyph.Pixel(11, 11), Rgb(1, 2, 3));
  EXPECT_EQ(glyph.Pixel(12, 12), kWhite);  // right and bottom edges are outside
  canvas.pen = {kRed, 1};
  // With a clear brush Rectangle draws its outline alone: row and column 15 turn red, as 16 is
  // outside, and 1, 1 keeps its white.
  canvas.brush.style = BrushStyle::Clear;
  canvas.Rectangle({0, 0, 16, 16});
  EXPECT_EQ(glyph.Pixel(15, 15), kRed);
  EXPECT_EQ(glyph.Pixel(1, 1), kWhite);
}

TEST(KitBitmap, DecodesJpegPhotosAtTheirNaturalSize) {
  HeadlessToolkit tk;
  Bitmap photo(tk);
  ASSERT_TRUE(photo.LoadJpeg(testing::SolidJpeg(20, 10, 200, 100, 50)));
  EXPECT_EQ(photo.Width(), 20);
  EXPECT_EQ(photo.Height(), 10);
  const Color c = photo.Pixel(5, 5);
  // The bytes from the lowest up match the colour arguments in order; the tolerance of 3 allows
  // for JPEG being lossy.
  EXPECT_NEAR(static_cast<int>(c & 0xFF), 200, 3);
  EXPECT_NEAR(static_cast<int>((c >> 8) & 0xFF), 100, 3);
  EXPECT_NEAR(static_cast<int>((c >> 16) & 0xFF), 50, 3);
}

TEST(KitBitmap, RefusesWhatIsNotAJpegAndStaysAsItWas) {
  HeadlessToolkit tk;
  Bitmap photo(tk);
  photo.SetSize(3, 3);
  // Forty bytes keep a valid opening but are too few for a picture, so this input fails later than
  // the empty one and the PNG signature.
  const std::string broken = testing::SolidJpeg(8, 8, 1, 2, 3).substr(0, 40);
  for (const std::string& bytes : {std::string(), std::string("\x89PNG\r\n\x1a\n...."), broken}) {
    EXPECT_FALSE(photo.LoadJpeg(bytes));
    EXPECT_EQ(photo.Width(), 3);
  }
}

// A header whose frame the decoder reaches only past bytes it skips (here a run of bytes before
// the frame's marker) declares the size all the same: such a photo is refused too.
TEST(KitBitmap, RefusesAPhotoWhoseSizeIsBeyondTheCapHoweverItsHeaderIsWritten) {
  HeadlessToolkit tk;
  Bitmap photo(tk);
  const std::string small = testing::SolidJpeg(16, 8, 1, 2, 3);
  const size_t frame = small.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  const auto declaring = [&](unsigned width, unsigned height, const std::string& before) {
    std::string bytes = small;
    const char size[] = {static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
                         static_cast<char>(width >> 8), static_cast<char>(width & 0xFF)};
    // After the marker come two bytes of length and one of precision, so the height is at offset 5
    // and the width behind it, high byte first: 300 is 01 2C.
    bytes.replace(frame + 5, 4, size, 4);
    // The insertion comes last, since it moves the frame and would make the offset above wrong.
    return bytes.insert(frame, before);
  };
  // The length 4 is needed because the bytes begin with a zero, at which a plain C string would
  // end.
  for (const std::string& before : {std::string(), std::string("\0\0\x01\x02", 4)}) {
    for (const auto& [width, height] :
         {std::pair{30000u, 30000u}, {8000u, 8000u}, {4097u, 4096u}, {65000u, 300u}}) {
      EXPECT_FALSE(photo.LoadJpeg(declaring(width, height, before)))
          << width << " x " << height << ", " << before.size() << " bytes before the frame";
    }
  }
  EXPECT_TRUE(photo.LoadJpeg(declaring(16, 8, std::string("\0\0\x01\x02", 4))))
      << "skipped bytes alone do not refuse a photo";
  EXPECT_EQ(photo.Width(), 16);
}

// Larger than a few megapixels a photo is decoded at half its size or less, its colour kept.
TEST(KitBitmap, DecodesALargePhotoScaledDown) {
  HeadlessToolkit tk;
  Bitmap photo(tk);
  ASSERT_TRUE(photo.LoadJpeg(testing::SolidJpeg(4096, 2049, 200, 100, 50)));
  EXPECT_EQ(photo.Width(), 2048);
  // An odd side rounds up when halved: 2049 becomes 1025.
  EXPECT_EQ(photo.Height(), 1025);
  const Color c = photo.Pixel(1000, 500);
  EXPECT_NEAR(static_cast<int>(c & 0xFF), 200, 3);
  EXPECT_NEAR(static_cast<int>((c >> 8) & 0xFF), 100, 3);
  EXPECT_NEAR(static_cast<int>((c >> 16) & 0xFF), 50, 3);
}

TEST(KitBitmap, RefusesAPhotoWhoseHeaderAsksForAHugePicture) {
  HeadlessToolkit tk;
  Bitmap photo(tk);
  std::string bytes = testing::SolidJpeg(16, 8, 1, 2, 3);
  const size_t frame = bytes.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  bytes.replace(frame + 5, 4, "\x75\x30\x75\x30");  // 30000 x 30000: 3.6 GB of pixels
  EXPECT_FALSE(photo.LoadJpeg(bytes));
  // The bitmap that refused a photo can load the next one, and 2048 x 1536, about 3.1 million
  // pixels, is kept at full size.
  ASSERT_TRUE(photo.LoadJpeg(testing::SolidJpeg(2048, 1536, 1, 2, 3)))
      << "a camera's photo still loads";
  EXPECT_EQ(photo.Width(), 2048);
}

}  // namespace
}  // namespace linnet::kit
