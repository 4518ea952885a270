// Keeping the edit-contact dialog's pages in step: the names and the full name, the file name
// that follows the full name, the summary page's twins of fields on other pages, the two note
// memos, the list of preferred e-mail addresses, and the "..." editors.
#include "base/text.h"
#include "settings/full_name.h"
#include "settings/language.h"
#include "ui/dialogs/multi_value_editor.h"
#include "ui/edit_contact/edit_contact_dialog.h"

namespace linnet {

// Places and MirrorEdits must be filled before this runs, because the handlers are attached by
// walking them. Names and notes follow while the user types; the mirrored edits follow only when
// the user leaves them.
void TfmEditItem::ConnectSync() {
  for (kit::LabeledEdit* edit :
       {ledFirstName, ledMiddleName, ledLastName, ledPrefix, ledSuffix, ledNickName}) {
    edit->on_change = [this] {
      if (!filling_) NamesChanged();
    };
    edit->on_exit = edit->on_change;
  }
  ledFirstNameSummary->on_change = [this] {
    SummaryNameChanged(*ledFirstNameSummary, *ledFirstName);
  };
  ledFirstNameSummary->on_exit = ledFirstNameSummary->on_change;
  ledLastNameSummary->on_change = [this] { SummaryNameChanged(*ledLastNameSummary, *ledLastName); };
  ledLastNameSummary->on_exit = ledLastNameSummary->on_change;

  for (const auto& [edit, twin] : MirrorEdits) {
    kit::LabeledEdit* left = edit;
    edit->on_exit = [this, left] { EditLeft(*left); };
  }
  // Wired separately so that leaving this edit also rebuilds the preferred list.
  Places[2].Email->on_exit = [this] { EditLeft(*Places[2].Email); };

  // Each memo writes to the other, so syncing_ stops the copy from firing the other's handler and
  // bouncing back.
  const auto copy_note = [this](kit::Memo* from, kit::Memo* to) {
    return [this, from, to] {
      if (filling_ || syncing_) return;
      syncing_ = true;
      to->SetText(from->Text());
      syncing_ = false;
    };
  };
  mmNote->on_change = copy_note(mmNote, mmNoteSummary);
  mmNote->on_exit = mmNote->on_change;
  mmNoteSummary->on_change = copy_note(mmNoteSummary, mmNote);
  mmNoteSummary->on_exit = mmNoteSummary->on_change;

  bbtSwapNames->on_click = [this] { SwapNames(); };
  chbFileNameByFullName->on_click = [this] { FileNameByFullNameClicked(); };
}

// The name edits of the person page are the source; everything else is derived from them. Setting
// the summary names fires SummaryNameChanged, and syncing_ keeps that from writing back and
// starting over.
void TfmEditItem::NamesChanged() {
  if (syncing_) return;
  syncing_ = true;
  const std::string full_name =
      BuildName(settings_, ledFirstName->Text(), ledMiddleName->Text(), ledLastName->Text(),
                ledPrefix->Text(), ledSuffix->Text(), ledNickName->Text(), kNoPartOmitted, "");
  ledFullName->SetText(full_name);
  if (chbFileNameByFullName->Checked()) ledFileName->SetText(full_name);
  ledFullNameSummary->SetText(full_name);
  ledLastNameSummary->SetText(ledLastName->Text());
  ledFirstNameSummary->SetText(ledFirstName->Text());
  syncing_ = false;
}

// Works through the person edit: setting it fires NamesChanged, which rebuilds the full name, the
// file name if it follows, and the summary. Both flags must be clear, or the change came from the
// program and not from the user.
void TfmEditItem::SummaryNameChanged(kit::LabeledEdit& summary, kit::LabeledEdit& person) {
  if (filling_ || syncing_) return;
  person.SetText(summary.Text());
  ledFullNameSummary->SetText(ledFullName->Text());
}

bool TfmEditItem::IsEmailEdit(const kit::LabeledEdit* edit) const {
  if (edit == ledEmailWorkSummary || edit == ledEmailHomeSummary) return true;
  for (const TPlaceEdits& p : Places)
    if (edit == p.Email) return true;
  return false;
}

void TfmEditItem::EditLeft(kit::LabeledEdit& edit) {
  if (filling_) return;
  // The twin is updated first because RebuildPreferredList reads only the edits in Places; an
  // address typed on the summary has to reach them before the list is rebuilt.
  if (const auto twin = MirrorEdits.find(&edit); twin != MirrorEdits.end())
    twin->second->SetText(edit.Text());
  if (IsEmailEdit(&edit)) RebuildPreferredList();
}

void TfmEditItem::RebuildPreferredList() {
  // Saved before the list is cleared so that the choice survives the rebuild. With "a, b" on one
  // page and "b" on another the list becomes a, b. If the chosen address is gone, IndexOf gives -1
  // and nothing is selected.
  const std::string chosen = cbEmailPref->Text();
  cbEmailPref->ClearItems();
  for (const TPlaceEdits& p : Places) {
    for (const std::string& piece : Split(p.Email->Text(), ",")) {
      const std::string address(Trim(piece));
      // One entry per address, even when it is given on two pages.
      if (!address.empty() && cbEmailPref->IndexOf(address) < 0) cbEmailPref->AddItem(address);
    }
  }
  cbEmailPref->SetItemIndex(cbEmailPref->IndexOf(chosen));
}

void TfmEditItem::SwapNames() {
  // Kept aside because the next line overwrites it. Between the two SetText calls both edits hold
  // the last name, so the closing NamesChanged brings the derived fields in line with the final
  // pair.
  const std::string first = ledFirstName->Text();
  ledFirstName->SetText(ledLastName->Text());
  ledLastName->SetText(first);
  NamesChanged();
}

// Ticked, the file name is locked and replaced by the full name; unticked, its text stays and can
// be edited. The focus moves there only on a user's click, not while the dialog is being filled.
void TfmEditItem::FileNameByFullNameClicked() {
  if (chbFileNameByFullName->Checked()) {
    ledFileName->SetEnabled(false);
    ledFileName->SetText(ledFullNameSummary->Text());
  } else {
    ledFileName->SetEnabled(true);
    if (!filling_ && ledFileName->CanFocus()) ledFileName->SetFocus();
  }
}

void TfmEditItem::OpenSpecialEditor(kit::Button& button) {
  const auto found = ButtonEdits.find(&button);
  if (found == ButtonEdits.end()) return;
  kit::LabeledEdit& edit = *found->second;
  std::string caption = edit.EditLabel().Caption();
  // The page box holding the button decides the suffix: a button in the second box gets
  // TypeWords()[1] in brackets. A button elsewhere, as on the summary, keeps the plain caption.
  for (int piece = 0; piece < 3; ++piece) {
    if (button.parent() != TabInfos[static_cast<size_t>(kEditPageWork + piece)].Box) continue;
    caption += " (" + language_.TypeWords()[static_cast<size_t>(piece)] + ")";
  }
  const auto value = multi_field_.Execute(Handle(), caption, edit.Text());
  // Without a result the edit stays as it was and no handler runs.
  if (!value) return;
  edit.SetText(*value);
  // The twins and the preferred list follow as if the user had left the edit.
  if (edit.on_exit) edit.on_exit();
}

void TfmEditItem::FormKeyDown(int& key, kit::ShiftState shift) {
  if (shift & kit::kModifierKeys) return;
  if (key == kit::kKeyF1) {
    btHelp->Click();
    // Zero marks the key as handled.
    key = 0;
  } else if (key == kit::kKeyEscape) {
    // With the list open, Escape is left to the combo box, so it does not cancel the whole dialog.
    if (cbEmailPref->DroppedDown()) return;
    if (dynamic_cast<kit::LabeledEdit*>(FocusedControl())) toolkit().FlushKeys();
    SetModalResult(kit::mrCancel);
    key = 0;
  }
}

}  // namespace linnet
