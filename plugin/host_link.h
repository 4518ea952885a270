// The module's link to the host and to the user, as the plugin's operations see it: the
// plugin's message box (owned by the host's main window) for errors and questions, the host's
// progress callback, and the command that makes the host reread its panel.
//
// The module state makes one at attach and hands it to every operation that talks to the user
// or the host; nothing reaches it any other way. Until the plugin's windows exist (a start-up
// that failed early) a plain system message box stands in for the plugin's own.
#pragma once

#include <optional>
#include <string>

#include "platform/host_window.h"
#include "plugin/host_api.h"
#include "ui/dialogs/message_box.h"

namespace linnet {

class THostReplyWindow;

// The callbacks of FsInit (ANSI set) and FsInitW (UTF-16 set); all null until the host gives them.
struct THostCallbacks {
  host::ProgressProcA ProgressA = nullptr;
  host::LogProcA LogA = nullptr;
  host::RequestProcA RequestA = nullptr;
  host::ProgressProcW ProgressW = nullptr;
  host::LogProcW LogW = nullptr;
  host::RequestProcW RequestW = nullptr;
};

class THostLink {
 public:
  explicit THostLink(platform::WindowHandle host_window) : host_window_(host_window) {}

  // The host's main window: owner of every message box, target of the host's commands.
  platform::WindowHandle HostWindow() const { return host_window_; }

  // FsInit and FsInitW: the plugin number and the callbacks of one character set; the other
  // set stays as it was.
  void SetAnsiCallbacks(int plugin_number, host::ProgressProcA progress, host::LogProcA log,
                        host::RequestProcA request);
  void SetWideCallbacks(int plugin_number, host::ProgressProcW progress, host::LogProcW log,
                        host::RequestProcW request);
  int PluginNumber() const { return plugin_number_; }
  const THostCallbacks& Callbacks() const { return callbacks_; }

  // The plugin's message box once it exists; null again before it goes.
  void SetMessageBox(TfmMessage* box) { box_ = box; }
  // The window the host's answers come to (plugin/host_reply_window.h); null again before it
  // goes.
  void SetReplyWindow(THostReplyWindow* window) { replies_ = window; }

  // An error message with one OK button.
  void ShowError(const std::string& text);
  // A message that tells how something went, with one OK button.
  void ShowInformation(const std::string& text);
  // A question with the given buttons; the modal result of the button pressed (kit::mrYes,
  // kit::mrNo, ...), kit::mrCancel when the plugin's message box does not exist.
  kit::ModalResult Ask(const std::string& text, TMessageButtons buttons,
                       TMessageButtons default_button);
  // The same with a check box under the text, captioned `check_caption`, whose state `checked`
  // gives and receives.
  kit::ModalResult Ask(const std::string& text, TMessageButtons buttons,
                       TMessageButtons default_button, const std::string& check_caption,
                       bool& checked);

  // Calls the UTF-16 progress callback when the host gave one, else the ANSI one with the names
  // in the ANSI code page; 0 when there is none. A result of 1 means the user asked to abort.
  int ReportProgress(const std::string& source, const std::string& target, int percent) const;

  // Asks the host to reread its source panel after a change it cannot see.
  void RereadSourcePanel() const;

  // Asks the host for the path of its target panel and waits for the answer (a few rounds of
  // pending messages); nullopt when the host gave none or there is no window for the answer.
  std::optional<std::string> TargetPanel();

 private:
  platform::WindowHandle host_window_;
  int plugin_number_ = 0;
  THostCallbacks callbacks_;
  TfmMessage* box_ = nullptr;
  THostReplyWindow* replies_ = nullptr;
};

}  // namespace linnet
