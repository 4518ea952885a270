// Random bytes from the operating system's generator (getrandom on Linux, RtlGenRandom on
// Windows), for identities that must not repeat across machines.
#pragma once

#include <cstddef>

namespace linnet::platform {

// Fills `size` bytes at `out`; false when the system could not give them (nothing usable then).
bool RandomBytes(void* out, size_t size);

}  // namespace linnet::platform
