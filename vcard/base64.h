// Base64 (RFC 4648, standard alphabet) for vCard photos and other binary property values.
//
// Decoding is lenient, as the view window needs it for stored photos: it stops at the first
// character outside the alphabet. IsBase64Text is the strict test the reader applies to a whole
// value before it accepts a card.
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// Padded Base64 on one line, without line breaks.
std::string Base64Encode(std::string_view bytes);

// Groups of four characters give three bytes each. Decoding stops at the first "=" or at the
// first character that is neither an ASCII letter or digit nor "+" or "/" (a line break, too).
// A final group of n characters (1 to 3) gives n - 1 bytes.
std::string Base64Decode(std::string_view text);

// True when `text`, with every blank, tab, CR and LF left out, is Base64: alphabet characters
// only, then at most two "=" that complete the last group, and no group of a single character.
// The empty text is valid.
bool IsBase64Text(std::string_view text);

// `text` without blanks, tabs, CR and LF: the form in which a folded value is stored.
std::string RemoveWhiteSpace(std::string_view text);

}  // namespace linnet
