/*
 * Turns a group word into display text by testing its bits against a fixed table; a word with none
 * of the four bits gives an empty string.
 */
#include "store/user_field_groups.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "settings/language.h"
#include "settings/texts/edit_contact.h"
#include "store/user_field.h"

namespace linnet {

std::string UserFieldGroupText(const TLanguage& language, int groups) {
  // The row order is the order of the names in the result, whatever the word.
  static constexpr std::pair<int, TTextKey> kKeys[] = {
      {kGroupPerson, kEditContactPageContactPerson},
      {kGroupWork, kEditContactPageWork},
      {kGroupHome, kEditContactPagePersonal},
      {kGroupOther, kEditContactPageOther}};
  std::vector<std::string> names;
  for (const auto& [bit, key] : kKeys)
    if (groups & bit) names.push_back(language.Text(key));
  return Join(names, ", ");
}

}  // namespace linnet
