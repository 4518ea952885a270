// JPEG decoding with libjpeg. Errors inside the library jump back here instead of ending the
// process, so a damaged photo only fails to load. The size libjpeg reads in the header decides,
// before anything is allocated, whether the photo is refused or scaled while it is decoded
// (ui/kit/photo_size.h).
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "ui/kit/jpeg.h"
#include "ui/kit/photo_size.h"

namespace linnet::kit {
namespace {

// What libjpeg may allocate for one photo besides its rows: a progressive picture of
// kMaxPhotoSourcePixels keeps its coefficients, 6 bytes a pixel at most. Beyond this libjpeg
// would need a file to work in, and fails instead.
constexpr long kMaxDecoderMemory = 128L << 20;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr) {}

struct Decoding {
  std::string_view bytes;
  jpeg_decompress_struct info{};
  DecodedImage image;
  std::vector<unsigned char> row;
  bool header_ok = false;
};

// The work between create and destroy; libjpeg may jump out of it, so it owns no object with a
// destructor: everything lives in `d`.
void Decode(Decoding& d) {
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(d.bytes.data()),
               static_cast<unsigned long>(d.bytes.size()));
  d.info.mem->max_memory_to_use = kMaxDecoderMemory;
  if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) return;
  const std::optional<PhotoScale> scale = PhotoDecodeScale(d.info.image_width, d.info.image_height);
  if (!scale) return;
  d.info.out_color_space = JCS_RGB;
  d.info.scale_num = 1;
  d.info.scale_denom = scale->denominator;
  jpeg_start_decompress(&d.info);
  if (d.info.output_width != scale->width || d.info.output_height != scale->height) return;
  d.header_ok = true;
  d.image.width = static_cast<int>(d.info.output_width);
  d.image.height = static_cast<int>(d.info.output_height);
  d.image.pixels.resize(static_cast<size_t>(d.image.width) * d.image.height);
  d.row.resize(static_cast<size_t>(d.info.output_width) * d.info.output_components);
  while (d.info.output_scanline < d.info.output_height) {
    unsigned char* line = d.row.data();
    const size_t y = d.info.output_scanline;
    jpeg_read_scanlines(&d.info, &line, 1);
    for (int x = 0; x < d.image.width; ++x) {
      const unsigned char* p = &d.row[static_cast<size_t>(x) * 3];
      d.image.pixels[y * d.image.width + x] =
          (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
    }
  }
  jpeg_finish_decompress(&d.info);
}

// Runs Decode where libjpeg's errors land; false when it raised one. Kept apart so that the
// frame holding the jump buffer has no C++ objects whose registers the jump could clobber.
__attribute__((noinline)) bool DecodeGuarded(ErrorManager& errors, Decoding& d) {
  if (setjmp(errors.jump)) return false;
  Decode(d);
  return true;
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
  if (bytes.size() < 4) return std::nullopt;
  Decoding d;
  d.bytes = bytes;
  ErrorManager errors{};
  d.info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = OnMessage;
  const bool ok = DecodeGuarded(errors, d) && d.header_ok;
  jpeg_destroy_decompress(&d.info);
  if (!ok) return std::nullopt;
  return std::move(d.image);
}

}  // namespace linnet::kit
