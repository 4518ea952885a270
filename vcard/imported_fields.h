// Turns the "X-" property values of an imported record (XWork, XHome, XOther) into custom
// values, right before the record is stored.
//
// A property that no custom field takes opens the custom-field dialog; a value whose group the
// field does not allow asks whether to widen the field or to take another group. Definitions
// the user adds or widens are saved at once and stay, also when the import is cancelled later.
// Values that end without a field are dropped.
//
// The dialog's "Define all" and "Skip all" hold for the rest of the import, and one import
// defines at most kMaxFieldsPerImport custom fields: a file of thousands of "X-" names neither
// asks thousands of times nor makes thousands of fields (each one a column of the store).
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "store/phone_rec.h"
#include "vcard/import_questions.h"

namespace linnet {

class TPhoneBook;
class TLanguage;

inline constexpr size_t kMaxFieldsPerImport = 100;

// What an import keeps from card to card of the answers about unknown properties.
struct TUnknownFields {
  enum class TMode { kAsk, kDefineAll, kSkipAll };
  TMode Mode = TMode::kAsk;
  size_t Defined = 0;  // custom fields this import defined
  // The unknown properties left without a field because the import had defined
  // kMaxFieldsPerImport fields already (their values are dropped).
  std::set<std::string> OverCap;
};

void PrepareImportedContact(TPhoneRec& record, TPhoneBook& book, const TLanguage& language,
                            TImportQuestions& questions, TUnknownFields& unknown);
// The same for a contact imported on its own.
void PrepareImportedContact(TPhoneRec& record, TPhoneBook& book, const TLanguage& language,
                            TImportQuestions& questions);

}  // namespace linnet
