// A picture in memory with its own canvas: glyphs drawn by the windows, decoded photos, and the
// scratch surface used for measuring text.
#pragma once

#include <memory>
#include <string_view>

#include "ui/kit/backend.h"
#include "ui/kit/canvas.h"

namespace linnet::kit {

class Toolkit;

class Bitmap {
 public:
  explicit Bitmap(Toolkit& toolkit);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Resizes the picture; every pixel becomes white.
  void SetSize(int width, int height);
  Canvas& GetCanvas() { return *canvas_; }
  Color Pixel(int x, int y) const;

  // Decodes a JPEG picture at its natural size. False, leaving the bitmap unchanged, when the
  // bytes are not a picture the decoder can read.
  bool LoadJpeg(std::string_view bytes);

  ImagePeer& image() const { return *image_; }

 private:
  std::unique_ptr<ImagePeer> image_;
  std::unique_ptr<Canvas> canvas_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace linnet::kit
