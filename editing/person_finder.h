// Finds the stored contact that a card is (editing/same_person.h) through the phone book's
// indexed lookups: the contact of the card's UID anywhere in the phone book, else the contacts
// of one folder that bear the card's name or a numbered form of it ("Anna Smith (2)"), the
// names namesakes take. The import asks it for every card whose UID or name is known; the sync
// of a folder asks it for every card of the server that no stored contact's href names.
#pragma once

#include <string_view>

#include "editing/person_index.h"
#include "editing/same_person.h"
#include "store/phone_rec.h"

namespace linnet {

class TPhoneBook;

struct TFoundPerson {
  int ID = -1;  // the stored contact's item; -1 (kNoItem) when the card is nobody stored
  TPersonMatch Match = TPersonMatch::kOther;
  TPhoneRec Stored;  // that contact, read with its custom values, unused properties and UID
};

// The stored contact that `card` is, looked for by its UID in the whole phone book and then
// among the items of the folder `folder_id` named `name` (the card's item name) or numbered
// forms of it, in the order they were made. A UID that names a contact settles it: that
// contact is the card when MatchPerson says so, else (the UIDs tell two people apart) the
// folder is looked through as without. With `index` (of the folder's contacts), a card that
// has an e-mail address or a telephone number is compared only with the contacts of its full
// name that share one, since the same person does (an exact duplicate too). `settings` give the
// full-name format (null: the default).
// `full_name` is the card's formatted full name where the caller has it already ("": made here),
// and `keys` its keys in the index (TPersonIndex::KeysOf; null: made here).
TFoundPerson FindSamePerson(TPhoneBook& book, const TSettings* settings, const TPhoneRec& card,
                            int folder_id, std::string_view name,
                            const TPersonIndex* index = nullptr, std::string_view full_name = {},
                            const TPersonIndex::TKeys* keys = nullptr);

}  // namespace linnet
