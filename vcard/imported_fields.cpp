/*
 * Files the "X-" values of a contact record among its custom values, in two passes over XWork,
 * XHome and XOther. The first pass defines custom fields for properties that no field names,
 * guided by the answers held in TUnknownFields; the second looks each property up again and puts
 * its text or date in one of the record's custom lists. Both passes work on the phone book's field
 * list, which is changed in memory, saved and reloaded, so a pointer into it must not be held
 * across a change.
 */
#include "vcard/imported_fields.h"

#include <algorithm>
#include <map>
#include <string>

#include "base/text.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "store/user_field_groups.h"
#include "vcard/vcard_date.h"

namespace linnet {
namespace {

// Borrows from the record being prepared, which must outlive it. The target is null exactly when
// group is 0; the field's own group then picks the list.
struct XMap {
  std::map<std::string, std::string>& values;
  int group;  // kGroupWork, kGroupHome, or 0 for the values without a group word
  std::vector<TUserFieldValue>* target;
};

// vCard property names do not depend on case; the reader gives them in upper case.
const TUserFieldProperty* FieldOf(const std::vector<TUserFieldProperty>& fields,
                                  std::string_view property) {
  // The first match wins, and a field without a vCard property never matches. The result points
  // into the vector, so adding a field or reloading the list ends its use.
  for (const TUserFieldProperty& f : fields)
    if (!f.vCardAttr.empty() && EqualsIgnoreCase(f.vCardAttr, property)) return &f;
  return nullptr;
}

// The names of the group bits joined by ", " in bit order.
std::vector<int> GroupChoices(int map_group) {
  if (map_group == kGroupWork) return {kGroupsWorkHomeOther, kGroupWork};
  if (map_group == kGroupHome) return {kGroupsWorkHomeOther, kGroupHome};
  return {kGroupPerson, kGroupsWorkHomeOther, kGroupOther};
}

bool NameTaken(const std::vector<TUserFieldProperty>& fields, std::string_view name) {
  return std::any_of(fields.begin(), fields.end(),
                     [&](const TUserFieldProperty& f) { return EqualsIgnoreCase(f.Name, name); });
}

// The definition of the unknown property `name`: asked, or as proposed after "Define all";
// nothing when the user skips it or the import has defined all it may.
std::optional<TUserFieldProperty> Definition(const XMap& map, const std::string& name,
                                             const std::string& value, TPhoneBook& book,
                                             const TLanguage& language, TImportQuestions& questions,
                                             TUnknownFields& unknown) {
  using TMode = TUnknownFields::TMode;
  // Tested before the cap, so OverCap names only properties the cap dropped, not those the user
  // chose to skip.
  if (unknown.Mode == TMode::kSkipAll) return std::nullopt;
  // Defined runs on from card to card: at 99 one more field may be defined, at 100 the name is
  // only noted.
  if (unknown.Defined >= kMaxFieldsPerImport) {
    unknown.OverCap.insert(name);
    return std::nullopt;
  }
  TUserFieldProperty proposal;
  proposal.Name = name;
  proposal.vCardAttr = name;
  proposal.FieldGroup = kGroupsWorkHomeOther;
  // This one value decides the proposed type; values of the same property on later cards have no
  // say in it.
  proposal.Type = ParseVCardCalendarDate(value) ? kFieldDate : kFieldText;
  // A name another field has must be changed in the dialog.
  if (unknown.Mode == TMode::kDefineAll && !NameTaken(book.UserFields(), name)) return proposal;
  const std::string message = FormatText(language.Message(TMessage::kImportedUnknownField),
                                         {value, language.Text(kDialogOk)});
  TImportQuestions::TFieldScope scope = TImportQuestions::TFieldScope::kThis;
  std::optional<TUserFieldProperty> field =
      questions.DefineFieldForAll(proposal, GroupChoices(map.group), message, scope);
  // An answer for this property alone leaves the mode as it was. A taken name can bring up the
  // dialog even under kDefineAll, and "Skip all" there switches the rest of the import to
  // skipping.
  if (scope == TImportQuestions::TFieldScope::kAll)
    unknown.Mode = field ? TMode::kDefineAll : TMode::kSkipAll;
  return field;
}

void OfferMissingFields(const XMap& map, TPhoneBook& book, const TLanguage& language,
                        TImportQuestions& questions, TUnknownFields& unknown) {
  bool added = false;
  for (const auto& [name, value] : map.values) {
    if (FieldOf(book.UserFields(), name)) continue;
    std::optional<TUserFieldProperty> field =
        Definition(map, name, value, book, language, questions, unknown);
    // A single skip is not remembered: the same property in the next map or card comes to
    // Definition again.
    if (!field) continue;
    ++unknown.Defined;
    field->ID = -1;
    field->State = kFieldNew;
    // Places the field last: with 5 fields it gets 5, and the next one added in this loop gets 6.
    field->FieldOrder = static_cast<int>(book.UserFields().size());
    book.UserFields().push_back(*field);
    added = true;
  }
  // One save serves all additions of this map. It has to come before AssignValues, which copies
  // field.ID into the values: two fields still at -1 would look like one to AddValue.
  if (added) {
    book.SaveUserFields(false);
    book.LoadUserFields();
  }
}

// Keeps one entry per field in a list, so a second text is appended: "a" then "b" gives "a, b".
// This happens, for example, when a work and a home value of one property both go to the contact
// person.
void AddValue(std::vector<TUserFieldValue>& list, TUserFieldValue value) {
  for (TUserFieldValue& held : list) {
    if (held.PropertyID != value.PropertyID) continue;
    held.Text += ", " + value.Text;
    return;
  }
  list.push_back(std::move(value));
}

std::vector<TUserFieldValue>* ListOfFieldGroup(TPhoneRec& record, int field_group) {
  if (field_group == kGroupsWorkHomeOther) return &record.CustomOther;
  return record.CustomList(field_group);
}

void AssignValues(const XMap& map, TPhoneRec& record, TPhoneBook& book, const TLanguage& language,
                  TImportQuestions& questions) {
  for (const auto& [name, text] : map.values) {
    const TUserFieldProperty* found = FieldOf(book.UserFields(), name);
    if (!found) continue;
    const TUserFieldProperty field = *found;  // the list is reloaded below

    TUserFieldValue value;
    value.PropertyID = field.ID;
    value.Type = field.Type;
    if (field.Type == kFieldDate) {
      // A date custom field holds a calendar day, like the birthday.
      const auto date = ParseVCardCalendarDate(Trim(text));
      value.HasDate = date.has_value();
      value.Date = date.value_or(0);
    } else {
      value.Text = text;
    }

    std::vector<TUserFieldValue>* target = map.target;
    // Values without a group word raise no group question, since no group of theirs could conflict
    // with the field's.
    if (map.group == 0) {
      target = ListOfFieldGroup(record, field.FieldGroup);
    } else if ((field.FieldGroup & map.group) == 0) {
      // A field "Hobby" for X-HOBBY is shown as "Hobby (X-HOBBY)"; one named like its property is
      // shown once.
      const std::string shown = field.Name == name ? field.Name : field.Name + " (" + name + ")";
      // A field with none of the work, home and other bits is not offered for widening; the
      // question offers the contact-person list instead.
      const bool person_only = (field.FieldGroup & kGroupsWorkHomeOther) == 0;
      const TMessage message =
          person_only ? TMessage::kImportedGroupPerson : TMessage::kImportedGroupChange;
      const std::string question = FormatText(language.Message(message),
                                              {shown, text, UserFieldGroupText(language, map.group),
                                               UserFieldGroupText(language, field.FieldGroup),
                                               UserFieldGroupText(language, kGroupsWorkHomeOther)});
      const TImportQuestions::TAnswer answer = questions.AskGroupConflict(message, question);
      if (answer == TImportQuestions::TAnswer::kIgnore) continue;
      if (answer == TImportQuestions::TAnswer::kAbort) return;
      if (answer == TImportQuestions::TAnswer::kYes && person_only) {
        target = &record.CustomPerson;
      } else if (answer == TImportQuestions::TAnswer::kYes) {
        // Finds the entry by ID because `field` is a copy, and changing that would not reach the
        // book. Later maps look the field up afresh, so they meet the widened groups.
        for (TUserFieldProperty& f : book.UserFields()) {
          if (f.ID != field.ID) continue;
          f.FieldGroup = kGroupsWorkHomeOther;
          f.State = kFieldChanged;
        }
        book.SaveUserFields(false);
        book.LoadUserFields();
      }
    }
    // Null can only come from CustomList here, as the null target of the third map was replaced
    // above.
    if (!target) continue;
    // Derived from the chosen list, not from FieldGroup, which may hold several bits: a value in
    // CustomOther gets kGroupOther even if its field also allows work and home.
    value.Group = target == &record.CustomPerson ? kGroupPerson
                  : target == &record.CustomWork ? kGroupWork
                  : target == &record.CustomHome ? kGroupHome
                                                 : kGroupOther;
    AddValue(*target, std::move(value));
  }
}

}  // namespace

// Starts with fresh answers, so "Define all", "Skip all" and the cap reach no further than this
// contact.
void PrepareImportedContact(TPhoneRec& record, TPhoneBook& book, const TLanguage& language,
                            TImportQuestions& questions) {
  TUnknownFields unknown;
  PrepareImportedContact(record, book, language, questions, unknown);
}

void PrepareImportedContact(TPhoneRec& record, TPhoneBook& book, const TLanguage& language,
                            TImportQuestions& questions, TUnknownFields& unknown) {
  const XMap maps[] = {{record.XWork, kGroupWork, &record.CustomWork},
                       {record.XHome, kGroupHome, &record.CustomHome},
                       {record.XOther, 0, nullptr}};
  for (const XMap& map : maps) OfferMissingFields(map, book, language, questions, unknown);
  for (const XMap& map : maps) AssignValues(map, record, book, language, questions);
}

}  // namespace linnet
