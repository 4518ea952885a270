/*
 * Collects a card's lines as head, value and kind, and turns them into bytes only once all are
 * known. Serialize makes two passes: the first tries each value in the ANSI code page and notes
 * whether one needs UTF-8, the second writes the lines in the order they were added, with the
 * CHARSET and ENCODING parameters each needs. The kind set by the Add methods decides which of
 * these rules apply.
 */
#include "vcard/card_lines.h"

#include "base/text.h"
#include "vcard/params.h"
#include "vcard/quoted_printable.h"

namespace linnet {
namespace {

bool HasLineBreak(std::string_view s) { return FindLineBreak(s) != std::string_view::npos; }

// Colons inside double quotes belong to a parameter value: X="a:b":c splits before c. Gives npos
// if no colon stands outside quotes, and AddUnused then takes the whole text as the value.
size_t FindUnquotedColon(std::string_view s) {
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (s[i] == ':' && !quoted) return i;
  }
  return std::string_view::npos;
}

}  // namespace

void TCardLines::AddRaw(std::string_view head, std::string_view value) {
  lines_.push_back({std::string(head), std::string(value), Kind::kRaw});
}

void TCardLines::AddEncoded(std::string_view head, std::string_view value) {
  lines_.push_back({std::string(head), std::string(value), Kind::kEncoded});
}

void TCardLines::AddUnused(std::string_view name, std::string_view stored) {
  const size_t colon = FindUnquotedColon(stored);
  const std::string_view params = colon == std::string_view::npos ? "" : stored.substr(0, colon);
  const std::string_view value =
      colon == std::string_view::npos ? stored : stored.substr(colon + 1);
  const std::string upper_params = AsciiUpper(params);
  if (IsBase64(upper_params)) {
    // Base64 text is ASCII and was stored as it was read.
    std::string head(name);
    if (!params.empty()) head += ";" + std::string(params);
    lines_.push_back({std::move(head), std::string(value), Kind::kRaw});
    return;
  }
  // The value was decoded when it was read: parameters of its old encoding no longer hold.
  const std::string lasting = TextEncodingFree(params);
  lines_.push_back({std::string(name) + (lasting.empty() ? "" : ";" + lasting), std::string(value),
                    Kind::kUnused});
}

void TCardLines::Serialize(bool utf8_export, const TCodePageConverter& ansi,
                           std::string& out) const {
  // Convert first: whether one value needs UTF-8 decides how the others are marked.
  std::vector<std::string> bytes(lines_.size());
  // In a UTF-8 export the first pass skips every line, so these stay true and `bytes` stays empty;
  // the second pass must then read line.value instead.
  std::vector<bool> kept(lines_.size(), true);
  bool card_has_utf8 = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (utf8_export) continue;
    kept[i] = ansi.AppendBytes(lines_[i].value, bytes[i]);
    // Raw lines are written without a CHARSET, so they have no say in how the others are marked.
    if (!kept[i] && lines_[i].kind != Kind::kRaw) card_has_utf8 = true;
  }
  const std::string ansi_charset = CharsetOfCodePage(ansi.CodePage());

  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (utf8_export) {
      out += line.head;
    } else {
      ansi.AppendBytes(line.head, out);
    }
    if (line.kind == Kind::kRaw) {
      out += ':';
      out += utf8_export ? line.value : bytes[i];
      out += "\r\n";
      continue;
    }
    const bool ascii = IsAscii(line.value);
    const std::string* value = &bytes[i];
    if (utf8_export) {
      // Encoded lines are marked even when plain ASCII, unused ones only when they hold other
      // characters.
      if (line.kind == Kind::kEncoded || !ascii) out += ";CHARSET=UTF-8";
      value = &line.value;
    } else if (!kept[i]) {
      out += ";CHARSET=UTF-8";
      value = &line.value;
    } else if (card_has_utf8 && !ascii && !ansi_charset.empty()) {
      // With code page 1252, one value in Polish letters goes out as UTF-8, and "café" in the same
      // card is then marked WINDOWS-1252. Without such a value "café" stays unmarked.
      out += ";CHARSET=" + ansi_charset;
    }
    // Tested on the bytes chosen above, so the quoted-printable text is in the charset just named.
    if (HasLineBreak(*value)) {
      out += ";ENCODING=QUOTED-PRINTABLE:";
      out += QuotedPrintableEncode(*value);
    } else {
      out += ':';
      out += *value;
    }
    out += "\r\n";
  }
}

}  // namespace linnet
