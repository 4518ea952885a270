// Base64: lenient decoding, the strict test and the canonical form of any text, and the round
// trip of any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "vcard/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace linnet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string decoded = Base64Decode(bytes);
  LINNET_FUZZ_CHECK(decoded.size() <= bytes.size() / 4 * 3 + 2);
  const std::string compact = RemoveWhiteSpace(bytes);
  LINNET_FUZZ_CHECK(compact.find_first_of(" \t\r\n") == std::string::npos);
  if (IsBase64Text(bytes)) {
    // Valid text decodes in full: each group of n characters gives n - 1 bytes, of four three.
    const size_t letters = compact.substr(0, compact.find('=')).size();
    const size_t rest = letters % 4;
    LINNET_FUZZ_CHECK(Base64Decode(compact).size() == letters / 4 * 3 + (rest ? rest - 1 : 0));
  }
  // The canonical form is Base64 and stands for the same bytes.
  const std::string canonical = CanonicalBase64(bytes);
  LINNET_FUZZ_CHECK(IsBase64Text(canonical));
  LINNET_FUZZ_CHECK(Base64Decode(canonical) == decoded);
  const std::string encoded = Base64Encode(bytes);
  LINNET_FUZZ_CHECK(IsBase64Text(encoded));
  LINNET_FUZZ_CHECK(Base64Decode(encoded) == bytes);
  return 0;
}
