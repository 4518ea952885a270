// Helpers shared by the fuzz targets: a private scratch folder, input files written into it, and
// a settings object of a module that lives there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {
class TSettings;
}

namespace linnet::fuzz {

// A folder of this process, removed at exit; ends without a separator.
const std::string& ScratchFolder();
// Writes `bytes` to `name` inside the scratch folder and returns the full path.
std::string WriteScratchFile(const std::string& name, std::string_view bytes);
// Settings of a module "Linnet.wfx" in the scratch folder, made once.
TSettings& ScratchSettings();
// Splits the input at NUL bytes into at most `count` pieces (missing ones are empty).
std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size, size_t count);

}  // namespace linnet::fuzz

// Stops the target at once with a message: a broken property is a finding like a crash.
#define LINNET_FUZZ_CHECK(condition)                                               \
  do {                                                                             \
    if (!(condition)) ::linnet::fuzz::CheckFailed(#condition, __FILE__, __LINE__); \
  } while (false)

namespace linnet::fuzz {
[[noreturn]] void CheckFailed(const char* condition, const char* file, int line);
}
