/*
 * Makes contact UIDs by filling 16 bytes and formatting them as a UUID URN. The bytes come from a
 * per-thread pool refilled by the system generator, or from a seeded standard generator when a
 * refill fails; UuidUrn then sets the fixed bits either way.
 */
#include "store/contact_uid.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <random>

#include "platform/random.h"

namespace linnet {

std::string UuidUrn(std::array<uint8_t, 16> bytes) {
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  // Only the top two bits are fixed, so the digit after the third hyphen is 8, 9, a or b: 0xFF
  // becomes 0xBF.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(kUuidUrnPrefix);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

namespace {

// Random bytes fetched from the system a page at a time: an import makes thousands of UIDs.
bool TakeRandom(uint8_t* out, size_t size) {
  thread_local std::array<uint8_t, 4096> pool;
  thread_local size_t left = 0;
  if (left < size) {
    if (!platform::RandomBytes(pool.data(), pool.size())) return false;
    left = pool.size();
  }
  // Unused bytes lie at the end of the pool: with 4080 left, the copy starts at offset 16.
  std::memcpy(out, pool.data() + pool.size() - left, size);
  std::memset(pool.data() + pool.size() - left, 0, size);  // no byte is handed out twice
  left -= size;
  return true;
}

}  // namespace

std::string NewContactUid() {
  std::array<uint8_t, 16> bytes{};
  if (!TakeRandom(bytes.data(), bytes.size())) {
    static std::atomic<uint64_t> counter{0};
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The counter keeps the seeds of calls within one clock tick apart, as its odd multiplier maps
    // different counts to different products.
    std::mt19937_64 mix(static_cast<uint64_t>(now) ^ (++counter * 0x9E3779B97F4A7C15ull));
    for (size_t i = 0; i < bytes.size(); i += 8) {
      const uint64_t word = mix();
      for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
  }
  return UuidUrn(bytes);
}

}  // namespace linnet
