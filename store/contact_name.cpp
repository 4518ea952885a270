/*
 * Builds a contact's full name from its six parts. The pointer overload forwards to the reference
 * one when there are settings and otherwise expands the default format itself.
 */
#include "store/contact_name.h"

#include "settings/full_name.h"
#include "settings/settings.h"
#include "store/phone_rec.h"

namespace linnet {

std::string ContactFullName(const TSettings& settings, const TPhoneRec& contact, int omitted_part) {
  return BuildName(settings, contact.FirstName, contact.MiddleName, contact.LastName,
                   contact.Prefix, contact.Suffix, contact.Nickname, omitted_part, "");
}

std::string ContactFullName(const TSettings* settings, const TPhoneRec& contact, int omitted_part) {
  if (settings) return ContactFullName(*settings, contact, omitted_part);
  TNameParts parts{contact.FirstName, contact.MiddleName, contact.LastName,
                   contact.Prefix,    contact.Suffix,     contact.Nickname};
  // The range check lets -1 blank nothing, while 5 blanks the nickname.
  if (omitted_part >= 0 && omitted_part < kNamePartCount) parts[omitted_part] = {};
  return ExpandNameFormat(parts, TFormats::DefaultFullName);
}

}  // namespace linnet
