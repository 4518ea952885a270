/*
 * Routes what the plugin has to say to the user or the host. The setters only store pointers, and
 * the other methods look at them on each call, so a message box, a callback set or a reply window
 * can come or go in between. TargetPanel is a round trip: it sends a request to the host's window
 * and reads the answer out of THostReplyWindow.
 */
#include "plugin/host_link.h"

#include "base/utf.h"
#include "platform/code_page.h"
#include "plugin/host_reply_window.h"
#include "ui/kit/toolkit.h"

namespace linnet {
namespace {

// How often pending messages run while the host's answer is awaited.
constexpr int kReplyRounds = 10;

}  // namespace

void THostLink::SetAnsiCallbacks(int plugin_number, host::ProgressProcA progress,
                                 host::LogProcA log, host::RequestProcA request) {
  plugin_number_ = plugin_number;
  callbacks_.ProgressA = progress;
  callbacks_.LogA = log;
  callbacks_.RequestA = request;
}

void THostLink::SetWideCallbacks(int plugin_number, host::ProgressProcW progress,
                                 host::LogProcW log, host::RequestProcW request) {
  // Both setters write the same plugin_number_, so the later call decides the number that either
  // progress callback is given.
  plugin_number_ = plugin_number;
  callbacks_.ProgressW = progress;
  callbacks_.LogW = log;
  callbacks_.RequestW = request;
}

void THostLink::ShowError(const std::string& text) {
  if (box_) {
    box_->ShowMessageBox(host_window_, text, TMessageKind::Error, kMbOK, kMbOK);
  } else {
    platform::ShowSystemMessage(host_window_, "Linnet", text);
  }
}

void THostLink::ShowInformation(const std::string& text) {
  if (box_) {
    box_->ShowMessageBox(host_window_, text, TMessageKind::Information, kMbOK, kMbOK);
  } else {
    platform::ShowSystemMessage(host_window_, "Linnet", text);
  }
}

kit::ModalResult THostLink::Ask(const std::string& text, TMessageButtons buttons,
                                TMessageButtons default_button) {
  // With no box nobody can be asked, so the question counts as cancelled; ConfirmImportMany, for
  // one, then declines the import.
  if (!box_) return kit::mrCancel;
  return box_->ShowMessageBox(host_window_, text, TMessageKind::Confirmation, buttons,
                              default_button);
}

kit::ModalResult THostLink::Ask(const std::string& text, TMessageButtons buttons,
                                TMessageButtons default_button, const std::string& check_caption,
                                bool& checked) {
  // `checked` keeps the caller's value on this path.
  if (!box_) return kit::mrCancel;
  return box_->ShowMessageBox(host_window_, text, TMessageKind::Confirmation, buttons,
                              default_button, check_caption, checked);
}

int THostLink::ReportProgress(const std::string& source, const std::string& target,
                              int percent) const {
  // The UTF-16 set wins when both are present. The converted names sit in non-const locals so that
  // data() gives writable buffers that last until the callback returns.
  if (callbacks_.ProgressW) {
    std::u16string s = Utf8ToUtf16(source);
    std::u16string t = Utf8ToUtf16(target);
    return callbacks_.ProgressW(plugin_number_, s.data(), t.data(), percent);
  }
  if (callbacks_.ProgressA) {
    std::string s = platform::Utf8ToAnsi(source);
    std::string t = platform::Utf8ToAnsi(target);
    return callbacks_.ProgressA(plugin_number_, s.data(), t.data(), percent);
  }
  // The importer stops only at host::kProgressAbort, so without a callback it runs on.
  return 0;
}

void THostLink::RereadSourcePanel() const {
  platform::PostWindowMessage(host_window_, host::kHostCommandMessage,
                              host::kHostCommandRereadSource, 0);
}

std::optional<std::string> THostLink::TargetPanel() {
  if (!replies_) return std::nullopt;
  // An answer left from an earlier call would end the loop below at once and pass for the new one.
  replies_->Clear();
  // The host answers with a copy-data message to the window; the emulated host on Linux returns
  // its answer here instead.
  if (std::optional<std::string> reply = platform::SendCopyData(
          host_window_, replies_->Handle(), host::kTargetPanelRequest,
          std::string_view(host::kTargetPanelRequestBytes, sizeof host::kTargetPanelRequestBytes)))
    replies_->SetReply(std::move(*reply));
  // The reply is tested before each round: an answer already set above costs no round, and a
  // silent host costs kReplyRounds of them.
  for (int round = 0; round < kReplyRounds && !replies_->Reply(); ++round)
    replies_->toolkit().ProcessMessages();
  const std::optional<std::string>& reply = replies_->Reply();
  // An empty path, such as a message holding just a terminating zero, counts as no answer.
  if (!reply || reply->empty()) return std::nullopt;
  return reply;
}

}  // namespace linnet
