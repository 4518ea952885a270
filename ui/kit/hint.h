// The application-wide hint machinery: when the pointer rests on a control that shows hints, a
// hint window appears after a pause and disappears after another; handlers may change or refuse
// each hint, and the "hint window class" decides how a hint is sized and painted.
//
// Timing runs on kit timers, so the headless backend plays it deterministically
// (HeadlessToolkit::AdvanceTime).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/kit/canvas.h"
#include "ui/kit/timer.h"
#include "ui/kit/types.h"

namespace linnet::kit {

class Backend;

// What the hint machinery needs of the thing under the pointer (every control is one).
class HintTarget {
 public:
  virtual ~HintTarget() = default;
  // "short|long": the short part is shown, the long part becomes the application's hint.
  virtual const std::string& Hint() const = 0;
  virtual bool ShowHint() const = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual Point ClientToScreen(Point p) const = 0;
};

// What is about to be shown; on_show_hint may change any of it.
struct HintInfo {
  const HintTarget* control = nullptr;
  Point cursor_pos;            // in the control's client coordinates
  Rect cursor_rect;            // leaving it (client coordinates) ends the hint
  Point hint_pos;              // screen position of the hint window's top-left corner
  int max_width = 0;           // for wrapping the text
  int hide_timeout = 0;        // milliseconds; 0: until the pointer moves on
  const void* data = nullptr;  // handed to the hint window class
};

// Sizes and paints hint windows. Derive to draw hints of one's own.
class HintWindow {
 public:
  virtual ~HintWindow() = default;
  // The hint window's size as a rectangle at (0, 0).
  virtual Rect CalcHintRect(Backend& backend, int max_width, const std::string& hint,
                            const void* data);
  virtual void Paint(Canvas& canvas, const Rect& client, const std::string& hint, const void* data);
};

class HintManager {
 public:
  explicit HintManager(Backend& backend);
  ~HintManager();

  int pause = 500;        // milliseconds of rest before a hint shows
  int hide_pause = 2500;  // milliseconds a hint stays

  // The application's switch: turning it off hides a shown hint.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The long part of the hint of the control under the pointer (the application's hint).
  const std::string& CurrentHint() const { return current_; }
  std::shared_ptr<HintWindow> WindowClass() const { return window_class_; }
  void SetWindowClass(std::shared_ptr<HintWindow> window_class);
  // Hides a shown hint; the next rest of the pointer shows a hint again.
  void Cancel();

  bool Showing() const { return showing_; }
  const std::string& ShownText() const { return shown_text_; }
  const HintInfo& ShownInfo() const { return shown_info_; }
  const Rect& ShownRect() const { return shown_rect_; }  // screen coordinates

  // The application's current hint changed.
  std::function<void()> on_hint;
  // A hint is about to show: change the text or the info, or clear can_show.
  std::function<void(std::string& hint, bool& can_show, HintInfo& info)> on_show_hint;

  // ---- From controls and backends. ----
  void MouseMoved(HintTarget& control, Point at);
  void MouseLeft(HintTarget& control);
  void ControlDestroyed(HintTarget& control);
  // Paints the shown hint (the backend's hint window calls this when it paints).
  void Paint(Canvas& canvas, const Rect& client);

 private:
  void SetCurrent(const std::string& hint);
  void ShowNow();
  void Hide();

  Backend& backend_;
  bool enabled_ = true;
  std::string current_;
  std::shared_ptr<HintWindow> window_class_;
  std::shared_ptr<HintWindow> shown_class_;
  HintTarget* control_ = nullptr;
  Point last_pos_;
  bool showing_ = false;
  std::string shown_text_;
  HintInfo shown_info_;
  Rect shown_rect_;
  Timer show_timer_;
  Timer hide_timer_;
};

}  // namespace linnet::kit
