// From decoded values to the texts of contact fields: the escapes of each vCard version, the
// components of structured values (N, ORG, ADR), and line breaks.
//
// vCard 3.0 and 4.0 escape "\\", "\n", "\,", "\;" (and writers add "\:") inside text. 2.1 files
// escape a ";" that is no separator as "\;" (phones do so in every value), and inside the
// components of a structured value also "\\", "\," and "\:"; any other backslash is a
// backslash, as is one at the end of a value ("ORG:ACME\"). The store keeps line breaks (CR LF)
// only in the note; in the fields of a single line they become a blank, in an address street
// ", ".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linnet {

enum class TEscapes {
  kNone,  // the text as it stands
  k21,    // vCard 2.1
  k30,    // vCard 3.0 and 4.0
};

// The escapes of a card of `version` (kVCard21, kVCard30, kVCard40).
TEscapes EscapesOf(int version);

// Resolves the escapes of a text value: with k30 "\n" and "\N" give CR LF, "\\" "\", "\," ",",
// "\;" ";", "\:" ":"; with k21 only "\;" gives ";". A backslash before anything else stays.
std::string UnescapeText(std::string_view text, TEscapes escapes = TEscapes::k30);

// Splits a structured value at ";" (empty parts kept). A ";" after an escaping backslash does
// not split, and each part is unescaped (k21: "\\", "\;", "\,", "\:"; k30 as UnescapeText).
std::vector<std::string> SplitComponents(std::string_view value, TEscapes escapes);

// A text for a field of one line: unescaped, each line break (CR LF, CR or LF) replaced by
// `line_break`.
std::string SingleLine(std::string_view text, TEscapes escapes, std::string_view line_break = " ");

// A text that keeps its lines (the note): unescaped, every line break CR LF.
std::string MultiLine(std::string_view text, TEscapes escapes);
// The same, taking over `text` when it needs no change (a note of megabytes is not copied).
std::string MultiLine(std::string&& text, TEscapes escapes);

}  // namespace linnet
