#include "plugin/module_state.h"

#include <exception>
#include <utility>
#include <vector>

#include "editing/contact_editor.h"
#include "platform/date_format.h"
#include "plugin/edit_commands.h"
#include "plugin/file_system.h"
#include "plugin/host_reply_window.h"
#include "settings/format_text.h"
#include "settings/ini_file.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "sync/sync_setup.h"
#include "ui/appearance/appearance_editor.h"
#include "ui/common/font_conversion.h"
#include "ui/custom_fields/field_definition_dialog.h"
#include "ui/custom_fields/field_value_dialog.h"
#include "ui/dialogs/export_file_dialog.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/multi_value_editor.h"
#include "ui/edit_contact/edit_contact_dialog.h"
#include "ui/kit/toolkit.h"
#include "ui/options/full_name_format_dialog.h"
#include "ui/options/options_dialog.h"
#include "ui/options/sync_account_dialog.h"
#include "ui/view_contact/view_contact_window.h"
#include "vcard/vcard_file.h"

namespace linnet {
namespace {

// The configuration form's own font: the display font when the settings name none.
const kit::Font kConfigurationFont{.name = "Tahoma", .size = 8};

}  // namespace

TModuleState::TModuleState(const std::string& module_file_name)
    : ModuleFileName(module_file_name), Host(platform::FindTopLevelWindow(host::kHostWindowClass)) {
  ModuleDir = FileFolder(ModuleFileName);

  // The settings make the module's folder the process's current directory.
  Settings = std::make_unique<TSettings>(ModuleFileName, ToFontDescription(kConfigurationFont));
  // Next to the module, or where the user may write when its folder is not writable.
  DatabaseFileName = Settings->Files.DatabaseFileName;
  Language = std::make_unique<TLanguage>(*Settings);
  Toolkit = kit::MakeToolkit();
  CreateWindows();
  // A start-up error is told in the user's language.
  const std::string chosen_language = Language->ApplyStartupLanguage();
  for (const std::string& file : Settings->Files.RefusedFiles) {
    StartupNotes.push_back(FormatText(Language->Message(TMessage::kFileTooLarge),
                                      {file, std::to_string(kMaxIniFileBytes / (1024 * 1024))}));
  }
  OpenPhoneBook();
  if (PhoneBook) {
    CreatePhoneBookWindows();
    StartWindows();
    fmMainOptions->FillLanguageList(chosen_language);
  }
}

void TModuleState::CreateWindows() {
  HostReplies = std::make_unique<THostReplyWindow>(*Toolkit, Host.HostWindow());
  Host.SetReplyWindow(HostReplies.get());
  fmMessage = std::make_unique<TfmMessage>(*Toolkit, *Language);
  Host.SetMessageBox(fmMessage.get());
  fmInputBox = std::make_unique<TfmInputBox>(*Toolkit);
  Help = std::make_unique<THelpOpener>(*Toolkit, *Settings, *Language, *fmMessage);
  fmFormat = std::make_unique<TfmFormat>(*Toolkit, *Language, *Settings, *fmMessage, *Help);
  fmEditFont = std::make_unique<TfmEditFont>(*Toolkit, *Settings, *Help);
  fmEditMultiField = std::make_unique<TfmEditMultiField>(*Toolkit, *Language, *fmInputBox, *Help);
}

void TModuleState::OpenPhoneBook() {
  try {
    try {
      PhoneBook = std::make_unique<TPhoneBook>(DatabaseFileName, Settings.get(), Language.get());
    } catch (const TUpgradeFailed& e) {
      // The file is as it was: it is shown upgraded from a copy in memory, for reading only,
      // and the user is told why nothing can be changed.
      const std::string why =
          e.BackupFailed()
              ? FormatText(Language->Message(TMessage::kUpgradeBackupFailed), {e.Message()})
              : e.Message();
      StartupError =
          FormatText(Language->Message(TMessage::kPhoneBookNotOpened), {DatabaseFileName, why});
      PhoneBook = TPhoneBook::OpenUpgradedCopy(DatabaseFileName, Settings.get(), Language.get());
      StartupError =
          FormatText(Language->Message(TMessage::kPhoneBookReadOnly), {DatabaseFileName, why});
    }
    VCardFile = std::make_unique<TVCardFile>(*Settings, *PhoneBook);
    VCardFile->SetShortDateFormat(platform::FormatShortDate);
    FileSystem = std::make_unique<TFileSystem>(*Settings, *Language, *PhoneBook, Host);
    ContactEditor = std::make_unique<TContactEditor>(*PhoneBook, *Settings, *Language, *FileSystem);
  } catch (const std::exception& e) {
    ReleasePhoneBook();
    // A copy that could not be made either keeps the reason the upgrade failed.
    if (!StartupError)
      StartupError = FormatText(Language->Message(TMessage::kPhoneBookNotOpened),
                                {DatabaseFileName, e.what()});
  }
}

void TModuleState::CreatePhoneBookWindows() {
  fmEditUserField =
      std::make_unique<TfmEditUserField>(*Toolkit, *Language, *ContactEditor, *fmMessage, *Help);
  fmEditUserFieldValue = std::make_unique<TfmEditUserFieldValue>(
      *Toolkit, *Language, *PhoneBook, *fmMessage, *fmEditMultiField, *Help);
  fmEditItem = std::make_unique<TfmEditItem>(*Toolkit, *Settings, *Language, *PhoneBook, *fmMessage,
                                             *fmEditMultiField, *fmEditUserFieldValue, Help.get(),
                                             Host.HostWindow());
  fmShowItem = std::make_unique<TfmShowItem>(*Toolkit, *Settings, *Language, *ContactEditor,
                                             Help.get(), Host.HostWindow());
  SyncSetup = std::make_unique<sync::TSyncSetup>(*PhoneBook, *Settings);
  fmSyncAccount = std::make_unique<TfmSyncAccount>(*Toolkit);
  fmMainOptions = std::make_unique<TfmMainOptions>(
      *Toolkit, *Settings, *Language,
      TMainOptionsWindows{*fmMessage, *Help, *fmFormat, *fmEditFont, *fmEditUserField,
                          *fmSyncAccount});
  fmMainOptions->SetContactEditor(ContactEditor.get());
  fmMainOptions->SetSyncSetup(SyncSetup.get());
  fmExportFile = std::make_unique<TfmExportFile>(*Toolkit, Host.HostWindow());
}

// The pointers are borrowed, and some are null until CreatePhoneBookWindows has run, so callers
// must come after it.
std::vector<kit::Form*> TModuleState::DisplayFontForms() const {
  return {fmEditItem.get(),      fmShowItem.get(),           fmEditMultiField.get(),
          fmEditUserField.get(), fmEditUserFieldValue.get(), fmMessage.get(),
          fmInputBox.get()};
}

// Fonts, owners, texts and the links between the windows, once all of them exist.
void TModuleState::StartWindows() {
  std::vector<kit::Form*> forms = DisplayFontForms();
  forms.insert(forms.end(),
               {fmMainOptions.get(), fmFormat.get(), fmEditFont.get(), fmSyncAccount.get()});
  const kit::Font display_font = ToKitFont(Settings->Display.Font);
  for (kit::Form* form : forms) {
    form->SetOwnerWindow(Host.HostWindow());
    form->SetFont(display_font);
  }
  fmEditItem->AdjustToFont();
  if (Settings->Display.ShowPostalCodeBeforeRegion) fmEditItem->PlacePostalCodeBeforeRegion();

  fmMainOptions->RegisterTexts(*Language);
  fmEditItem->RegisterTexts(*Language);
  fmFormat->RegisterTexts(*Language);
  fmEditFont->RegisterTexts(*Language);
  fmEditMultiField->RegisterTexts(*Language);
  fmEditUserField->RegisterTexts(*Language);
  fmEditUserFieldValue->RegisterTexts(*Language);
  fmInputBox->RegisterTexts(*Language);
  fmSyncAccount->RegisterTexts(*Language);

  fmShowItem->on_edit_contact = [this](const std::string& path, int page) {
    EditContact(*FileSystem, *Settings, *ContactEditor, Host, *fmEditItem, path, page);
  };
  fmShowItem->on_change_appearance = [this](kit::WindowHandle owner) {
    return fmEditFont->Execute(owner);
  };
  // The configuration and its own dialogs, open while the font changes, keep theirs until the
  // next start.
  fmMainOptions->on_display_font_changed = [this](const kit::Font& font) {
    for (kit::Form* form : DisplayFontForms()) form->SetFont(font);
    fmEditItem->AdjustToFont();
  };
}

void TModuleState::ReleasePhoneBook() {
  fmExportFile.reset();
  fmMainOptions.reset();
  fmSyncAccount.reset();
  SyncSetup.reset();
  fmShowItem.reset();
  fmEditItem.reset();
  fmEditUserFieldValue.reset();
  fmEditUserField.reset();
  ContactEditor.reset();
  FileSystem.reset();
  VCardFile.reset();
  PhoneBook.reset();
}

TModuleState::~TModuleState() {
  ReleasePhoneBook();
  fmEditMultiField.reset();
  fmEditFont.reset();
  fmFormat.reset();
  Help.reset();
  fmInputBox.reset();
  Host.SetMessageBox(nullptr);
  fmMessage.reset();
  Host.SetReplyWindow(nullptr);
  HostReplies.reset();
  Toolkit.reset();
  Language.reset();
  Settings.reset();
}

void TModuleState::ReportStartupErrorOnce() {
  for (const std::string& note : std::exchange(StartupNotes, {})) Host.ShowError(note);
  if (!StartupError) return;
  const std::string text = std::move(*StartupError);
  StartupError.reset();
  Host.ShowError(text);
}

namespace {

// Not a function-local static: the state is made at attach and dropped at detach, and nothing
// else keeps it.
TModuleState* g_module = nullptr;

}  // namespace

TModuleState* Module() { return g_module; }

void AttachModule(const std::string& module_file_name) {
  DetachModule();
  g_module = std::make_unique<TModuleState>(module_file_name).release();
}

void DetachModule() { delete std::exchange(g_module, nullptr); }

TModuleState* ModuleWithPhoneBook() {
  if (!g_module) return nullptr;
  g_module->ReportStartupErrorOnce();
  return g_module->FileSystem ? g_module : nullptr;
}

}  // namespace linnet
