#include "settings/language_choice.h"

#include "base/text.h"
#include "base/utf.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "settings/ini_file.h"
#include "settings/path_names.h"
#include "settings/settings.h"

namespace linnet {
namespace {

// The added "0x" makes ParseIniInteger read the digits as hexadecimal: "0409" becomes "0x0409",
// which is 1033. A sign would end up behind that prefix, so signed text is refused first.
std::optional<int> ParseHex(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  return ParseIniInteger("0x" + std::string(text));
}

// The first entry (in list order) that `matches`, as a display name.
template <typename Match>
std::optional<std::string> FindLanguage(const TLanguageList& list, Match matches) {
  for (const auto& [display_name, info] : list)
    if (matches(info)) return display_name;
  return std::nullopt;
}

}  // namespace

std::string FindHostLanguageFile(const std::string& host_ini_file) {
  if (host_ini_file.empty()) return {};
  const std::string name =
      platform::ReadProfileString(host_ini_file, "Configuration", "LanguageIni", "", 256);
  if (name.empty()) return {};
  const std::string sep(1, platform::kPathSeparator);
  std::string path =
      platform::ExpandEnvironment("%COMMANDER_PATH%" + sep + "Language" + sep + name);
  // Counted in UTF-16 units, not UTF-8 bytes, as Windows measures paths: 259 units and the
  // terminating null fill the 260 of MAX_PATH.
  if (Utf16Length(path) > 259) return {};  // would not fit the host's path buffer
  return path;
}

std::optional<std::string> HostLanguageName(const std::string& host_language_file) {
  if (host_language_file.empty()) return "English";
  const auto bytes = platform::ReadWholeFile(host_language_file);
  if (!bytes) return std::nullopt;
  std::string_view text(*bytes);
  const bool utf8 = StartsWith(text, "\xEF\xBB\xBF");
  if (utf8) text.remove_prefix(3);
  size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) <= ' ') ++start;
  size_t end = start;
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and the word
  // would end at its first non-ASCII letter.
  while (end < text.size() && end - start < 255 && static_cast<unsigned char>(text[end]) > ' ')
    ++end;
  const std::string_view word = text.substr(start, end - start);
  return utf8 ? std::string(word) : platform::AnsiToUtf8(word);
}

int WindowsLanguageId() {
  using platform::ReadRegistryString;
  using platform::RegistryRoot;
  if (const auto value =
          ReadRegistryString(RegistryRoot::kLocalMachine,
                             "\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Language", "Default"))
    if (const auto id = ParseHex(*value)) return *id;
  if (const auto value = ReadRegistryString(RegistryRoot::kCurrentUser,
                                            "\\Control Panel\\International", "Locale"))
    if (const auto id = ParseHex(*value)) return *id;
  return 0;
}

std::string ChooseStartupLanguage(TSettings& settings) {
  std::optional<std::string> chosen;
  if (settings.State.FirstRun) {
    if (const auto host_name = HostLanguageName(settings.HostLanguageFile))
      chosen = FindLanguage(settings.Languages, [&](const TLanguageInfo& info) {
        return info.LangNameEng == *host_name || info.LangName == *host_name;
      });
    if (!chosen) {
      // 0 means the Windows language is unknown; it must not pick a file that lacks LangID.
      if (const int id = WindowsLanguageId(); id != 0)
        chosen = FindLanguage(settings.Languages,
                              [id](const TLanguageInfo& info) { return info.LangID == id; });
    }
    if (chosen) {
      settings.Program.Language = std::string(FileName(settings.Languages.at(*chosen).FileName));
      settings.Files.LanguageFileName = settings.Files.LanguageFolder + settings.Program.Language;
    }
  } else {
    chosen = FindLanguage(settings.Languages, [&](const TLanguageInfo& info) {
      return info.FileName == settings.Files.LanguageFileName;
    });
  }
  return chosen ? *chosen : std::string(kDefaultEnglishName);
}

}  // namespace linnet
