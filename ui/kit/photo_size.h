// The size a JPEG photo declares in its header, and the size it is decoded at, decided from the
// size its decoder reads there before anything is decoded (the Windows Imaging Component on
// Windows, libjpeg on Linux). The decoders share these rules, so that a photo loads alike on
// both and a header that asks for a huge picture costs nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace linnet::kit {

// A photo is shown at its natural size in a corner of the view window: a few megapixels are
// more than any screen shows there. A photo that declares more than kMaxPhotoSourcePixels
// (16.8 million: 4096 x 4096, more than a 12-megapixel camera's picture) is refused; one of more
// than kMaxPhotoPixels (4.2 million: 2048 x 2048) is decoded at a half, a quarter or an eighth
// of its size, which both decoders do while decoding. So a decoded photo holds at most 16 MB.
inline constexpr std::uint64_t kMaxPhotoSourcePixels = std::uint64_t{1} << 24;
inline constexpr std::uint64_t kMaxPhotoPixels = std::uint64_t{1} << 22;

struct PhotoScale {
  std::uint32_t width = 0;  // the decoded picture's
  std::uint32_t height = 0;
  std::uint32_t denominator = 1;  // 1, 2, 4 or 8: each side is the source's divided by it, up
  // The bytes of a row and of the picture at 4 bytes a pixel.
  std::size_t Stride() const { return std::size_t{width} * 4; }
  std::size_t Bytes() const { return Stride() * height; }
};

// Whether `bytes` begin as a JPEG picture does: with the start-of-image marker (and more).
bool StartsAsJpeg(std::string_view bytes);

struct DeclaredSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The width and height in the first frame header of a JPEG picture, found as libjpeg finds it:
// from marker to marker, each segment passed over by its length (a length below 2 as 2), and
// between them every byte up to the next 0xFF passed over, as well as 0xFF fill bytes and a
// stuffed 0x00. Nothing when the
// bytes are no JPEG, or end, or reach the scan or the end of the image before a frame header.
// Some decoders (Wine's imaging component) decode the whole picture as soon as they open it, so
// the Windows decoder asks this before it opens one.
std::optional<DeclaredSize> JpegDeclaredSize(std::string_view bytes);

// The scale at which a picture of `width` x `height` pixels is decoded: the least denominator
// that brings it down to kMaxPhotoPixels. Nothing for a picture without a size (a side of 0) or
// one of more than kMaxPhotoSourcePixels.
std::optional<PhotoScale> PhotoDecodeScale(std::uint64_t width, std::uint64_t height);

}  // namespace linnet::kit
