/*
 * Joins the section tables from texts into one table and looks up single entries in it.
 * FindTextEntry scans the sections, then the keys of the one that matches.
 */
#include "settings/text_table.h"

#include <array>

#include "base/text.h"

namespace linnet {

std::span<const TTextSection> TextTable() {
  // Built at the first call and kept until the program ends, so the returned span stays valid. The
  // count 15 must grow with the rows, or the code does not compile.
  static const std::array<TTextSection, 15> table{{
      {"ServiceItems", texts::ServiceItems()},
      {"Dialog", texts::Dialog()},
      {"FilterNames", texts::FilterNames()},
      {"Messages", texts::Messages()},
      {"EditContact", texts::EditContact()},
      {"DefaultCustomFields", texts::DefaultCustomFields()},
      {"EditMultiField", texts::EditMultiField()},
      {"EditCustomFieldValue", texts::EditCustomFieldValue()},
      {"EditCustomFieldProperties", texts::EditCustomFieldProperties()},
      {"ShowContact", texts::ShowContact()},
      {"Options", texts::Options()},
      {"LangFileInfo", texts::LangFileInfo()},
      {"EditFormats", texts::EditFormats()},
      {"EditFace", texts::EditFace()},
      {"Message", texts::Message()},
  }};
  return table;
}

const TTextEntry* FindTextEntry(std::string_view section, std::string_view key) {
  for (const TTextSection& s : TextTable()) {
    if (!EqualsIgnoreCase(s.Name, section)) continue;
    for (const TTextEntry& e : s.Entries)
      if (EqualsIgnoreCase(e.Key, key)) return &e;
    // Section names are unique in the table, so a key missing here cannot turn up in a later
    // section.
    return nullptr;
  }
  return nullptr;
}

}  // namespace linnet
