/*
 * Sets the calling thread's last-error code, which GetLastError then returns.
 */
#include "platform/last_error.h"

#include <windows.h>

namespace linnet::platform {

void SetLastErrorCode(uint32_t code) { SetLastError(code); }

}  // namespace linnet::platform
