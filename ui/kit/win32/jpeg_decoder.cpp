// JPEG decoding with the system's picture loader (OLE): the picture is read from memory and
// copied out of its bitmap pixel by pixel.
#include <windows.h>
// The OLE picture headers build on the base definitions.
#include <ocidl.h>
#include <olectl.h>

#include <cstring>

#include "ui/kit/jpeg.h"
#include "ui/kit/win32/gdi.h"

namespace linnet::kit {
namespace {

template <typename T>
struct Released {
  T* object = nullptr;
  ~Released() {
    if (object) object->Release();
  }
};

// Larger than any camera's picture. A few hundred bytes of header can ask for 65500 x 65500
// pixels, which the system's loader would make (twice, with the copy below) before failing.
constexpr unsigned long long kMaxPixels = 1ull << 26;

// Width times height from the first frame header before the scan, or 0 when none is found.
unsigned long long DeclaredPixels(std::string_view bytes) {
  const auto byte = [&](size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]));
  };
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (byte(at) != 0xFF) return 0;
    const unsigned marker = byte(at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return 0;  // scan or end: no frame header before
    const size_t length = (byte(at + 2) << 8) | byte(at + 3);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && at + 9 <= bytes.size()) {
      const unsigned long long height = (byte(at + 5) << 8) | byte(at + 6);
      const unsigned long long width = (byte(at + 7) << 8) | byte(at + 8);
      return width * height;
    }
    at += 2 + length;
  }
  return 0;
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
  // The picture loader also reads GIF and BMP; only a JPEG's start of image is accepted.
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8) {
    return std::nullopt;
  }
  if (DeclaredPixels(bytes) > kMaxPixels) return std::nullopt;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  struct ComScope {
    bool owned;
    ~ComScope() {
      if (owned) CoUninitialize();
    }
  } scope{SUCCEEDED(com)};

  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return std::nullopt;
  if (void* data = GlobalLock(memory)) {
    std::memcpy(data, bytes.data(), bytes.size());
    GlobalUnlock(memory);
  }
  Released<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream.object))) {
    GlobalFree(memory);
    return std::nullopt;
  }
  Released<IPicture> picture;
  if (FAILED(OleLoadPicture(stream.object, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                            reinterpret_cast<void**>(&picture.object)))) {
    return std::nullopt;
  }
  OLE_HANDLE handle = 0;
  short type = 0;
  if (FAILED(picture.object->get_Type(&type)) || type != PICTYPE_BITMAP ||
      FAILED(picture.object->get_Handle(&handle))) {
    return std::nullopt;
  }
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
  BITMAP info{};
  if (!GetObjectW(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight == 0) {
    return std::nullopt;
  }
  DecodedImage image;
  image.width = info.bmWidth;
  image.height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = image.width;
  format.bmiHeader.biHeight = -image.height;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  win32::ScreenDc screen;
  if (!GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(image.height), image.pixels.data(),
                 &format, DIB_RGB_COLORS)) {
    return std::nullopt;
  }
  for (std::uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFF;
  return image;
}

}  // namespace linnet::kit
