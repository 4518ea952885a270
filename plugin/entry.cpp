// The exported functions of the module's start: the host's callbacks and parameters, the root
// name. Every function runs its body inside the exception barrier.
#include <cstdio>
#include <string>

#include "base/utf.h"
#include "plugin/barrier.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"

using namespace linnet;

extern "C" {

LINNET_EXPORT int LINNET_CALL FsInit(int plugin_nr, host::ProgressProcA progress,
                                     host::LogProcA log, host::RequestProcA request) {
  return Guarded(0, [&] {
    if (TModuleState* state = Module()) {
      state->Host.SetAnsiCallbacks(plugin_nr, progress, log, request);
      state->ReportStartupErrorOnce();
    }
    return 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsInitW(int plugin_nr, host::ProgressProcW progress,
                                      host::LogProcW log, host::RequestProcW request) {
  return Guarded(0, [&] {
    if (TModuleState* state = Module()) {
      state->Host.SetWideCallbacks(plugin_nr, progress, log, request);
      state->ReportStartupErrorOnce();
    }
    return 0;
  });
}

LINNET_EXPORT void LINNET_CALL FsSetDefaultParams(host::DefaultParams* params) {
  Guarded([&] {
    TModuleState* state = Module();
    if (!params || !state) return;
    // The host's default INI name is not used: the plugin keeps its settings beside the module.
    state->InterfaceVersion = std::to_string(params->PluginInterfaceVersionHi) + "." +
                              std::to_string(params->PluginInterfaceVersionLow);
  });
}

LINNET_EXPORT void LINNET_CALL FsGetDefRootName(char* name, int size) {
  Guarded([&] {
    if (size > 0) CopyToByteBuffer("Phonebook", name, static_cast<size_t>(size));
  });
}

}  // extern "C"
