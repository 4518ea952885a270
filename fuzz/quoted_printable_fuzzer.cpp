// Quoted-printable decoding of any text, and the round trip of any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "vcard/quoted_printable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace linnet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string decoded = QuotedPrintableDecode(bytes);
  // Every encoded byte takes at least one character of the input.
  LINNET_FUZZ_CHECK(decoded.size() <= bytes.size());
  const std::string encoded = QuotedPrintableEncode(bytes);
  LINNET_FUZZ_CHECK(encoded.find_first_of("\r\n") == std::string::npos);
  LINNET_FUZZ_CHECK(QuotedPrintableDecode(encoded) == bytes);
  return 0;
}
