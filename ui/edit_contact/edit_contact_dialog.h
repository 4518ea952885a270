// The edit-contact dialog: a contact as a whole on six pages (summary, contact person, work,
// personal, other, note), its file name, and its custom values per group. The dialog only moves
// data between `Contact` and its controls and checks the input; the caller stores the result.
//
// One instance (fmEditItem) lives as long as the module and is reused:
//
//   create:  dialog.SetMode(kEditItemCreate);
//            if (dialog.ShowModal() == kit::mrOk) AddItem(folder + dialog.FileName(),
//            dialog.Contact)
//   edit:    dialog.SetMode(kEditItemEdit); dialog.ItemName = stored name; dialog.Contact = record
//            (custom values and unused properties included); optionally settings.State.EditPage;
//            if (dialog.ShowModal() == kit::mrOk)
//              contact_editor.SaveContact(path, dialog.Contact, dialog.FileName())
//
// In create mode the showing starts from an empty record (no photo, no unused properties); in
// edit mode `Photo`, `UnusedFields`, `ID` and `StructureID` pass through unchanged. Between
// showings only the placement, the custom lists' column widths and collapse states carry over.
//
// Start-up, after the dialog has its display font: AdjustToFont(), then
// PlacePostalCodeBeforeRegion() when the settings ask for it, then RegisterTexts().
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "settings/text_table.h"
#include "store/phone_rec.h"
#include "ui/edit_contact/custom_list.h"
#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TPhoneBook;
class TSettings;
class TfmMessage;
class TfmEditMultiField;
class TfmEditUserFieldValue;
class THelpOpener;
enum class TMessage : int;

inline constexpr int kEditItemCreate = 1;
inline constexpr int kEditItemEdit = 2;

// Page indexes of the dialog.
inline constexpr int kEditPageSummary = 0;
inline constexpr int kEditPagePerson = 1;
inline constexpr int kEditPageWork = 2;
inline constexpr int kEditPageHome = 3;
inline constexpr int kEditPageOther = 4;
inline constexpr int kEditPageNote = 5;
inline constexpr int kEditPageCount = 6;

class TfmEditItem : public kit::Form {
 public:
  // `help` may be null (the Help button then does nothing).
  TfmEditItem(kit::Toolkit& toolkit, TSettings& settings, const TLanguage& language,
              const TPhoneBook& book, TfmMessage& message_box, TfmEditMultiField& multi_field,
              TfmEditUserFieldValue& value_dialog, THelpOpener* help,
              kit::WindowHandle host_window);
  ~TfmEditItem() override;

  // Gives every caption, label and hint its text now and whenever the language changes.
  void RegisterTexts(TLanguage& language);
  // Bold labels on the pages and the "..." and swap buttons as high as an edit, the rows spaced
  // for the font; done by itself whenever the font or the display's resolution changes.
  void AdjustToFont();
  // Puts each postal code before its region: the postal code takes the region's place in the
  // right column of the locality's row, the region the left column of the next row.
  void PlacePostalCodeBeforeRegion();

  // 1 (kEditItemCreate) or 2 (kEditItemEdit), kept as the form's tag.
  void SetMode(int mode) { SetTag(mode); }
  int Mode() const { return Tag(); }
  // The file-name field as the dialog closed: the item's new stored name.
  const std::string& FileName() const { return ledFileName->Text(); }

  TPhoneRec Contact;
  std::string ItemName;
  std::vector<TTabInfo> TabInfos;                              // one per page, in page order
  std::map<kit::Button*, kit::LabeledEdit*> ButtonEdits;       // "..." button to its edit
  std::map<kit::LabeledEdit*, kit::LabeledEdit*> MirrorEdits;  // edit to its twin

  // The edits of the work, personal and other pages, by piece (0 work, 1 home, 2 other).
  struct TPlaceEdits {
    kit::LabeledEdit* Phone;
    kit::LabeledEdit* PhoneMobile;
    kit::LabeledEdit* PhoneFax;
    kit::LabeledEdit* Email;
    kit::LabeledEdit* WebPage;
    kit::LabeledEdit* Address;
    kit::LabeledEdit* City;
    kit::LabeledEdit* Region;
    kit::LabeledEdit* PostalCode;
    kit::LabeledEdit* Country;
  };
  std::array<TPlaceEdits, 3> Places{};

  kit::Panel* pnFileName;
  kit::LabeledEdit* ledFileName;
  kit::CheckBox* chbFileNameByFullName;
  kit::PageControl* pcContact;
  kit::Panel* pnButtons;
  kit::Panel* pnOk;
  kit::Button* btOk;
  kit::Button* btCancel;
  kit::Button* btHelp;

