// The configuration dialog: seven pages (display, export, import, custom fields, language, about,
// synchronization) chosen from a list on the left, with OK, Cancel and Help.
//
// Showing fills the controls from the settings; OK copies them back, applies the chosen language
// and display font, renames contacts when the full-name format changed and stores the custom
// fields (the custom-fields page edits a working copy: nothing reaches the phone book before OK).
// Choosing a language applies it at once; Cancel applies the language the dialog opened with and
// gives the display font back, and leaves every other setting alone.
//
// One instance (fmMainOptions) lives from module attach to detach. It uses, but does not own,
// the settings, the language and the other windows it opens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/kit.h"

namespace linnet {

class TContactEditor;
class TLanguage;
class TSettings;
class TfmMessage;
class THelpOpener;
class TfmFormat;
class TfmEditFont;
class TfmEditUserField;
class TfmSyncAccount;
struct TUserFieldProperty;
namespace sync {
class TSyncSetup;
struct TAddressBook;
}  // namespace sync

// What the About page shows.
std::string ProgramVersionText();
// The product's web page and support address on the About page; the product has neither yet,
// and an empty one is not shown.
inline constexpr std::string_view kMakerWebPage = "";
inline constexpr std::string_view kSupportEmail = "";
// The language page's rows about the chosen file (design pixels in its group).
inline constexpr int kLangInfoTop = 60;
inline constexpr int kLangInfoPitch = 24;
inline constexpr int kLangInfoLeft = 12;
inline constexpr int kLangInfoValueLeft = 110;

// Page indexes of lbxOptionsPages.
enum TOptionsPage {
  kPageDisplay = 0,
  kPageExport = 1,
  kPageImport = 2,
  kPageUserFields = 3,
  kPageLanguage = 4,
  kPageAbout = 5,
  kPageSync = 6,
  kPageCount = 7
};

// The windows the dialog opens.
struct TMainOptionsWindows {
  TfmMessage& message_box;
  THelpOpener& help;
  TfmFormat& format;
  TfmEditFont& edit_font;
  TfmEditUserField& edit_user_field;
  TfmSyncAccount& sync_account;
};

class TfmMainOptions : public kit::Form {
 public:
  TfmMainOptions(kit::Toolkit& toolkit, TSettings& settings, TLanguage& language,
                 TMainOptionsWindows windows);
  ~TfmMainOptions() override;

  // The contact editor, once the phone book is open (null: the custom-fields page stays empty and
  // OK stores no custom fields); a new full-name format renames the contacts through it.
  void SetContactEditor(TContactEditor* editor) { editor_ = editor; }
  // The sync's accounts and bindings, once the phone book is open (null: the synchronization
  // page is shown disabled).
  void SetSyncSetup(sync::TSyncSetup* setup) { sync_setup_ = setup; }

  // Gives the controls their texts now and whenever the language changes.
  void RegisterTexts(TLanguage& language);

  // Start-up: fills cbLanguage with built-in English (kDefaultEnglishCaption) and the installed
  // languages in the order of their names, selects `display_name` (the first entry when it is
  // not listed) and applies it.
  void FillLanguageList(const std::string& display_name);

  // Runs after OK changed the display font: the other windows take `font` (the format and
  // appearance dialogs take it here already).
  std::function<void(const kit::Font& font)> on_display_font_changed;
  // Runs after the appearance editor's OK: whatever draws the scheme repaints.
  std::function<void()> on_face_changed;

  // The working custom-field list as shown (tests and OK read it).
  struct TUserFieldRow {
    int ID = -1;  // -1 for a field added in this showing
    int State = 0;
    int Group = 0;
    int Type = 0;
  };
  const TUserFieldRow& RowRecord(int index) const;
  const std::vector<int>& DeletedIds() const { return deleted_ids_; }
  bool OrderChanged() const { return order_changed_; }

  kit::ListBox* lbxOptionsPages;
  kit::Panel* opnDisplay;
  kit::Panel* opnExport;
  kit::Panel* opnImport;
  kit::Panel* opnUserFields;
  kit::Panel* opnLanguage;
  kit::Panel* opnAbout;

  kit::GroupBox* gbDisplay;
  kit::Button* btChangeFont;
  kit::Button* btAppearance;
  kit::Button* btFullNameFormat;
  kit::CheckBox* chbShowExt;
  kit::GroupBox* gbDisplayService;
  kit::CheckBox* chbShowServiceItemConfig;
  kit::CheckBox* chbShowServiceItemCreate;
  kit::CheckBox* chbShowServiceItemSendMail;
  kit::CheckBox* chbShowServiceItemExportAllInOne;

  kit::GroupBox* gbExport;
  kit::CheckBox* chbExportInUTF8;
  kit::CheckBox* chbExportNProperty;
  kit::CheckBox* chbExportNMergeNames;
  kit::CheckBox* chbExportLabelProperty;
  kit::RadioGroup* rgExportDateFormat;
  kit::RadioGroup* rgExportVCardVersion;  // items in the order of TVCardVersion

  kit::GroupBox* gbImport;
  kit::RadioGroup* rgContactNameSource;
  kit::RadioGroup* rgWithoutEncodingAsUTF8;
  kit::CheckBox* chbImportUnusedFields;

