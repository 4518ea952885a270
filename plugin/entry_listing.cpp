// Exported functions of directory listings.
#include <cstring>

#include "base/utf.h"
#include "platform/code_page.h"
#include "platform/last_error.h"
#include "plugin/ansi_bridge.h"
#include "plugin/barrier.h"
#include "plugin/entry_points.h"
#include "plugin/file_system.h"
#include "plugin/listing.h"
#include "plugin/module_state.h"
#include "plugin/remote_path.h"
#include "settings/settings.h"

using namespace linnet;

namespace {

const intptr_t kInvalidHandle = -1;

TLastFindStruct* FromHandle(intptr_t handle) {
  auto* listing = reinterpret_cast<TLastFindStruct*>(handle);
  return Module().listings.count(listing) ? listing : nullptr;
}

void ToAnsi(const host::FindDataW& wide, host::FindDataA& ansi) {
  std::memset(&ansi, 0, sizeof ansi);
  ansi.dwFileAttributes = wide.dwFileAttributes;
  ansi.ftCreationTime = wide.ftCreationTime;
  ansi.ftLastAccessTime = wide.ftLastAccessTime;
  ansi.ftLastWriteTime = wide.ftLastWriteTime;
  ansi.nFileSizeHigh = wide.nFileSizeHigh;
  ansi.nFileSizeLow = wide.nFileSizeLow;
  Utf16ToAnsiBuffer(Utf16View(wide.cFileName), ansi.cFileName, sizeof ansi.cFileName);
  Utf16ToAnsiBuffer(Utf16View(wide.cAlternateFileName), ansi.cAlternateFileName,
                    sizeof ansi.cAlternateFileName);
}

}  // namespace

extern "C" {

LINNET_EXPORT intptr_t LINNET_CALL FsFindFirstW(char16_t* path, host::FindDataW* record) {
  return Guarded(kInvalidHandle, [&]() -> intptr_t {
    TFileSystem* fs = RequireFileSystem();
    if (!fs || !record) {
      platform::SetLastErrorCode(host::kErrorPathNotFound);
      return kInvalidHandle;
    }
    auto& state = Module();
    const THostListingOptions options =
        ReadHostListingOptions(state.settings->Files.HostIniFileName);
    state.GetTextMode = options.GetTextMode;
    auto listing = StartListing(*fs, RemotePath(path), options, *record);
    if (!listing) {
      platform::SetLastErrorCode(host::kErrorPathNotFound);
      return kInvalidHandle;
    }
    state.listings.insert(listing.get());
    return reinterpret_cast<intptr_t>(listing.release());
  });
}

LINNET_EXPORT int LINNET_CALL FsFindNextW(intptr_t handle, host::FindDataW* record) {
  return Guarded(0, [&] {
    TLastFindStruct* listing = FromHandle(handle);
    TFileSystem* fs = Module().file_system.get();
    if (!listing || !fs || !record) return 0;
    return NextEntry(*fs, *listing, *record) ? 1 : 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsFindClose(intptr_t handle) {
  return Guarded(0, [&] {
    if (TLastFindStruct* listing = FromHandle(handle)) {
      Module().listings.erase(listing);
      delete listing;
    }
    return 0;
  });
}

LINNET_EXPORT intptr_t LINNET_CALL FsFindFirst(char* path, host::FindDataA* record) {
  return Guarded(kInvalidHandle, [&]() -> intptr_t {
    std::u16string wide_path = AnsiToUtf16(path, host::kMaxPath - 1);
    host::FindDataW wide{};
    const intptr_t handle = FsFindFirstW(wide_path.data(), &wide);
    if (handle != kInvalidHandle && record) ToAnsi(wide, *record);
    return handle;
  });
}

LINNET_EXPORT int LINNET_CALL FsFindNext(intptr_t handle, host::FindDataA* record) {
  return Guarded(0, [&] {
    host::FindDataW wide{};
    const int found = FsFindNextW(handle, &wide);
    if (found && record) ToAnsi(wide, *record);
    return found;
  });
}

}  // extern "C"
