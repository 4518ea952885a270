// The hint machinery and timers, on the headless clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/kit.h"

namespace linnet::kit {
namespace {

// Runs timers and hints on a clock the tests move by hand with AdvanceTime, so every firing and
// pause can be checked to the unit. The hint tests show a form modally and, from the handler
// registered with WhenShown, move the pointer, advance the clock and ask the headless backend
// whether a hint is up, where it stands and what it drew. The handler has to be registered before
// ShowModal, and it closes the window at its end so that ShowModal returns.
TEST(KitTimer, FiresEveryIntervalWhileEnabled) {
  HeadlessToolkit tk;
  Timer fast(tk.backend());
  Timer slow(tk.backend());
  std::vector<std::string> fired;
  fast.on_timer = [&] { fired.push_back("fast " + std::to_string(tk.headless().Now())); };
  slow.on_timer = [&] {
    fired.push_back("slow " + std::to_string(tk.headless().Now()));
    // Switched off at 25, the fast timer misses its turn at 30, while the slow one goes on to 50;
    // its next turn, 75, lies past the 60 advanced.
    fast.SetEnabled(false);
  };
  fast.SetInterval(10);
  slow.SetInterval(25);
  fast.SetEnabled(true);
  slow.SetEnabled(true);
  tk.AdvanceTime(60);
  EXPECT_EQ(fired, (std::vector<std::string>{"fast 10", "fast 20", "slow 25", "slow 50"}));
}

class HintForm : public Form {
 public:
  explicit HintForm(Toolkit& tk) : Form(tk, "fmHints") {
    SetBounds(100, 100, 300, 200);
    // Without a frame the client area starts at the form's own corner, so a button at 10, 10 is at
    // 110, 110 on screen.
    SetBorderStyle(BorderStyle::None);
    btAdd = Add<Button>("btAdd", {.left = 10, .top = 10});
    // The part before the bar goes into the hint window; the part after it is what CurrentHint
    // returns.
    btAdd->SetHint("Add|Adds a value");
    btAdd->SetShowHint(true);
    btPlain = Add<Button>("btPlain", {.left = 10, .top = 50});
    // The text is set but SetShowHint is not called, so it is the switch and not an empty text
    // that keeps this hint away.
    btPlain->SetHint("Never shown");
  }
  Button* btAdd;
  Button* btPlain;
};

TEST(KitHint, ShowsAfterThePauseAndHidesAfterTheHidePause) {
  HeadlessToolkit tk;
  HintForm form(tk);
  tk.hints().pause = 100;
  tk.hints().hide_pause = 1000;
  int hint_changes = 0;
  tk.hints().on_hint = [&] { ++hint_changes; };
  tk.WhenShown("fmHints", [&](FormDriver& d) {
    d.MouseMove("btAdd", {5, 5});
    // The long text is there as soon as the pointer arrives; only the window waits for the pause.
    EXPECT_EQ(tk.hints().CurrentHint(), "Adds a value");
    tk.AdvanceTime(99);
    EXPECT_FALSE(tk.headless().HintShown());
    tk.AdvanceTime(1);
    ASSERT_TRUE(tk.headless().HintShown());
    EXPECT_EQ(tk.hints().ShownText(), "Add");
    // Below the pointer: button at (110, 110) on screen, pointer 5 pixels in, 20 below; 4
    // pixels higher than its rectangle, for the window's frame.
    EXPECT_EQ(tk.headless().HintRect(), Rect::FromSize(115, 135, 18 + 6, 13 + 2 + 4));
    const auto& ops = tk.headless().HintOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[1].text, "Add");
    tk.AdvanceTime(1000);
    EXPECT_FALSE(tk.headless().HintShown());
    d.MouseMove("btPlain", {5, 5});  // shows no hint: hints are off for it
    tk.AdvanceTime(500);
    EXPECT_FALSE(tk.headless().HintShown());
    d.CloseWindow();
  });
  form.ShowModal();
  // Two changes for a pointer that reached two controls, although the hint window also opened and
  // closed in between.
  EXPECT_EQ(hint_changes, 2);
}

// Draws hints its own way and sizes them from the data handed over by on_show_hint.
class CellHintWindow : public HintWindow {
 public:
  // The cast is right only when on_show_hint has stored the address of a Rect in info.data, and
  // that Rect must still exist when the hint is sized. Only the size comes from here; the position
  // is the handler's hint_pos.
  Rect CalcHintRect(Backend&, int, const std::string&, const void* data) override {
    const Rect* cell = static_cast<const Rect*>(data);
    return {0, 0, cell->Width(), cell->Height()};
  }
  // The text is drawn after the background, which also makes it the last recorded operation, the
  // one the test reads with back().
  void Paint(Canvas& canvas, const Rect& client, const std::string& hint, const void*) override {
    canvas.brush = {kRed, BrushStyle::Solid};
    canvas.FillRect(client);
    canvas.TextAt(0, 0, hint);
  }
};

TEST(KitHint, ShowHintHandlerAndHintWindowClassShapeTheHint) {
  HeadlessToolkit tk;
  HintForm form(tk);
  const Rect cell{0, 0, 77, 33};
  auto own = std::make_shared<CellHintWindow>();
  std::shared_ptr<HintWindow> saved = tk.hints().WindowClass();
  tk.hints().SetWindowClass(own);
  tk.hints().on_show_hint = [&](std::string& hint, bool& can_show, HintInfo& info) {
    hint = "whole text";
    info.hint_pos = {500, 400};
    info.data = &cell;
    // The handler has the last word on whether a hint appears, here for btAdd alone.
    can_show = info.control == form.FindControl("btAdd");
  };
  tk.WhenShown("fmHints", [&](FormDriver& d) {
    d.MouseMove("btAdd", {1, 1});
    tk.AdvanceTime(tk.hints().pause);
    ASSERT_TRUE(tk.headless().HintShown());
    EXPECT_EQ(tk.headless().HintRect(), Rect::FromSize(500, 400, 77, 33 + 4));  // and its frame
    EXPECT_EQ(tk.headless().HintOps().back().text, "whole text");
    d.MouseDown("btAdd", {1, 1});  // pressing the mouse hides the hint
    EXPECT_FALSE(tk.headless().HintShown());
    // The earlier window class is put back first, so the silence checked below comes from
    // SetEnabled(false).
    tk.hints().SetWindowClass(saved);
    tk.hints().SetEnabled(false);
    d.MouseMove("btAdd", {2, 2});
    tk.AdvanceTime(5000);
    EXPECT_FALSE(tk.headless().HintShown());
    d.CloseWindow();
  });
  form.ShowModal();
}

TEST(KitHint, CancelLetsTheNextMoveStartAgain) {
  HeadlessToolkit tk;
  HintForm form(tk);
  tk.WhenShown("fmHints", [&](FormDriver& d) {
    d.MouseMove("btAdd", {1, 1});
    tk.AdvanceTime(tk.hints().pause);
    ASSERT_TRUE(tk.headless().HintShown());
    tk.hints().Cancel();
    EXPECT_FALSE(tk.headless().HintShown());
    // Moving one pixel within the same button is enough to start a new pause after Cancel.
    d.MouseMove("btAdd", {2, 1});
    tk.AdvanceTime(tk.hints().pause);
    EXPECT_TRUE(tk.headless().HintShown());
    d.MouseLeave("btAdd");
    EXPECT_FALSE(tk.headless().HintShown());
    EXPECT_EQ(tk.hints().CurrentHint(), "");
    d.CloseWindow();
  });
  form.ShowModal();
}

}  // namespace
}  // namespace linnet::kit