  kit::GroupBox* gbUserFields;
  kit::BitButton* bbtItemAdd;
  kit::BitButton* bbtItemEdit;
  kit::BitButton* bbtItemDelete;
  kit::BitButton* bbtItemUp;
  kit::BitButton* bbtItemDown;
  kit::ListView* lvUserFields;

  kit::GroupBox* gbLanguage;
  kit::ComboBox* cbLanguage;
  kit::Button* btEditLang;
  // Author, version, e-mail, information: the caption labels and the value labels.
  kit::Label* lbLangInfoCaptions[4];
  kit::Label* lbLangInfoValues[4];

  kit::GroupBox* gbAbout;
  kit::Label* lbProgramName;
  kit::Label* lbProgramDescription;
  kit::Label* lbPlugin;
  kit::Panel* pnWebpage;
  kit::Panel* pnEmail;
  // Where the phone book and the backups of older ones lie.
  kit::GroupBox* gbFiles;
  kit::Label* lbPhoneBookFile;
  kit::Label* lbBackupFiles;

  kit::Panel* opnSync;
  kit::GroupBox* gbSyncAccounts;
  kit::ListView* lvSyncAccounts;  // server, user, whether a password is stored
  kit::Button* btSyncAdd;
  kit::Button* btSyncEdit;
  kit::Button* btSyncRemove;
  kit::Button* btSyncTest;
  kit::Label* lbSyncTestResult;
  kit::GroupBox* gbSyncBooks;
  kit::ListView* lvSyncBooks;  // address book, bound folder
  kit::Label* lbSyncFolder;
  kit::ComboBox* cbSyncFolder;
  kit::Button* btSyncBind;
  kit::Button* btSyncBindNew;
  kit::Button* btSyncUnbind;
  kit::RadioGroup* rgSyncConflictRule;  // items in the order of sync::TConflictRule

  kit::Button* btOk;
  kit::Button* btCancel;
  kit::Button* btHelp;
  kit::FontDialog* fdMain;

 private:
  // Construction (main_options.cpp).
  void BuildDisplayPage();
  void BuildExportPage();
  void BuildImportPage();
  void BuildUserFieldsPage();
  void BuildLanguagePage();
  void BuildAboutPage();
  void BuildSyncPage(int page_width);
  kit::Panel* AddPage(const char* name);
  void ShowPage(int index);
  void HelpClick();

  // Settings and controls (main_options_settings.cpp).
  void OnShow();
  void LoadSettings();
  void OkClick();
  void StoreSettings();
  void CancelClick();
  void OnClose();
  void ChangeFontClick();
  void FullNameFormatClick();
  void AppearanceClick();
  void MatchEditLangHeight();

  // Language page (main_options_language.cpp).
  void SelectCurrentLanguage();
  void LanguageChanged();
  void ShowLanguageInfo();
  // The settings' language from an entry of cbLanguage, applied.
  void TakeLanguage(int index);
  void EditLanguageClick();

  // Custom-fields page (main_options_user_fields.cpp).
  void FillUserFields();
  void RefreshUserFieldTexts();
  int AddRow(int position, int id, int state, const std::string& name, const std::string& attr,
             int group, int type);
  std::vector<TUserFieldProperty> WorkingRows() const;
  void AddClick();
  void EditClick(bool double_click);
  void DeleteClick();
  void MoveClick(int direction);
  void SortByColumn(int column);
  void StoreUserFields();

  // Synchronization page (options_sync.cpp).
  void SetSyncTexts(const TLanguage& l);
  void LoadSyncPage();
  void StoreSyncPage();
  std::string SelectedSyncAccount() const;
  std::vector<sync::TAddressBook> SyncBooksShown() const;
  void FillSyncAccounts();
  void FillSyncBooks();
  void EnableSyncButtons();
  void SyncAddClick();
  void SyncEditClick();
  void SyncRemoveClick();
  void SyncTestClick();
  void SyncBindClick(bool new_folder);
  void SyncUnbindClick();

  // The custom-field list's column widths (options_columns.cpp): the settings' widths at
  // showing, fitted to the font and the language in use where they are not the user's, and
  // stored back at closing; a fitted column that the user left alone keeps its setting.
  void TakeUserFieldColWidths();
  void FitUserFieldColWidths();
  void StoreUserFieldColWidths();

  TSettings& settings_;
  TLanguage& language_;
  TMainOptionsWindows windows_;
  TContactEditor* editor_ = nullptr;
  sync::TSyncSetup* sync_setup_ = nullptr;
  int language_index_on_show_ = 0;
  std::string edited_full_name_;
  std::vector<TUserFieldRow> records_;  // ListItem::data indexes these
  std::vector<int> deleted_ids_;
  int sort_column_ = 0;
  int sort_directions_[4] = {1, 1, 1, 1};
  bool order_changed_ = false;
  std::vector<int> stored_col_widths_;      // UserFieldsColWidths at showing
  std::vector<std::optional<int>> fitted_;  // per column: the width fitted; none: the user's
};

}  // namespace linnet
