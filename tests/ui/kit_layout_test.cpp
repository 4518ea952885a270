// Layout with the headless metrics: text sizes, labels, alignment, client areas and placement.
#include <gtest/gtest.h>

#include <string>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/headless/metrics.h"
#include "ui/kit/kit.h"

namespace linnet::kit {
namespace {

Font MakeFont(int size, FontStyles style = 0) {
  Font font;
  font.size = size;
  font.style = style;
  return font;
}

TEST(HeadlessMetrics, MeasureTextExactly) {
  struct Case {
    Font font;
    std::string text;
    int wrap;
    unsigned flags;
    Size want;
  };
  // A wrap of 0 sets no limit: "aaa bbb ccc" stays on one line of 11 x 6 = 66 pixels even with
  // kTextWordBreak. At 48 only "aaa bbb", 42 wide, fits on the first line, so the height is 2 x
  // 13. A word wider than the limit is not split: "verylongword" keeps its 72 pixels on a line of
  // its own. Empty text is still one line high.
  const Case cases[] = {
      {MakeFont(8), "Hello", 0, kTextNoPrefix, {30, 13}},
      {MakeFont(8), "", 0, kTextNoPrefix, {0, 13}},
      {MakeFont(10, kBold), "Hi", 0, kTextNoPrefix, {18, 17}},
      {MakeFont(8), "Мир", 0, kTextNoPrefix, {18, 13}},  // code points, not bytes
      {MakeFont(8), "a\r\nlonger", 0, kTextNoPrefix, {36, 26}},
      {MakeFont(8), "&Save && go", 0, 0, {54, 13}},  // accelerator marks take no room
      {MakeFont(8), "&Save", 0, kTextNoPrefix, {30, 13}},
      {MakeFont(8), "aaa bbb ccc", 48, kTextWordBreak | kTextNoPrefix, {42, 26}},
      {MakeFont(8), "aaa bbb ccc", 0, kTextWordBreak | kTextNoPrefix, {66, 13}},
      {MakeFont(8), "a verylongword b", 30, kTextWordBreak | kTextNoPrefix, {72, 39}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(headless::MeasureText(c.font, c.text, c.wrap, c.flags), c.want) << c.text;
  }
}

TEST(KitLabel, AutoSizesToItsTextAndWrapsAtItsWidth) {
  HeadlessToolkit tk;
  Form form(tk, "fmLabels");
  auto* label = form.Add<Label>("lbName", {.left = 5, .top = 7});
  label->SetCaption("Name");
  EXPECT_EQ(label->BoundsRect(), Rect::FromSize(5, 7, 24, 13));
  label->SetWordWrap(true);
  // With word wrap on, the width is the caller's and only the height follows the text. "one two"
  // needs 42 pixels and does not fit in 40, so each word gets a line.
  label->SetWidth(40);
  label->SetCaption("one two three");
  EXPECT_EQ(label->Width(), 40);
  EXPECT_EQ(label->Height(), 39);  // "one", "two", "three"
  // Without auto-size even a one-letter caption leaves the three-line height alone.
  label->SetAutoSize(false);
  label->SetCaption("x");
  EXPECT_EQ(label->Height(), 39);
}

TEST(KitLabel, FollowsTheFontOfItsParent) {
  HeadlessToolkit tk;
  Form form(tk, "fmLabels");
  auto* label = form.Add<Label>("lbName");
  label->SetCaption("abcd");
  // The label has no font of its own, so the form's new font reaches it and it is measured again:
  // 4 x 8 = 32.
  form.SetFont(MakeFont(10));
  EXPECT_EQ(label->GetFont().size, 10);
  EXPECT_EQ(label->Width(), 32);
  EXPECT_EQ(label->Height(), 17);
}

TEST(KitForm, ClientAreaExcludesFrameAndBorderWidth) {
  HeadlessToolkit tk;
  Form form(tk, "fmBox");
  form.SetBorderStyle(BorderStyle::Single);
  form.SetBorderWidth(8);
  form.SetClientSize(200, 100);
  // The border width counts on both sides, 8 + 8, and the single frame adds 6 across and 26 down.
  // Of those 26, 23 are above the client area, as the screen position below shows.
  EXPECT_EQ(form.Width(), 200 + 16 + 6);
  EXPECT_EQ(form.Height(), 100 + 16 + 26);
  form.SetBounds(50, 60, form.Width(), form.Height());
  auto* button = form.Add<Button>("btOK", {.left = 10, .top = 20});
  EXPECT_EQ(button->ClientToScreen({0, 0}), (Point{50 + 3 + 8 + 10, 60 + 23 + 8 + 20}));
  form.SetBorderStyle(BorderStyle::None);  // the client size stays
  EXPECT_EQ(form.ClientWidth(), 200);
  EXPECT_EQ(form.Width(), 216);
}

TEST(KitForm, AScaledFormGrowsItsDesignWithTheFontAndComesBack) {
  HeadlessToolkit tk;
  Form form(tk, "fmScaled");
  form.SetFont(MakeFont(8));
  auto* label = form.Add<Label>("lbName", {.left = 8, .top = 8});
  label->SetCaption("Name");
  auto* edit = form.Add<Edit>("edName", {.left = 8, .top = 24, .width = 100});
  auto* arrows = form.Add<UpDown>("udName");
  arrows->SetAssociate(edit);
  auto* button = form.Add<Button>("btOk", {.left = 8, .top = 56, .width = 75, .height = 25});
  form.SetClientSize(200, 90);
  // Scaling is turned on once the design is complete, so the bounds set so far count as made for
  // the 8-point font.
  form.SetScaled(true);

  // 16 points: lines of 29 pixels instead of 13.
  form.SetFont(MakeFont(16));
  // Adding 6, half of 13 rounded down, rounds to the nearest pixel: 75 becomes (2175 + 6) / 13 =
  // 167.
  const auto scaled = [](int v) { return (v * 29 + 6) / 13; };
  EXPECT_EQ(edit->Left(), scaled(8));
  EXPECT_EQ(edit->Top(), scaled(24));
  // The edit and its arrows share the room the edit was designed with (see below).
  EXPECT_EQ(edit->Width(), scaled(8 + 100 - 17) + UpDown::kOverEditFrame - scaled(8));
  EXPECT_EQ(edit->Height(), 29 + 8);  // an edit keeps the height of its font
  EXPECT_EQ(label->Top(), scaled(8));
  EXPECT_EQ(label->Height(), 29);  // a label keeps the size of its text
  // The label now ends at 18 + 29 = 47 and the edit starts at 54, so the grown text does not run
  // into it.
  EXPECT_LE(label->Bottom(), edit->Top());
  EXPECT_EQ(button->BoundsRect(), Rect::FromSize(scaled(8), scaled(56), scaled(75), scaled(25)));
  EXPECT_EQ(arrows->Left(), edit->Right() - UpDown::kOverEditFrame);
  EXPECT_EQ(arrows->Height(), edit->Height());
  EXPECT_EQ(arrows->Right(), scaled(8 + 100));
  EXPECT_EQ(form.ClientWidth(), scaled(200));
  EXPECT_EQ(form.ClientHeight(), scaled(90));

  // Back at the design's font, everything stands where it was designed.
  form.SetFont(MakeFont(8));
  // The edit was designed 100 wide, from 8 to 108. The arrows take the last 17, from 91, and the
  // edit reaches 2 pixels under them to 93, which leaves it 85. Coming back to exactly these
  // numbers shows that no rounding from the larger font remains.
  EXPECT_EQ(edit->BoundsRect(), Rect::FromSize(8, 24, 85, 21));
  EXPECT_EQ(arrows->BoundsRect(), Rect::FromSize(91, 24, 17, 21));
  EXPECT_EQ(button->BoundsRect(), Rect::FromSize(8, 56, 75, 25));
  EXPECT_EQ(form.ClientWidth(), 200);
}

// Arrows take the right end of their edit's room, as the platform's arrows aligned inside their
// edit do: the edit's text never lies under them, and a change of font that makes the edit
// higher neither moves them across nor narrows the edit again.
TEST(KitForm, ArrowsTakeTheRightEndOfTheirEditsRoom) {
  HeadlessToolkit tk;
  Form form(tk, "fmArrows");
  form.SetFont(MakeFont(8));
  auto* edit = form.Add<Edit>("edSize", {.left = 8, .top = 24, .width = 50});
  auto* arrows = form.Add<UpDown>("udSize");
  arrows->SetAssociate(edit);
  EXPECT_EQ(arrows->BoundsRect(), Rect::FromSize(41, 24, 17, 21));
  EXPECT_EQ(edit->BoundsRect(), Rect::FromSize(8, 24, 35, 21));
  EXPECT_EQ(edit->Right() - arrows->Left(), UpDown::kOverEditFrame);
  // The form is not scaled, so a new font changes the heights only. The sizes go up, back and up
  // again to catch an edit that loses width with each change.
  for (int size : {16, 8, 12}) {
    form.SetFont(MakeFont(size));
    EXPECT_EQ(arrows->Right(), 58) << size;
    EXPECT_EQ(edit->Right(), arrows->Left() + UpDown::kOverEditFrame) << size;
    EXPECT_EQ(arrows->Top(), edit->Top()) << size;
    EXPECT_EQ(arrows->Height(), edit->Height()) << size;
  }
  // Arrows wider than their edit take no more than its room.
  auto* narrow = form.Add<Edit>("edNarrow", {.left = 100, .top = 24, .width = 10});
  auto* wide = form.Add<UpDown>("udNarrow");
  // The room is 10 pixels, from 100 to 110. Taking the usual 17 for the arrows and giving back 2
  // would leave the edit 5 pixels below zero.
  wide->SetAssociate(narrow);
  EXPECT_EQ(wide->Right(), 110);
  EXPECT_GE(narrow->Width(), 0);
}

TEST(KitForm, AutoSizeFitsTheClientAreaToTheChildren) {
  HeadlessToolkit tk;
  Form form(tk, "fmAuto");
  form.SetBorderWidth(8);
  form.SetAutoSize(true);
  auto* label = form.Add<Label>("lbText");
  label->SetCaption("0123456789");  // 60 x 13
  // The button ends at 21 + 25 = 46, the new client height. The border width of 8 lies outside the
  // client area and is not counted.
  auto* button = form.Add<Button>("btOK", {.left = 0, .top = 21, .width = 100});
  EXPECT_EQ(form.ClientWidth(), 100);
  EXPECT_EQ(form.ClientHeight(), 46);
  // Hidden children do not count, so the form shrinks to the label's 60 x 13.
  button->SetVisible(false);
  EXPECT_EQ(form.ClientWidth(), 60);
  EXPECT_EQ(form.ClientHeight(), 13);
}

TEST(KitAlign, EdgesFirstThenTheRest) {
  HeadlessToolkit tk;
  Form form(tk, "fmView");
  form.SetBorderWidth(8);
  form.SetClientSize(397, 500);
  auto* buttons = form.Add<Panel>("pnButtons", {.height = 60, .align = Align::Bottom});
  // The client-aligned panel gets what the edges leave: 500 - 60 = 440 pixels of height.
  auto* grid_panel = form.Add<Panel>("pnGrid", {.align = Align::Client});
  auto* left = buttons->Add<Panel>("pnLeft", {.width = 180, .align = Align::Left});
  auto* right = buttons->Add<Panel>("pnRight", {.width = 100, .align = Align::Right});
  auto* inner = grid_panel->Add<DrawGrid>("dgr", {.align = Align::Client});
  EXPECT_EQ(buttons->BoundsRect(), Rect::FromSize(0, 440, 397, 60));
  EXPECT_EQ(grid_panel->BoundsRect(), Rect::FromSize(0, 0, 397, 440));
  // Inside a raised bevel aligned children keep one pixel off the edge.
  EXPECT_EQ(left->BoundsRect(), Rect::FromSize(1, 1, 180, 58));
  // The bevel ends the usable width at 396, so a panel of 100 starts at 296.
  EXPECT_EQ(right->BoundsRect(), Rect::FromSize(296, 1, 100, 58));
  EXPECT_EQ(inner->BoundsRect(), Rect::FromSize(1, 1, 395, 438));
  form.SetClientSize(500, 300);  // resizing realigns
  EXPECT_EQ(buttons->BoundsRect(), Rect::FromSize(0, 240, 500, 60));
  EXPECT_EQ(right->Left(), 399);
  // 300 less the 60 of the buttons, less one bevel pixel above and below.
  EXPECT_EQ(inner->Height(), 238);
}

TEST(KitLabeledEdit, LabelSitsThreePixelsAboveAndFollows) {
  HeadlessToolkit tk;
  Form form(tk, "fmEdit");
  auto* edit = form.Add<LabeledEdit>("ledName", {.left = 8, .top = 24, .width = 300});
  edit->EditLabel().SetCaption("Name");
  // The label's top is the edit's, less its own 13 pixels and the gap: 24 - 13 - 3 = 8.
  EXPECT_EQ(edit->EditLabel().BoundsRect(), Rect::FromSize(8, 8, 24, 13));
  edit->SetBounds(20, 60, 300, 21);
  EXPECT_EQ(edit->EditLabel().Left(), 20);
  EXPECT_EQ(edit->EditLabel().Top(), 44);
  edit->SetVisible(false);
  EXPECT_FALSE(edit->EditLabel().Visible());
  // The label goes with its edit and can no longer be found under the edit's name.
  form.Remove(edit);
  EXPECT_EQ(form.FindControl("ledName.EditLabel"), nullptr);
}

TEST(KitPages, PagesFillThePageAreaAndOnlyTheActiveOneShows) {
  HeadlessToolkit tk;
  Form form(tk, "fmPages");
  auto* pages = form.Add<PageControl>("pc", {.width = 300, .height = 200});
  auto* first = pages->Add<TabSheet>("tshFirst");
  auto* second = pages->Add<TabSheet>("tshSecond");
  // The page area leaves 4 pixels at the left, right and bottom and 24 at the top for the tabs:
  // 200 - 24 - 4 = 172.
  EXPECT_EQ(first->BoundsRect(), Rect::FromSize(4, 24, 292, 172));
  EXPECT_EQ(pages->ActivePage(), first);
  auto* edit = second->Add<Edit>("edOnSecond");
  int changes = 0;
  // Set after the sheets were added, so the one change counted is the Select below; the refused
  // typing before it adds none.
  pages->on_change = [&] { ++changes; };
  tk.WhenShown("fmPages", [&](FormDriver& d) {
    EXPECT_THROW(d.Type("edOnSecond", "x"), DriverError);  // not on the shown page
    d.Select("pc", 1);
    d.Type("edOnSecond", "x");
    d.PressEscape();
  });
  form.ShowModal();
  EXPECT_EQ(edit->Text(), "x");
  EXPECT_EQ(changes, 1);
}

TEST(KitScrollBox, ScrollBarAppearsWhenTheRangeIsHigher) {
  HeadlessToolkit tk;
  Form form(tk, "fmScroll");
  auto* box = form.Add<ScrollBox>("sbx", {.width = 200, .height = 100});
  EXPECT_EQ(box->ClientWidth(), 200);
  box->SetVertRange(300);
  EXPECT_TRUE(box->VertScrollBarShown());
  // The bar takes 17 pixels of the width once the range of 300 exceeds the height of 100.
  EXPECT_EQ(box->ClientWidth(), 183);
  box->SetScrollPos(500);
  EXPECT_EQ(box->ScrollPos(), 200);  // range - client height
  auto* edit = box->Add<Edit>("ed", {.top = 250});
  // The child keeps its position; the scroll position moves the view over it.
  EXPECT_EQ(edit->Top(), 250);
  EXPECT_EQ(edit->ClientToScreen({0, 0}).y, form.ClientToScreen({0, 0}).y + 250 - 200);
}

TEST(KitPlacement, CentreOverUsesIntegerHalves) {
  HeadlessToolkit tk;
  Form form(tk, "fmBox");
  form.SetBounds(0, 0, 221, 141);
  form.CentreOver(Rect{100, 100, 500, 400});
  // The rectangle holds edges, not sizes, so the sum of both edges less the form's width is
  // halved: 379 / 2 gives 189, with the half pixel dropped.
  EXPECT_EQ(form.Left(), (100 + 500 - 221) / 2);
  EXPECT_EQ(form.Top(), (100 + 400 - 141) / 2);
  form.CentreOver(WindowHandle{0x77});  // unknown window: stays
  EXPECT_EQ(form.Left(), 189);
  tk.SetWindowRect(0x77, Rect{0, 0, 1000, 600});
  form.CentreOver(WindowHandle{0x77});
  EXPECT_EQ(form.Left(), 389);
  EXPECT_EQ(form.Top(), 229);
}

TEST(KitPlacement, OwnerRectOfOurOwnFormIsItsNormalRectOrTheWorkArea) {
  HeadlessToolkit tk;
  tk.SetWorkArea({0, 0, 1600, 1000});
  Form owner(tk, "fmOwner");
  owner.SetBounds(100, 50, 400, 300);
  const WindowHandle handle = owner.Handle();
  EXPECT_EQ(tk.OwnerRect(handle), Rect::FromSize(100, 50, 400, 300));
  owner.SetWindowState(WindowState::Maximized);
  // A maximized owner reports the work area, while its normal bounds are kept for the return to
  // WindowState::Normal.
  EXPECT_EQ(tk.OwnerRect(handle), (Rect{0, 0, 1600, 1000}));
  EXPECT_EQ(owner.NormalBounds(), Rect::FromSize(100, 50, 400, 300));
  owner.SetWindowState(WindowState::Normal);
  EXPECT_EQ(owner.BoundsRect(), Rect::FromSize(100, 50, 400, 300));
  EXPECT_EQ(tk.OwnerRect(0), std::nullopt);
}

}  // namespace
}  // namespace linnet::kit
