// The custom-field groups as the user reads them: the names of the edit dialog's pages that a
// group word (store/user_field.h) holds, in the current language.
#pragma once

#include <string>

namespace linnet {

class TLanguage;

// The page names of the groups in `groups`, joined with ", " ("Work, Personal, Other" for 14).
std::string UserFieldGroupText(const TLanguage& language, int groups);

}  // namespace linnet
