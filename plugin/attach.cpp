// The module's attach and detach: the loader runs them when the host loads and unloads it.
#include "platform/module.h"
#include "plugin/barrier.h"
#include "plugin/host_api.h"
#include "plugin/module_state.h"

#ifdef _WIN32
#include <windows.h>

// The host's records must match the system's own ones exactly.
static_assert(sizeof(linnet::host::FindDataW) == sizeof(WIN32_FIND_DATAW));
static_assert(sizeof(linnet::host::FindDataA) == sizeof(WIN32_FIND_DATAA));
static_assert(offsetof(linnet::host::FindDataW, cFileName) ==
              offsetof(WIN32_FIND_DATAW, cFileName));
static_assert(offsetof(linnet::host::FindDataA, cFileName) ==
              offsetof(WIN32_FIND_DATAA, cFileName));
static_assert(sizeof(linnet::host::FileTime) == sizeof(FILETIME));
static_assert(sizeof(char16_t) == sizeof(WCHAR));

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    linnet::Guarded([] { linnet::AttachModule(linnet::platform::ModuleFileName()); });
  } else if (reason == DLL_PROCESS_DETACH) {
    linnet::Guarded([] { linnet::DetachModule(); });
  }
  return TRUE;
}
#else
// A shared object has no DllMain: loading and unloading run these instead.
__attribute__((constructor)) static void LinnetAttach() {
  linnet::Guarded([] { linnet::AttachModule(linnet::platform::ModuleFileName()); });
}
__attribute__((destructor)) static void LinnetDetach() {
  linnet::Guarded([] { linnet::DetachModule(); });
}
#endif
