// What the Windows photo decoder decides by itself (ui/kit/win32/jpeg_decoder.cpp), on any
// bytes: the size the header declares, found as libjpeg finds it (when libjpeg reads a header
// from the bytes, the size must be libjpeg's: a scan that stopped earlier, or went elsewhere,
// would let a huge picture through); and, taking the first 16 bytes as the width and height a
// decoder reports, the scale the photo is decoded at and the bytes of its rows.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <jpeglib.h>

#include "fuzz/fuzz_support.h"
#include "ui/kit/photo_size.h"

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void OnMessage(j_common_ptr) {}

// libjpeg's reading of the header; false when it fails.
__attribute__((noinline)) bool ReadHeader(jpeg_decompress_struct& info, ErrorManager& errors,
                                          const uint8_t* data, size_t size) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
}

void CheckDeclaredSize(const uint8_t* data, size_t size) {
  using namespace linnet::kit;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<DeclaredSize> declared = JpegDeclaredSize(bytes);
  LINNET_FUZZ_CHECK(!declared || StartsAsJpeg(bytes));
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = OnMessage;
  const bool read = ReadHeader(info, errors, data, size);
  if (read && StartsAsJpeg(bytes)) {
    LINNET_FUZZ_CHECK(declared.has_value());
    LINNET_FUZZ_CHECK(declared->width == info.image_width && declared->height == info.image_height);
  }
  jpeg_destroy_decompress(&info);
}

void CheckScale(const uint8_t* data) {
  using namespace linnet::kit;
  std::uint64_t width = 0, height = 0;
  std::memcpy(&width, data, 8);
  std::memcpy(&height, data + 8, 8);
  // Narrow sides more often, as headers give them (16 bits in a JPEG, 32 in the decoder's).
  if (data[15] & 0x80) width &= 0xFFFF, height &= 0xFFFF;
  const std::optional<PhotoScale> scale = PhotoDecodeScale(width, height);
  const bool sized = width > 0 && height > 0 && width <= kMaxPhotoSourcePixels &&
                     height <= kMaxPhotoSourcePixels && width * height <= kMaxPhotoSourcePixels;
  LINNET_FUZZ_CHECK(scale.has_value() == sized);
  if (!scale) return;
  const std::uint64_t d = scale->denominator;
  LINNET_FUZZ_CHECK(d == 1 || d == 2 || d == 4 || d == 8);
  LINNET_FUZZ_CHECK(scale->width == (width + d - 1) / d && scale->height == (height + d - 1) / d);
  LINNET_FUZZ_CHECK(std::uint64_t{scale->width} * scale->height <= kMaxPhotoPixels);
  if (d > 1) {  // the least denominator: half of it leaves too many pixels
    const std::uint64_t half = d / 2;
    LINNET_FUZZ_CHECK(((width + half - 1) / half) * ((height + half - 1) / half) > kMaxPhotoPixels);
  }
  LINNET_FUZZ_CHECK(scale->Bytes() == std::size_t{scale->width} * 4 * scale->height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckDeclaredSize(data, size);
  if (size >= 16) CheckScale(data);
  return 0;
}
