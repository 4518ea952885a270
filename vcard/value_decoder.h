// Decoding of raw property values (quoted-printable, Base64, character sets) into UTF-8 text.
//
// Rules, each a test on the upper-case parameters:
//   - Base64 ("ENCODING=B", "ENCODING=BASE64", bare "BASE64"): the value is kept as Base64 text
//     without the blanks and line breaks of its folding.
//   - Quoted-printable ("ENCODING=QUOTED-PRINTABLE", bare "QUOTED-PRINTABLE"): the bytes are
//     decoded; soft line breaks vanish, encoded line breaks stay and come out as CR LF.
//   - Character set: UTF-8 with "CHARSET=UTF-8", or when the card's flag says so, the property
//     has no CHARSET and its bytes are UTF-8; another known CHARSET converts from that code
//     page; otherwise the card's code page for undeclared text (vcard/undeclared_text.h), or the
//     ANSI code page. In a file with a byte-order mark the text of plain values is UTF-8 already.
//   - Plain values: where continuation lines were joined (a CR) a blank stands.
//   - U+2029 (paragraph separator) becomes a blank. Malformed bytes become U+FFFD.
// Decoding never fails.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcard/charset.h"
#include "vcard/vcard_document.h"

namespace linnet {

class TValueDecoder {
 public:
  // `ansi_code_page`: the code page of values that declare none; `unicode_text`: the file's
  // text is UTF-8 (it had a byte-order mark).
  TValueDecoder(unsigned ansi_code_page, bool unicode_text);
  ~TValueDecoder();
  TValueDecoder(const TValueDecoder&) = delete;
  TValueDecoder& operator=(const TValueDecoder&) = delete;

  // Replaces `out` with the decoded value of a property of `card`.
  void Decode(std::string_view params, std::string_view raw, const TVCardRecord& card,
              std::string& out) const;
  std::string Decode(std::string_view params, std::string_view raw, const TVCardRecord& card) const;
  // The same for a value of a card whose UTF-8 flag is `record_utf8` and whose undeclared text
  // is in the ANSI code page.
  void Decode(std::string_view params, std::string_view raw, bool record_utf8,
              std::string& out) const;
  std::string Decode(std::string_view params, std::string_view raw, bool record_utf8) const;

 private:
  void Decode(std::string_view params, std::string_view raw, bool record_utf8,
              unsigned undeclared_code_page, std::string& out) const;
  const TCodePageConverter& Converter(unsigned code_page) const;

  bool unicode_text_;
  TCodePageConverter ansi_;
  // Converters of the other code pages met so far; a file rarely names more than one or two.
  mutable std::vector<std::unique_ptr<TCodePageConverter>> others_;
  mutable std::string bytes_;  // scratch, so that decoding many values allocates little
};

// Decodes one value with the system's ANSI code page, for a file without a byte-order mark.
std::string DecodeValue(std::string_view params, std::string_view raw, bool record_utf8);

}  // namespace linnet
