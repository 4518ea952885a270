// Splits vCard text into cards and properties; it decodes no value.
//
// Lines end at CR LF, LF or CR; blank lines are skipped. A card runs from BEGIN:VCARD to END.
// A line continues the property before it when it
//   - follows a quoted-printable line that ends in "=" (a soft line break),
//   - begins with a blank or tab in a 3.0 or 4.0 card (folding): the one blank goes and the line
//     joins without a separator,
//   - or does not begin with a property name and ":" (a Base64 line, raw text, a folded 2.1
//     line): it joins, trimmed, after a CR.
// So a joined raw value holds a CR where a line was joined with a break; the value decoder turns
// it into a blank (plain text) or drops it (Base64, quoted-printable).
//
// A property name is known (vcard/property_names.h) or begins with "X-"; a group prefix
// ("item1.") is removed. Names and parameters are kept in upper case, values as they are.
//
// Broken cards are left out and counted in the document's Skipped: a card without END (the
// file ends, or the next BEGIN:VCARD comes first), and a card with a value that is declared
// Base64 (or is a Base64 data URI) but is not. A vCard inside an AGENT property is skipped.
#pragma once

#include "vcard/vcard_document.h"

namespace linnet {

// Reads the cards of document.Text() into document.Records. `without_encoding_as_utf8` is the
// setting ImportWithoutEncodingAsUTF8: 0 values without CHARSET are never UTF-8, 1 they are
// when a property of the card has CHARSET=UTF-8, 2 always. Values of 4.0 cards are UTF-8.
void LexVCards(TVCardDocument& document, int without_encoding_as_utf8);

}  // namespace linnet
