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

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
  // The picture loader also reads GIF and BMP; only a JPEG's start of image is accepted.
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8) {
    return std::nullopt;
  }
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