  kit::TabSheet* tshSummary;
  kit::ScrollBox* sbxSummary;
  kit::LabeledEdit* ledFirstNameSummary;
  kit::LabeledEdit* ledLastNameSummary;
  kit::LabeledEdit* ledFullNameSummary;
  kit::LabeledEdit* ledPostSummary;
  kit::Label* lbEmailPref;
  kit::ComboBox* cbEmailPref;
  kit::LabeledEdit* ledCompanySummary;
  kit::LabeledEdit* ledEmailWorkSummary;
  kit::LabeledEdit* ledCityWorkSummary;
  kit::LabeledEdit* ledEmailHomeSummary;
  kit::LabeledEdit* ledPhoneWorkSummary;
  kit::LabeledEdit* ledPhoneMobileWorkSummary;
  kit::LabeledEdit* ledPhoneHomeSummary;
  kit::LabeledEdit* ledPhoneMobileHomeSummary;
  kit::Label* lbNoteSummary;
  kit::Memo* mmNoteSummary;

  kit::TabSheet* tshPerson;
  kit::ScrollBox* sbxPerson;
  kit::LabeledEdit* ledFirstName;
  kit::BitButton* bbtSwapNames;
  kit::LabeledEdit* ledLastName;
  kit::LabeledEdit* ledMiddleName;
  kit::LabeledEdit* ledNickName;
  kit::LabeledEdit* ledPrefix;
  kit::LabeledEdit* ledSuffix;
  kit::LabeledEdit* ledFullName;
  kit::Label* lbBirthday;
  kit::DateTimePicker* dtpBirthday;

  kit::TabSheet* tshWork;
  kit::ScrollBox* sbxWork;
  kit::LabeledEdit* ledPost;
  kit::LabeledEdit* ledCompany;
  kit::LabeledEdit* ledDepartment;
  kit::LabeledEdit* ledOffice;
  kit::TabSheet* tshHome;
  kit::ScrollBox* sbxHome;
  kit::TabSheet* tshOther;
  kit::ScrollBox* sbxOther;
  kit::TabSheet* tshNote;
  kit::Memo* mmNote;

  // Lays out the page shown now (also run on every page change and resize).
  void LayoutShownPage();
  void LayoutPage(int index);

 protected:
  void LayOutForFont() override { AdjustToFont(); }

 private:
  static constexpr int kNoTypeWord = -1;
  struct TLabelText {
    kit::Control* label;
    TTextKey key;
    int type_word;  // kTypeWork ... (settings/language.h), or kNoTypeWord
  };

  // Construction (edit_item_form.cpp).
  kit::ScrollBox* AddPage(const std::string& suffix, kit::TabSheet*& sheet);
  kit::LabeledEdit* AddEdit(kit::ScrollBox& box, const std::string& name, int tag, int row,
                            bool right, const TTextKey& key, int type_word = kNoTypeWord);
  kit::Button* AddEllipsis(kit::ScrollBox& box, const std::string& name, int tag,
                           kit::LabeledEdit* edit);
  kit::Label* AddLabel(kit::ScrollBox& box, const std::string& name, int tag, int row, bool right,
                       const TTextKey& key, int type_word = kNoTypeWord);
  void BuildSummary();
  void BuildPerson();
  void BuildPlacePage(int piece, kit::ScrollBox& box, int first_row);
  void BuildNote();
  void ApplyTexts(const TLanguage& language);
  void LayoutFileNamePanel();

  // Record and controls (edit_item_record.cpp).
  void Showing();
  void Closing();
  void ClearControls();
  void FillControls();
  void CollectRecord();
  void CopyColumnWidthsFromShownPage();

  // Checks on OK (edit_item_checks.cpp).
  bool Accept();
  bool CheckNames();
  bool CheckFileName();
  bool CheckFieldSymbols();
  void ShowMessage(TMessage message, const std::string& argument = {});
  void ShowPage(int index);

  // Keeping the pages in step (edit_item_sync.cpp).
  void ConnectSync();
  void NamesChanged();
  void SummaryNameChanged(kit::LabeledEdit& summary, kit::LabeledEdit& person);
  void EditLeft(kit::LabeledEdit& edit);
  void RebuildPreferredList();
  void SwapNames();
  void FileNameByFullNameClicked();
  void OpenSpecialEditor(kit::Button& button);
  bool IsEmailEdit(const kit::LabeledEdit* edit) const;
  void FormKeyDown(int& key, kit::ShiftState shift);

  TSettings& settings_;
  const TLanguage& language_;
  const TPhoneBook& book_;
  TfmMessage& message_box_;
  TfmEditMultiField& multi_field_;
  THelpOpener* help_;
  kit::WindowHandle host_window_;
  TCustomFieldLists lists_;
  std::vector<TLabelText> label_texts_;
  // The rows' distance at the current font and resolution.
  int row_pitch_ = 40;
  void SpaceRows();
  void FillLastColumn(kit::ListView& list);
  int SpacedRowTop(int row) const;
  // The control's top in the design (at 96 DPI and the design's font).
  int DesignTop(const kit::Control& control) const;
  bool filling_ = false;  // the controls are being filled: no page keeps the others in step
  bool syncing_ = false;
};

}  // namespace linnet
