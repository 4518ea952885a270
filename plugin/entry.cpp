// The exported functions of the module and its attach/detach hooks. Every function runs its body
// inside the exception barrier; ANSI functions convert and call their UTF-16 twins.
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
    auto& state = Module();
    state.PluginNumber = plugin_nr;
    state.Callbacks.progress_a = progress;
    state.Callbacks.log_a = log;
    state.Callbacks.request_a = request;
    ReportStartupErrorOnce();
    return 0;
  });
}

LINNET_EXPORT int LINNET_CALL FsInitW(int plugin_nr, host::ProgressProcW progress,
                                      host::LogProcW log, host::RequestProcW request) {
  return Guarded(0, [&] {
    auto& state = Module();
    state.PluginNumber = plugin_nr;
    state.Callbacks.progress_w = progress;
    state.Callbacks.log_w = log;
    state.Callbacks.request_w = request;
    ReportStartupErrorOnce();
    return 0;
  });
}

LINNET_EXPORT void LINNET_CALL FsSetDefaultParams(host::DefaultParams* params) {
  Guarded([&] {
    if (!params) return;
    // The host's default INI name is not used: the plugin keeps its settings beside the module.
    Module().InterfaceVersion = std::to_string(params->PluginInterfaceVersionHi) + "." +
                                std::to_string(params->PluginInterfaceVersionLow);
  });
}

LINNET_EXPORT void LINNET_CALL FsGetDefRootName(char* name, int size) {
  Guarded([&] {
    if (size > 0) CopyToByteBuffer("Phonebook", name, static_cast<size_t>(size));
  });
}

}  // extern "C"
