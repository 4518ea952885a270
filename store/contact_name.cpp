/*
 * Builds a contact's full name in two steps: the field table picks the name parts out of the
 * record, then the full-name format is expanded over them. The reference overload only forwards to
 * the pointer one.
 */
#include "store/contact_name.h"

#include "settings/full_name.h"
#include "settings/settings.h"
#include "store/contact_fields.h"
#include "store/phone_rec.h"

namespace linnet {

TNameParts ContactNameParts(const TPhoneRec& contact) {
  TNameParts parts;
  for (const TContactField& field : kContactFields) {
    if (field.NamePart != TNamePart::kNone)
      parts[static_cast<size_t>(field.NamePart)] = contact.*field.Text;
  }
  return parts;
}

std::string ContactFullName(const TSettings& settings, const TPhoneRec& contact, int omitted_part) {
  return ContactFullName(&settings, contact, omitted_part);
}

std::string ContactFullName(const TSettings* settings, const TPhoneRec& contact, int omitted_part) {
  TNameParts parts = ContactNameParts(contact);
  // An index outside 0 to kNamePartCount - 1 omits nothing. The part is blanked in the local
  // array, so the contact keeps its value.
  if (omitted_part >= 0 && omitted_part < kNamePartCount)
    parts[static_cast<size_t>(omitted_part)] = {};
  return ExpandNameFormat(
      parts, settings ? std::string_view(settings->Formats.FullName) : TFormats::DefaultFullName);
}

}  // namespace linnet
