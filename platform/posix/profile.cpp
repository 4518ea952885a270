/*
 * Looks up one value in an INI file: the whole file is read and decoded to UTF-8, scanned line by
 * line for the section and key, and the result cut to the caller's buffer size. A file that cannot
 * be read and a key that is not found both lead to the default, which is cut in the same way but
 * neither trimmed nor unquoted.
 */
#include "platform/profile.h"

#include "base/text.h"
#include "base/utf.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace linnet::platform {
namespace {

std::string DecodeProfileFile(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    std::u16string wide;
    // Little-endian pairs after the mark: bytes 41 04 give U+0441. An odd last byte is ignored.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           static_cast<unsigned char>(bytes[i + 1]) << 8));
    return Utf16ToUtf8(wide);
  }
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  return AnsiToUtf8(bytes);
}

std::string FitBuffer(std::string_view value, size_t buffer_units) {
  // Also keeps buffer_units - 1 below from wrapping around.
  if (buffer_units == 0) return {};
  std::u16string wide = Utf8ToUtf16(value);
  // One unit is reserved for the terminating zero: with 4 units, "abcdef" becomes "abc".
  if (wide.size() > buffer_units - 1) {
    wide.resize(buffer_units - 1);
    // Never keep half of a surrogate pair.
    if (!wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF) wide.pop_back();
  }
  return Utf16ToUtf8(wide);
}

// Returns the first match. Sections of the same name are searched one after another, so a key
// missing from the first can still be found in a later one.
std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key) {
  bool in_section = false;
  for (const std::string& raw : Split(text, "\n")) {
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      // A header without "]" ends the current section and opens none; text after the "]" is
      // ignored.
      in_section = close != std::string_view::npos &&
                   EqualsIgnoreCase(Trim(line.substr(1, close - 1)), section);
      continue;
    }
    if (!in_section) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || !EqualsIgnoreCase(Trim(line.substr(0, eq)), key)) continue;
    std::string_view value = Trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // A key with nothing after "=" yields an empty string, which counts as found and keeps the
    // default out.
    return std::string(value);
  }
  return std::nullopt;
}

}  // namespace

std::string ReadProfileString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& default_value,
                              size_t buffer_units) {
  const auto bytes = ReadWholeFile(file);
  std::optional<std::string> value;
  if (bytes) value = FindValue(DecodeProfileFile(*bytes), section, key);
  return FitBuffer(value ? *value : default_value, buffer_units);
}

}  // namespace linnet::platform
