// Checks a translated language file against the built-in texts, so that a translation ships
// only when the plugin can use every text of it: each key of the text table is there, no text
// that has an English text is empty, and each text keeps the English text's placeholders "%0" to
// "%4", its line breaks (in the texts read with escapes) and its "&" signs. The file must also
// describe itself (a LangNameEng, a hexadecimal LangID) and be in the encoding it declares.
//
// The file is read the way the plugin reads it (settings/language_list.h, settings/ini_file.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/text_table.h"

namespace linnet {

struct TLanguageFileReport {
  // One line per problem, naming the section and key ("Messages/22: ...").
  std::vector<std::string> Problems;
  // Number of texts of the table compared.
  int TextsChecked = 0;
};

TLanguageFileReport CheckLanguageFile(const std::string& path,
                                      std::span<const TTextSection> table = TextTable());

// The placeholder numbers of a text in ascending order, read as FormatText reads them ("%%" is a
// percent sign, not a placeholder): "%1 of %0, %1" gives 0, 1, 1.
std::vector<int> Placeholders(std::string_view text);

}  // namespace linnet
