/*
 * Implements the controls' window system purely in memory, with modal showings as its centre.
 * RunModal records the showing, lets one source answer it through a FormDriver, and then presses
 * harder until the form is closed, so it never waits for input. Common dialogs take a parallel
 * path: their values travel as named text fields through AnswerDialog, which returns only whether
 * they were confirmed. Timers run on the counter now_, which only AdvanceTime moves. Queued
 * handlers and the pending menu choice are used up when taken, so they must be set before the
 * showing they are meant for.
 */
#include "ui/kit/headless/headless_backend.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/text.h"
#include "platform/posix/emulated_windows.h"
#include "ui/kit/containers.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/form.h"
#include "ui/kit/headless/form_driver.h"
#include "ui/kit/headless/metrics.h"
#include "ui/kit/popup_menu.h"
#include "ui/kit/timer.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit::headless {
namespace {

// Size of the emulator's answer buffer. Its last byte is kept for the terminator, so at most 16383
// characters of an answer are used.
constexpr int kAnswerSize = 16384;

class HeadlessPeer : public Peer {
 public:
  explicit HeadlessPeer(WindowHandle window) : handle(window) {}
  WindowHandle handle;
};

class HeadlessImage : public ImagePeer {
 public:
  HeadlessImage(int width, int height) : recorder_(&pixels_) { Resize(width, height); }

