/*
 * Reads a string value from the registry as UTF-8. ReadRegistryString opens the key through
 * RegistryKey, which closes it on every way out, then queries twice: first for type and size, then
 * for the data. A missing key or value, another type or a failed query gives nullopt.
 */
#include "platform/registry.h"

#include <windows.h>

#include "base/utf.h"

namespace linnet::platform {
namespace {

// Owns one open key, or null when opening failed. Copying is deleted because two owners would
// close the same handle twice.
class RegistryKey {
 public:
  RegistryKey(HKEY root, const std::u16string& path) {
    if (RegOpenKeyExW(root, reinterpret_cast<const wchar_t*>(path.c_str()), 0, KEY_READ, &key_) !=
        ERROR_SUCCESS)
      key_ = nullptr;
  }
  ~RegistryKey() {
    if (key_) RegCloseKey(key_);
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

std::optional<std::string> ReadRegistryString(RegistryRoot root, const std::string& key,
                                              const std::string& value_name) {
  // RegOpenKeyExW wants a path relative to the root, so "\Software" is turned into "Software".
  std::string path = key;
  while (!path.empty() && path.front() == '\\') path.erase(0, 1);
  RegistryKey handle(root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                     Utf8ToUtf16(path));
  if (!handle.get()) return std::nullopt;
  const std::u16string name = Utf8ToUtf16(value_name);
  const auto* wname = reinterpret_cast<const wchar_t*>(name.c_str());
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(handle.get(), wname, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  // Text of type REG_EXPAND_SZ is returned with its %NAME% parts unexpanded.
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
  // The size is in bytes: 10 bytes give 10 / 2 + 1 = 6 units. The spare unit also makes room for
  // an odd byte count.
  std::u16string data(size / sizeof(char16_t) + 1, u'\0');
  DWORD got = static_cast<DWORD>(data.size() * sizeof(char16_t));
  if (RegQueryValueExW(handle.get(), wname, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                       &got) != ERROR_SUCCESS)
    return std::nullopt;
  data.resize(got / sizeof(char16_t));
  // Stored strings usually, but not always, carry their terminating zero.
  while (!data.empty() && data.back() == u'\0') data.pop_back();
  return Utf16ToUtf8(data);
}

}  // namespace linnet::platform
