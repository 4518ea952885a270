#include "ui/kit/hint.h"

#include "ui/kit/backend.h"

namespace linnet::kit {
namespace {

// The pointer is about this high; a hint appears just below it.
constexpr int kCursorHeight = 20;
// A hint window is this much higher than the rectangle its class computes, as the platform's
// are: room for its frame, which the computed rectangle does not count, and a little air below
// the last line.
constexpr int kHintFrameRoom = 4;

Font HintFont() {
  Font font;
  font.color = kColorInfoText;
  return font;
}

std::string ShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

// "Open|Opens a file" gives "Opens a file" here and "Open" as the short part; without a bar both
// are the whole text.
std::string LongHint(const std::string& hint) {
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

}  // namespace

Rect HintWindow::CalcHintRect(Backend& backend, int max_width, const std::string& hint,
                              const void* data) {
  (void)data;
  const Size size = backend.MeasureText(HintFont(), hint, max_width, kTextWordBreak);
  return {0, 0, size.width + 6, size.height + 2};
}

void HintWindow::Paint(Canvas& canvas, const Rect& client, const std::string& hint,
                       const void* data) {
  (void)data;
  canvas.brush = {kColorInfoBk, BrushStyle::Solid};
  canvas.FillRect(client);
  canvas.font = HintFont();
  const Rect text{client.left + 2, client.top + 1, client.right - 2, client.bottom};
  canvas.DrawTextIn(text, hint, kTextLeft | kTextNoPrefix | kTextWordBreak);
}

HintManager::HintManager(Backend& backend)
    : backend_(backend),
      window_class_(std::make_shared<HintWindow>()),
      show_timer_(backend),
      hide_timer_(backend) {
  show_timer_.on_timer = [this] {
    show_timer_.SetEnabled(false);
    ShowNow();
  };
  hide_timer_.on_timer = [this] {
    hide_timer_.SetEnabled(false);
    Hide();
  };
}

HintManager::~HintManager() = default;

void HintManager::SetEnabled(bool enabled) {
  if (!enabled) Cancel();
  enabled_ = enabled;
}

void HintManager::SetWindowClass(std::shared_ptr<HintWindow> window_class) {
  window_class_ = window_class ? std::move(window_class) : std::make_shared<HintWindow>();
}

void HintManager::Cancel() {
  Hide();
  show_timer_.SetEnabled(false);
  control_ = nullptr;
}

void HintManager::SetCurrent(const std::string& hint) {
  if (hint == current_) return;
  current_ = hint;
  if (on_hint) on_hint();
}

void HintManager::MouseMoved(HintTarget& control, Point at) {
  last_pos_ = at;
  if (&control == control_) {
    if (showing_ && !shown_info_.cursor_rect.Contains(at)) {
      Hide();
      control_ = nullptr;
    } else {
      return;
    }
  }
  Hide();
  control_ = &control;
  SetCurrent(LongHint(control.Hint()));
  show_timer_.SetEnabled(false);
  if (enabled_ && control.ShowHint() && !ShortHint(control.Hint()).empty()) {
    show_timer_.SetInterval(pause);
    show_timer_.SetEnabled(true);
  }
}

void HintManager::MouseLeft(HintTarget& control) {
  if (&control != control_) return;
  Cancel();
  SetCurrent({});
}

void HintManager::ControlDestroyed(HintTarget& control) {
  if (&control == control_ || &control == shown_info_.control) {
    Cancel();
    shown_info_ = {};
  }
}

void HintManager::ShowNow() {
  if (!control_ || !enabled_) return;
  std::string hint = ShortHint(control_->Hint());
  HintInfo info;
  info.control = control_;
  info.cursor_pos = last_pos_;
  info.cursor_rect = {0, 0, control_->ClientWidth(), control_->ClientHeight()};
  const Point screen = control_->ClientToScreen(last_pos_);
  info.hint_pos = {screen.x, screen.y + kCursorHeight};
  info.max_width = backend_.WorkArea().Width();
  info.hide_timeout = hide_pause;
  bool can_show = true;
  if (on_show_hint) on_show_hint(hint, can_show, info);
  if (!can_show || hint.empty()) return;
  shown_class_ = window_class_;
  const Rect size = shown_class_->CalcHintRect(backend_, info.max_width, hint, info.data);
  shown_rect_ = Rect::FromSize(info.hint_pos.x, info.hint_pos.y, size.Width(),
                               size.Height() + kHintFrameRoom);
  shown_text_ = hint;
  shown_info_ = info;
  showing_ = true;
  backend_.ShowHint(shown_rect_);
  if (info.hide_timeout > 0) {
    hide_timer_.SetInterval(info.hide_timeout);
    hide_timer_.SetEnabled(true);
  }
}

void HintManager::Hide() {
  hide_timer_.SetEnabled(false);
  if (!showing_) return;
  showing_ = false;
  backend_.HideHint();
}

void HintManager::Paint(Canvas& canvas, const Rect& client) {
  if (showing_ && shown_class_) {
    shown_class_->Paint(canvas, client, shown_text_, shown_info_.data);
  }
}

}  // namespace linnet::kit
