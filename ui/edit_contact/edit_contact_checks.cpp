// The edit-contact dialog's checks on OK: a name on the contact-person page, a usable file name,
// and no field separator in any field. A failed check shows its message and keeps the dialog
// open; the checks run in this order and stop at the first failure.
#include "base/text.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "store/virtual_path.h"
#include "ui/dialogs/message_box.h"
#include "ui/edit_contact/edit_contact_dialog.h"

namespace linnet {

bool TfmEditItem::Accept() {
  // Taking the focus lets the exit handler of the edit being left run first.
  if (btOk->CanFocus()) btOk->SetFocus();
  if (!CheckNames() || !CheckFileName() || !CheckFieldSymbols()) return false;
  CollectRecord();
  return true;
}

void TfmEditItem::ShowMessage(TMessage message, const std::string& argument) {
  message_box_.ShowMessageBox(Handle(), FormatText(language_.Message(message), {argument}),
                              TMessageKind::Warning, kMbOK, kMbOK);
}

void TfmEditItem::ShowPage(int index) {
  if (pcContact->ActivePageIndex() == index) return;
  CopyColumnWidthsFromShownPage();
  pcContact->SetActivePageIndex(index);
  LayoutShownPage();
}

bool TfmEditItem::CheckNames() {
  for (const kit::LabeledEdit* edit : {ledFirstName, ledLastName, ledMiddleName, ledPrefix})
    if (!Trim(edit->Text()).empty()) return true;
  ShowPage(kEditPagePerson);
  ledFirstName->SetFocus();
  ShowMessage(TMessage::kContactNameMissing);
  return false;
}

bool TfmEditItem::CheckFileName() {
  // A ticked check box does not help when the full-name format leaves the name empty: the
  // contact would get an item without a name.
  if (Trim(ledFileName->Text()).empty()) {
    ShowMessage(TMessage::kFileNameMissing);
    if (ledFileName->CanFocus()) ledFileName->SetFocus();
    return false;
  }
  if (ledFileName->Text().find_first_of(kForbiddenNameSymbols) != std::string::npos) {
    ShowMessage(TMessage::kFileNameSymbols, std::string(kForbiddenNameSymbols));
    if (ledFileName->CanFocus()) ledFileName->SetFocus();
    return false;
  }
  return true;
}

bool TfmEditItem::CheckFieldSymbols() {
  const int shown = pcContact->ActivePageIndex();
  const int pages = static_cast<int>(TabInfos.size());
  for (const char symbol : {'|', ';'}) {
    for (int k = 0; k < pages; ++k) {
      const int page = (shown + k) % pages;
      const kit::ScrollBox* box = TabInfos[static_cast<size_t>(page)].Box;
      if (!box) continue;
      for (const auto& child : box->Children()) {
        auto* edit = dynamic_cast<kit::LabeledEdit*>(child.get());
        if (!edit || edit == ledFileName || edit->Text().find(symbol) == std::string::npos)
          continue;
        ShowPage(page);
        edit->SetFocus();
        ShowMessage(TMessage::kSymbolInFields, std::string(1, symbol));
        return false;
      }
    }
  }
  return true;
}

}  // namespace linnet
