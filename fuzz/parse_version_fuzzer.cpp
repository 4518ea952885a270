// The version label of the database file: parsing, comparing and the backup file name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "store/schema_version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace linnet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SchemaVersion version = ParseVersion(text);
  const SchemaVersion program = ParseVersion(kProgramVersion);
  LINNET_FUZZ_CHECK(CompareVersion(version, version) == 0);
  // Swapping the arguments must negate the result exactly, so 1 one way requires -1 the other way.
  LINNET_FUZZ_CHECK(CompareVersion(version, program) == -CompareVersion(program, version));
  const std::string backup = BackupFileName("/tmp/Linnet.db", version, 41000.5);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix
  // whatever version was parsed.
  LINNET_FUZZ_CHECK(backup.rfind("/tmp/Linnet-", 0) == 0);
  return 0;
}
