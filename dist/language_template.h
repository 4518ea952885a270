// The English template language file: every section and key of the text table with its built-in
// English text, in the format the plugin reads language files in. Translators copy it; the
// distribution ships it, generated from the table at build time so it never lags behind.
//
// The template starts with the byte-order mark and marks itself UTF-8 (the English texts hold
// curly quotation marks), has CR LF line ends, and leaves LangNameEng blank: the plugin does not
// list a file without an English language name, so the template never shows up as a language.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/text_table.h"

namespace linnet {

// The section that describes a language file, and its keys that are not texts: the plugin's
// language list reads them (settings/language_list.h). The section's text keys (Author, Version,
// Mail, AddInfo) are in the text table.
inline constexpr std::string_view kLangFileInfoSection = "LangFileInfo";
inline constexpr std::string_view kLangFileInfoKeys[] = {"LangNameEng", "LangName", "LangID",
                                                         "Encoding"};

// A text as it is written into a language file: texts read with escapes get "\\" for a
// backslash and "\n" for a line break; other texts are written unchanged.
std::string LanguageFileValue(const TTextEntry& entry);

// Entries that a language file cannot give back unchanged, one description each: the reader
// trims values, ends a value at a line break (unless the text is read with escapes), and reads
// a key only when it is not blank and holds no "=". Empty for the built-in table.
std::vector<std::string> UnrepresentableTexts(std::span<const TTextSection> table);

// The complete template file (bytes as written to disk).
std::string LanguageTemplate(std::span<const TTextSection> table = TextTable());

}  // namespace linnet
