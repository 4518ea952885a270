#include "settings/language_list.h"

#include "base/text.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "settings/ini_file.h"

namespace linnet {
namespace {

// LangID is written in hexadecimal without a prefix ("419"); anything else gives 0.
int ParseLangId(std::string_view text) {
  // "419" becomes "0x419", which is 1049. The fallback 0 is a value ChooseStartupLanguage never
  // searches for.
  if (text.empty() || text.front() == '-' || text.front() == '+') return 0;
  return ParseIniInteger("0x" + std::string(text)).value_or(0);
}

}  // namespace

std::string LanguageDisplayName(std::string_view lang_name_eng, std::string_view lang_name) {
  if (lang_name.empty()) return std::string(lang_name_eng);
  return std::string(lang_name_eng) + " (" + std::string(lang_name) + ")";
}

bool IsUtf8LanguageFile(const std::string& path) {
  // An unreadable file is not an error here; the Encoding value is then asked for.
  if (const auto bytes = platform::ReadWholeFile(path); bytes && StartsWith(*bytes, "\xEF\xBB\xBF"))
    return true;
  return EqualsIgnoreCase(platform::ReadProfileString(path, "LangFileInfo", "Encoding", "", 128),
                          "UTF-8");
}

TLanguageList LoadLanguageList(const std::string& folder, std::vector<std::string>* refused) {
  TLanguageList list;
  for (const std::string& name : platform::ListFileNames(folder)) {
    if (!EndsWith(name, ".lng")) continue;
    TLanguageInfo info;
    info.FileName = folder + name;
    // Every file of the folder is read at every start: a huge one is not read at all.
    if (platform::FileSize(info.FileName).value_or(0) > kMaxIniFileBytes) {
      if (refused) refused->push_back(info.FileName);
      continue;
    }
    info.IsUTF8 = IsUtf8LanguageFile(info.FileName);
    const TIniFile file(info.FileName,
                        info.IsUTF8 ? TIniFile::Encoding::kUtf8 : TIniFile::Encoding::kAnsi);
    info.LangNameEng = Trim(file.ReadString("LangFileInfo", "LangNameEng", ""));
    if (info.LangNameEng.empty()) continue;
    info.LangName = Trim(file.ReadString("LangFileInfo", "LangName", ""));
    info.LangID = ParseLangId(file.ReadString("LangFileInfo", "LangID", "0"));
    list.try_emplace(LanguageDisplayName(info.LangNameEng, info.LangName), std::move(info));
  }
  return list;
}

}  // namespace linnet
