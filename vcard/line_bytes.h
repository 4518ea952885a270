// The byte-level pieces of writing vCard lines: the value part of a 2.1 line with its character
// set and quoted-printable, the escapes of 3.0 and 4.0 text, and folding.
#pragma once

#include <string>
#include <string_view>

#include "vcard/charset.h"

namespace linnet {

// How a 2.1 text value is written.
struct TValueForm21 {
  bool Utf8Export = false;        // the ExportInUTF8 setting
  bool CharsetWhenAscii = false;  // a UTF-8 export names UTF-8 also for an ASCII value
  std::string_view AnsiCharset;   // the CHARSET name of the ANSI code page; "" when it has none
};

// Appends the rest of a 2.1 line after its name and parameters: an ASCII value as it is (or
// quoted-printable when it holds a line break); any other with ";CHARSET=" (the ANSI code page
// when it holds the value and the export is not UTF-8, else UTF-8) and quoted-printable. Then
// ":" and the value, and CR LF.
void AppendValue21(std::string_view utf8, const TValueForm21& form, const TCodePageConverter& ansi,
                   std::string& out);

// Appends `text` with the escapes of 3.0 and 4.0: "\" "\\", "," "\,", ";" "\;", and each line
// break (CR LF, CR or LF) "\n"; with `breaks_only` only the line breaks.
void AppendEscaped(std::string_view text, std::string& out, bool breaks_only = false);

// Appends `line` (without its line end) folded as 3.0 and 4.0 do: pieces of at most 75 octets,
// each further piece starting with a blank, a break never inside a UTF-8 sequence; each piece
// ends with CR LF.
void AppendFolded(std::string_view line, std::string& out);

}  // namespace linnet
