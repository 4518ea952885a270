/*
 * Composes the host's field-name file and writes it only when its bytes would change. The host
 * language file supplies two things: its name gives the section, its text the code page. The lines
 * are built in UTF-8 first and converted as a whole, so the comparison with the file on disk is
 * made in the target code page.
 */
#include "settings/host_field_names.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "settings/path_names.h"

namespace linnet {
namespace {

constexpr size_t kMaxLines = 50;
// Longer lines are cut here for the search; the next line still starts after the real line feed.
constexpr size_t kMaxLineBytes = 1024;

// Type word (0 work, 1 home, 2 other) that follows the name of field `index`, or -1.
int TypeOfField(size_t index) {
  // Two blocks of fifteen fields, 13 to 27 and 34 to 48, each hold five work, five home and five
  // other fields. Index 20 gives 1, index 44 gives 2.
  if ((index >= 13 && index <= 17) || (index >= 34 && index <= 38)) return 0;
  if ((index >= 18 && index <= 22) || (index >= 39 && index <= 43)) return 1;
  if ((index >= 23 && index <= 27) || (index >= 44 && index <= 48)) return 2;
  return -1;
}

std::optional<unsigned> LeadingNumber(std::string_view text) {
  text = Trim(text);
  // Nine digits at most keep the number within an int (999999999), and text after the digits is
  // ignored: "1250 x" gives 1250.
  size_t n = 0;
  while (n < text.size() && n < 9 && text[n] >= '0' && text[n] <= '9') ++n;
  if (n == 0) return std::nullopt;
  return static_cast<unsigned>(*ParseInteger(text.substr(0, n)));
}

}  // namespace

std::string HostFieldNamesSection(const std::string& host_language_file) {
  if (host_language_file.empty()) return "ENG";
  const std::string base = FileBaseName(host_language_file);
  const size_t underscore = base.rfind('_');
  // A name without "_" is used whole.
  return underscore == std::string::npos ? base : base.substr(underscore + 1);
}

unsigned HostFieldNamesCodePage(const std::string& host_language_file) {
  if (host_language_file.empty()) return 1252;
  const auto bytes = platform::ReadWholeFile(host_language_file);
  if (bytes) {
    size_t start = 0;
    for (size_t line_no = 0; line_no < kMaxLines && start < bytes->size(); ++line_no) {
      size_t end = bytes->find('\n', start);
      if (end == std::string::npos) end = bytes->size();
      const std::string_view line =
          std::string_view(*bytes).substr(start, std::min(end - start, kMaxLineBytes));
      // After a last line without a line feed, start lies one past the size, which ends the loop.
      start = end + 1;
      if (line.find("codepage=") != std::string_view::npos) {
        const auto code_page = LeadingNumber(line.substr(line.find('=') + 1));
        if (code_page && platform::IsCodePageSupported(*code_page)) return *code_page;
        // The first "codepage=" line decides: when its number is missing or not supported, later
        // lines are not tried and the ANSI code page is returned.
        break;
      }
      if (line.find("0=\"") != std::string_view::npos) break;
    }
  }
  return platform::AnsiCodePage();
}

std::string HostFieldNamesText(const std::string& section,
                               const std::vector<std::string>& english_names,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& english_types,
                               const std::vector<std::string>& types) {
  std::string text = "[" + section + "]\r\n";
  // The shorter list sets the number of lines, so no name stands without its partner.
  for (size_t i = 0; i < english_names.size() && i < names.size(); ++i) {
    std::string english = english_names[i];
    std::string translated = names[i];
    if (const int type = TypeOfField(i); type >= 0) {
      // Both type lists need three entries, as the index is not checked. With the words "work" and
      // "Arbeit" a line reads "A (work)=B (Arbeit)".
      english += " (" + english_types[type] + ")";
      translated += " (" + types[type] + ")";
    }
    text += english + "=" + translated + "\r\n";
  }
  return text;
}

bool WriteHostFieldNamesFile(const std::string& path, const std::string& host_language_file,
                             const std::vector<std::string>& english_names,
                             const std::vector<std::string>& names,
                             const std::vector<std::string>& english_types,
                             const std::vector<std::string>& types) {
  const std::string text = HostFieldNamesText(HostFieldNamesSection(host_language_file),
                                              english_names, names, english_types, types);
  // A missing file equals no bytes, not even empty ones, and so gets written.
  const std::string bytes =
      platform::Utf8ToCodePage(HostFieldNamesCodePage(host_language_file), text);
  // A file that already says it stays untouched: no write (and no flush to the disk) at every
  // start, none where the module's folder cannot be written to.
  if (platform::ReadWholeFile(path) == bytes) return true;
  return platform::WriteWholeFile(path, bytes);
}

}  // namespace linnet
