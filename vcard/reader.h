// Reading a vCard file: the format test, the byte-order mark, and the cards (vcard/lexer.h).
#pragma once

#include <string>
#include <string_view>

#include "settings/import_export_modes.h"
#include "vcard/vcard_document.h"

namespace linnet {

inline constexpr int kReadOk = 1;
inline constexpr int kReadCannotOpen = -1;
inline constexpr int kReadNotVCard = -2;

// Reads the file at `path` (UTF-8) into `document`, which is replaced. Returns kReadOk,
// kReadCannotOpen, or kReadNotVCard when no line of the text begins with "BEGIN:VCARD" (any
// case; lines before the first card, such as a mail program's header, are passed over). A UTF-8
// or UTF-16 byte-order mark is accepted; the text is then UTF-8 (the document's UnicodeText),
// otherwise it is taken in the code page its values declare, the one the card or file declares
// elsewhere, or the one its text suggests (vcard/undeclared_text.h).
// `without_encoding_as_utf8` is the setting ImportWithoutEncodingAsUTF8 (vcard/lexer.h).
int ReadVCardFile(const std::string& path, TUtf8WithoutCharset without_encoding_as_utf8,
                  TVCardDocument& document);

// The same for the bytes of a file already in memory.
int ReadVCardBytes(std::string bytes, TUtf8WithoutCharset without_encoding_as_utf8,
                   TVCardDocument& document);

// Removes a UTF-8 or UTF-16 byte-order mark and turns UTF-16 into UTF-8; true when the text is
// UTF-8 now.
bool TakeByteOrderMark(std::string& bytes);

// Whether a line of `text` begins, after white space, with the word "BEGIN:VCARD" in any case.
bool HoldsVCard(std::string_view text);

}  // namespace linnet
