// Which language the plugin starts in: the host's language file and the Windows language decide
// at the first run, the saved choice afterwards.
#pragma once

#include <optional>
#include <string>

namespace linnet {

class TSettings;

// The host's current language file: "%COMMANDER_PATH%\Language\" followed by the host INI's
// Configuration/LanguageIni value, or empty when the host names none (or its INI is unreadable).
std::string FindHostLanguageFile(const std::string& host_ini_file);

// The language the host runs in: "English" without a host language file, else the first word of
// that file (read in the ANSI code page unless it starts with the UTF-8 mark); nullopt when the
// file cannot be read.
std::optional<std::string> HostLanguageName(const std::string& host_language_file);

// The Windows language identifier from the registry (the system's default language, else the
// user's locale); 0 when neither can be read.
int WindowsLanguageId();

// Picks the language to start in and returns the display name to select in the language choice
// (kDefaultEnglishName for built-in English). At the first run a language matching the host's, or
// else the Windows language, is picked and its file name stored in Program.Language; later runs
// pick the language whose file is Files.LanguageFileName.
std::string ChooseStartupLanguage(TSettings& settings);

}  // namespace linnet
