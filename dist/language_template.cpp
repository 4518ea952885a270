/*
 * Turns a text table into the bytes of a language file and reports entries that would not survive
 * being read back. LanguageFileValue is the shared step: UnrepresentableTexts tests the value it
 * gives, and LanguageTemplate writes that same value after the key. LanguageTemplate does no
 * checking itself, so the table has to pass UnrepresentableTexts first for the file to give back
 * what went in.
 */
#include "dist/language_template.h"

#include "base/text.h"

namespace linnet {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The reader of language files trims these from both ends of a value (base/text.h Trim).
bool IsTrimmed(unsigned char c) { return c <= 0x20; }

// The lines before the first section. The first line takes the byte-order mark, so the
// section header that follows is found also by readers that do not expect the mark.
constexpr std::string_view kHeader[] = {
    "; Linnet language file template: every text of the plugin with its English default.",
    ";",
    "; To translate, copy this file to a new name ending in .lng in this folder (for example",
    "; Francais.lng), fill in [LangFileInfo] and replace the text after each \"=\".",
    ";   LangNameEng  the English name of the language (required: the plugin does not list",
    ";                a file without it; it also names the help page, Help\\<LangNameEng>.html)",
    ";   LangName     the language's own name; the list shows \"LangNameEng (LangName)\"",
    ";   LangID       the Windows language identifier in hexadecimal without \"0x\" (407 German)",
    ";   Encoding     UTF-8 for a file saved as UTF-8; remove it for a file in the ANSI code",
    ";                page of the language",
    ";   Author, Version, Mail, AddInfo are shown on the Language page of the configuration.",
    ";",
    "; Keep the placeholders %0 to %4: the plugin puts names, numbers and paths in their place",
    "; (their order may change). In Messages 30, 37, 38 and 39, \\n is a line break and \\\\ a",
    "; backslash. A key left out keeps its English text.",
};

}  // namespace

std::string LanguageFileValue(const TTextEntry& entry) {
  if (!entry.Escapes) return std::string(entry.English);
  std::string value;
  // Doubling the backslash keeps the two escapes apart: a line break becomes \n, while a backslash
  // followed by the letter n becomes \\n. A carriage return passes through unchanged.
  for (char c : entry.English) {
    if (c == '\\')
      value += "\\\\";
    else if (c == '\n')
      value += "\\n";
    else
      value += c;
  }
  return value;
}

std::vector<std::string> UnrepresentableTexts(std::span<const TTextSection> table) {
  std::vector<std::string> problems;
  for (const TTextSection& section : table) {
    for (const TTextEntry& entry : section.Entries) {
      const std::string where = std::string(section.Name) + "/" + std::string(entry.Key);
      // The emptiness test must stay ahead of the front() calls, which are undefined on an empty
      // key. A leading ";" would make the line a comment and a leading "[" a section header.
      if (Trim(entry.Key).size() != entry.Key.size() || entry.Key.empty() ||
          entry.Key.find('=') != std::string_view::npos || entry.Key.front() == ';' ||
          entry.Key.front() == '[') {
        problems.push_back(where + ": the key cannot be read back from a language file");
        // A bad key hides problems of its text, whereas a good key can get both messages below.
        continue;
      }
      const std::string value = LanguageFileValue(entry);
      if (!value.empty() && (IsTrimmed(value.front()) || IsTrimmed(value.back())))
        problems.push_back(where + ": blanks at either end of the text would be trimmed");
      // In a text with escapes the line feeds are already two characters here, so only a carriage
      // return can still be found; in other texts either one is.
      if (value.find_first_of("\r\n") != std::string::npos)
        problems.push_back(where + ": a line break ends the text (mark it as read with escapes)");
    }
  }
  return problems;
}

std::string LanguageTemplate(std::span<const TTextSection> table) {
  std::string text(kUtf8Mark);
  for (std::string_view line : kHeader) (text += line) += kLineEnd;

  auto section_header = [&text](std::string_view name) {
    text += kLineEnd;
    ((text += "[") += name) += "]";
    text += kLineEnd;
  };
  auto entry_line = [&text](std::string_view key, std::string_view value) {
    ((text += key) += "=") += value;
    text += kLineEnd;
  };

  // The description of the file comes first; its text keys follow the keys the language list
  // reads.
  section_header(kLangFileInfoSection);
  for (std::string_view key : kLangFileInfoKeys)
    entry_line(key, key == "Encoding" ? std::string_view("UTF-8") : std::string_view());
  // Texts of this section go under the header already written, so that the section appears once;
  // the loop below skips it for the same reason.
  for (const TTextSection& section : table)
    if (EqualsIgnoreCase(section.Name, kLangFileInfoSection))
      for (const TTextEntry& entry : section.Entries)
        entry_line(entry.Key, LanguageFileValue(entry));

  for (const TTextSection& section : table) {
    if (EqualsIgnoreCase(section.Name, kLangFileInfoSection)) continue;
    section_header(section.Name);
    for (const TTextEntry& entry : section.Entries) entry_line(entry.Key, LanguageFileValue(entry));
  }
  return text;
}

}  // namespace linnet
