// From decoded values to the texts of contact fields: the escapes of vCard 3.0 and 4.0, the
// components of structured values (N, ORG, ADR), and line breaks.
//
// vCard 3.0 and 4.0 escape "\\", "\n", "\,", "\;" (and writers add "\:") inside text; 2.1 files
// carry text as it is. The store keeps line breaks (CR LF) only in the note; in the fields of a
// single line they become a blank, in an address street ", ".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linnet {

// Resolves the escapes of a 3.0/4.0 text: "\n" and "\N" give CR LF, "\\" "\", "\," ",",
// "\;" ";", "\:" ":"; a backslash before anything else stays.
std::string UnescapeText(std::string_view text);

// Splits a structured value at ";" (empty parts kept). With `escaped` a ";" after an escaping
// backslash does not split, and each part is unescaped.
std::vector<std::string> SplitComponents(std::string_view value, bool escaped);

// A text for a field of one line: unescaped when `escaped`, each line break (CR LF, CR or LF)
// replaced by `line_break`.
std::string SingleLine(std::string_view text, bool escaped, std::string_view line_break = " ");

// A text that keeps its lines (the note): unescaped when `escaped`, every line break CR LF.
std::string MultiLine(std::string_view text, bool escaped);

}  // namespace linnet
