// Exported functions of the items' icons.
#include <algorithm>

#include "base/utf.h"
#include "plugin/ansi_bridge.h"
#include "plugin/barrier.h"
#include "plugin/custom_icons.h"
#include "plugin/entry_points.h"
#include "plugin/file_system.h"
#include "plugin/module_state.h"
#include "plugin/remote_path.h"

using namespace linnet;

extern "C" {

LINNET_EXPORT int LINNET_CALL FsExtractCustomIconW(char16_t* name, int flags, void** icon) {
  return Guarded(static_cast<int>(host::kIconUseDefault), [&]() -> int {
    TModuleState* state = ModuleWithPhoneBook();
    if (!state || !icon) return host::kIconUseDefault;
    const int number = CustomIconNumber(*state->FileSystem, RemotePath(name));
    if (number == 0) return host::kIconUseDefault;
    IconHandle handle = state->Icons.Get(number, (flags & host::kIconFlagSmall) != 0);
    if (!handle) return host::kIconUseDefault;
    // The host does not destroy it: the module keeps every icon until it is unloaded.
    *icon = handle;
    return host::kIconExtracted;
  });
}

LINNET_EXPORT int LINNET_CALL FsExtractCustomIcon(char* name, int flags, void** icon) {
  return Guarded(static_cast<int>(host::kIconUseDefault), [&] {
    const std::u16string original = AnsiToUtf16(name, host::kMaxPath - 1);
    // The UTF-16 function may change the name in place, within the host's buffer.
    char16_t wide[host::kMaxPath] = {};
    std::copy(original.begin(), original.end(), wide);
    const int result = FsExtractCustomIconW(name ? wide : nullptr, flags, icon);
    if (name && Utf16View(wide) != original)
      Utf16ToAnsiBuffer(Utf16View(wide), name, host::kMaxPath);
    return result;
  });
}

}  // extern "C"
