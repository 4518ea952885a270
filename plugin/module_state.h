// The module-wide state: everything the exported functions work on, created when the module is
// attached to the process and destroyed when it is detached. The plugin runs one entry point at
// a time on the host's thread, so the state is reached through one accessor without locking.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host_window.h"
#include "plugin/host_api.h"

namespace linnet {

class TPhoneBook;
class TSettings;
class TLanguage;
class TFileSystem;
class TVCardFile;
class TfmMessage;
class TfmInputBox;
class TfmShowItem;
class TfmEditItem;
class TfmMainOptions;
class TfmFormat;
class TfmEditFont;
class TfmEditMultiField;
class TfmEditUserField;
class TfmEditUserFieldValue;
class THelpOpener;
struct TLastFindStruct;
namespace kit {
class Toolkit;
class Form;
}

struct HostCallbacks {
  host::ProgressProcA progress_a = nullptr;
  host::LogProcA log_a = nullptr;
  host::RequestProcA request_a = nullptr;
  host::ProgressProcW progress_w = nullptr;
  host::LogProcW log_w = nullptr;
  host::RequestProcW request_w = nullptr;
};

class TModuleState {
 public:
  TModuleState();
  ~TModuleState();
  TModuleState(const TModuleState&) = delete;
  TModuleState& operator=(const TModuleState&) = delete;

  // The start-up sequence of a process attach; never throws. A phone book that cannot be opened
  // leaves `phone_book` empty and the reason in `startup_error`.
  void Attach(const std::string& module_file_name);
  // Frees everything in the reverse order of Attach.
  void Detach();

  std::string ModuleFileName;
  std::string ModuleDir;  // with a trailing path separator
  std::string DatabaseFileName;
  platform::WindowHandle HostWindow = 0;
  int PluginNumber = 0;
  HostCallbacks Callbacks;
  std::string InterfaceVersion;
  std::string ContentCachePath;

  // Created in this order at attach and destroyed in reverse at detach; the settings are saved
  // when they are destroyed. The windows that work on the phone book exist only when it could
  // be opened; every window exists from attach to detach and is shown again by each command.
  std::unique_ptr<TSettings> settings;
  std::unique_ptr<TLanguage> language;
  std::unique_ptr<kit::Toolkit> toolkit;
  std::unique_ptr<TfmMessage> fmMessage;
  std::unique_ptr<TfmInputBox> fmInputBox;
  std::unique_ptr<THelpOpener> help;
  std::unique_ptr<TfmFormat> fmFormat;
  std::unique_ptr<TfmEditFont> fmEditFont;
  std::unique_ptr<TfmEditMultiField> fmEditMultiField;
  std::unique_ptr<TPhoneBook> phone_book;
  std::unique_ptr<TVCardFile> vcard_file;
  std::unique_ptr<TFileSystem> file_system;
  std::unique_ptr<TfmEditUserField> fmEditUserField;
  std::unique_ptr<TfmEditUserFieldValue> fmEditUserFieldValue;
  std::unique_ptr<TfmEditItem> fmEditItem;
  std::unique_ptr<TfmShowItem> fmShowItem;
  std::unique_ptr<TfmMainOptions> fmMainOptions;

  // From the host's INI file at the last listing start; the e-mail command reads it.
  int GetTextMode = 1;
  // Listings handed to the host and not closed yet; a handle the host passes back is checked
  // against these before it is used.
  std::set<TLastFindStruct*> listings;
  std::optional<std::string> startup_error;  // shown to the user once, then cleared

 private:
  void CreateWindows();
  void OpenPhoneBook();
  void CreatePhoneBookWindows();
  void StartWindows();
  // The windows that take the display font again when the configuration changes it.
  std::vector<kit::Form*> DisplayFontForms() const;
  void ReleasePhoneBook();
};

// The one instance, alive while the module is loaded.
TModuleState& Module();

// The phone book, or null when it could not be opened; in that case the user is told once why.
TPhoneBook* RequirePhoneBook();
// The path model, or null (after telling the user once) when the phone book is missing.
TFileSystem* RequireFileSystem();

// Tells the user once, if start-up left an error to report.
void ReportStartupErrorOnce();

}  // namespace linnet
