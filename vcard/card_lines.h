// The lines of one card on their way to bytes, in the vCard version being written.
//
// The writer says what a line holds (a name, type words, a text or the components of a
// structured value); the lines spell it as the version does:
//   - 2.1: type words bare (";WORK;VOICE"); a ";" inside a text value escaped as "\;", and inside
//     a component of a structured value also a backslash as "\\" ("|", which no stored value
//     holds, becomes "_"). Serialize gives every value that carries more than ASCII its character
//     set and quoted-printable, as phones and mail programs write 2.1: readers apply a declared
//     CHARSET only to quoted-printable values and take plain 8-bit bytes as UTF-8. The character
//     set is the ANSI code page ("WINDOWS-1252"), or UTF-8 in a UTF-8 export and for a value the
//     code page cannot hold. An ASCII value with a line break (a note) is quoted-printable too,
//     so the break survives and the file keeps one property per line. In a UTF-8 export every
//     text value carries ";CHARSET=UTF-8", as earlier versions wrote it.
//   - 3.0 and 4.0: UTF-8; parameters as "TYPE=" lists (4.0: lower-case names, "PREF=1", no
//     "INTERNET"); "\", ",", ";" and line breaks in text escaped ("\\", "\,", "\;", "\n"); lines
//     longer than 75 octets folded, never inside a UTF-8 sequence (vcard/line_bytes.h).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "vcard/charset.h"
#include "vcard/kept_properties.h"

namespace linnet {

// Type words of a property, or-ed together.
enum TTypeWord : unsigned {
  kWordPref = 1,
  kWordWork = 2,
  kWordHome = 4,
  kWordCell = 8,
  kWordVoice = 16,
  kWordFax = 32,
  kWordInternet = 64,
};

class TCardLines {
 public:
  explicit TCardLines(TVCardVersion version) : version_(version) {}

  TVCardVersion Version() const { return version_; }

  // A line written as it is in every version ("BEGIN:VCARD"): ASCII, no CHARSET, no escapes.
  void AddRaw(std::string_view head, std::string_view value);
  // A text value, escaped as the version escapes text.
  void AddText(std::string_view name, unsigned types, std::string_view text);
  // A structured value (N, ADR, ORG): its components joined by ";", each escaped on its own.
  void AddStructured(std::string_view name, unsigned types,
                     std::initializer_list<std::string_view> components);
  // A property kept from an imported card in the 3.0 form (vcard/kept_properties.h): its group,
  // name and parameters as kept (in 3.0 and 4.0 bare type words become "TYPE=" items, and 4.0
  // writes a bare PREF as PREF=1), its components escaped as the version escapes them. An
  // original is written as the line of its field would be, any other as an unused property.
  void AddKept(const TKeptProperty& property);
  // A Base64 picture; `type` as stored ("JPEG"). 2.1 keeps the stored encoding word, 3.0 writes
  // ENCODING=b, 4.0 a data: URI.
  void AddPhoto(std::string_view encoding, std::string_view type, std::string_view base64);
  // A property kept as it was read (vcard/kept_properties.h): its decoded value. Parameters that
  // described the encoding of the value it was read from (CHARSET, quoted-printable) are left
  // out; the value is encoded as it needs now. In 3.0 and 4.0 bare type words become "TYPE="
  // items, Base64 values take the version's form, and line breaks become "\n"; the value is
  // otherwise written as it was read, as a value read from a 3.0 file is still escaped.
  void AddUnused(const TKeptProperty& property);

  // Appends the card's bytes to `out`. `utf8_export` and `ansi` matter to 2.1 only.
  void Serialize(bool utf8_export, const TCodePageConverter& ansi, std::string& out) const;

 private:
  enum class Kind { kRaw, kText, kUnused };
  struct Line {
    std::string head;
    std::string value;
    Kind kind;
  };

  std::string Head(std::string_view name, unsigned types) const;
  // The head of a property kept with its own parameters.
  std::string KeptHead(std::string_view key, std::string_view params) const;
  void AppendValue(std::string_view text, bool component, std::string& out) const;

  TVCardVersion version_;
  std::vector<Line> lines_;
};

}  // namespace linnet
