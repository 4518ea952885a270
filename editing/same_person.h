// Who is who: whether a card (a contact read from a file or a server) is the same person as a
// stored contact. Pure functions over records, shared by the import and the sync.
//
//  - The UIDs decide when both records carry one and the stored one is not one this program
//    made for a contact that came without: equal UIDs are the same person, different ones two
//    people (CardDAV servers keep namesakes who share an office telephone apart this way).
//  - Otherwise the card is the same person when the full names are equal and the two share an
//    e-mail address (case-insensitive) or a telephone number (SamePhoneNumber).
//  - Two records of equal full names that are neither are namesakes, unless every value they
//    hold is equal: then the card is an exact duplicate of the stored contact.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/phone_rec.h"

namespace linnet {

class TSettings;

enum class TPersonMatch {
  kOther,           // another name, or the UIDs tell two people apart
  kNamesake,        // the same full name, nothing else shared
  kSameByUid,       // equal UIDs
  kSameByName,      // the same full name and an e-mail address or a telephone number
  kExactDuplicate,  // the same full name and every value equal (no e-mail or telephone needed)
};

inline bool IsSamePerson(TPersonMatch match) {
  return match == TPersonMatch::kSameByUid || match == TPersonMatch::kSameByName ||
         match == TPersonMatch::kExactDuplicate;
}

// How the card stands to the stored contact. `settings` give the full-name format (null: the
// default format).
TPersonMatch MatchPerson(const TPhoneRec& card, const TPhoneRec& stored, const TSettings* settings);

// Telephone numbers compared by their digits: "+49 (30) 123-456" is "0049 30 123456". A number
// in international form ("+" or "00", then the country code) equals one in national form
// (trunk "0", then the rest) when the international digits are a country code of one to three
// digits followed by the national digits after the "0", and these are at least six: "+49 30
// 1234567" is "030 1234567". Anything else must have the same digits; a value without digits
// equals nothing.
bool SamePhoneNumber(std::string_view a, std::string_view b);
// A key that two numbers SamePhoneNumber calls equal share: the last six digits after the
// international or trunk prefix, or all of them when there are fewer ("" without digits).
std::string PhoneKey(std::string_view number);
// E-mail addresses without the blanks around them, compared without case; "" equals nothing.
bool SameEmailAddress(std::string_view a, std::string_view b);
// Whether the two share an e-mail address or a telephone number (phones, mobiles, faxes).
bool SharesEmailOrPhone(const TPhoneRec& a, const TPhoneRec& b);

// Every value of a packed multi-value column: the work, home and other pieces and the
// preferred one, each value once.
std::vector<std::string> PackedValues(std::string_view packed);

// Whether every value of the two records is equal (names, fields, custom values, unused
// properties), leaving out what only says where and when they are stored (IDs, item times,
// UIDs, the naming by full name) and the values an import holds only on its way.
bool SameValues(const TPhoneRec& a, const TPhoneRec& b);

}  // namespace linnet
