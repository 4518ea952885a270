// The code page of 8-bit values that name none: values without a CHARSET parameter that are not
// read as UTF-8 (vcard/value_decoder.h), such as the Cyrillic names of a phone that declared
// CHARSET=WINDOWS-1251 on its N line only.
//
// Such a value is read in the code page that its own card declares for another value (the first
// CHARSET other than UTF-8 and ASCII), else in the one another card of the file declares, else
// in the single-byte code page that the text itself suggests (vcard/code_page_guess.h), chosen
// once for the whole file from every such value that is not UTF-8 either; with nothing to judge
// by, the ANSI code page.
#pragma once

#include "vcard/vcard_document.h"

namespace linnet {

// Sets the CodePage of every record that has such values, and the document's CodePage and
// CodePageChoice. `ansi_code_page` wins a guess among equals.
void ChooseUndeclaredCodePages(TVCardDocument& document, unsigned ansi_code_page);

}  // namespace linnet
