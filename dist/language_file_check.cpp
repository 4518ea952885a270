/*
 * Compares one language file with the text table in both directions and collects a line for each
 * problem instead of stopping at the first. CheckLanguageFile looks at the raw bytes for their
 * encoding, then reads the file through TIniFile in the encoding the file declares. It walks the
 * table, passing each text it finds to CheckText, and then walks the file's own sections and keys
 * for names the table lacks. Only an unreadable file ends the check early. The order of the report
 * is the order of these steps.
 */
#include "dist/language_file_check.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "base/utf.h"
#include "dist/language_template.h"
#include "platform/files.h"
#include "settings/format_text.h"
#include "settings/ini_file.h"
#include "settings/language_list.h"

namespace linnet {
namespace {

// Dropped before the encoding tests: its bytes have the high bit set, so a file of plain ASCII
// behind it would otherwise count as holding non-ASCII text.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string Where(std::string_view section, std::string_view key) {
  return std::string(section) + "/" + std::string(key);
}

// For the messages: 0, 1, 1 becomes "%0 %1 %1", and no numbers at all become "none".
std::string PlaceholderList(const std::vector<int>& numbers) {
  if (numbers.empty()) return "none";
  std::string list;
  for (int n : numbers) list += (list.empty() ? "%" : " %") + std::to_string(n);
  return list;
}

size_t CountOf(std::string_view text, char c) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

// The escapes that ResolveEscapes drops silently: a backslash before anything but "n" or a
// backslash, and one at the end.
std::vector<std::string> BadEscapes(std::string_view raw) {
  std::vector<std::string> bad;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') continue;
    // Tested first, because raw[i + 1] would lie past the end of the view.
    if (i + 1 == raw.size()) {
      bad.push_back("a backslash at the end");
    } else if (raw[i + 1] == 'n' || raw[i + 1] == '\\') {
      // Steps over the second character of the pair, so in two backslashes followed by "n" the
      // second backslash does not start another escape.
      ++i;
    } else {
      bad.push_back("\\" + std::string(1, raw[i + 1]));
      ++i;
    }
  }
  return bad;
}

// Section names of the file in order, from its header lines (the INI reader merges repeated
// sections and has no list of them).
std::vector<std::string> SectionNames(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string& raw_line : Split(text, "\n")) {
    const std::string_view line = Trim(raw_line);
    // The size test keeps front() and back() off an empty line. "[ Messages ]" gives "Messages",
    // and a repeated header gives its name again, which the caller has to filter.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
      names.emplace_back(Trim(line.substr(1, line.size() - 2)));
  }
  return names;
}

// The result points into the table, or is null. A miss in one section goes on to later ones of the
// same name.
const TTextEntry* FindEntry(std::span<const TTextSection> table, std::string_view section,
                            std::string_view key) {
  for (const TTextSection& s : table) {
    if (!EqualsIgnoreCase(s.Name, section)) continue;
    for (const TTextEntry& e : s.Entries)
      if (EqualsIgnoreCase(e.Key, key)) return &e;
  }
  return nullptr;
}

bool IsInfoKey(std::string_view key) {
  return std::any_of(std::begin(kLangFileInfoKeys), std::end(kLangFileInfoKeys),
                     [&](std::string_view k) { return EqualsIgnoreCase(k, key); });
}

void CheckDescription(const TIniFile& file, std::vector<std::string>& problems) {
  if (Trim(file.ReadString(kLangFileInfoSection, "LangNameEng", "")).empty())
    problems.push_back(
        "LangFileInfo/LangNameEng: missing or blank; the plugin does not list the file");
  const std::string id = std::string(Trim(file.ReadString(kLangFileInfoSection, "LangID", "")));
  // The identifier is written without a prefix, so "409" is parsed as "0x409". A value that does
  // not parse becomes 0 and is refused just as a real 0 is.
  const bool id_ok = !id.empty() && id.front() != '-' && id.front() != '+' &&
                     ParseIniInteger("0x" + id).value_or(0) != 0;
  if (!id_ok)
    problems.push_back("LangFileInfo/LangID: \"" + id +
                       "\" is not a hexadecimal language identifier without \"0x\"");
}

