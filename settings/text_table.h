// The built-in English texts of every user-visible text, kept as data: one table per section of
// the language files, in the order the sections and keys appear in a language file. The English
// template language file is generated from these tables.
//
// `English` is the text as the user sees it. Entries marked `Escapes` are read from language files
// with escapes ("\n" a line break, "\\" a backslash), so a template writer must escape them.
// Placeholders "%0" to "%4" are filled by FormatText (settings/format_text.h).
//
// Each section's table is in settings/texts/<section>.cpp; its header names the texts that code
// looks up one by one (TTextKey constants, TMessage for "Messages"), so that a call site says
// what it shows. The key strings are those of the language files and never change.
#pragma once

#include <span>
#include <string_view>

namespace linnet {

struct TTextEntry {
  std::string_view Key;
  std::string_view English;
  bool Escapes = false;
};

// A text by its section and key in the language files (TLanguage::Text).
struct TTextKey {
  std::string_view Section;
  std::string_view Key;
};

struct TTextSection {
  std::string_view Name;
  std::span<const TTextEntry> Entries;
};

// Every section, in language-file order.
std::span<const TTextSection> TextTable();

// The entry of `key` in `section` (names compared without regard to ASCII case), or null.
const TTextEntry* FindTextEntry(std::string_view section, std::string_view key);

// The tables of the single sections (settings/texts/*.cpp).
namespace texts {
std::span<const TTextEntry> ServiceItems();
std::span<const TTextEntry> Dialog();
std::span<const TTextEntry> FilterNames();
std::span<const TTextEntry> Messages();
std::span<const TTextEntry> EditContact();
std::span<const TTextEntry> DefaultCustomFields();
std::span<const TTextEntry> EditMultiField();
std::span<const TTextEntry> EditCustomFieldValue();
std::span<const TTextEntry> EditCustomFieldProperties();
std::span<const TTextEntry> ShowContact();
std::span<const TTextEntry> Options();
std::span<const TTextEntry> LangFileInfo();
std::span<const TTextEntry> EditFormats();
std::span<const TTextEntry> EditFace();
std::span<const TTextEntry> Message();
}  // namespace texts

}  // namespace linnet
