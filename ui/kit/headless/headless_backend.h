// The headless backend: controls live only in memory, text has fixed metrics (metrics.h),
// drawing is recorded (canvas_recorder.h), time moves only when a test advances it, and every
// modal showing is answered at once, by
//   1. the handler a test installed for the form (HeadlessToolkit::WhenShown), else
//   2. the host emulator, when the program that loaded us exports LinnetEmuModalForm
//      (platform/posix/emulated_windows.h): it gets the form's description and answers with
//      actions, else
//   3. nobody: its caption and message go to standard error, and the form gets Esc.
// A form still open after its answer gets Esc, then the system close button; if it refuses
// even that, the showing is abandoned with Cancel. Each showing is recorded with its
// description, its result and how it was closed.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/backend.h"
#include "ui/kit/component.h"
#include "ui/kit/headless/canvas_recorder.h"
#include "ui/kit/headless/form_driver.h"
#include "ui/kit/headless/headless_shell.h"
#include "ui/kit/headless/metrics.h"

namespace linnet::kit::headless {

struct ModalRecord {
  std::string form;         // the form's (or common dialog's) name
  std::string caption;      // at the time it was shown
  std::string text;         // its message, if any
  std::string description;  // as the host emulator would see it
  ModalResult result = mrNone;
  std::string answered_by;  // "handler", "emulator" or "" (nobody)
  std::string fallback;     // "escape", "close", "abandoned" or "" (the answer closed it)
};

class HeadlessBackend : public Backend, public PlayedBackend {
 public:
  using FormHandler = std::function<void(FormDriver&)>;
  using DialogHandler = std::function<bool(Component&)>;

  HeadlessBackend();
  ~HeadlessBackend() override;

  std::unique_ptr<Peer> CreatePeer(Control& control) override;
  void Push(Control& control, Prop what) override;
  void Pull(Control& control, Prop what) override;
  void Focus(Control& control) override;
  WindowHandle Handle(const Control& control) const override;
  Size FrameSize(const Form& form) override;
  Rect PageArea(const PageControl& pages) override;
  int ScrollBarWidth() override;
  void RunModal(Form& form) override;
  void ShowModeless(Form& form, bool show) override;
  void ProcessMessages() override {}
  void FlushKeys() override { ++flush_count_; }
  void SetMessagePump(bool running) override;
  Size MeasureText(const Font& font, std::string_view text, int wrap_width,
                   unsigned flags) override;
  std::unique_ptr<ImagePeer> CreateImage(int width, int height) override;
  std::vector<std::string> FontNames() override { return font_names_; }
  int Dpi() override { return dpi_; }
  int LineHeightAt(const Font& font, int dpi) override;
  std::optional<Rect> OwnerRect(WindowHandle window) override;
  Rect WorkArea() override { return work_area_; }
  Point CursorPos() override { return cursor_; }
  void TimerChanged(Timer& timer) override;
  void TimerDestroyed(Timer& timer) override;
  void ShowHint(const Rect& screen) override;
  void HideHint() override;
  void Popup(PopupMenu& menu, Point screen) override;
  bool RunFontDialog(FontDialog& dialog) override;
  bool RunColorDialog(ColorDialog& dialog) override;
  bool RunSaveDialog(SaveDialog& dialog) override;
  bool SetClipboardText(const std::string& text) override;
  std::optional<std::string> ClipboardText() override { return clipboard_; }
  Shell& GetShell() override { return shell_; }

  // ---- For HeadlessToolkit and FormDriver. ----
  void WhenShown(const std::string& form, FormHandler handler);
  void WhenShownOnce(const std::string& form, FormHandler handler);
  void WhenDialog(const std::string& dialog, DialogHandler handler);
  const std::vector<ModalRecord>& Records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  HeadlessShell& shell() { return shell_; }
  void SetWorkArea(const Rect& area) { work_area_ = area; }
  // The display resolution text is measured at (metrics.h); a test that moves a shown form to
  // another resolution calls HeadlessToolkit::MoveToDpi instead.
  void SetDpi(int dpi) { dpi_ = dpi; }
  void SetCursorPos(Point at) override { cursor_ = at; }
  // The owner rectangle of a window that is not ours (nothing: unknown).
  void SetWindowRect(WindowHandle window, std::optional<Rect> rect);
  void SetFontNames(std::vector<std::string> names) { font_names_ = std::move(names); }
  void SetClipboard(std::optional<std::string> text) { clipboard_ = std::move(text); }
  int FlushCount() const { return flush_count_; }
  bool MessagePumpRunning() const { return pump_running_; }
  int MessagePumpStarts() const { return pump_starts_; }
  void AdvanceTime(int milliseconds) override;
  long long Now() const { return now_; }
  // The hint window: whether it shows, where, and what it painted.
  bool HintShown() const { return hint_shown_; }
  const Rect& HintRect() const { return hint_rect_; }
  const std::vector<CanvasOp>& HintOps() const { return hint_ops_; }
  // The item the next popup menu chooses (empty: the menu is closed without a choice).
  void ChooseNextMenuItem(const std::string& item) override { menu_choice_ = item; }
  const std::string& LastPopupMenu() const { return last_popup_; }

 private:
  struct Scheduled {
    Timer* timer;
    long long due;
  };
  FormHandler TakeHandler(const std::string& form);
  bool AnswerDialog(const std::string& name, const std::string& caption,
                    std::vector<std::pair<std::string, std::string>>& fields, Component& dialog);

  std::map<std::string, FormHandler> handlers_;
  std::map<std::string, std::deque<FormHandler>> once_handlers_;
  std::map<std::string, DialogHandler> dialog_handlers_;
  std::vector<ModalRecord> records_;
  HeadlessShell shell_;
  std::optional<std::string> clipboard_;
  Rect work_area_{0, 0, 1024, 768};
  int dpi_ = kDesignDpi;
  Point cursor_;
  std::map<WindowHandle, std::optional<Rect>> window_rects_;
  std::vector<std::string> font_names_;
  int flush_count_ = 0;
  bool pump_running_ = false;
  int pump_starts_ = 0;
  long long now_ = 0;
  std::vector<Scheduled> timers_;
  bool hint_shown_ = false;
  Rect hint_rect_;
  std::vector<CanvasOp> hint_ops_;
  std::string menu_choice_;
  std::string last_popup_;
  WindowHandle next_handle_ = 0x1000;
};

}  // namespace linnet::kit::headless
