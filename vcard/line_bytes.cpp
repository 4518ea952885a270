/*
 * Builds vCard lines by appending to the caller's string, leaving what it already holds. For 2.1,
 * character set and encoding are settled together, from the same look at the value. Folding takes
 * a finished line, since it counts octets and adds the line end, so escaping must come before it.
 */
#include "vcard/line_bytes.h"

#include "base/text.h"
#include "base/utf.h"
#include "vcard/quoted_printable.h"

namespace linnet {
namespace {

constexpr size_t kFoldOctets = 75;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void AppendValue21(std::string_view utf8, const TValueForm21& form, const TCodePageConverter& ansi,
                   std::string& out) {
  const bool ascii = IsAscii(utf8);
  std::string_view bytes = utf8;
  std::string converted;
  std::string_view charset;
  if (ascii) {
    if (form.CharsetWhenAscii) charset = "UTF-8";
  } else if (!form.Utf8Export && !form.AnsiCharset.empty() && ansi.AppendBytes(utf8, converted)) {
    // Only a successful conversion switches `bytes`; otherwise it still views the UTF-8 that the
    // last branch declares.
    charset = form.AnsiCharset;
    bytes = converted;
  } else {
    charset = "UTF-8";  // also for what the code page cannot hold, instead of losing it to "?"
  }
  if (!charset.empty()) {
    out += ";CHARSET=";
    out += charset;
  }
  if (!ascii || FindLineBreak(bytes) != std::string_view::npos) {
    out += ";ENCODING=QUOTED-PRINTABLE:";
    out += QuotedPrintableEncode(bytes);
  } else {
    out += ':';
    out += bytes;
  }
  out += "\r\n";
}

void AppendEscaped(std::string_view text, std::string& out, bool breaks_only) {
  size_t plain = 0;  // start of the run not yet appended
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool is_break = c == '\r' || c == '\n';
    if (!is_break && (breaks_only || (c != '\\' && c != ',' && c != ';'))) continue;
    out.append(text.data() + plain, i - plain);
    if (is_break) {
      out += "\\n";
      // CR LF is one break: the LF is skipped here, and `plain` then starts after it.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += '\\';
      out += c;
    }
    plain = i + 1;
  }
  out.append(text.data() + plain, text.size() - plain);
}

void AppendFolded(std::string_view line, std::string& out) {
  size_t limit = kFoldOctets;
  while (line.size() > limit) {
    // line[cut] would open the next piece, so it must not be a continuation byte: with a
    // three-byte character at 73 to 75, cut goes back from 75 to 73.
    size_t cut = limit;
    while (cut > 0 && IsUtf8Continuation(line[cut])) --cut;
    if (cut == 0) cut = limit;  // not UTF-8 at all: any break will do
    out.append(line.data(), cut);
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = kFoldOctets - 1;  // the blank counts
  }
  out.append(line);
  out += "\r\n";
}

}  // namespace linnet
