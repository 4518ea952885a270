// The module-wide state: everything the exported functions work on. Attach creates it and
// detach drops it, whole: the phone book, the path model and the contact editor, the settings
// and the language, the windows, the link to the host, the content columns' cache, the icons and
// the open listings.
//
// Only the exported functions (and the module's attach and detach) reach it; they hand each
// operation the few members it uses (the phone book, the settings, the language, the editor, the
// path model, the host), never the state or a bundle of them. The plugin runs one entry point at a
// time on the host's thread, so the state is used without locking.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugin/bound_folder_columns.h"
#include "plugin/content_cache.h"
#include "plugin/custom_icons.h"
#include "plugin/host_link.h"
#include "plugin/listing.h"

namespace linnet {

class TPhoneBook;
class TSettings;
class TLanguage;
class TFileSystem;
class TContactEditor;
class TVCardFile;
class TfmMessage;
class TfmInputBox;
class TfmShowItem;
class TfmEditItem;
class TfmMainOptions;
class TfmExportFile;
class THostReplyWindow;
class TfmFormat;
class TfmEditFont;
class TfmEditMultiField;
class TfmEditUserField;
class TfmEditUserFieldValue;
class TfmSyncAccount;
namespace sync {
class TSyncSetup;
}
class THelpOpener;
namespace kit {
class Toolkit;
class Form;
}  // namespace kit

class TModuleState {
 public:
  // The start-up of a process attach. A phone book that cannot be opened leaves PhoneBook (and
  // everything that works on it) empty and the reason in StartupError.
  explicit TModuleState(const std::string& module_file_name);
  // The detach: frees everything in the reverse order of the start-up; the settings are saved
  // when they go.
  ~TModuleState();
  TModuleState(const TModuleState&) = delete;
  TModuleState& operator=(const TModuleState&) = delete;

  // Tells the user once, if start-up left an error to report.
  void ReportStartupErrorOnce();

  std::string ModuleFileName;
  std::string ModuleDir;  // with a trailing path separator
  std::string DatabaseFileName;
  std::string InterfaceVersion;
  // From the host's INI file at the last listing start; the e-mail command reads it.
  int GetTextMode = 1;

  // Created in this order and destroyed in reverse. The windows that work on the phone book
  // exist only when it could be opened; every window exists from attach to detach and is shown
  // again by each command.
  THostLink Host;
  std::unique_ptr<TSettings> Settings;
  std::unique_ptr<TLanguage> Language;
  std::unique_ptr<kit::Toolkit> Toolkit;
  std::unique_ptr<THostReplyWindow> HostReplies;
  std::unique_ptr<TfmMessage> fmMessage;
  std::unique_ptr<TfmInputBox> fmInputBox;
  std::unique_ptr<THelpOpener> Help;
  std::unique_ptr<TfmFormat> fmFormat;
  std::unique_ptr<TfmEditFont> fmEditFont;
  std::unique_ptr<TfmEditMultiField> fmEditMultiField;
  std::unique_ptr<TPhoneBook> PhoneBook;
  std::unique_ptr<TVCardFile> VCardFile;
  std::unique_ptr<TFileSystem> FileSystem;
  // Every change of a contact the user makes; the path model answers its name checks.
  std::unique_ptr<TContactEditor> ContactEditor;
  std::unique_ptr<TfmEditUserField> fmEditUserField;
  std::unique_ptr<TfmEditUserFieldValue> fmEditUserFieldValue;
  std::unique_ptr<TfmEditItem> fmEditItem;
  std::unique_ptr<TfmShowItem> fmShowItem;
  std::unique_ptr<sync::TSyncSetup> SyncSetup;
  std::unique_ptr<TfmSyncAccount> fmSyncAccount;
  std::unique_ptr<TfmMainOptions> fmMainOptions;
  std::unique_ptr<TfmExportFile> fmExportFile;

  TContentCache ContentCache;
  TBoundFolderColumns BoundFolderColumns;
  TIconCache Icons;
  // Listings handed to the host and not closed yet, by the handle the host got; a handle the
  // host passes back is looked up here before it is used.
  std::map<intptr_t, std::unique_ptr<TLastFindStruct>> Listings;
  TToldFolders LongNamesTold;
  std::optional<std::string> StartupError;  // shown to the user once, then cleared
  // What else the start has to tell (files too large to be read), shown before it.
  std::vector<std::string> StartupNotes;

 private:
  void CreateWindows();
  void OpenPhoneBook();
  void CreatePhoneBookWindows();
  void StartWindows();
  // The windows that take the display font again when the configuration changes it.
  std::vector<kit::Form*> DisplayFontForms() const;
  void ReleasePhoneBook();
};

// The state while the module is attached; null before the attach and after the detach (and
// when the start-up failed altogether).
TModuleState* Module();
// Process attach and detach: create and drop the state; they never throw.
void AttachModule(const std::string& module_file_name);
void DetachModule();
// The state when its phone book is open; null when the module is not attached or its phone book
// could not be opened (the user is told once why).
TModuleState* ModuleWithPhoneBook();

}  // namespace linnet
