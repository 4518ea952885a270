// Turns the "X-" property values of an imported record (XWork, XHome, XOther) into custom
// values, right before the record is stored.
//
// A property that no custom field takes opens the custom-field dialog; a value whose group the
// field does not allow asks whether to widen the field or to take another group. Definitions
// the user adds or widens are saved at once and stay, also when the import is cancelled later.
// Values that end without a field are dropped.
#pragma once

#include "store/phone_rec.h"
#include "vcard/import_questions.h"

namespace linnet {

class TPhoneBook;
class TLanguage;

void PrepareImportedContact(TPhoneRec& record, TPhoneBook& book, const TLanguage& language,
                            TImportQuestions& questions);

}  // namespace linnet
