// The toolkit for tests (and for the Linux build of the plugin): the headless backend with the
// handles a test needs to play the user, answer modal forms and read what happened.
//
//   kit::HeadlessToolkit tk;
//   TfmInputBox box(tk);
//   tk.WhenShown("fmInputBox", [](kit::FormDriver& d) {
//     d.Type("ledInputText", "   ");
//     d.Click("btOK");
//     EXPECT_TRUE(d.IsShowing());  // refused
//     d.PressEscape();
//   });
//   EXPECT_EQ(box.ShowModal(), kit::mrCancel);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/form.h"
#include "ui/kit/headless/form_driver.h"
#include "ui/kit/headless/headless_backend.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {

class HeadlessToolkit : public Toolkit {
 public:
  using FormHandler = headless::HeadlessBackend::FormHandler;
  using DialogHandler = headless::HeadlessBackend::DialogHandler;

  HeadlessToolkit();

  headless::HeadlessBackend& headless() { return *backend_; }

  // Answers every modal showing of the form (name "*": every form without its own handler)
  // until replaced; an empty handler removes it.
  void WhenShown(const std::string& form, FormHandler handler) {
    backend_->WhenShown(form, std::move(handler));
  }
  // Answers the next showing of the form only, before any WhenShown handler.
  void WhenShownOnce(const std::string& form, FormHandler handler) {
    backend_->WhenShownOnce(form, std::move(handler));
  }
  // Answers a common dialog by name; the handler fills the dialog's fields and returns whether
  // the user confirmed. Without one a common dialog is cancelled (unless the emulator answers).
  void WhenDialog(const std::string& dialog, DialogHandler handler) {
    backend_->WhenDialog(dialog, std::move(handler));
  }
  // Every modal showing so far, in the order they began.
  const std::vector<headless::ModalRecord>& ShownForms() const { return backend_->Records(); }

  headless::HeadlessShell& shell() { return backend_->shell(); }
  void SetWorkArea(const Rect& area) { backend_->SetWorkArea(area); }
  void SetWindowRect(WindowHandle window, std::optional<Rect> rect) {
    backend_->SetWindowRect(window, rect);
  }
  void AdvanceTime(int milliseconds) { backend_->AdvanceTime(milliseconds); }
  // The display resolution text is measured at, for windows made afterwards or shown anew.
  void SetDpi(int dpi) { backend_->SetDpi(dpi); }
  // Moves a form to a monitor of another resolution, as the window system tells a per-monitor
  // aware window: the fonts follow, and the form lays itself out anew at `suggested`.
  void MoveToDpi(Form& form, int dpi, std::optional<Rect> suggested = std::nullopt) {
    backend_->SetDpi(dpi);
    form.UserDpiChanged(suggested);
  }

 private:
  explicit HeadlessToolkit(std::unique_ptr<headless::HeadlessBackend> backend);
  headless::HeadlessBackend* backend_;
};

}  // namespace linnet::kit
