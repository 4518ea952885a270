// A plugin module loaded where it lies (dlopen on Linux, LoadLibrary on Windows); loading runs
// the module's attach, unloading its detach.
#pragma once

#include <string>

namespace wfxhost {

class PluginModule {
 public:
  PluginModule() = default;
  ~PluginModule() { Unload(); }
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  // Loads the module; on failure returns false and sets `error`.
  bool Load(const std::string& path, std::string& error);
  void Unload();
  bool loaded() const { return handle_ != nullptr; }

  // The exported function of that name, or null.
  template <typename Fn>
  Fn Get(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;
  void* handle_ = nullptr;
};

}  // namespace wfxhost
