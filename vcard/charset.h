// Character sets of vCard values: the names of CHARSET parameters, and conversion of value
// bytes between a code page and UTF-8 that stays fast over files of many thousand values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace linnet {

// The Windows code page of a CHARSET name, compared without regard to case: "UTF-8" 65001,
// "WINDOWS-1251" 1251, "SHIFT_JIS" 932, "ISO-8859-5" 28595, "KOI8-R" 20866 and the other common
// names; nullopt for a name not known here.
std::optional<unsigned> CodePageOfCharset(std::string_view name);
// The CHARSET name of a code page ("WINDOWS-1252", "SHIFT_JIS"); "" when none is known.
std::string CharsetOfCodePage(unsigned code_page);
// The name a user knows a code page by, as programs list them: "windows-1251", "KOI8-R",
// "ISO-8859-7", "Shift_JIS"; "code page N" for one without a name here.
std::string CodePageName(unsigned code_page);

// Converts between one code page and UTF-8. A single-byte code page is converted through tables
// built once from the platform's conversion (which opens a converter per call: too slow for
// every value of a large file); other code pages go through platform/code_page.h each time.
class TCodePageConverter {
 public:
  explicit TCodePageConverter(unsigned code_page);

  unsigned CodePage() const { return code_page_; }

  // Appends the bytes of the code page as UTF-8; invalid bytes give U+FFFD.
  void AppendUtf8(std::string_view bytes, std::string& out) const;
  // Appends UTF-8 text as bytes of the code page. Characters the code page cannot hold become
  // "?"; the result says whether every character was kept.
  bool AppendBytes(std::string_view utf8, std::string& out) const;
  // Whether every character of the UTF-8 text has a byte sequence in the code page.
  bool CanEncode(std::string_view utf8) const;

 private:
  struct Sequence {
    char bytes[4];
    uint8_t size;
  };

  unsigned code_page_;
  bool single_byte_ = false;
  std::array<Sequence, 128> decode_{};                // bytes 0x80 to 0xFF
  std::vector<std::pair<char32_t, uint8_t>> encode_;  // code point to byte, sorted
};

}  // namespace linnet
