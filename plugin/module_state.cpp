#include "plugin/module_state.h"

#include <exception>
#include <vector>

#include "platform/date_format.h"
#include "platform/module.h"
#include "plugin/edit_commands.h"
#include "plugin/file_system.h"
#include "plugin/listing.h"
#include "plugin/user_message.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "ui/appearance/appearance_editor.h"
#include "ui/common/font_conversion.h"
#include "ui/custom_fields/field_definition_dialog.h"
#include "ui/custom_fields/field_value_dialog.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/multi_value_editor.h"
#include "ui/edit_contact/edit_contact_dialog.h"
#include "ui/kit/toolkit.h"
#include "ui/options/full_name_format_dialog.h"
#include "ui/options/options_dialog.h"
#include "ui/view_contact/view_contact_window.h"
#include "vcard/vcard_file.h"

namespace linnet {
namespace {

// The configuration form's own font: the display font when the settings name none.
const kit::Font kConfigurationFont{.name = "Tahoma", .size = 8};

}  // namespace

TModuleState::TModuleState() = default;
TModuleState::~TModuleState() { Detach(); }

void TModuleState::Attach(const std::string& module_file_name) {
  Callbacks = {};
  ModuleFileName = module_file_name;
  ModuleDir = FileFolder(ModuleFileName);
  DatabaseFileName = ChangeFileExtension(ModuleFileName, ".db");
  ContentCachePath.clear();
  if (!ModuleDir.empty()) platform::ChangeCurrentDirectory(ModuleDir);
  HostWindow = platform::FindTopLevelWindow(host::kHostWindowClass);

  settings = std::make_unique<TSettings>(ModuleFileName, ToFontDescription(kConfigurationFont));
  language = std::make_unique<TLanguage>(*settings);
  toolkit = kit::MakeToolkit();
  CreateWindows();
  // A start-up error is told in the user's language.
  const std::string chosen_language = language->ApplyStartupLanguage();
  OpenPhoneBook();
  if (phone_book) {
    CreatePhoneBookWindows();
    StartWindows();
    fmMainOptions->FillLanguageList(chosen_language);
  }
}

void TModuleState::CreateWindows() {
  fmMessage = std::make_unique<TfmMessage>(*toolkit, *language);
  fmInputBox = std::make_unique<TfmInputBox>(*toolkit);
  help = std::make_unique<THelpOpener>(*toolkit, *settings, *language, *fmMessage);
  fmFormat = std::make_unique<TfmFormat>(*toolkit, *language, *settings, *fmMessage, *help);
  fmEditFont = std::make_unique<TfmEditFont>(*toolkit, *settings, *help);
  fmEditMultiField = std::make_unique<TfmEditMultiField>(*toolkit, *language, *fmInputBox, *help);
}

void TModuleState::OpenPhoneBook() {
  try {
    phone_book = std::make_unique<TPhoneBook>(DatabaseFileName, settings.get(), language.get());
    vcard_file = std::make_unique<TVCardFile>(*settings, *phone_book);
    vcard_file->SetShortDateFormat(platform::FormatShortDate);
    file_system = std::make_unique<TFileSystem>(*settings, *language, *phone_book);
  } catch (const std::exception& e) {
    ReleasePhoneBook();
    startup_error = "The phone book file \"" + DatabaseFileName +
                    "\" could not be opened or created: " + e.what();
  }
}

void TModuleState::CreatePhoneBookWindows() {
  fmEditUserField = std::make_unique<TfmEditUserField>(
      *toolkit, *language, file_system->contact_editor(), *fmMessage, *help);
  fmEditUserFieldValue = std::make_unique<TfmEditUserFieldValue>(
      *toolkit, *language, *phone_book, *fmMessage, *fmEditMultiField, *help);
  fmEditItem = std::make_unique<TfmEditItem>(*toolkit, *settings, *language, *phone_book,
                                             *fmMessage, *fmEditMultiField, *fmEditUserFieldValue,
                                             help.get(), HostWindow);
  fmShowItem = std::make_unique<TfmShowItem>(*toolkit, *settings, *language,
                                             file_system->contact_editor(), help.get(), HostWindow);
  fmMainOptions = std::make_unique<TfmMainOptions>(
      *toolkit, *settings, *language,
      TMainOptionsWindows{*fmMessage, *help, *fmFormat, *fmEditFont, *fmEditUserField});
  fmMainOptions->SetContactEditor(&file_system->contact_editor());
  fmMainOptions->SetHostWindow(HostWindow);
}

std::vector<kit::Form*> TModuleState::DisplayFontForms() const {
  return {fmEditItem.get(),      fmShowItem.get(),           fmEditMultiField.get(),
          fmEditUserField.get(), fmEditUserFieldValue.get(), fmMessage.get(),
          fmInputBox.get()};
}

// Fonts, owners, texts and the links between the windows, once all of them exist.
void TModuleState::StartWindows() {
  std::vector<kit::Form*> forms = DisplayFontForms();
  forms.insert(forms.end(), {fmMainOptions.get(), fmFormat.get(), fmEditFont.get()});
  const kit::Font display_font = ToKitFont(settings->Display.Font);
  for (kit::Form* form : forms) {
    form->SetOwnerWindow(HostWindow);
    form->SetFont(display_font);
  }
  fmEditItem->AdjustToFont();
  if (settings->Display.ShowPostalCodeBeforeRegion) fmEditItem->PlacePostalCodeBeforeRegion();

  fmMainOptions->RegisterTexts(*language);
  fmEditItem->RegisterTexts(*language);
  fmFormat->RegisterTexts(*language);
  fmEditFont->RegisterTexts(*language);
  fmEditMultiField->RegisterTexts(*language);
  fmEditUserField->RegisterTexts(*language);
  fmEditUserFieldValue->RegisterTexts(*language);
  fmInputBox->RegisterTexts(*language);

  fmShowItem->on_edit_contact = [this](const std::string& path, int page) {
    EditContact(*file_system, *fmEditItem, path, page);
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
  fmMainOptions.reset();
  fmShowItem.reset();
  fmEditItem.reset();
  fmEditUserFieldValue.reset();
  fmEditUserField.reset();
  file_system.reset();
  vcard_file.reset();
  try {
    phone_book.reset();
  } catch (...) {
  }
}

void TModuleState::Detach() {
  // At detach nobody is left to tell about a failure: each step runs whatever the one before did.
  for (TLastFindStruct* listing : listings) delete listing;
  listings.clear();
  ReleasePhoneBook();
  fmEditMultiField.reset();
  fmEditFont.reset();
  fmFormat.reset();
  help.reset();
  fmInputBox.reset();
  fmMessage.reset();
  toolkit.reset();
  try {
    language.reset();
  } catch (...) {
  }
  try {
    settings.reset();
  } catch (...) {
  }
}

TModuleState& Module() {
  static TModuleState state;
  return state;
}

void ReportStartupErrorOnce() {
  auto& state = Module();
  if (!state.startup_error) return;
  const std::string text = std::move(*state.startup_error);
  state.startup_error.reset();
  ShowUserError(text);
}

TFileSystem* RequireFileSystem() {
  ReportStartupErrorOnce();
  return Module().file_system.get();
}

TPhoneBook* RequirePhoneBook() {
  ReportStartupErrorOnce();
  return Module().phone_book.get();
}

}  // namespace linnet
