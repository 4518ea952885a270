// Where a property's value lands among a contact's fields, what it puts there, and whether the
// line the writer makes from the field says all that the property said. The import mapping and
// the writer both go by these rules, so that the writer can tell whether a field still holds
// what a kept original of a card put there (vcard/kept_properties.h).
//
// Type words are matched as substrings of the upper-case parameters, as the import always
// matched them: "WORK" matches a bare WORK as well as TYPE=work,voice.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vcard/field_text.h"

namespace linnet {

// The piece of a packed column ("work|home|other|preferred") that a value goes into.
enum TPiece { kPieceWork = 0, kPieceHome = 1, kPieceOther = 2, kPieceCount = 3 };
TPiece PieceOf(std::string_view params);

// The column of a telephone number: CELL goes to the mobile phones, FAX to the faxes.
enum class TPhoneColumn { kPhone, kMobile, kFax };
TPhoneColumn PhoneColumnOf(std::string_view params);

// The type words of upper-case parameters in their order: the bare items ("WORK") and the
// values of TYPE items, split at "," and without quotes.
std::vector<std::string> TypeWords(std::string_view params);

// Whether the writer gives back all that upper-case `params` say when it writes a value with the
// type words `field_words` (those the field stands for: WORK, CELL...): the parameters hold no item
// but type words, PREF and items of the value's encoding (ENCODING, CHARSET, VALUE); their
// type words, less an `implied` one (VOICE of a telephone, INTERNET of an e-mail) and PREF, are
// `field_words`; and a PREF (bare, in TYPE, or PREF=1) is allowed only with `pref_allowed`.
// `pref` tells whether the parameters say PREF.
bool WriterGivesBack(std::string_view params, std::span<const std::string_view> field_words,
                     std::string_view implied, bool pref_allowed, bool& pref);

// The type words a field stands for, of a value in `piece` of a column of `column`.
std::span<const std::string_view> FieldWords(TPiece piece,
                                             TPhoneColumn column = TPhoneColumn::kPhone);

// What a value of a list column (telephone, e-mail, web page, the text of an "X-" property)
// puts there: one line, unescaped, trimmed; a telephone number without its "tel:" scheme.
std::string ListValue(std::string_view text, TEscapes escapes, bool telephone = false);

// The fields an N value fills: family, given, middle name, prefix, suffix.
std::array<std::string, 5> NameParts(const std::vector<std::string>& components);
// The fields an ORG value fills: company, department, office.
std::array<std::string, 3> OrganisationParts(const std::vector<std::string>& components);
// The fields an ADR value fills: street (its lines joined by ", "), locality, region, postal
// code, country.
std::array<std::string, 5> AddressParts(const std::vector<std::string>& components);

}  // namespace linnet
