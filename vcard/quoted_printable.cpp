#include "vcard/quoted_printable.h"

namespace linnet {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void AppendQuotedPrintableDecoded(std::string_view text, std::string& out) {
  // The decoded bytes are never more than the encoded ones: they are written into room made
  // once, which is cut to size at the end.
  const size_t start = out.size();
  out.resize(start + text.size());
  char* o = out.data() + start;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char c = *p++;
    if (IsLineBreak(c)) continue;
    if (c != '=') {
      *o++ = c;
      continue;
    }
    if (end - p >= 2) {
      const int high = HexValue(p[0]);
      const int low = HexValue(p[1]);
      if (high >= 0 && low >= 0) {
        *o++ = static_cast<char>(high << 4 | low);
        p += 2;
        continue;
      }
    }
    // A soft line break, or a stray "=": only the "=" goes; the break is dropped above.
  }
  out.resize(static_cast<size_t>(o - out.data()));
}

std::string QuotedPrintableDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendQuotedPrintableDecoded(text, out);
  return out;
}

std::string QuotedPrintableEncode(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3 / 2 + 8);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const bool last = i + 1 == bytes.size();
    const bool plain = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '=';
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

}  // namespace linnet
