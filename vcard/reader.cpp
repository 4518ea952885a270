/*
 * Bytes pass through a fixed chain: the byte-order mark goes and UTF-16 becomes UTF-8, the first
 * word is tested, and only then does the document take over the text for the lexer to cut into
 * cards. Reading from a path only adds loading the file in front of that chain.
 */
#include "vcard/reader.h"

#include "base/text.h"
#include "base/utf.h"
#include "platform/files.h"
#include "vcard/lexer.h"

namespace linnet {
namespace {

std::string Utf16BytesToUtf8(std::string_view bytes, bool big_endian) {
  // An odd last byte is half a unit and is dropped by the division.
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    const auto a = static_cast<unsigned char>(bytes[2 * i]);
    const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
    // The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
    units[i] = static_cast<char16_t>(big_endian ? (a << 8 | b) : (b << 8 | a));
  }
  return Utf16ToUtf8(units);
}

// Removes a byte-order mark and turns UTF-16 into UTF-8; true when the text is now UTF-8.
bool TakeByteOrderMark(std::string& bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    bytes.erase(0, 3);
    return true;
  }
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
    bytes = Utf16BytesToUtf8(std::string_view(bytes).substr(2), bytes[0] == '\xFE');
    return true;
  }
  return false;
}

}  // namespace

bool StartsAsVCard(std::string_view text) {
  constexpr std::string_view kFirstWord = "BEGIN:VCARD";
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= 0x20) ++i;
  size_t end = i;
  while (end < text.size() && static_cast<unsigned char>(text[end]) > 0x20) ++end;
  return EqualsIgnoreCase(text.substr(i, end - i), kFirstWord);
}

int ReadVCardBytes(std::string bytes, int without_encoding_as_utf8, TVCardDocument& document) {
  // Cleared before any test, so a rejected text leaves an empty document and no cards of an
  // earlier read.
  document = TVCardDocument();
  // Must come before the format test: the bytes of a mark are above 0x20 and would count as part
  // of the first word.
  const bool unicode = TakeByteOrderMark(bytes);
  if (!StartsAsVCard(bytes)) return kReadNotVCard;
  document.UnicodeText = unicode;
  // The lexer works on the document's own text, so the text has to be in place first.
  document.SetText(std::move(bytes));
  LexVCards(document, without_encoding_as_utf8);
  return kReadOk;
}

int ReadVCardFile(const std::string& path, int without_encoding_as_utf8, TVCardDocument& document) {
  std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    document = TVCardDocument();
    return kReadCannotOpen;
  }
  return ReadVCardBytes(std::move(*bytes), without_encoding_as_utf8, document);
}

}  // namespace linnet
