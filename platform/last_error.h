// The calling thread's last-error value, which the host reads after a failed call.
//
// On Windows this is SetLastError. On Linux the emulated window system keeps it
// (platform/posix/emulated_windows.h); without one the value is dropped.
#pragma once

#include <cstdint>

namespace linnet::platform {

void SetLastErrorCode(uint32_t code);

}  // namespace linnet::platform
