/*
 * Weighs a card against a stored contact in narrowing steps: UIDs, formatted full name, shared
 * addresses or numbers, then the whole records. MatchPerson runs them and returns at the first
 * that decides. Below it, SharesEmailOrPhone unpacks the multi-value columns and compares them
 * pairwise, with telephone numbers reduced to digits and a kind of prefix by Dialled. PhoneKey
 * builds on the same reduction, so a change to either number rule has to keep both in agreement.
 */
#include "editing/same_person.h"

#include <algorithm>

#include "base/text.h"
#include "store/contact_name.h"
#include "store/packed_fields.h"

namespace linnet {
namespace {

struct TDialled {
  std::string digits;
  bool international = false;  // "+" or "00" came first (not in `digits`)
  bool trunk = false;          // a single "0" came first (not in `digits`)
};

// At most one of the two flags is set; `digits` is empty when the text holds no digit or only the
// prefix.
TDialled Dialled(std::string_view number) {
  TDialled out;
  bool plus = false;
  for (char c : Trim(number)) {
    if (c >= '0' && c <= '9') {
      out.digits += c;
    } else if (c == '+' && out.digits.empty()) {
      plus = true;
    }
  }
  // A "+" outranks leading zeros, which then stay in `digits`. "00" is tested before "0", or
  // "0049" would count as a trunk prefix.
  if (plus) {
    out.international = true;
  } else if (out.digits.starts_with("00")) {
    out.international = true;
    out.digits.erase(0, 2);
  } else if (out.digits.starts_with("0")) {
    out.trunk = true;
    out.digits.erase(0, 1);
  }
  return out;
}

// An international number and a national one with its trunk "0".
bool SameAcrossCountryCode(const TDialled& international, const TDialled& national) {
  constexpr size_t kShortestNational = 6;
  const std::string& full = international.digits;
  const std::string& rest = national.digits;
  // Requiring the longer international form also keeps the unsigned subtraction below from
  // wrapping.
  if (rest.size() < kShortestNational || full.size() <= rest.size()) return false;
  // 49301234567 (11 digits) against 301234567 (9) leaves a code of 2 digits.
  const size_t code = full.size() - rest.size();
  return code <= 3 && full.ends_with(rest) && full[0] != '0';
}

std::vector<std::string> AllValues(std::initializer_list<const std::string*> columns) {
  std::vector<std::string> values;
  for (const std::string* column : columns) {
    for (std::string& value : PackedValues(*column)) values.push_back(std::move(value));
  }
  return values;
}

}  // namespace

std::string PhoneKey(std::string_view number) {
  constexpr size_t kKeyDigits = 6;
  const std::string digits = Dialled(number).digits;
  // "030 1234567" and "+49 30 1234567" both give "t234567". The key may not be longer than
  // kShortestNational, or a country code could enter one key and not the other.
  if (digits.size() >= kKeyDigits) return "t" + digits.substr(digits.size() - kKeyDigits);
  return digits.empty() ? "" : "s" + digits;
}

bool SamePhoneNumber(std::string_view a, std::string_view b) {
  const TDialled x = Dialled(a);
  const TDialled y = Dialled(b);
  if (x.digits.empty() || y.digits.empty()) return false;
  // With the same kind of prefix no country code is in play, so a partial match is not enough.
  if (x.international == y.international && x.trunk == y.trunk) return x.digits == y.digits;
  if (x.international && y.trunk) return SameAcrossCountryCode(x, y);
  if (y.international && x.trunk) return SameAcrossCountryCode(y, x);
  return false;
}

bool SameEmailAddress(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  // Equal sizes are needed before std::equal, which takes no end for `b`. Only ASCII letters are
  // folded below; other bytes must match exactly.
  if (a.empty() || a.size() != b.size()) return false;
  return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
    return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
  });
}

std::vector<std::string> PackedValues(std::string_view packed) {
  std::vector<std::string> values;
  const TMultiValue pieces = UnpackMultiValue(packed);
  for (int piece : {kPieceWork, kPieceHome, kPieceOther}) {
    for (const std::string& value : pieces.List(piece)) {
      // Exact text decides here, so two spellings of one number both stay.
      if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
  }
  const std::string preferred(Trim(pieces.Preferred));
  if (!preferred.empty() && std::find(values.begin(), values.end(), preferred) == values.end())
    values.push_back(preferred);
  return values;
}

bool SharesEmailOrPhone(const TPhoneRec& a, const TPhoneRec& b) {
  for (const std::string& x : PackedValues(a.Email)) {
    for (const std::string& y : PackedValues(b.Email))
      if (SameEmailAddress(x, y)) return true;
  }
  // The three columns are pooled, so a fax number of one record can match a mobile of the other.
  const std::vector<std::string> phones_a = AllValues({&a.Phone, &a.PhoneMobile, &a.PhoneFax});
  const std::vector<std::string> phones_b = AllValues({&b.Phone, &b.PhoneMobile, &b.PhoneFax});
  for (const std::string& x : phones_a) {
    for (const std::string& y : phones_b)
      if (SamePhoneNumber(x, y)) return true;
  }
  return false;
}

bool SameValues(const TPhoneRec& a, const TPhoneRec& b) {
  // Copies with what is no value made equal: the defaulted comparison then covers every value,
  // also one added to the record later.
  TPhoneRec x = a;
  TPhoneRec y = b;
  // A field added to the record that only says how it is stored must be reset here too, or equal
  // contacts will differ.
  for (TPhoneRec* r : {&x, &y}) {
    r->ID = r->StructureID = -1;
    r->HasDateTimeMod = false;
    r->DateTimeMod = 0;
    r->StrByFullName = true;
    r->UID.clear();
    r->UIDMade = false;
    r->XWork.clear(), r->XHome.clear(), r->XOther.clear();
    for (int group : kAllGroups) {
      for (TUserFieldValue& value : *r->CustomList(group)) value.ID = -1;
    }
  }
  return x == y;
}

TPersonMatch MatchPerson(const TPhoneRec& card, const TPhoneRec& stored,
                         const TSettings* settings) {
  const bool card_uid = !card.UID.empty();
  const bool stored_uid = !stored.UID.empty();
  if (card_uid && stored_uid && card.UID == stored.UID) return TPersonMatch::kSameByUid;
  // The UIDs differ or one is missing by now. A made UID on either side proves nothing, so the
  // names go on to decide.
  const bool uids_decide = card_uid && stored_uid && !stored.UIDMade && !card.UIDMade;
  if (uids_decide) return TPersonMatch::kOther;
  const std::string name = ContactFullName(settings, card);
  // Without a name, even a shared number makes no match.
  if (name.empty() || name != ContactFullName(settings, stored)) return TPersonMatch::kOther;
  if (SharesEmailOrPhone(card, stored)) return TPersonMatch::kSameByName;
  // Equal records with an address or number in common have already left as kSameByName.
  if (SameValues(card, stored)) return TPersonMatch::kExactDuplicate;
  return TPersonMatch::kNamesake;
}

}  // namespace linnet
