// A contact's formatted full name, the name its item takes when it follows the full-name
// format (settings/full_name.h).
#pragma once

#include <string>

#include "settings/full_name.h"

namespace linnet {

class TSettings;
struct TPhoneRec;

// The contact's six name parts by position (kNameFirst ... kNameNickname), taken from the members
// the field table names for them (store/contact_fields.h). The views point into `contact`.
TNameParts ContactNameParts(const TPhoneRec& contact);
// BuildName with the contact's six name parts, the settings' full-name format and the part at
// `omitted_part` (0 first ... 5 nickname) taken as empty; kNoPartOmitted omits nothing.
std::string ContactFullName(const TSettings& settings, const TPhoneRec& contact,
                            int omitted_part = kNoPartOmitted);
// The same; without settings the default format "%P[ %F][ %M][ %L][, %S]" applies.
std::string ContactFullName(const TSettings* settings, const TPhoneRec& contact,
                            int omitted_part = kNoPartOmitted);

}  // namespace linnet
