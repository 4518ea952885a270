// The window the host answers to: a window of the module that is never shown. The host answers
// a copy-data request (the target panel's path) with a copy-data message to the window that
// sent it; this one keeps the answer, so that no dialog of the plugin has to be the module's
// mailbox.
//
// The module state makes one at attach and gives it to the host link (THostLink::TargetPanel),
// which sends the requests and waits for the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/kit/kit.h"

namespace linnet {

class THostReplyWindow : public kit::Form {
 public:
  // Answers are taken from `host_window` alone.
  THostReplyWindow(kit::Toolkit& toolkit, kit::WindowHandle host_window);

  // The last answer since Clear: the UTF-16 text of a host::kTargetPanelReply message from the
  // host's window (up to its terminating zero), as UTF-8.
  const std::optional<std::string>& Reply() const { return reply_; }
  void Clear() { reply_.reset(); }
  // Takes an answer (UTF-8) that came back as the request's result, as the emulated host on
  // Linux gives it.
  void SetReply(std::string text) { reply_ = std::move(text); }

 private:
  bool CopyData(kit::WindowHandle sender, std::uintptr_t kind, std::string_view bytes);

  kit::WindowHandle host_window_;
  std::optional<std::string> reply_;
};

}  // namespace linnet
