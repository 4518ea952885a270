// A contact's formatted full name, the name its item takes when it follows the full-name
// format (settings/full_name.h).
#pragma once

#include <string>

namespace linnet {

class TSettings;
struct TPhoneRec;

// BuildName with the contact's six name parts, the settings' full-name format and the part at
// `omitted_part` (0 first ... 5 nickname) taken as empty; -1 omits nothing.
std::string ContactFullName(const TSettings& settings, const TPhoneRec& contact,
                            int omitted_part = -1);
// The same; without settings the default format "%P[ %F][ %M][ %L][, %S]" applies.
std::string ContactFullName(const TSettings* settings, const TPhoneRec& contact,
                            int omitted_part = -1);

}  // namespace linnet
