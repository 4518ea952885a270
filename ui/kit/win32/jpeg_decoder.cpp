// JPEG decoding with the Windows Imaging Component (windowscodecs.dll, reached through COM). The
// size decides whether a photo is refused or scaled while it is decoded (ui/kit/photo_size.h):
// first the size the header declares, read as libjpeg reads it, since Wine's imaging component
// decodes the whole picture when it opens it; then the size the system's decoder reports, since
// Windows' own reads the header by rules of its own. The decoded rows go straight into the
// picture's pixels.
#include <windows.h>
// The codec headers build on the base definitions.
#include <wincodec.h>

#include "ui/kit/jpeg.h"
#include "ui/kit/photo_size.h"

namespace linnet::kit {
namespace {

template <typename T>
struct Released {
  T* object = nullptr;
  ~Released() {
    if (object) object->Release();
  }
  T* operator->() const { return object; }
};

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
  // The imaging component reads other formats too; only a JPEG's start of image is accepted.
  if (!StartsAsJpeg(bytes) || bytes.size() > MAXDWORD) return std::nullopt;
  const std::optional<DeclaredSize> declared = JpegDeclaredSize(bytes);
  if (!declared || !PhotoDecodeScale(declared->width, declared->height)) return std::nullopt;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  struct ComScope {
    bool owned;
    ~ComScope() {
      if (owned) CoUninitialize();
    }
  } scope{SUCCEEDED(com)};

  Released<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.object))))
    return std::nullopt;
  // The stream reads the caller's bytes in place.
  Released<IWICStream> stream;
  if (FAILED(factory->CreateStream(&stream.object)) ||
      FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                          static_cast<DWORD>(bytes.size()))))
    return std::nullopt;
  Released<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoder(GUID_ContainerFormatJpeg, nullptr, &decoder.object)) ||
      FAILED(decoder->Initialize(stream.object, WICDecodeMetadataCacheOnDemand)))
    return std::nullopt;
  Released<IWICBitmapFrameDecode> frame;
  UINT width = 0, height = 0;
  if (FAILED(decoder->GetFrame(0, &frame.object)) || FAILED(frame->GetSize(&width, &height)))
    return std::nullopt;
  const std::optional<PhotoScale> scale = PhotoDecodeScale(width, height);
  if (!scale) return std::nullopt;

  IWICBitmapSource* source = frame.object;
  Released<IWICBitmapScaler> scaler;
  if (scale->denominator > 1) {
    if (FAILED(factory->CreateBitmapScaler(&scaler.object)) ||
        FAILED(scaler->Initialize(frame.object, scale->width, scale->height,
                                  WICBitmapInterpolationModeFant)))
      return std::nullopt;
    source = scaler.object;
  }
  Released<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter.object)) ||
      FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return std::nullopt;
  DecodedImage image;
  image.width = static_cast<int>(scale->width);
  image.height = static_cast<int>(scale->height);
  image.pixels.resize(static_cast<size_t>(scale->width) * scale->height);
  // Blue, green, red and a byte left over: 0x00RRGGBB once that byte is cleared.
  if (FAILED(converter->CopyPixels(nullptr, static_cast<UINT>(scale->Stride()),
                                   static_cast<UINT>(scale->Bytes()),
                                   reinterpret_cast<BYTE*>(image.pixels.data()))))
    return std::nullopt;
  for (std::uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFF;
  return image;
}

}  // namespace linnet::kit
