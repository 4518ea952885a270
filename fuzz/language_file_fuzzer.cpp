// Language files: the list of installed files, the encoding test and applying a file (every
// text of the table read, escapes resolved, names built, the host's field-name file written).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "settings/language.h"
#include "settings/language_list.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace linnet;
  TSettings& settings = fuzz::ScratchSettings();
  const std::string folder = fuzz::ScratchFolder() + "/Language/";
  static const bool made = std::filesystem::create_directories(folder);
  LINNET_FUZZ_CHECK(made);
  const std::string path = fuzz::WriteScratchFile(
      "Language/Fuzz.lng", std::string_view(reinterpret_cast<const char*>(data), size));
  const TLanguageList list = LoadLanguageList(folder);
  TLanguageInfo info;
  info.FileName = path;
  info.IsUTF8 = IsUtf8LanguageFile(path);
  info.LangNameEng = "Fuzz";
  if (!list.empty()) info = list.begin()->second;
  TLanguage language(settings);
  language.Apply(&info);
  LINNET_FUZZ_CHECK(language.FieldNames().size() == static_cast<size_t>(kContentFieldCount));
  size_t total = 0;
  for (int key = 0; key < 120; ++key) total += language.Message(static_cast<TMessage>(key)).size();
  total += language.Text("Dialog", "Caption").size() + language.LanguagePageName().size();
  language.Apply(nullptr);
  return total == static_cast<size_t>(-1);
}
