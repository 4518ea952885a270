/*
 * Brings the bytes of a file into a TVCardDocument. The byte-order mark is dealt with first, then
 * the text is tested for a card, handed to the document and lexed, and last the code pages of
 * undeclared text are chosen. Both entry points replace the document even when they fail, so no
 * cards of an earlier file remain in it.
 */
#include "vcard/reader.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "vcard/lexer.h"
#include "vcard/undeclared_text.h"

namespace linnet {
namespace {

std::string Utf16BytesToUtf8(std::string_view bytes, bool big_endian) {
  // The division drops an odd last byte: five bytes give two units.
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    const auto a = static_cast<unsigned char>(bytes[2 * i]);
    const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
    units[i] = static_cast<char16_t>(big_endian ? (a << 8 | b) : (b << 8 | a));
  }
  return Utf16ToUtf8(units);
}

}  // namespace

bool TakeByteOrderMark(std::string& bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    bytes.erase(0, 3);
    return true;
  }
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
    // The converted text is a string of its own, complete before `bytes` is overwritten, so the
    // view into the old bytes is still valid while it is read.
    bytes = Utf16BytesToUtf8(std::string_view(bytes).substr(2), bytes[0] == '\xFE');
    return true;
  }
  return false;
}

bool HoldsVCard(std::string_view text) {
  constexpr std::string_view kFirstWord = "BEGIN:VCARD";
  for (size_t from = 0; from < text.size();) {
    size_t eol = FindLineBreak(text, from);
    if (eol == std::string_view::npos) eol = text.size();
    const std::string_view line = Trim(text.substr(from, eol - from));
    // Steps over one character only; the LF of a CR LF then yields an empty line, which matches
    // nothing.
    from = eol + 1;
    // Without a blank the search gives npos, and min makes the whole line the word.
    const size_t word = std::min(line.size(), line.find_first_of(" \t"));
    if (EqualsIgnoreCase(line.substr(0, word), kFirstWord)) return true;
  }
  return false;
}

int ReadVCardBytes(std::string bytes, TUtf8WithoutCharset without_encoding_as_utf8,
                   TVCardDocument& document) {
  document = TVCardDocument();
  // Must come before the format test: in UTF-16 a zero byte stands beside each ASCII letter, so
  // "BEGIN:VCARD" would not be found.
  const bool unicode = TakeByteOrderMark(bytes);
  if (!HoldsVCard(bytes)) return kReadNotVCard;
  document.UnicodeText = unicode;
  document.SetText(std::move(bytes));
  LexVCards(document, without_encoding_as_utf8);
  ChooseUndeclaredCodePages(document, platform::AnsiCodePage());
  return kReadOk;
}

int ReadVCardFile(const std::string& path, TUtf8WithoutCharset without_encoding_as_utf8,
                  TVCardDocument& document) {
  std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    document = TVCardDocument();
    return kReadCannotOpen;
  }
  return ReadVCardBytes(std::move(*bytes), without_encoding_as_utf8, document);
}

}  // namespace linnet
