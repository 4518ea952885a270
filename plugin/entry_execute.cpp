// Exported functions of the host's "open", "properties" and command-line verbs.
#include "base/utf.h"
#include "plugin/ansi_bridge.h"
#include "plugin/barrier.h"
#include "plugin/commands.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "plugin/remote_path.h"

using namespace linnet;

extern "C" {

LINNET_EXPORT int LINNET_CALL FsExecuteFileW(intptr_t window, char16_t* remote, char16_t* verb) {
  return Guarded(static_cast<int>(host::kExecOk), [&] {
    if (TModuleState* state = ModuleWithPhoneBook()) {
      const TCommandContext context{.Host = state->Host,
                                    .Toolkit = *state->Toolkit,
                                    .ShowItem = *state->fmShowItem,
                                    .EditItem = *state->fmEditItem,
                                    .MainOptions = *state->fmMainOptions,
                                    .ExportFile = *state->fmExportFile,
                                    .VCardFile = *state->VCardFile,
                                    .GetTextMode = state->GetTextMode};
      ExecuteFile(*state->FileSystem, context, static_cast<platform::WindowHandle>(window),
                  RemotePath(remote), Utf16ToUtf8(Utf16View(verb)));
    }
    return static_cast<int>(host::kExecOk);
  });
}

LINNET_EXPORT int LINNET_CALL FsExecuteFile(intptr_t window, char* remote, char* verb) {
  return Guarded(static_cast<int>(host::kExecOk), [&] {
    std::u16string wide_remote = AnsiToUtf16(remote, host::kMaxPath - 1);
    std::u16string wide_verb = AnsiToUtf16(verb);
    return FsExecuteFileW(window, wide_remote.data(), wide_verb.data());
  });
}

}  // extern "C"
