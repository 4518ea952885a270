// Update: a card merged into the stored contact of the same person (editing/same_person.h), so
// that no value is lost. Pure: works on records; the caller stores the result.
//
//  - a field the card holds takes the card's value; one it lacks keeps the stored value;
//  - the values of a multi-value field (telephones, e-mail addresses, web pages) are joined:
//    the stored ones in their pieces, then the card's that none of them equals (telephones
//    compared by SamePhoneNumber, e-mail addresses without case); the card's preferred value,
//    where it has one, is the preferred one;
//  - a stored value that the card's replaces (another note, title, nickname, organisation,
//    birthday, photo, address of one kind, custom value) is kept as an unused property of the
//    contact (vcard/kept_properties.h), which every export writes;
//  - the card's unused properties join the stored ones that are not the same;
//  - the name parts are the card's when it has any (the card renames the person);
//  - a UID this program made gives way to the card's own.
#pragma once

#include <vector>

#include "store/phone_rec.h"
#include "store/user_field.h"

namespace linnet {

// Merges `card` into `stored`; `fields` are the custom field definitions (for the property
// name under which a replaced custom value is kept). Whether `stored` changed: false means
// the card told nothing new (the import counts it as identical).
bool MergeCard(TPhoneRec& stored, const TPhoneRec& card,
               const std::vector<TUserFieldProperty>& fields);

}  // namespace linnet
