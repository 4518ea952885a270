// The exported functions of the module and its attach/detach hooks. Every function runs its body
// inside the exception barrier; ANSI functions convert and call their UTF-16 twins.
#include <cstdio>
#include <string>

#include "base/utf.h"
#include "platform/module.h"
#include "plugin/barrier.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"

#ifdef _WIN32
#include <windows.h>

// The host's records must match the system's own ones exactly.
static_assert(sizeof(linnet::host::FindDataW) == sizeof(WIN32_FIND_DATAW));
static_assert(sizeof(linnet::host::FindDataA) == sizeof(WIN32_FIND_DATAA));
static_assert(offsetof(linnet::host::FindDataW, cFileName) == offsetof(WIN32_FIND_DATAW, cFileName));
static_assert(offsetof(linnet::host::FindDataA, cFileName) == offsetof(WIN32_FIND_DATAA, cFileName));
static_assert(sizeof(linnet::host::FileTime) == sizeof(FILETIME));
static_assert(sizeof(char16_t) == sizeof(WCHAR));

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    linnet::Guarded([] { linnet::Module().Attach(linnet::platform::ModuleFileName()); });
  } else if (reason == DLL_PROCESS_DETACH) {
    linnet::Guarded([] { linnet::Module().Detach(); });
  }
  return TRUE;
}
#else
// A shared object has no DllMain: loading and unloading run these instead.
__attribute__((constructor)) static void LinnetAttach() {
  linnet::Guarded([] { linnet::Module().Attach(linnet::platform::ModuleFileName()); });
}
__attribute__((destructor)) static void LinnetDetach() {
  linnet::Guarded([] { linnet::Module().Detach(); });
}
#endif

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