void CheckText(std::string_view section, const TTextEntry& entry, const std::string& raw,
               std::vector<std::string>& problems) {
  const std::string where = Where(section, entry.Key);
  // Returns here so that an empty text gives one problem, not further ones for its placeholders
  // and line breaks. Where the English text is empty too, an empty translation passes.
  if (!entry.English.empty() && raw.empty()) {
    problems.push_back(where + ": empty, the English text is \"" + std::string(entry.English) +
                       "\"");
    return;
  }
  const std::string text = entry.Escapes ? ResolveEscapes(raw) : raw;
  if (entry.Escapes) {
    // Takes the raw value, since the resolved text no longer shows the escapes that were dropped.
    for (const std::string& bad : BadEscapes(raw))
      problems.push_back(where + ": " + bad + " is not an escape (\\n line break, \\\\ backslash)");
    if (CountOf(text, '\n') != CountOf(entry.English, '\n'))
      problems.push_back(where + ": " + std::to_string(CountOf(text, '\n')) +
                         " line breaks, the English text has " +
                         std::to_string(CountOf(entry.English, '\n')));
  } else if (raw.find("\\n") != std::string::npos &&
             entry.English.find('\\') == std::string_view::npos) {
    // Reported only if the English text has no backslash; one that has may hold the same
    // characters on purpose.
    problems.push_back(where + ": \\n is shown as it is (this text is read without escapes)");
  }
  // Both lists are sorted, so a translation may reorder placeholders: "%1 of %0" matches "%0: %1".
  // Repeats count, so using %1 twice instead of once is a problem.
  const std::vector<int> want = Placeholders(entry.English);
  const std::vector<int> got = Placeholders(text);
  if (want != got)
    problems.push_back(where + ": placeholders " + PlaceholderList(got) +
                       ", the English text has " + PlaceholderList(want));
  if (CountOf(text, '&') != CountOf(entry.English, '&'))
    problems.push_back(where + ": " + std::to_string(CountOf(text, '&')) +
                       " \"&\" signs, the English text has " +
                       std::to_string(CountOf(entry.English, '&')));
}

}  // namespace

std::vector<int> Placeholders(std::string_view text) {
  std::vector<int> numbers;
  // Written as i + 1 < size so that an empty text does not underflow; a lone "%" at the end is
  // ignored.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    const char next = text[i + 1];
    // One digit only: "%12" is placeholder 1 followed by a plain "2", and "%5" is none.
    if (next >= '0' && next <= '4') numbers.push_back(next - '0');
    ++i;  // "%%" and "%x" are consumed whole
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

TLanguageFileReport CheckLanguageFile(const std::string& path,
                                      std::span<const TTextSection> table) {
  TLanguageFileReport report;
  std::vector<std::string>& problems = report.Problems;
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    problems.push_back(path + ": cannot be read");
    return report;
  }
  // A view into `bytes`, which must outlive it.
  std::string_view body = *bytes;
  if (StartsWith(body, kUtf8Mark)) body.remove_prefix(kUtf8Mark.size());
  const bool utf8 = IsUtf8LanguageFile(path);
  const bool has_non_ascii =
      std::any_of(body.begin(), body.end(), [](char c) { return (c & 0x80) != 0; });
  if (utf8 && !IsValidUtf8(body))
    problems.push_back("the file is marked UTF-8 but is not valid UTF-8");
  // Plain ASCII is valid UTF-8 as well, so without has_non_ascii every such file lacking a UTF-8
  // declaration would be reported.
  if (!utf8 && has_non_ascii && IsValidUtf8(body))
    problems.push_back(
        "the file holds UTF-8 text but is read in the ANSI code page: add Encoding=UTF-8 to "
        "[LangFileInfo] or save it with a byte-order mark");

  const TIniFile file(path, utf8 ? TIniFile::Encoding::kUtf8 : TIniFile::Encoding::kAnsi);
  CheckDescription(file, problems);

  for (const TTextSection& section : table) {
    for (const TTextEntry& entry : section.Entries) {
      // Counted before the lookup, so missing texts are included.
      ++report.TextsChecked;
      const auto value = file.Read(section.Name, entry.Key);
      if (!value) {
        problems.push_back(Where(section.Name, entry.Key) + ": missing");
        continue;
      }
      CheckText(section.Name, entry, *value, problems);
    }
  }

  // Keys and sections the plugin never reads are most likely misspelt.
  std::set<std::string> seen_sections;
  for (const std::string& name : SectionNames(file.Text())) {
    const std::string lower = AsciiLower(name);
    // One visit per name, ignoring ASCII case: ReadSectionValues is asked by name, and a second
    // visit would repeat the same problems.
    if (!seen_sections.insert(lower).second) continue;
    const bool known = EqualsIgnoreCase(name, kLangFileInfoSection) ||
                       std::any_of(table.begin(), table.end(), [&](const TTextSection& s) {
                         return EqualsIgnoreCase(s.Name, name);
                       });
    if (!known) {
      problems.push_back("[" + name + "]: not a section of the plugin's texts");
      // An unknown section gives a single line; its keys are not listed as well.
      continue;
    }
    std::set<std::string> seen_keys;
    for (const auto& [key, value] : file.ReadSectionValues(name)) {
      // Keys differing only in ASCII case are the same key. One given three times gives two lines,
      // and only its first occurrence is looked up in the table.
      if (!seen_keys.insert(AsciiLower(key)).second) {
        problems.push_back(Where(name, key) + ": given twice; only the first is read");
        continue;
      }
      // The descriptive keys are accepted in their own section only; the other keys there must be
      // in the table.
      const bool is_info = EqualsIgnoreCase(name, kLangFileInfoSection) && IsInfoKey(key);
      if (!is_info && !FindEntry(table, name, key))
        problems.push_back(Where(name, key) + ": not a key of the plugin's texts");
    }
  }
  return report;
}

}  // namespace linnet
