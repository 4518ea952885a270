// The configuration dialog's language page: the list of installed languages, applied as soon as
// one is chosen, and the button that opens the chosen file in the system's text editor.
#include <string>

#include "base/text.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "ui/options/options_dialog.h"

namespace linnet {
void TfmMainOptions::FillLanguageList(const std::string& display_name) {
  cbLanguage->ClearItems();
  cbLanguage->AddItem(std::string(kDefaultEnglishCaption));
  for (const auto& [name, info] : settings_.Languages) cbLanguage->AddItem(name);
  const int index = cbLanguage->IndexOf(display_name);
  cbLanguage->SetItemIndex(index < 0 ? 0 : index);
  LanguageChanged();
  language_index_on_show_ = cbLanguage->ItemIndex();
  MatchEditLangHeight();
}

void TfmMainOptions::SelectCurrentLanguage() {
  auto info = [this](const char* key) {
    return std::string(Trim(language_.Text("LangFileInfo", key, "", false)));
  };
  const std::string eng = info("LangNameEng");
  const int index =
      eng.empty() ? -1 : cbLanguage->IndexOf(LanguageDisplayName(eng, info("LangName")));
  cbLanguage->SetItemIndex(index < 0 ? 0 : index);
  LanguageChanged();
  language_index_on_show_ = cbLanguage->ItemIndex();
}

void TfmMainOptions::LanguageChanged() {
  // The first entry, or a name that is not listed, is built-in English.
  language_.ApplyDisplayName(cbLanguage->ItemIndex() > 0 ? cbLanguage->Text()
                                                         : std::string(kDefaultEnglishName));
  RefreshUserFieldTexts();
  FitUserFieldColWidths();
  ShowLanguageInfo();
  btEditLang->SetEnabled(cbLanguage->ItemIndex() > 0);
}

void TfmMainOptions::ShowLanguageInfo() {
  const char* keys[4] = {"Author", "Version", "Mail", "AddInfo"};
  // Only the rows that have a value, one below the other.
  int row = 0;
  for (int i = 0; i < 4; ++i) {
    const std::string value = language_.Text("LangFileInfo", keys[i], "", false);
    lbLangInfoValues[i]->SetCaption(value);
    const bool shown = !Trim(value).empty();
    lbLangInfoCaptions[i]->SetVisible(shown);
    lbLangInfoValues[i]->SetVisible(shown);
    if (!shown) continue;
    const int top = kLangInfoTop + kLangInfoPitch * row++;
    MoveInDesign(*lbLangInfoCaptions[i], kLangInfoLeft, top);
    MoveInDesign(*lbLangInfoValues[i], kLangInfoValueLeft, top);
  }
}

void TfmMainOptions::TakeLanguage(int index) {
  const std::string name = index > 0 && index < cbLanguage->Count() ? cbLanguage->Item(index) : "";
  const auto it = settings_.Languages.find(name);
  if (it == settings_.Languages.end()) {
    settings_.Files.LanguageFileName.clear();
    settings_.Program.Language.clear();
    language_.Apply(nullptr);
  } else {
    settings_.Files.LanguageFileName = it->second.FileName;
    settings_.Program.Language = std::string(FileName(it->second.FileName));
    language_.Apply(&it->second);
  }
  RefreshUserFieldTexts();
}

void TfmMainOptions::EditLanguageClick() {
  const int index = cbLanguage->ItemIndex();
  if (index <= 0) return;
  const auto it = settings_.Languages.find(cbLanguage->Item(index));
  if (it == settings_.Languages.end()) return;
  const std::string& file = it->second.FileName;
  // The file is one quoted argument of the editor, started directly; a name that would end the
  // quotes cannot be a file name and is not passed on.
  if (file.find('"') != std::string::npos) return;
  kit::Shell& shell = toolkit().shell();
  const std::string editor = shell.FindOnSearchPath("notepad", ".exe").value_or("notepad.exe");
  shell.StartProcess("\"" + editor + "\" \"" + file + "\"");
}

}  // namespace linnet
