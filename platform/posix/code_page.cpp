/*
 * Converts text between numbered Windows code pages and UTF-8 with iconv. The public functions
 * turn the number into an iconv name, open a Converter for one direction and let its Run loop work
 * through the input, replacing what cannot be converted. UTF-8 bypasses iconv in both directions,
 * so its bytes are returned unchecked. When iconv does not know a code page, both conversions hand
 * the input back unchanged, so a caller that must tell the difference asks IsCodePageSupported
 * first.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/text.h"

namespace linnet::platform {
namespace {

// iconv's name for a Windows code page number.
std::string IconvName(unsigned code_page) {
  switch (code_page) {
    case kCodePageUtf8:
      return "UTF-8";
    case 1200:
      return "UTF-16LE";
    case 1201:
      return "UTF-16BE";
    case 20127:
      return "ASCII";
    case 20866:
      return "KOI8-R";
    case 21866:
      return "KOI8-U";
    case 50220:
      return "ISO-2022-JP";
    case 51932:
      return "EUC-JP";
    case 54936:
      return "GB18030";
  }
  // The ISO 8859 parts are numbered consecutively: 28591 gives ISO-8859-1 and 28605 gives
  // ISO-8859-15.
  if (code_page >= 28591 && code_page <= 28606)
    return "ISO-8859-" + std::to_string(code_page - 28590);
  // Every other number is passed on as "CP" plus the number, e.g. CP1252; whether it exists shows
  // only when iconv_open is tried.
  return "CP" + std::to_string(code_page);
}

// Owns one iconv descriptor for its lifetime. Run needs an open descriptor, so callers test ok()
// first. Copying is disabled because two owners would close the same descriptor twice.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`; on an invalid or unconvertible sequence appends `replacement`, skips
  // `skip(in_pos)` bytes and goes on.
  template <typename Skip>
  std::string Run(std::string_view in, std::string_view replacement, Skip skip, bool* lossy) {
    std::string out;
    out.reserve(in.size() + in.size() / 2 + 16);
    char buffer[4096];
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    while (src_left > 0) {
      char* dst = buffer;
      size_t dst_left = sizeof buffer;
      const size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, dst - buffer);
      if (r != static_cast<size_t>(-1)) continue;
      // The output buffer is full; what fitted is already appended and src has advanced, so the
      // next round carries on with the rest.
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (a sequence cut at the end): replace and step over it.
      out.append(replacement);
      if (lossy) *lossy = true;
      // The skip must be at least 1 or the loop would stand still. The minimum keeps it inside the
      // input, e.g. when one odd byte is left of UTF-16 and the skip is 2.
      const size_t n = std::min(src_left, skip(std::string_view(src, src_left)));
      src += n;
      src_left -= n;
      // Puts the descriptor back into its initial shift state, so the failed sequence does not
      // affect what follows.
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    // A stateful encoding such as ISO-2022-JP may still have to write the escape that returns to
    // its initial state; this call emits it.
    iconv(cd_, nullptr, nullptr, &dst, &dst_left);
    out.append(buffer, dst - buffer);
    return out;
  }

 private:
  iconv_t cd_;
};

// Number of bytes to drop for one unconvertible character; `s` must not be empty. A well-formed C3
// A9 gives 2, so it becomes one "?" and not two, while E2 82 followed by a letter gives 1.
size_t Utf8SequenceLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  size_t n = lead < 0x80             ? 1
             : (lead & 0xE0) == 0xC0 ? 2
             : (lead & 0xF0) == 0xE0 ? 3
             : (lead & 0xF8) == 0xF0 ? 4
                                     : 1;
  // Step over a malformed sequence one byte at a time.
  for (size_t k = 1; k < n; ++k)
    if (k >= s.size() || (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 1;
  return n;
}

}  // namespace

unsigned AnsiCodePage() {
  if (const char* value = std::getenv("LINNET_ANSI_CODEPAGE")) {
    // The sign is tested before the cast, which would turn a negative number into a large positive
    // one. Text that is no number, or an unsupported page, falls through to 1252.
    if (auto cp = ParseInteger(value);
        cp && *cp > 0 && IsCodePageSupported(static_cast<unsigned>(*cp)))
      return static_cast<unsigned>(*cp);
  }
  return 1252;
}

bool IsCodePageSupported(unsigned code_page) {
  if (code_page == kCodePageUtf8) return true;
  return Converter("UTF-8", IconvName(code_page)).ok();
}

std::string CodePageToUtf8(unsigned code_page, std::string_view bytes) {
  if (code_page == kCodePageUtf8) return std::string(bytes);
  Converter c("UTF-8", IconvName(code_page));
  if (!c.ok()) return std::string(bytes);
  // UTF-16 input is skipped in whole two-byte units; a single byte would put all later units out
  // of step.
  const bool wide = code_page == 1200 || code_page == 1201;
  return c.Run(
      bytes, "\xEF\xBF\xBD", [wide](std::string_view) -> size_t { return wide ? 2 : 1; }, nullptr);
}

std::string Utf8ToCodePage(unsigned code_page, std::string_view text, bool* lossy) {
  // Cleared up front because Run only ever sets it; it also stays false on the early returns
  // below.
  if (lossy) *lossy = false;
  if (code_page == kCodePageUtf8) return std::string(text);
  Converter c(IconvName(code_page), "UTF-8");
  if (!c.ok()) return std::string(text);
  return c.Run(text, "?", Utf8SequenceLength, lossy);
}

}  // namespace linnet::platform
