/*
 * Loads one plugin module at a time and looks up its exports, with one set of methods for Windows
 * and one for other platforms. The handle is the whole state: null means nothing is loaded, and
 * Symbol then returns null. Functions obtained from a module must not be called after Unload.
 */
#include "tools/wfxhost/plugin_module.h"

#ifdef _WIN32
#include <windows.h>

#include "base/utf.h"
#else
#include <dlfcn.h>
#endif

namespace wfxhost {

#ifdef _WIN32
void CaptureShellCalls(void* module);  // win32_shell_capture.cpp

bool PluginModule::Load(const std::string& path, std::string& error) {
  // The old module goes first, so a failed load leaves none loaded, not the previous one.
  Unload();
  const std::u16string wide = linnet::Utf8ToUtf16(path);
  HMODULE module = LoadLibraryW(reinterpret_cast<const wchar_t*>(wide.c_str()));
  if (!module) {
    error = "LoadLibrary failed with error " + std::to_string(GetLastError());
    return false;
  }
  handle_ = reinterpret_cast<void*>(module);
  // Runs after the module's attach code, which LoadLibraryW has already executed.
  CaptureShellCalls(handle_);
  return true;
}

void PluginModule::Unload() {
  if (handle_) FreeLibrary(reinterpret_cast<HMODULE>(handle_));
  handle_ = nullptr;
}

void* PluginModule::Symbol(const char* name) const {
  if (!handle_) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(handle_), name));
}
#else
bool PluginModule::Load(const std::string& path, std::string& error) {
  Unload();
  // dlopen searches the library path for a bare name; the host loads the file it is given.
  const std::string where = path.find('/') == std::string::npos ? "./" + path : path;
  // RTLD_NOW makes an unresolved function fail here with a message instead of at its first call;
  // RTLD_LOCAL keeps the module's symbols from modules loaded later.
  handle_ = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    error = dlerror();
    return false;
  }
  return true;
}

void PluginModule::Unload() {
  if (handle_) dlclose(handle_);
  // Cleared so that a repeated Unload, such as the one in the destructor, does nothing.
  handle_ = nullptr;
}

void* PluginModule::Symbol(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}
#endif

}  // namespace wfxhost
