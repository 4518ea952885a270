// The lines of one card on their way to bytes.
//
// The writer adds lines in order; Serialize turns them into the bytes of the file, each line
// ending in CR LF. What the bytes look like depends on the card as a whole:
//   - UTF-8 export: encoded lines carry ";CHARSET=UTF-8" and their UTF-8 text.
//   - ANSI export: lines are converted to the ANSI code page. A value the code page cannot hold
//     is written in UTF-8 with ";CHARSET=UTF-8" instead of losing characters to "?"; the other
//     non-ASCII values of that card then name their code page (";CHARSET=WINDOWS-1252"), so that
//     a reader that takes one UTF-8 property as the card's default still reads them right.
//   - A value with a line break (a note of several lines) is written quoted-printable, so the
//     break survives and the file keeps one property per line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vcard/charset.h"

namespace linnet {

class TCardLines {
 public:
  // A line written as it is ("BEGIN:VCARD", the PHOTO line): ASCII, no CHARSET.
  void AddRaw(std::string_view head, std::string_view value);
  // A text value under the value encoding rules; `head` is the name and its parameters.
  void AddEncoded(std::string_view head, std::string_view value);
  // A stored unused property: `stored` is its parameters, ":" and its decoded value. Parameters
  // that described the encoding of the value it was read from (CHARSET, quoted-printable) are
  // left out; the value is encoded as it needs now, and ASCII values get no CHARSET.
  void AddUnused(std::string_view name, std::string_view stored);

  // Appends the card's bytes to `out`.
  void Serialize(bool utf8_export, const TCodePageConverter& ansi, std::string& out) const;

 private:
  enum class Kind { kRaw, kEncoded, kUnused };
  struct Line {
    std::string head;
    std::string value;
    Kind kind;
  };

  std::vector<Line> lines_;
};

}  // namespace linnet
