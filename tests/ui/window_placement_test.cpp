// A window's placement between showings: centred over the host's window at the first run and
// stored so, taken back later with its maximized state, stored again on closing.
#include "ui/common/window_placement.h"

#include <gtest/gtest.h>

#include "ui/kit/headless/headless_toolkit.h"

namespace linnet {
namespace {

using kit::Rect;
using kit::WindowState;

TEST(WindowPlacement, TheFirstRunCentresOverTheHostAndStoresThat) {
  kit::HeadlessToolkit tk;
  tk.SetWindowRect(0x77, Rect{0, 0, 1000, 600});
  kit::Form form(tk, "fmPlaced");
  form.SetBounds(0, 0, 200, 100);
  TWindowState stored{1, 2, 3, 4, true};
  PlaceAtFirstRun(form, false, 0x77, stored);
  EXPECT_EQ(form.BoundsRect(), Rect::FromSize(0, 0, 200, 100)) << "not the first run: stays";
  EXPECT_EQ(stored.Right, 3);
  PlaceAtFirstRun(form, true, 0x77, stored);
  EXPECT_EQ(form.BoundsRect(), Rect::FromSize(400, 250, 200, 100));
  EXPECT_EQ(stored.Left, 400);
  EXPECT_EQ(stored.Top, 250);
  EXPECT_EQ(stored.Right, 600);
  EXPECT_EQ(stored.Bottom, 350);
  EXPECT_FALSE(stored.Maximized);
}

TEST(WindowPlacement, LaterShowingsTakeTheStoredBoundsAndStateBack) {
  kit::HeadlessToolkit tk;
  tk.SetWorkArea({0, 0, 1600, 1000});
  kit::Form form(tk, "fmPlaced");
  form.SetBounds(5, 5, 200, 100);
  RestorePlacement(form, true, {10, 20, 310, 220, true});
  EXPECT_EQ(form.BoundsRect(), Rect::FromSize(5, 5, 200, 100)) << "the first run keeps its own";
  EXPECT_EQ(form.GetWindowState(), WindowState::Normal);

  RestorePlacement(form, false, {10, 20, 310, 220, true});
  EXPECT_EQ(form.GetWindowState(), WindowState::Maximized);
  EXPECT_EQ(form.NormalBounds(), (Rect{10, 20, 310, 220}));
  const TWindowState closed = CurrentPlacement(form);
  EXPECT_EQ(closed.Left, 10);
  EXPECT_EQ(closed.Bottom, 220);
  EXPECT_TRUE(closed.Maximized);

  // A window left maximized comes back normal when the stored placement is normal.
  RestorePlacement(form, false, {30, 40, 430, 340, false});
  EXPECT_EQ(form.GetWindowState(), WindowState::Normal);
  EXPECT_EQ(form.BoundsRect(), (Rect{30, 40, 430, 340}));
  EXPECT_FALSE(CurrentPlacement(form).Maximized);
}

}  // namespace
}  // namespace linnet
