// The installed language files: ".lng" files (INI format) in the plugin's language folder, each
// described by its section LangFileInfo.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {

struct TLanguageInfo {
  int LangID = 0;        // Windows language identifier of the file's language
  bool IsUTF8 = false;   // read as UTF-8, else in the ANSI code page
  std::string FileName;  // full path
  std::string LangNameEng;
  std::string LangName;

  bool operator==(const TLanguageInfo&) const = default;
};

// Display name to language, in plain byte order of the display name.
using TLanguageList = std::map<std::string, TLanguageInfo>;

// The entry of the language choice that stands for the built-in English texts; the configuration
// dialog lists it first, before the display names.
inline constexpr std::string_view kDefaultEnglishName = "__Default English";
// How the configuration dialog shows that entry.
inline constexpr std::string_view kDefaultEnglishCaption = "English (built-in)";

// "English (Native)", or the English name alone when the native name is empty.
std::string LanguageDisplayName(std::string_view lang_name_eng, std::string_view lang_name);

// A language file is UTF-8 when it starts with the UTF-8 byte-order mark or when its
// LangFileInfo/Encoding value is "UTF-8"; otherwise it is in the ANSI code page.
bool IsUtf8LanguageFile(const std::string& path);

// Reads every file of `folder` whose name ends in ".lng" (exactly, in lower case). Files without
// an English language name are skipped, and of two files with the same display name only the
// first in file-name order is listed. A file larger than kMaxIniFileBytes (settings/ini_file.h)
// is not read: it is left out and, when `refused` is given, its path added there. `folder` ends
// with a path separator.
TLanguageList LoadLanguageList(const std::string& folder,
                               std::vector<std::string>* refused = nullptr);

}  // namespace linnet
