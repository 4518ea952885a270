/*
 * Translates between CHARSET names and code page numbers, and converts text between a code page
 * and UTF-8. The name lookups work from one table plus number ranges for the Windows and ISO-8859
 * families. A converter decides once, on construction, whether its code page is single-byte; if so
 * it builds a decoding table by byte and an encoding list sorted by character, and otherwise each
 * conversion goes to the platform. Converting to bytes also reports whether every character
 * survived, which is how a caller learns that a text does not fit the code page.
 */
#include "vcard/charset.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf.h"
#include "platform/code_page.h"

namespace linnet {
namespace {

// Names must be upper case here, since CodePageOfCharset compares them with an upper-cased name.
struct NamedCodePage {
  std::string_view name;
  unsigned code_page;
};

// Names as they appear in CHARSET parameters; the first name of a code page is the one written.
constexpr NamedCodePage kCharsets[] = {
    {"UTF-8", platform::kCodePageUtf8},
    {"UTF8", platform::kCodePageUtf8},
    {"US-ASCII", 20127},
    {"ASCII", 20127},
    {"SHIFT_JIS", 932},
    {"SHIFT-JIS", 932},
    {"SJIS", 932},
    {"WINDOWS-31J", 932},
    {"CP932", 932},
    {"GBK", 936},
    {"GB2312", 936},
    {"CP936", 936},
    {"GB18030", 54936},
    {"KS_C_5601-1987", 949},
    {"EUC-KR", 949},
    {"CP949", 949},
    {"BIG5", 950},
    {"CP950", 950},
    {"EUC-JP", 51932},
    {"ISO-2022-JP", 50220},
    {"KOI8-R", 20866},
    {"KOI8-U", 21866},
    {"IBM866", 866},
    {"CP866", 866},
    {"WINDOWS-874", 874},
    {"TIS-620", 874},
};

// Matches "WINDOWS-125x", "CP125x", "ISO-8859-n" and "ISO8859-n".
std::optional<unsigned> NumberedCodePage(std::string_view upper) {
  const auto number = [](std::string_view digits) -> std::optional<unsigned> {
    const auto n = ParseInteger(digits);
    // A sign is refused explicitly, so "CP+1252" does not count as a name for 1252.
    if (!n || *n <= 0 || digits.empty() || digits[0] == '+' || digits[0] == '-')
      return std::nullopt;
    return static_cast<unsigned>(*n);
  };
  for (std::string_view prefix : {"WINDOWS-", "CP"}) {
    if (StartsWith(upper, prefix))
      if (auto n = number(upper.substr(prefix.size())); n && *n >= 1250 && *n <= 1258) return n;
  }
  // The part number is an offset from 28590: "ISO-8859-15" gives 28605. CharsetOfCodePage reverses
  // this over the same range, so the two must change together.
  for (std::string_view prefix : {"ISO-8859-", "ISO8859-", "ISO_8859-"}) {
    if (StartsWith(upper, prefix))
      if (auto n = number(upper.substr(prefix.size())); n && *n >= 1 && *n <= 16) return 28590 + *n;
  }
  return std::nullopt;
}

// Multi-byte code pages never get tables, whatever a trial conversion shows.
bool IsMultiByte(unsigned code_page) {
  switch (code_page) {
    case 932:
    case 936:
    case 949:
    case 950:
    case 1200:
    case 1201:
    case 1361:
    case 20932:
    case 50220:
    case 51932:
    case 51949:
    case 54936:
    case platform::kCodePageUtf8:
      return true;
  }
  return false;
}

}  // namespace

// Ignores case and surrounding space. The table is tried first, as it holds names the number
// patterns refuse, such as "CP932" and "WINDOWS-874"; an unknown name gives nullopt.
std::optional<unsigned> CodePageOfCharset(std::string_view name) {
  const std::string upper = AsciiUpper(Trim(name));
  for (const NamedCodePage& c : kCharsets)
    if (upper == c.name) return c.code_page;
  return NumberedCodePage(upper);
}

// Returns an empty string for a code page it has no name for; CodePageName relies on that to fall
// back to the number.
std::string CharsetOfCodePage(unsigned code_page) {
  if (code_page >= 1250 && code_page <= 1258) return "WINDOWS-" + std::to_string(code_page);
  if (code_page >= 28591 && code_page <= 28606)
    return "ISO-8859-" + std::to_string(code_page - 28590);
  for (const NamedCodePage& c : kCharsets)
    if (c.code_page == code_page) return std::string(c.name);
  return "";
}

std::string CodePageName(unsigned code_page) {
  if (code_page >= 1250 && code_page <= 1258) return "windows-" + std::to_string(code_page);
  switch (code_page) {
    case 932:
      return "Shift_JIS";
    case 874:
      return "windows-874";
    case 866:
      return "IBM866";
  }
  const std::string charset = CharsetOfCodePage(code_page);
  return charset.empty() ? "code page " + std::to_string(code_page) : charset;
}

// Tries out the 128 bytes from 0x80 up in one conversion. When it returns before single_byte_ is
// set, conversions go through the platform instead of the tables.
TCodePageConverter::TCodePageConverter(unsigned code_page) : code_page_(code_page) {
  if (IsMultiByte(code_page) || !platform::IsCodePageSupported(code_page)) return;
  std::string high;
  for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
  const std::string utf8 = platform::CodePageToUtf8(code_page, high);
  // Each byte must give exactly one character; otherwise the code page is not single-byte.
  std::string_view rest = utf8;
  size_t index = 0;
  while (!rest.empty() && index < decode_.size()) {
    char32_t cp;
    const size_t n = ReadUtf8(rest, cp);
    if (n == 0) return;
    Sequence& s = decode_[index++];
    std::copy_n(rest.data(), n, s.bytes);
    s.size = static_cast<uint8_t>(n);
    // A byte that decodes to U+FFFD stays out of the encoding list, so U+FFFD is never written
    // back as that byte. The index has already moved on, hence the - 1: the first entry belongs to
    // byte 0x80.
    if (cp != kReplacementCharacter)
      encode_.emplace_back(cp, static_cast<uint8_t>(0x80 + index - 1));
    rest.remove_prefix(n);
  }
  // Too few characters means some bytes combined, too many that one byte gave several; either way
  // position no longer tells the byte.
  if (index != decode_.size() || !rest.empty()) {
    encode_.clear();
    return;
  }
  // AppendBytes searches this list by binary search, so it must be sorted.
  std::sort(encode_.begin(), encode_.end());
  single_byte_ = true;
}

void TCodePageConverter::AppendUtf8(std::string_view bytes, std::string& out) const {
  if (code_page_ == platform::kCodePageUtf8) return AppendValidUtf8(bytes, out);
  const size_t ascii = AsciiPrefix(bytes);
  out.append(bytes.data(), ascii);
  bytes.remove_prefix(ascii);
  if (bytes.empty()) return;
  if (!single_byte_) {
    out += platform::CodePageToUtf8(code_page_, bytes);
    return;
  }
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      const Sequence& s = decode_[b - 0x80];
      out.append(s.bytes, s.size);
    }
  }
}

