// Turns the cards of a read file into contact records: standard properties fill the fixed
// fields, "X-" properties wait in XWork, XHome and XOther for PrepareImportedContact
// (vcard/imported_fields.h), other standard properties become unused fields so an export gives
// them back.
//
// Each property occurrence lands in at most one field: the mapping marks what it takes as used
// in the document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/phone_rec.h"
#include "vcard/value_decoder.h"
#include "vcard/vcard_document.h"

namespace linnet {

class TSettings;

struct TMappingOptions {
  // The first name of a contact whose card names nobody (neither N nor FN, or only empty
  // components): the name the copy-in would give it. Empty: its name parts stay empty, for the
  // import to name it (HasNameOfItsOwn).
  std::string DefaultName;
  // The setting ImportUnusedFields: keep standard properties without a field.
  bool KeepUnusedFields = true;
};

// One record per card, in file order.
std::vector<TPhoneRec> MapVCardRecords(TVCardDocument& document, const TValueDecoder& decoder,
                                       const TMappingOptions& options);
TPhoneRec MapVCardRecord(TVCardRecord& record, const TValueDecoder& decoder,
                         const TMappingOptions& options);

// Whether N or FN gave the record a name; a record mapped with an empty DefaultName from a card
// that names nobody has no name part.
bool HasNameOfItsOwn(const TPhoneRec& record);

// The contact name the first card of the document gives: its N formatted with the full-name
// format (nickname from a sixth component), else its FN, else "".
std::string ImportName(const TVCardDocument& document, const TValueDecoder& decoder,
                       const TSettings& settings);

}  // namespace linnet
