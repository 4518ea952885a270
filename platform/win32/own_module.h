// The module that holds this code: the plugin DLL (or a test or tool that links the same
// libraries). Its file name, its resources and the windows it registers all name it. Shared by
// the platform's module functions, the Windows widget backend and the plugin's icons.
#pragma once

#include <windows.h>

namespace linnet::platform {

HMODULE OwnModule();

}  // namespace linnet::platform
