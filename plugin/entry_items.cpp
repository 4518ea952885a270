// Exported functions of folder and item operations.
#include <optional>

#include "base/ole_date.h"
#include "base/utf.h"
#include "plugin/ansi_bridge.h"
#include "plugin/barrier.h"
#include "plugin/entry_points.h"
#include "plugin/file_system.h"
#include "plugin/item_operations.h"
#include "plugin/module_state.h"
#include "plugin/remote_path.h"

using namespace linnet;

namespace {

// A null pointer means the host gives no such time; it reaches SetTimes as an empty optional,
// distinct from any real date.
std::optional<double> DayNumber(const host::FileTime* time) {
  if (!time) return std::nullopt;
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // High 1 and low 5 give 4294967296 + 5 = 4294967301 units of 100 ns.
  return FileTimeToOleDate((static_cast<uint64_t>(time->dwHighDateTime) << 32) |
                           time->dwLowDateTime);
}

// Runs `body` with the module state, which hands the operation what it works on; `failure` when
// the phone book is missing.
template <typename Result, typename Body>
Result WithPhoneBook(Result failure, Body&& body) {
  return Guarded(failure, [&]() -> Result {
    TModuleState* state = ModuleWithPhoneBook();
    return state ? body(*state) : failure;
  });
}

}  // namespace

extern "C" {

LINNET_EXPORT int LINNET_CALL FsMkDirW(char16_t* path) {
  return WithPhoneBook(0, [&](TModuleState& state) {
    return MakeFolder(*state.FileSystem, RemotePath(path)) ? 1 : 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsRemoveDirW(char16_t* path) {
  return WithPhoneBook(0, [&](TModuleState& state) {
    return RemoveFolder(*state.PhoneBook, RemotePath(path)) ? 1 : 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsDeleteFileW(char16_t* path) {
  return WithPhoneBook(0, [&](TModuleState& state) {
    return DeleteContact(*state.FileSystem, *state.PhoneBook, RemotePath(path)) ? 1 : 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsRenMovFileW(char16_t* old_name, char16_t* new_name, int move,
                                            int overwrite, host::RemoteInfo*) {
  return WithPhoneBook(static_cast<int>(host::kFileOk), [&](TModuleState& state) {
    return RenameMoveFile(*state.FileSystem, *state.PhoneBook, *state.Language, state.Host,
                          RemotePath(old_name), RemotePath(new_name), move != 0, overwrite != 0);
  });
}

LINNET_EXPORT int LINNET_CALL FsSetAttrW(char16_t* path, int attributes) {
  return WithPhoneBook(0, [&](TModuleState& state) {
    return SetAttributes(*state.FileSystem, *state.PhoneBook, RemotePath(path),
                         static_cast<uint32_t>(attributes))
               ? 1
               : 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsSetTimeW(char16_t* path, host::FileTime* creation, host::FileTime*,
                                         host::FileTime* last_write) {
  return WithPhoneBook(0, [&](TModuleState& state) {
    return SetTimes(*state.FileSystem, *state.PhoneBook, RemotePath(path), DayNumber(creation),
                    DayNumber(last_write))
               ? 1
               : 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsMkDir(char* path) {
  return Guarded(0, [&] { return FsMkDirW(AnsiToUtf16(path).data()); });
}

LINNET_EXPORT int LINNET_CALL FsRemoveDir(char* path) {
  return Guarded(0, [&] { return FsRemoveDirW(AnsiToUtf16(path).data()); });
}

LINNET_EXPORT int LINNET_CALL FsDeleteFile(char* path) {
  return Guarded(0, [&] { return FsDeleteFileW(AnsiToUtf16(path).data()); });
}

// Both converted names are temporaries of the same full expression and so outlive the call.
LINNET_EXPORT int LINNET_CALL FsRenMovFile(char* old_name, char* new_name, int move, int overwrite,
                                           host::RemoteInfo* info) {
  return Guarded(0, [&] {
    return FsRenMovFileW(AnsiToUtf16(old_name).data(), AnsiToUtf16(new_name).data(), move,
                         overwrite, info);
  });
}

LINNET_EXPORT int LINNET_CALL FsSetAttr(char* path, int attributes) {
  return Guarded(0, [&] { return FsSetAttrW(AnsiToUtf16(path).data(), attributes); });
}

// The time structures hold no text and go to the twin by their original pointers.
LINNET_EXPORT int LINNET_CALL FsSetTime(char* path, host::FileTime* creation,
                                        host::FileTime* access, host::FileTime* last_write) {
  return Guarded(
      0, [&] { return FsSetTimeW(AnsiToUtf16(path).data(), creation, access, last_write); });
}

}  // extern "C"
