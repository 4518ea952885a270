#include "ui/kit/photo_size.h"

#include <algorithm>

namespace linnet::kit {

bool StartsAsJpeg(std::string_view bytes) {
  return bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}

std::optional<DeclaredSize> JpegDeclaredSize(std::string_view bytes) {
  if (!StartsAsJpeg(bytes)) return std::nullopt;
  const auto byte = [&](size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]));
  };
  const auto word = [&](size_t at) { return (byte(at) << 8) | byte(at + 1); };
  size_t at = 2;
  for (;;) {
    while (at < bytes.size() && byte(at) != 0xFF) ++at;  // bytes no marker claims
    while (at < bytes.size() && byte(at) == 0xFF) ++at;  // fill bytes
    if (at >= bytes.size()) return std::nullopt;
    const unsigned marker = byte(at++);
    // A stuffed zero is no marker; the restart markers, TEM and a second start of image have
    // no length.
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before
    if (at + 2 > bytes.size()) return std::nullopt;
    // The start-of-frame markers: C0 to CF but for DHT (C4), JPG (C8) and DAC (CC).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // Length, precision, height, width.
      if (at + 7 > bytes.size()) return std::nullopt;
      return DeclaredSize{static_cast<std::uint32_t>(word(at + 5)),
                          static_cast<std::uint32_t>(word(at + 3))};
    }
    // A length below its own two bytes counts as those two, as libjpeg takes it.
    at += std::max<size_t>(word(at), 2);
  }
}

std::optional<PhotoScale> PhotoDecodeScale(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0 || width > kMaxPhotoSourcePixels ||
      height > kMaxPhotoSourcePixels || width * height > kMaxPhotoSourcePixels)
    return std::nullopt;
  // Each side rounded up, as the decoders scale: libjpeg's DCT scaling and the scaler asked for
  // exactly this size.
  for (std::uint64_t denominator = 1; denominator <= 8; denominator *= 2) {
    const std::uint64_t w = (width + denominator - 1) / denominator;
    const std::uint64_t h = (height + denominator - 1) / denominator;
    if (w * h <= kMaxPhotoPixels)
      return PhotoScale{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h),
                        static_cast<std::uint32_t>(denominator)};
  }
  return std::nullopt;
}

}  // namespace linnet::kit
