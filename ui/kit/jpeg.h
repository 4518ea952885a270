// JPEG decoding for Bitmap::LoadJpeg: the system's decoder on Windows, libjpeg on Linux.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace linnet::kit {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
};

// Nothing when the bytes are not a readable JPEG picture; never throws on bad input.
std::optional<DecodedImage> DecodeJpeg(std::string_view bytes);

}  // namespace linnet::kit
