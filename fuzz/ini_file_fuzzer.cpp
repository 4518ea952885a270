// The INI parser on any file: both encodings, reads, a change and the text written back. The
// first byte chooses the encoding rule (by the file, UTF-8 or ANSI), the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "settings/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  using namespace linnet;
  const std::string path = fuzz::WriteScratchFile(
      "fuzz.ini", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  TIniFile ini = data[0] % 3 == 0   ? TIniFile(path)
                 : data[0] % 3 == 1 ? TIniFile(path, TIniFile::Encoding::kUtf8)
                                    : TIniFile(path, TIniFile::Encoding::kAnsi);
  size_t total = 0;
  for (const char* section : {"", "Settings", "LangFileInfo", "Messages"}) {
    for (const auto& [key, value] : ini.ReadSectionValues(section)) {
      total += key.size() + value.size();
      LINNET_FUZZ_CHECK(ini.ValueExists(section, key));
      (void)ini.ReadInteger(section, key, 7);
    }
  }
  ini.WriteString("Settings", "Key", "value");
  LINNET_FUZZ_CHECK(ini.ReadString("Settings", "key", "") == "value");
  ini.DeleteKey("Settings", "KEY");
  LINNET_FUZZ_CHECK(!ini.ValueExists("Settings", "Key"));
  const std::string text = ini.Text();
  (void)ParseIniInteger(std::string_view(reinterpret_cast<const char*>(data), size));
  return total + text.size() == static_cast<size_t>(-1);
}