  void Resize(int width, int height) override {
    // Negative sizes count as zero, which gives an empty image. Resizing keeps no old content: a 3
    // by 2 image becomes six white pixels.
    pixels_.width = std::max(width, 0);
    pixels_.height = std::max(height, 0);
    pixels_.data.assign(static_cast<size_t>(pixels_.width) * pixels_.height, kWhite);
  }
  CanvasTarget& Target() override { return recorder_; }
  Color Pixel(Point at) const override { return pixels_.Get(at.x, at.y); }
  void Assign(int width, int height, const std::vector<std::uint32_t>& rgb) override {
    Resize(width, height);
    // Stops at the shorter of the two buffers: pixels without a source value stay white from
    // Resize, and surplus values are ignored.
    for (size_t i = 0; i < pixels_.data.size() && i < rgb.size(); ++i) {
      const std::uint32_t p = rgb[i];
      // Red is in the high byte: 0x102030 becomes Rgb(0x10, 0x20, 0x30).
      pixels_.data[i] = Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  }

 private:
  // Must stay declared before recorder_, whose constructor is given its address. Resize changes it
  // in place, so that address stays valid.
  Pixels pixels_;
  CanvasRecorder recorder_;
};

// Looks the symbol up by name at run time, so the library also loads into programs that do not
// export it; the result is then null.
LinnetEmuModalFormFn EmulatorHook() {
  return reinterpret_cast<LinnetEmuModalFormFn>(dlsym(RTLD_DEFAULT, LINNET_EMU_MODAL_FORM));
}

// An empty result stands for no hook, a hook that declined and a blank answer alike; callers treat
// all three as nobody answering.
std::string AskEmulator(const std::string& description) {
  const LinnetEmuModalFormFn hook = EmulatorHook();
  if (!hook) return {};
  std::vector<char> answer(kAnswerSize, '\0');
  if (!hook(description.c_str(), answer.data(), kAnswerSize)) return {};
  // Guarantees a terminated string even when the hook fills the whole buffer.
  answer.back() = '\0';
  return answer.data();
}

// A window that nothing answers would vanish unseen: what it said goes to standard error, so
// that whoever runs the program learns why the work it asked for was not done.
void TellNobodyAnswered(const std::string& caption, const std::string& text) {
  std::string said = caption;
  if (!text.empty()) said += ": " + ReplaceAll(text, "\r\n", "\n");
  std::fprintf(stderr,
               "%s\n(Linnet: nothing answers windows in this program, so it is cancelled)\n",
               said.c_str());
}

// Lines of the plugin's own report (what `inspect` finds) go to the emulator's output.
void ReportToEmulator(const std::string& line) {
  if (const auto hook =
          reinterpret_cast<LinnetEmuReportFn>(dlsym(RTLD_DEFAULT, LINNET_EMU_REPORT))) {
    hook(line.c_str());
  }
}

}  // namespace

HeadlessBackend::HeadlessBackend()
    : font_names_{"Arial", "Courier New", "MS Sans Serif", "Tahoma", "Times New Roman"} {}

HeadlessBackend::~HeadlessBackend() = default;

// Handles are only numbers, 4 apart: the first is 0x1004, the next 0x1008. None is handed out
// twice, and 0 is left to mean "no window" in Handle.
std::unique_ptr<Peer> HeadlessBackend::CreatePeer(Control& control) {
  (void)control;
  next_handle_ += 4;
  return std::make_unique<HeadlessPeer>(next_handle_);
}

void HeadlessBackend::Push(Control& control, Prop what) {
  (void)control;
  (void)what;
}

void HeadlessBackend::Pull(Control& control, Prop what) {
  (void)control;
  (void)what;
}

// There is no window system to grant the focus, so the control is told at once that it has it.
void HeadlessBackend::Focus(Control& control) { control.UserFocused(); }

WindowHandle HeadlessBackend::Handle(const Control& control) const {
  const auto* peer = dynamic_cast<const HeadlessPeer*>(control.peer());
  return peer ? peer->handle : 0;
}

Size HeadlessBackend::FrameSize(const Form& form) {
  return headless::FrameSize(form.GetBorderStyle());
}

Rect HeadlessBackend::PageArea(const PageControl& pages) {
  return {kPageInsetSide, kPageInsetTop, pages.ClientWidth() - kPageInsetSide,
          pages.ClientHeight() - kPageInsetSide};
}

int HeadlessBackend::ScrollBarWidth() { return kScrollBarWidth; }

// Looks in order at the form's one-time queue, its lasting handler, then "*". The handler is
// returned by value and a one-time entry is removed before it runs, so a handler may show the same
// form again or replace itself without disturbing the call in progress.
HeadlessBackend::FormHandler HeadlessBackend::TakeHandler(const std::string& form) {
  if (auto it = once_handlers_.find(form); it != once_handlers_.end() && !it->second.empty()) {
    FormHandler handler = std::move(it->second.front());
    it->second.pop_front();
    return handler;
  }
  if (auto it = handlers_.find(form); it != handlers_.end()) return it->second;
  if (auto it = handlers_.find("*"); it != handlers_.end()) return it->second;
  return nullptr;
}

void HeadlessBackend::RunModal(Form& form) {
  form.UserActivated();
  if (Control* active = form.ActiveControl(); active && active->CanFocus()) Focus(*active);
  FormDriver driver(form);
  ModalRecord record;
  record.form = form.Name();
  record.caption = form.Caption();
  record.text = form.MessageText();
  record.description = driver.Describe();
  // An index, not a reference: a handler may show further modal forms, whose records are appended
  // and can move the vector's storage.
  const size_t index = records_.size();
  records_.push_back(record);

  // A form that already ended while being activated is not answered, so a one-time handler stays
  // queued for the next showing.
  if (!form.CheckModalEnd() && form.ModalRunning()) {
    if (FormHandler handler = TakeHandler(form.Name())) {
      records_[index].answered_by = "handler";
      handler(driver);
    } else if (const std::string answer = AskEmulator(record.description); !answer.empty()) {
      records_[index].answered_by = "emulator";
      try {
        driver.Answer(answer, ReportToEmulator);
      } catch (const DriverError& error) {
        std::fprintf(stderr, "linnet: the answer to %s does not fit: %s\n", form.Name().c_str(),
                     error.what());
      }
    } else {
      TellNobodyAnswered(record.caption, record.text);
    }
  }
  // Each step runs only if the form is still open and overwrites the one before. A form that
  // ignores Esc but accepts the close button is thus recorded as "close".
  std::string fallback;
  if (form.ModalRunning()) {
    fallback = "escape";
    driver.PressEscape();
  }
  if (form.ModalRunning()) {
    fallback = "close";
    driver.CloseWindow();
  }
  if (form.ModalRunning()) {
    fallback = "abandoned";
    form.AbandonModal(mrCancel);
  }
  records_[index].fallback = fallback;
  records_[index].result = form.GetModalResult();
}

void HeadlessBackend::ShowModeless(Form& form, bool show) {
  if (!show) return;
  form.UserActivated();
  if (Control* active = form.ActiveControl(); active && active->CanFocus()) Focus(*active);
}

void HeadlessBackend::SetMessagePump(bool running) {
  pump_running_ = running;
  if (running) ++pump_starts_;
}

Size HeadlessBackend::MeasureText(const Font& font, std::string_view text, int wrap_width,
                                  unsigned flags) {
  return headless::MeasureText(font, text, wrap_width, flags, dpi_);
}

int HeadlessBackend::LineHeightAt(const Font& font, int dpi) {
  return headless::LineHeight(font, dpi);
}

std::unique_ptr<ImagePeer> HeadlessBackend::CreateImage(int width, int height) {
  return std::make_unique<HeadlessImage>(width, height);
}

// An unregistered window and one registered without a rectangle both come back as unknown.
std::optional<Rect> HeadlessBackend::OwnerRect(WindowHandle window) {
  auto it = window_rects_.find(window);
  if (it == window_rects_.end()) return std::nullopt;
  return it->second;
}

void HeadlessBackend::SetWindowRect(WindowHandle window, std::optional<Rect> rect) {
  window_rects_[window] = rect;
}

// Drops the old entry before adding a new one, so a timer is scheduled at most once and any change
// restarts its full wait from now_.
void HeadlessBackend::TimerChanged(Timer& timer) {
  std::erase_if(timers_, [&timer](const Scheduled& s) { return s.timer == &timer; });
  if (timer.Enabled()) timers_.push_back({&timer, now_ + std::max(timer.Interval(), 1)});
}

// timers_ holds plain pointers, so the entry has to go before the timer does.
void HeadlessBackend::TimerDestroyed(Timer& timer) {
  std::erase_if(timers_, [&timer](const Scheduled& s) { return s.timer == &timer; });
}

// Fires due timers one at a time in order of due time. With a 100 ms timer started at 0, advancing
// by 250 fires it at 100 and 200, leaves the clock at 250 and the next firing due at 300. The
// earliest entry is searched for anew each round because firing can change the list.
void HeadlessBackend::AdvanceTime(int milliseconds) {
  const long long target = now_ + std::max(milliseconds, 0);
  for (;;) {
    auto next =
        std::min_element(timers_.begin(), timers_.end(),
                         [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
    if (next == timers_.end() || next->due > target) break;
    // The clock stands at the due time during the firing, so a timer started by the handler counts
    // from that moment and not from the target.
    now_ = next->due;
    Timer* timer = next->timer;
    // Rescheduled before Fire, since `next` may be invalid afterwards. The minimum of 1 makes the
    // due time advance, so an interval of 0 cannot loop forever.
    next->due += std::max(timer->Interval(), 1);
    timer->Fire();  // may change or remove any entry
  }
  now_ = target;
}

void HeadlessBackend::ShowHint(const Rect& screen) {
  hint_shown_ = true;
  hint_rect_ = screen;
  CanvasRecorder recorder;
  Canvas canvas(recorder);
  // Painted from the origin at the hint's size; its place on the screen is kept only in
  // hint_rect_.
  toolkit_->hints().Paint(canvas, {0, 0, screen.Width(), screen.Height()});
  hint_ops_ = recorder.Ops();
}

void HeadlessBackend::HideHint() { hint_shown_ = false; }

void HeadlessBackend::Popup(PopupMenu& menu, Point screen) {
  (void)screen;
  last_popup_ = menu.Name();
  // Takes the choice and clears it before anything can throw or click, so it applies to one menu
  // only and does not leak into a menu opened by the item's handler.
  const std::string choice = std::exchange(menu_choice_, {});
  if (choice.empty()) return;
  MenuItem* item = menu.FindItem(choice);
  if (!item || !item->Visible()) throw DriverError(menu.Name() + " shows no item " + choice);
  if (!item->Enabled()) throw DriverError(menu.Name() + ": " + choice + " is disabled");
  item->Click();
}

// An installed handler works on the dialog object and leaves `fields` alone, whereas an emulator's
// answer changes only `fields`. The caller must therefore know which of them answered before
// copying anything back.
bool HeadlessBackend::AnswerDialog(const std::string& name, const std::string& caption,
                                   std::vector<std::pair<std::string, std::string>>& fields,
                                   Component& dialog) {
  ModalRecord record;
  record.form = name;
  record.caption = caption;
  std::string description = "form " + name + "\ncaption " + caption + "\n";
  for (const auto& [field, value] : fields) description += "edit " + field + " " + value + "\n";
  description += "button OK OK\nbutton Cancel Cancel\n";
  record.description = description;
  bool confirmed = false;
  if (auto it = dialog_handlers_.find(name); it != dialog_handlers_.end()) {
    record.answered_by = "handler";
    confirmed = it->second(dialog);
  } else if (const std::string answer = AskEmulator(description); !answer.empty()) {
    record.answered_by = "emulator";
    for (const std::string& line : Split(answer, "\n")) {
      const std::vector<std::string> words = Split(line, " ");
      // The last click line decides: OK followed by Cancel cancels. An answer without a click also
      // cancels, whatever it set.
      if (words[0] == "click") confirmed = words.size() > 1 && words[1] == "OK";
      if (words[0] != "set" || words.size() < 3) continue;
      // Cut from the line instead of the split words, so spaces survive: in "set FileName my
      // file.txt" the value starts at 3 + 8 + 2 = 13 and is "my file.txt".
      const std::string value = line.substr(words[0].size() + words[1].size() + 2);
      for (auto& [field, current] : fields) {
        if (field == words[1]) current = value;
      }
    }
  } else {
    TellNobodyAnswered(caption, "");
  }
  record.result = confirmed ? mrOk : mrCancel;
  records_.push_back(record);
  return confirmed;
}

bool HeadlessBackend::RunFontDialog(FontDialog& dialog) {
  std::vector<std::pair<std::string, std::string>> fields{
      {"FontName", dialog.font.name}, {"FontSize", std::to_string(dialog.font.size)}};
  // Read before the dialog is answered, as the handler could remove itself. After a handler,
  // `fields` still holds the old values, and copying them back would undo what it chose.
  const bool handled_by_test = dialog_handlers_.count(dialog.Name()) > 0;
  if (!AnswerDialog(dialog.Name(), "Font", fields, dialog)) return false;
  if (!handled_by_test) {
    dialog.font.name = fields[0].second;
    // A size that is no number or not positive keeps the old size, while the name is still
    // applied.
    if (auto size = ParseInteger(fields[1].second); size && *size > 0) {
      dialog.font.size = static_cast<int>(*size);
    }
  }
  return true;
}

bool HeadlessBackend::RunColorDialog(ColorDialog& dialog) {
  std::vector<std::pair<std::string, std::string>> fields{{"Color", std::to_string(dialog.color)}};
  const bool handled_by_test = dialog_handlers_.count(dialog.Name()) > 0;
  if (!AnswerDialog(dialog.Name(), "Color", fields, dialog)) return false;
  if (!handled_by_test) {
    // Text that is no number, or a negative one, leaves the colour as it was, though the dialog
    // still counts as confirmed.
    if (auto color = ParseInteger(fields[0].second); color && *color >= 0) {
      dialog.color = static_cast<Color>(*color);
    }
  }
  return true;
}

bool HeadlessBackend::RunSaveDialog(SaveDialog& dialog) {
  std::vector<std::pair<std::string, std::string>> fields{{"FileName", dialog.file_name}};
  const bool handled_by_test = dialog_handlers_.count(dialog.Name()) > 0;
  // Without a title of its own the dialog is captioned as the system's save dialog is.
  const std::string caption = dialog.title.empty() ? "Save As" : dialog.title;
  if (!AnswerDialog(dialog.Name(), caption, fields, dialog)) return false;
  if (!handled_by_test) dialog.file_name = fields[0].second;
  return true;
}

bool HeadlessBackend::SetClipboardText(const std::string& text) {
  clipboard_ = text;
  return true;
}

void HeadlessBackend::WhenShown(const std::string& form, FormHandler handler) {
  if (handler) {
    handlers_[form] = std::move(handler);
  } else {
    handlers_.erase(form);
  }
}

// Handlers queue up, one per showing, in the order added. Unlike in WhenShown, an empty one
// removes nothing: it uses up its turn and passes that showing on to the emulator.
void HeadlessBackend::WhenShownOnce(const std::string& form, FormHandler handler) {
  once_handlers_[form].push_back(std::move(handler));
}

// Dialogs are matched by exact name; "*" has no special meaning here.
void HeadlessBackend::WhenDialog(const std::string& dialog, DialogHandler handler) {
  if (handler) {
    dialog_handlers_[dialog] = std::move(handler);
  } else {
    dialog_handlers_.erase(dialog);
  }
}

}  // namespace linnet::kit::headless
