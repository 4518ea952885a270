// Exported functions of copying out of and into the plugin's drive.
#include "base/utf.h"
#include "plugin/ansi_bridge.h"
#include "plugin/barrier.h"
#include "plugin/copy_in.h"
#include "plugin/copy_out.h"
#include "plugin/entry_points.h"
#include "plugin/file_system.h"
#include "plugin/import_questions.h"
#include "plugin/module_state.h"
#include "plugin/remote_path.h"

using namespace linnet;

namespace {

std::string Text(const char16_t* text) { return Utf16ToUtf8(Utf16View(text)); }

// Writes a changed name back into the host's buffer of 260 units.
void WriteBack(const std::string& name, char16_t* buffer) {
  // The limit counts UTF-16 units, so every buffer passed here needs room for 260 of them; the
  // ANSI functions below enlarge theirs for this reason.
  if (buffer) CopyToUtf16Buffer(Utf8ToUtf16(name), buffer, host::kMaxPath);
}

}  // namespace

extern "C" {

// A copy that failed is never reported as done: after a move the host would delete the source.
LINNET_EXPORT int LINNET_CALL FsGetFileW(char16_t* remote, char16_t* local, int flags,
                                         host::RemoteInfo* info) {
  // An exception caught by the barrier also gives an error result, so the source of a move is
  // kept.
  return Guarded(static_cast<int>(host::kFileReadError), [&] {
    TModuleState* state = ModuleWithPhoneBook();
    if (!state) return static_cast<int>(host::kFileReadError);
    std::string local_name = Text(local);
    // Kept for comparison: the host's buffer is written only when GetFile chose another name, for
    // example by adding ".vcf".
    const std::string before = local_name;
    // Without `info` from the host, the written file gets the normal attribute.
    const int result =
        GetFile(*state->FileSystem, *state->PhoneBook, *state->Settings, *state->Language,
                state->Host, *state->VCardFile, RemotePath(remote), local_name, flags,
                info ? static_cast<uint32_t>(info->Attr) : kAttrNormal);
    if (local_name != before) WriteBack(local_name, local);
    return result;
  });
}

LINNET_EXPORT int LINNET_CALL FsPutFileW(char16_t* local, char16_t* remote, int flags) {
  return Guarded(static_cast<int>(host::kFileWriteError), [&] {
    TModuleState* state = ModuleWithPhoneBook();
    if (!state) return static_cast<int>(host::kFileWriteError);
    // Noted before the path is converted, because the final name has to go back to the host in the
    // form it used.
    const bool slashes = WrittenWithSlashes(remote);
    std::string remote_name = RemotePath(remote);
    // The questions object lives for this one import and puts its questions through the host and
    // the user-field dialog.
    TDialogImportQuestions questions(state->Host, *state->Language, *state->fmEditUserField);
    const int result =
        PutFile(*state->FileSystem, *state->PhoneBook, *state->Settings, *state->Language,
                state->Host, questions, Text(local), remote_name, flags);
    // Written back whatever the result, since PutFile may have changed the name before it refused
    // the copy.
    WriteBack(InHostForm(remote_name, slashes), remote);
    return result;
  });
}

LINNET_EXPORT int LINNET_CALL FsGetFile(char* remote, char* local, int flags,
                                        host::RemoteInfo* info) {
  return Guarded(static_cast<int>(host::kFileReadError), [&] {
    std::u16string wide_remote = AnsiToUtf16(remote);
    std::u16string wide_local = AnsiToUtf16(local, host::kMaxPath - 1);
    // The wide function may write a longer name than it was given. Growing the string to 260 units
    // gives WriteBack the room it counts on, whatever the length of the converted name.
    wide_local.resize(host::kMaxPath);
    const int result = FsGetFileW(wide_remote.data(), wide_local.data(), flags, info);
    // The local name may have changed; the host's buffer holds 260 bytes.
    if (local) Utf16ToAnsiBuffer(Utf16View(wide_local.data()), local, host::kMaxPath);
    return result;
  });
}

// The remote name travels both ways: it is widened, possibly changed by the import, and converted
// back into the host's buffer. The local name is only read, so its string needs no extra room.
LINNET_EXPORT int LINNET_CALL FsPutFile(char* local, char* remote, int flags) {
  return Guarded(static_cast<int>(host::kFileWriteError), [&] {
    std::u16string wide_local = AnsiToUtf16(local);
    std::u16string wide_remote = AnsiToUtf16(remote, host::kMaxPath - 1);
    // Needed here in any case, because FsPutFileW writes the remote name back after every import,
    // changed or not.
    wide_remote.resize(host::kMaxPath);
    const int result = FsPutFileW(wide_local.data(), wide_remote.data(), flags);
    if (remote) Utf16ToAnsiBuffer(Utf16View(wide_remote.data()), remote, host::kMaxPath);
    return result;
  });
}

}  // extern "C"
