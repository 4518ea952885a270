// The full-name format: NUL bytes split the input into the format and the six name parts; the
// format is checked, expanded directly and through BuildName with each part left out in turn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "settings/full_name.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace linnet;
  const auto p = fuzz::SplitInput(data, size, 7);
  const TNameParts parts{p[1], p[2], p[3], p[4], p[5], p[6]};
  (void)CheckFullNameFormat(p[0]);
  const std::string name = ExpandNameFormat(parts, p[0]);
  // A name part is inserted at most once per "%" of the format.
  size_t bound = p[0].size();
  for (size_t i = 1; i < p.size(); ++i) bound += p[i].size() * (p[0].size() / 2);
  LINNET_FUZZ_CHECK(name.size() <= bound);
  const TSettings& settings = fuzz::ScratchSettings();
  for (int omitted = -1; omitted < kNamePartCount; ++omitted)
    bound += BuildName(settings, p[1], p[2], p[3], p[4], p[5], p[6], omitted, p[0]).size();
  return bound == static_cast<size_t>(-1);
}
