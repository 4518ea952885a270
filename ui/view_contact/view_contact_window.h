// The view-contact window: a contact as the contact grid shows it, single values edited in
// place (text, a choice of the contact's e-mail addresses, a date), e-mail, phone and web links
// opened through the shell, help, and the window's placement kept in the settings.
//
// One instance lives as long as the module; ViewContact shows it modally for one contact. The
// window installs the module's hint handlers, so that grid cells whose text does not fit show
// their whole text in the owner-drawn hint window, and restores the previous ones when it goes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "store/phone_rec.h"
#include "ui/kit/kit.h"
#include "ui/view_contact/hint_window.h"

namespace linnet {

class TContactEditor;
class TLanguage;
class TSettings;
class THelpOpener;
class TViewContactGrid;
enum class TRowAction;

class TfmShowItem : public kit::Form {
 public:
  // `help` may be null (no help button action).
  // Edits in place are stored through `editor`, which renames a contact named by its full name
  // when a name part changes.
  TfmShowItem(kit::Toolkit& toolkit, TSettings& settings, const TLanguage& language,
              TContactEditor& editor, THelpOpener* help, kit::WindowHandle host_window);
  ~TfmShowItem() override;

  // Reads the contact at the virtual path and shows it modally. mrOk when the user closed the
  // window (the caller then rereads its panel); mrCancel when there is no such contact.
  kit::ModalResult ViewContact(const std::string& path);
  // Shows the contact already in Contact, ContactId and ItemPath.
  kit::ModalResult Execute();

  // Opens the edit-contact dialog for the contact at `path` on `page` (kEditNoStartPage: the
  // dialog's own first page) and returns once it is closed; the window then reloads the contact.
  // Set by the module, which owns that dialog; while it is empty the edit button is disabled and
  // a note of several lines cannot be edited from here.
  std::function<void(const std::string& path, int page)> on_edit_contact;
  static constexpr int kEditNoStartPage = -1;
  // Shows the appearance scheme editor centred over `owner`; true after its OK, when the grid
  // takes the new scheme. Set by the module; while it is empty the appearance button is
  // disabled.
  std::function<bool(kit::WindowHandle owner)> on_change_appearance;
  static constexpr int kEditNotePage = 5;

  TPhoneRec Contact;
  int ContactId = -1;
  std::string ItemPath;
  std::optional<std::string> EditText;
  std::optional<double> EditDate;
  TUCHintInfo HintInfo;

  TViewContactGrid* Grid() const { return grid_.get(); }

  kit::Panel* pnButtons;
  kit::Panel* pnTextAndBackground;
  kit::Button* btEditContact;
  kit::Button* btAppearance;
  kit::Panel* pnClose;
  kit::Button* btHelp;
  kit::Button* btClose;
  kit::Panel* pnGrid;
  kit::DrawGrid* dgrContact;
  kit::Edit* edFieldEdit;
  kit::DateTimePicker* dtpFieldEdit;
  kit::ComboBox* cbFieldEdit;

  void ActOnRow(TRowAction action);
  void ReloadContact();
  void HideEditors();

 private:
  void Showing();
  void Closing();
  void FormKeyDown(int& key, kit::ShiftState shift);
  void GridKeyDown(int& key, kit::ShiftState shift);
  void GridWheel(int delta, bool& handled);
  void EditorKeyDown(int& key, kit::ShiftState shift);
  void StartTextEdit(const std::string& text);
  void StartChoiceEdit(const std::string& text);
  void StartDateEdit(double date);
  void PlaceEditor(kit::Control& editor);
  void SaveEdit();
  bool EditorVisible() const;
  void OpenLink(const std::string& target);
  void ShowHint(std::string& hint, bool& can_show, kit::HintInfo& info);
  void EditContact(int page);
  void ApplyEditorFonts();
  void ChangeAppearance();

  TSettings& settings_;
  const TLanguage& language_;
  TContactEditor& editor_;
  THelpOpener* help_;
  kit::WindowHandle host_window_;
  std::unique_ptr<TViewContactGrid> grid_;
  std::shared_ptr<kit::HintWindow> saved_hint_class_;
  std::shared_ptr<kit::HintWindow> own_hint_class_;
  std::function<void()> saved_on_hint_;
  std::function<void(std::string&, bool&, kit::HintInfo&)> saved_on_show_hint_;
  bool hiding_ = false;
};

}  // namespace linnet
