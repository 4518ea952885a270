#include "plugin/module_state.h"

#include <exception>

#include "platform/module.h"
#include "plugin/file_system.h"
#include "plugin/listing.h"
#include "plugin/user_message.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "ui/edit_user_field.h"
#include "ui/help.h"
#include "ui/kit/toolkit.h"
#include "ui/message_box.h"
#include "ui/show_item.h"
#include "vcard/vcard_file.h"

namespace linnet {
namespace {

std::string ReplaceExtension(const std::string& file, const std::string& extension) {
  const size_t slash = file.find_last_of("\\/");
  const size_t dot = file.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return file + extension;
  return file.substr(0, dot) + extension;
}

}  // namespace

TModuleState::TModuleState() = default;
TModuleState::~TModuleState() { Detach(); }

void TModuleState::Attach(const std::string& module_file_name) {
  Callbacks = {};
  ModuleFileName = module_file_name;
  const size_t slash = ModuleFileName.find_last_of("\\/");
  ModuleDir = slash == std::string::npos ? std::string() : ModuleFileName.substr(0, slash + 1);
  DatabaseFileName = ReplaceExtension(ModuleFileName, ".db");
  ContentCachePath.clear();
  if (!ModuleDir.empty()) platform::ChangeCurrentDirectory(ModuleDir);
  HostWindow = platform::FindTopLevelWindow(host::kHostWindowClass);

  settings = std::make_unique<TSettings>(ModuleFileName, TFontDescription{});
  language = std::make_unique<TLanguage>(*settings);
  toolkit = kit::MakeToolkit();
  fmMessage = std::make_unique<TfmMessage>(*toolkit, *language);
  help = std::make_unique<THelpOpener>(*toolkit, *settings, *language, *fmMessage);
  language->ApplyStartupLanguage();

  try {
    phone_book = std::make_unique<TPhoneBook>(DatabaseFileName, settings.get(), language.get());
    vcard_file = std::make_unique<TVCardFile>(*settings, *phone_book);
    file_system = std::make_unique<TFileSystem>(*settings, *language, *phone_book);
    fmShowItem = std::make_unique<TfmShowItem>(*toolkit, *settings, *language, *phone_book,
                                               help.get(), HostWindow);
    fmEditUserField =
        std::make_unique<TfmEditUserField>(*toolkit, *language, *phone_book, *fmMessage, *help);
    fmEditUserField->SetOwnerWindow(HostWindow);
  } catch (const std::exception& e) {
    fmEditUserField.reset();
    fmShowItem.reset();
    file_system.reset();
    vcard_file.reset();
    phone_book.reset();
    startup_error = "The phone book file \"" + DatabaseFileName +
                    "\" could not be opened or created: " + e.what();
  }
}

void TModuleState::Detach() {
  // At detach nobody is left to tell about a failure: each step runs whatever the one before did.
  for (TLastFindStruct* listing : listings) delete listing;
  listings.clear();
  fmEditUserField.reset();
  fmShowItem.reset();
  file_system.reset();
  vcard_file.reset();
  try {
    phone_book.reset();
  } catch (...) {
  }
  help.reset();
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
