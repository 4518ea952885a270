// The UIDs this program gives contacts that have none of their own: "urn:uuid:" and a random
// UUID of version 4 (RFC 4122), from the system's random generator.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace linnet {

inline constexpr std::string_view kUuidUrnPrefix = "urn:uuid:";

// "urn:uuid:xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" of the 16 bytes, with the version (4) and
// the variant (10xx) set in them.
std::string UuidUrn(std::array<uint8_t, 16> bytes);

// A new UID. When the system gives no random bytes (it practically always does), the bytes
// come from the clock and a counter mixed by a generator of the standard library.
std::string NewContactUid();

}  // namespace linnet
