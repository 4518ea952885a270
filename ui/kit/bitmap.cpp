/*
 * Keeps an image and the canvas drawing on it in step with a locally stored size, against which
 * pixel reads are checked.
 */
#include "ui/kit/bitmap.h"

#include "ui/kit/jpeg.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {

// Member order matters: image_ is built before canvas_ and destroyed after it, so the canvas's
// target outlives the canvas.
Bitmap::Bitmap(Toolkit& toolkit)
    : image_(toolkit.backend().CreateImage(0, 0)),
      canvas_(std::make_unique<Canvas>(image_->Target())) {}

Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
  // Negative sizes count as zero.
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  image_->Resize(width_, height_);
}

Color Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return image_->Pixel({x, y});
}

bool Bitmap::LoadJpeg(std::string_view bytes) {
  std::optional<DecodedImage> decoded = DecodeJpeg(bytes);
  if (!decoded || decoded->width <= 0 || decoded->height <= 0) return false;
  width_ = decoded->width;
  height_ = decoded->height;
  image_->Assign(width_, height_, decoded->pixels);
  return true;
}

}  // namespace linnet::kit
