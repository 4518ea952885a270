// The application object of the widget layer: it owns the backend and holds what is shared by
// every window: text measurement, the hint machinery, the message queue, the clipboard, the
// shell, and the list of forms.
//
// One toolkit per module (or per test). MakeToolkit() gives the native one of the platform: real
// windows on Windows, the headless backend (answered by the host emulator) on Linux.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/backend.h"
#include "ui/kit/font.h"
#include "ui/kit/hint.h"
#include "ui/kit/types.h"

namespace linnet::kit {

class Shell;

// A top-level window of ours (a form), as far as the toolkit needs it.
class TopLevelWindow {
 public:
  // The native window, 0 while there is none.
  virtual WindowHandle ExistingHandle() const = 0;
  // Where a window centred over it goes: its normal position, or the work area while it is
  // minimized or maximized.
  virtual Rect OwnerBounds() const = 0;

 protected:
  ~TopLevelWindow() = default;
};

class Toolkit {
 public:
  explicit Toolkit(std::unique_ptr<Backend> backend);
  virtual ~Toolkit();
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  Backend& backend() { return *backend_; }
  Shell& shell() { return backend_->GetShell(); }
  HintManager& hints() { return hints_; }

  // Text measurement in a font (see Backend::MeasureText).
  Size TextExtent(const Font& font, std::string_view text);
  Size MeasureWrapped(const Font& font, std::string_view text, int width);

  // The owner rectangle of a window (a form of ours or another program's): its normal position
  // when shown normally, the work area when minimized or maximized, nothing when unknown.
  std::optional<Rect> OwnerRect(WindowHandle window);
  Rect WorkArea() { return backend_->WorkArea(); }
  Point CursorPos() { return backend_->CursorPos(); }
  std::vector<std::string> FontNames() { return backend_->FontNames(); }

  // Lets pending messages run (and tasks posted with Post).
  void ProcessMessages();
  // Removes every pending keyboard message of the thread, so that a key already handled does
  // not reach another window.
  void FlushKeys() { backend_->FlushKeys(); }
  // Runs `task` later, from the message loop or the message-pump timer.
  void Post(std::function<void()> task);
  void RunPosted();

  bool SetClipboardText(const std::string& text) { return backend_->SetClipboardText(text); }
  std::optional<std::string> ClipboardText() { return backend_->ClipboardText(); }

  // Forms register themselves here.
  void AddForm(TopLevelWindow* form);
  void RemoveForm(TopLevelWindow* form);
  TopLevelWindow* FindForm(WindowHandle handle) const;

  // The message-pump timer: while at least one modal showing runs, a 10-millisecond thread
  // timer keeps the module's posted work flowing, also inside the window system's own loops.
  void BeginMessagePump();
  void EndMessagePump();
  bool MessagePumpRunning() const { return pump_depth_ > 0; }

 private:
  std::unique_ptr<Backend> backend_;
  HintManager hints_;
  std::vector<TopLevelWindow*> forms_;
  std::vector<std::function<void()>> posted_;
  int pump_depth_ = 0;
};

// The toolkit of this platform.
std::unique_ptr<Toolkit> MakeToolkit();

}  // namespace linnet::kit
