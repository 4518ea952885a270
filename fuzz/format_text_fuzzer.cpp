// FormatText and ResolveEscapes on any template: NUL bytes split the input into the template and
// up to five arguments.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "settings/format_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace linnet;
  const auto pieces = fuzz::SplitInput(data, size, 6);
  const std::string text =
      FormatText(pieces[0], {pieces[1], pieces[2], pieces[3], pieces[4], pieces[5]});
  size_t bound = pieces[0].size();
  for (size_t i = 1; i < pieces.size(); ++i) bound += pieces[i].size() * (pieces[0].size() / 2);
  LINNET_FUZZ_CHECK(text.size() <= bound);
  LINNET_FUZZ_CHECK(FormatText(pieces[0]).size() <= pieces[0].size());
  LINNET_FUZZ_CHECK(ResolveEscapes(pieces[0]).size() <= pieces[0].size());
  return 0;
}
