// Section "LangFileInfo": Facts about a language file shown on the language page; empty for
// built-in English.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> LangFileInfo() {
  static constexpr std::array<TTextEntry, 4> kEntries{{
      {"Author", ""},
      {"Version", ""},
      {"Mail", ""},
      {"AddInfo", ""},
  }};
  return kEntries;
}

}  // namespace linnet::texts
