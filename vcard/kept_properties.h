// Properties of an imported card that a contact keeps besides its fields, so that an export
// gives them back: properties that no field holds (a second address of one kind, a second note,
// a birthday without a year, a photo given by its address, ROLE, GEO ...), and a card's own
// spelling of a value that a field does hold where the writer's line would say less (a
// telephone's PAGER, an address's post-office box, a group prefix: "originals").
//
// They live in the contact's UnusedFields, one entry each, in the form that earlier versions of
// this program read and write back: the key is the property name (after its group and a dot when
// it has one: "item1.EMAIL"), the value its parameters, ":" and its value.
//   - An original has kOriginalMark as its first parameter. The writer puts it in place of the
//     line it would make for the value while the field still holds what the original put there
//     (vcard/field_slots.h), and drops it once the field does not (the user changed the value).
//     Every other entry is written as it stands.
//   - The values of properties that fill fields (N, TEL, ADR, NOTE ...), of other properties of
//     plain text (ROLE, CLASS ...) and of originals are kept in the form of vCard 3.0: each
//     component unescaped, escaped again as 3.0 escapes it and joined by ";", so that the writer
//     can write them in any version. Other values (lists, structures only their writer knows,
//     Base64) are kept as the card had them once decoded (quoted-printable, character sets), as
//     earlier versions kept them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "store/phone_rec.h"

namespace linnet {

inline constexpr std::string_view kOriginalMark = "X-LINNET-ORIGINAL";

struct TKeptProperty {
  std::string Group;        // "" when none
  std::string Name;         // upper case
  std::string Params;       // as written, without kOriginalMark
  std::string UpperParams;  // the same in upper case, for the tests on type words
  std::string Value;
  bool Original = false;

  std::string Key() const;
  std::string Stored() const;
  // The value of a property of one text (not structured), unescaped.
  std::string Text() const;
  // The value is in the 3.0 form (see above).
  bool InTextForm() const;
};

// Whether the values of property `name` are kept in the 3.0 form.
bool IsTextFormName(std::string_view name);

// `params` without items that are kOriginalMark (which a file written by an earlier version of
// this program from a newer one's phone book may carry).
std::string WithoutOriginalMark(std::string_view params);

// Reads an UnusedFields entry.
TKeptProperty ParseKept(std::string_view key, std::string_view stored);
// Adds the property to the contact's UnusedFields.
void Keep(const TKeptProperty& property, TPhoneRec& contact);

// The 3.0 form of a value's components.
std::string TextForm(const std::vector<std::string>& components);
// The components of a value in the 3.0 form, unescaped.
std::vector<std::string> Components(std::string_view text_form);

// The kept properties of a contact as the writer goes through them.
class TKeptSet {
 public:
  explicit TKeptSet(const std::multimap<std::string, std::string>& unused);

  // The first original named `name` (without group) not taken yet for which `matches` holds;
  // it is marked taken. nullptr when there is none.
  const TKeptProperty* TakeOriginal(std::string_view name,
                                    const std::function<bool(const TKeptProperty&)>& matches);
  // Whether any entry named `name`, original or not, satisfies `matches`.
  bool Has(std::string_view name, const std::function<bool(const TKeptProperty&)>& matches) const;
  // The entries that are no originals, in key order. Originals that were not taken are dropped.
  std::vector<const TKeptProperty*> Others() const;

 private:
  std::vector<TKeptProperty> entries_;
  std::vector<bool> taken_;
};

}  // namespace linnet