// Appends to `out` even when it returns false: a character without a byte becomes "?" and the rest
// is still converted.
bool TCodePageConverter::AppendBytes(std::string_view utf8, std::string& out) const {
  if (code_page_ == platform::kCodePageUtf8) {
    out.append(utf8);
    return true;
  }
  const size_t ascii = AsciiPrefix(utf8);
  out.append(utf8.data(), ascii);
  utf8.remove_prefix(ascii);
  if (utf8.empty()) return true;
  if (!single_byte_) {
    bool lossy = false;
    out += platform::Utf8ToCodePage(code_page_, utf8, &lossy);
    return !lossy;
  }
  bool kept = true;
  while (!utf8.empty()) {
    char32_t cp;
    size_t n = ReadUtf8(utf8, cp);
    // Malformed input is skipped one byte at a time, so the loop always advances; each such byte
    // ends as "?" and makes the result false.
    if (n == 0) {
      n = 1;
      cp = kReplacementCharacter;
    }
    utf8.remove_prefix(n);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    // Pairing with byte 0 lands on the lowest byte when several decode to the same character.
    const auto it = std::lower_bound(encode_.begin(), encode_.end(), std::pair{cp, uint8_t{0}});
    if (it != encode_.end() && it->first == cp) {
      out += static_cast<char>(it->second);
    } else {
      out += '?';
      kept = false;
    }
  }
  return kept;
}

bool TCodePageConverter::CanEncode(std::string_view utf8) const {
  if (code_page_ == platform::kCodePageUtf8 || IsAscii(utf8)) return true;
  std::string scratch;
  return AppendBytes(utf8, scratch);
}

}  // namespace linnet
