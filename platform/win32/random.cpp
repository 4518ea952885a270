#include "platform/random.h"

#include <windows.h>
// After windows.h: the system's generator lives in advapi32 as SystemFunction036.
#include <ntsecapi.h>

namespace linnet::platform {

bool RandomBytes(void* out, size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  while (size > 0) {
    const ULONG part = size > 0x10000 ? 0x10000 : static_cast<ULONG>(size);
    if (!RtlGenRandom(bytes, part)) return false;
    bytes += part;
    size -= part;
  }
  return true;
}

}  // namespace linnet::platform
