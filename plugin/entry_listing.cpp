// Exported functions of directory listings.
#include <cstring>
#include <utility>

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

using host::kInvalidHandle;

// The open listing the host's handle names, or null.
TLastFindStruct* FromHandle(TModuleState* state, intptr_t handle) {
  if (!state) return nullptr;
  const auto it = state->Listings.find(handle);
  return it == state->Listings.end() ? nullptr : it->second.get();
}

void ToAnsi(const host::FindDataW& wide, host::FindDataA& ansi) {
  // Clears the members that are not copied below, so the host never sees leftover bytes in them.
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
    TModuleState* state = ModuleWithPhoneBook();
    if (!state || !record) {
      platform::SetLastErrorCode(host::kErrorPathNotFound);
      return kInvalidHandle;
    }
    const THostListingOptions options =
        ReadHostListingOptions(state->Settings->Files.HostIniFileName);
    state->GetTextMode = options.GetTextMode;
    auto listing =
        StartListing(*state->FileSystem, *state->PhoneBook, *state->Settings, *state->Language,
                     state->Host, state->LongNamesTold, RemotePath(path), options, *record);
    if (!listing) {
      platform::SetLastErrorCode(host::kErrorPathNotFound);
      return kInvalidHandle;
    }
    const auto handle = reinterpret_cast<intptr_t>(listing.get());
    state->Listings.emplace(handle, std::move(listing));
    return handle;
  });
}

LINNET_EXPORT int LINNET_CALL FsFindNextW(intptr_t handle, host::FindDataW* record) {
  return Guarded(0, [&] {
    TModuleState* state = Module();
    TLastFindStruct* listing = FromHandle(state, handle);
    if (!listing || !state->FileSystem || !record) return 0;
    return NextEntry(*state->FileSystem, *listing, *record) ? 1 : 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsFindClose(intptr_t handle) {
  return Guarded(0, [&] {
    if (TModuleState* state = Module()) state->Listings.erase(handle);
    return 0;
  });
}

LINNET_EXPORT intptr_t LINNET_CALL FsFindFirst(char* path, host::FindDataA* record) {
  return Guarded(kInvalidHandle, [&]() -> intptr_t {
    std::u16string wide_path = AnsiToUtf16(path, host::kMaxPath - 1);
    host::FindDataW wide{};
    // The twin gets a local record, so a null `record` still yields a valid handle; only the copy
    // of the first entry is skipped.
    const intptr_t handle = FsFindFirstW(wide_path.data(), &wide);
    if (handle != kInvalidHandle && record) ToAnsi(wide, *record);
    return handle;
  });
}

LINNET_EXPORT int LINNET_CALL FsFindNext(intptr_t handle, host::FindDataA* record) {
  return Guarded(0, [&] {
    host::FindDataW wide{};
    const int found = FsFindNextW(handle, &wide);
    // On 0 the host's record keeps its previous contents.
    if (found && record) ToAnsi(wide, *record);
    return found;
  });
}

}  // extern "C"
