// The configuration dialog's showing, OK, Cancel and closing: the controls from and to the
// settings, the display font and the full-name format.
#include <string>
#include <utility>

#include "base/text.h"
#include "editing/contact_editor.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "ui/appearance/appearance_editor.h"
#include "ui/common/font_conversion.h"
#include "ui/options/full_name_format_dialog.h"
#include "ui/options/options_dialog.h"

namespace linnet {
namespace {

// A negative index selects the first item.
void SelectItem(kit::RadioGroup& group, int index) { group.SetItemIndex(index < 0 ? 0 : index); }

}  // namespace

void TfmMainOptions::OnShow() {
  // The dialog starts from the saved display font, whatever a cancelled showing left.
  SetFont(ToKitFont(settings_.Display.Font));
  MatchEditLangHeight();
  TakeUserFieldColWidths();
  SelectCurrentLanguage();
  LoadSettings();

  const int page = settings_.State.ConfigPage;
  lbxOptionsPages->SetItemIndex(page < 0 || page >= kPageCount ? kPageDisplay : page);
  lbxOptionsPages->SetFocus();
  ShowPage(lbxOptionsPages->ItemIndex());
  FillUserFields();
  FitUserFieldColWidths();
  LoadSyncPage();
}

void TfmMainOptions::LoadSettings() {
  const TDisplay& d = settings_.Display;
  chbShowServiceItemConfig->SetChecked(d.ShowServiceItemConfig);
  chbShowServiceItemCreate->SetChecked(d.ShowServiceItemCreate);
  chbShowServiceItemSendMail->SetChecked(d.ShowServiceItemSendMail);
  chbShowServiceItemExportAllInOne->SetChecked(d.ShowServiceItemExportAllInOne);
  chbShowExt->SetChecked(d.ShowExt);
  const TExport& e = settings_.Export;
  chbExportInUTF8->SetChecked(e.ExportInUTF8);
  chbExportNProperty->SetChecked(e.ExportNProperty);
  chbExportNMergeNames->SetChecked(e.ExportNMergeNames);
  chbExportLabelProperty->SetChecked(e.ExportLabelProperty);
  chbExportNMergeNames->SetEnabled(chbExportNProperty->Checked());
  SelectItem(*rgExportDateFormat, static_cast<int>(e.ExportDateFormat));
  SelectItem(*rgExportVCardVersion, static_cast<int>(e.ExportVCardVersion));
  SelectItem(*rgContactNameSource, static_cast<int>(e.ImportNameSource));
  SelectItem(*rgWithoutEncodingAsUTF8, static_cast<int>(e.ImportWithoutEncodingAsUTF8));
  chbImportUnusedFields->SetChecked(e.ImportUnusedFields);
  edited_full_name_ = settings_.Formats.FullName;
}

void TfmMainOptions::OkClick() {
  TakeLanguage(cbLanguage->ItemIndex());

  const kit::Font font = GetFont();
  settings_.Display.Font = ToFontDescription(font);
  windows_.format.SetFont(font);
  windows_.edit_font.SetFont(font);
  MatchEditLangHeight();
  if (on_display_font_changed) on_display_font_changed(font);

  StoreSettings();
  if (edited_full_name_ != settings_.Formats.FullName) {
    // The contacts named by the format take the new one in one change; when it fails, they
    // keep the old one, and so does the setting that names them.
    const std::string previous = std::exchange(settings_.Formats.FullName, edited_full_name_);
    try {
      if (editor_) editor_->RenameContactsByFullName();
    } catch (...) {
      settings_.Formats.FullName = previous;
      throw;
    }
  }
  StoreUserFields();
}

void TfmMainOptions::StoreSettings() {
  StoreSyncPage();
  TDisplay& d = settings_.Display;
  d.ShowServiceItemConfig = chbShowServiceItemConfig->Checked();
  d.ShowServiceItemCreate = chbShowServiceItemCreate->Checked();
  d.ShowServiceItemSendMail = chbShowServiceItemSendMail->Checked();
  d.ShowServiceItemExportAllInOne = chbShowServiceItemExportAllInOne->Checked();
  d.ShowExt = chbShowExt->Checked();
  d.ContactExtension = d.ShowExt ? ".vcf" : "";
  TExport& e = settings_.Export;
  e.ExportInUTF8 = chbExportInUTF8->Checked();
  e.ExportNProperty = chbExportNProperty->Checked();
  e.ExportNMergeNames = chbExportNMergeNames->Checked();
  e.ExportLabelProperty = chbExportLabelProperty->Checked();
  // The radio groups list the choices in the order of their stored values.
  e.ExportDateFormat = static_cast<TExportDateFormat>(rgExportDateFormat->ItemIndex());
  e.ExportVCardVersion = static_cast<TVCardVersion>(std::max(rgExportVCardVersion->ItemIndex(), 0));
  e.ImportNameSource = static_cast<TImportNameSource>(rgContactNameSource->ItemIndex());
  e.ImportWithoutEncodingAsUTF8 =
      static_cast<TUtf8WithoutCharset>(rgWithoutEncodingAsUTF8->ItemIndex());
  e.ImportUnusedFields = chbImportUnusedFields->Checked();
}

void TfmMainOptions::CancelClick() {
  cbLanguage->SetItemIndex(language_index_on_show_);
  TakeLanguage(language_index_on_show_);
  const kit::Font font = ToKitFont(settings_.Display.Font);
  SetFont(font);
  windows_.format.SetFont(font);
  MatchEditLangHeight();
  FitUserFieldColWidths();
}

void TfmMainOptions::OnClose() {
  // Esc, the Cancel button and the window's close button all undo the language choice.
  if (GetModalResult() != kit::mrOk) CancelClick();
  settings_.State.ConfigPage = lbxOptionsPages->ItemIndex();
  StoreUserFieldColWidths();
  lvUserFields->ClearItems();
  records_.clear();
}

void TfmMainOptions::ChangeFontClick() {
  fdMain->font = GetFont();
  if (!fdMain->Execute()) return;
  SetFont(fdMain->font);
  windows_.format.SetFont(fdMain->font);
  MatchEditLangHeight();
  FitUserFieldColWidths();
}

void TfmMainOptions::AppearanceClick() {
  if (windows_.edit_font.Execute(Handle()) && on_face_changed) on_face_changed();
}

void TfmMainOptions::FullNameFormatClick() {
  const std::optional<std::string> format = windows_.format.Execute(Handle(), edited_full_name_);
  if (format) {
    edited_full_name_ = std::string(Trim(*format));
  } else {
    windows_.format.ledFullNameFormat->SetText(edited_full_name_);
  }
}

void TfmMainOptions::MatchEditLangHeight() { btEditLang->SetHeight(cbLanguage->Height()); }

}  // namespace linnet
