// Base64 (RFC 4648, standard alphabet) for vCard photos and other binary property values.
//
// Decoding is lenient, as the vCard readers of phones and address books are: a photo whose text
// was damaged on its way (a stray "=", a character outside the alphabet) still gives its bytes.
// IsBase64Text is the strict test of a whole value: text that passes it is kept as it is.
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// Padded Base64 on one line, without line breaks.
std::string Base64Encode(std::string_view bytes);

// Groups of four characters of the alphabet give three bytes each; every other character (a
// line break, a blank, anything else) is skipped. A "=" is padding only where an encoder could
// have written it: it completes a group whose unused bits are zero ("Zg==", "Zm8="), which then
// gives its one or two bytes, and decoding goes on with a new group (files joined from pieces
// each padded of its own). Any other "=" is skipped. A final group of n characters (2 or 3)
// gives n - 1 bytes, a single one none.
std::string Base64Decode(std::string_view text);

// The padded Base64 of the bytes that Base64Decode reads from `text`: `text` itself when it is
// Base64 already (IsBase64Text, without white space), else the same bytes encoded anew.
std::string CanonicalBase64(std::string_view text);

// True when `text`, with every blank, tab, CR and LF left out, is Base64: alphabet characters
// only, then at most two "=" that complete the last group, and no group of a single character.
// The empty text is valid.
bool IsBase64Text(std::string_view text);

// `text` without blanks, tabs, CR and LF: the form in which a folded value is stored.
std::string RemoveWhiteSpace(std::string_view text);

}  // namespace linnet
