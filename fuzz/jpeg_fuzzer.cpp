// Decoding of contact photos by the headless widget kit (libjpeg): any bytes either give a whole
// picture or nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "ui/kit/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace linnet;
  const auto image = kit::DecodeJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!image) return 0;
  LINNET_FUZZ_CHECK(image->width > 0 && image->height > 0);
  LINNET_FUZZ_CHECK(image->pixels.size() == static_cast<size_t>(image->width) * image->height);
  return 0;
}
