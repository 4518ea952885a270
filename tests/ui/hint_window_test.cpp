// The hint window of grid cells: its size from the cell and the wrapped text, its painting.
#include "ui/view_contact/hint_window.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/kit/canvas.h"
#include "ui/kit/headless/canvas_recorder.h"
#include "ui/kit/headless/headless_toolkit.h"

namespace linnet {
namespace {

using Op = kit::headless::CanvasOp;

// Bold Tahoma 8 (characters 7 wide, lines 13 high), left aligned with an indent of 2.
TZenkFont ValueElement() {
  // The colours keep red in the low byte: 0x30F0FF means red 0xFF, green 0xF0 and blue 0x30, as
  // the painting test spells out.
  return {"Tahoma", 8, kFontBold, 0x404040, 0x30F0FF, kAlignLeft, kAlignCentre, 2, 0};
}

// Describes a cell 40 wide and 16 high. The result points to element instead of copying it, so
// element must outlive it.
TUCHintInfo Cell(const TZenkFont& element, const std::string& text) {
  TUCHintInfo info;
  info.Active = true;
  info.Text = text;
  info.Font = &element;
  info.Left = 100;
  info.Top = 200;
  info.Right = 140;
  info.Bottom = 216;
  return info;
}

TEST(OwnDrawHint, SizesWrappedWordsToTheCell) {
  kit::HeadlessToolkit tk;
  TOwnDrawHintWindow window;
  struct Case {
    int align;
    int indent;
    std::string text;
    kit::Rect rect;
  };
  // In the first row the double space has to be folded: "aa  bb" would take 6 * 7 = 42 and miss
  // the room of 38, while "aa bb" takes 35. In the last row "a b c" fills 35 of 40, so the text
  // breaks into two lines and the width is 40 + 4.
  const Case cases[] = {
      // Available 40 - 2 = 38: "aa bb" (35) and "cc dd"; 4 wider than the room, plus the indent.
      {kAlignLeft, 2, "aa  bb cc dd", {0, 0, 44, 26}},
      // One word of 70 pixels: as wide as the word plus 4, one line.
      {kAlignRight, 2, "abcdefghij", {0, 0, 76, 13}},
      // Centred: the indent counts neither for the room nor for the width.
      {kAlignCentre, 5, "abcdefghij", {0, 0, 74, 13}},
      {kAlignCentre, 5, "a b c d e f", {0, 0, 44, 26}},
  };
  for (const Case& c : cases) {
    TZenkFont element = ValueElement();
    element.HAlign = c.align;
    element.HIndent = c.indent;
    const TUCHintInfo info = Cell(element, c.text);
    // The measured text is info.Text. The "IS" passed as the hint text has no influence on the
    // size.
    EXPECT_EQ(window.CalcHintRect(tk.backend(), 300, "IS", &info), c.rect) << c.text;
    // The window keeps the pointer itself, so the info must stay alive while the window uses it.
    EXPECT_EQ(window.Data(), &info);
  }
}

TEST(OwnDrawHint, WithoutDataSizesAsThePlainHintWindow) {
  kit::HeadlessToolkit tk;
  TOwnDrawHintWindow window;
  kit::HintWindow plain;
  // With no cell data the size must match that of the base class for the same arguments.
  EXPECT_EQ(window.CalcHintRect(tk.backend(), 300, "Some hint", nullptr),
            plain.CalcHintRect(tk.backend(), 300, "Some hint", nullptr));
  EXPECT_EQ(window.Data(), nullptr);
}

TEST(OwnDrawHint, PaintsDarkerOverSelectedRowsAndIndentsTheText) {
  TOwnDrawHintWindow window;
  const TZenkFont element = ValueElement();
  for (bool selected : {false, true}) {
    TUCHintInfo info = Cell(element, "long text");
    info.Selected = selected;
    kit::headless::CanvasRecorder recorder;
    kit::Canvas canvas(recorder);
    window.Paint(canvas, {0, 0, 60, 26}, "IS", &info);
    const auto& ops = recorder.Ops();
    // Two operations in a fixed order: the background first, then the text, which the fill would
    // otherwise cover.
    ASSERT_EQ(ops.size(), 2u);
    // The same amount is taken from each channel of background and text. For a selected row blue
    // drops from 0x30 (48) to 4 and the text from 0x40 (64) to 20, so nothing reaches zero here.
    const int shade = selected ? 44 : 12;
    EXPECT_EQ(ops[0].kind, Op::Kind::FillRect);
    EXPECT_EQ(ops[0].brush.color, kit::Rgb(0xFF - shade, 0xF0 - shade, 0x30 - shade));
    EXPECT_EQ(ops[1].kind, Op::Kind::LayoutText);
    EXPECT_EQ(ops[1].text, "long text");
    EXPECT_EQ(ops[1].font.color, kit::Rgb(0x40 - shade, 0x40 - shade, 0x40 - shade));
    // The indent of 2 moves the left edge, while the right edge stays at 60.
    EXPECT_EQ(ops[1].rect, (kit::Rect{2, 0, 60, 26}));
    EXPECT_EQ(ops[1].flags, kit::kTextWordBreak | kit::kTextHidePrefix | kit::kTextLeft);
  }
}

TEST(OwnDrawHint, RightAndCentredTextPlacement) {
  TOwnDrawHintWindow window;
  struct Case {
    int align;
    kit::Rect rect;
    unsigned flag;
  };
  // Right alignment takes the indent from the right edge, 60 - 2 = 58, and centring ignores it.
  // The unknown alignment 7 is drawn as left, but without an indent.
  for (const Case& c : {Case{kAlignRight, {0, 0, 58, 26}, kit::kTextRight},
                        Case{kAlignCentre, {0, 0, 60, 26}, kit::kTextCenter},
                        Case{7, {0, 0, 60, 26}, kit::kTextLeft}}) {
    TZenkFont element = ValueElement();
    element.HAlign = c.align;
    const TUCHintInfo info = Cell(element, "x");
    kit::headless::CanvasRecorder recorder;
    kit::Canvas canvas(recorder);
    window.Paint(canvas, {0, 0, 60, 26}, "IS", &info);
    ASSERT_EQ(recorder.Ops().size(), 2u);
    EXPECT_EQ(recorder.Ops()[1].rect, c.rect);
    // Compares the alignment bits alone. Left alignment means that neither of them is set.
    EXPECT_EQ(recorder.Ops()[1].flags & (kit::kTextRight | kit::kTextCenter), c.flag);
  }
}

TEST(ColorShading, ClampsEachChannelAndKeepsTheHighByte) {
  // Each channel stops at its limit without borrowing from its neighbour: 0x10 and 0x20 less 32
  // give 0, and 0x30 gives 0x10. Lightening by 128 takes 0xF0 and 0x80 to 0xFF and 0x10 to 0x90.
  EXPECT_EQ(DarkenColor(0x00102030, 32), 0x00000010);
  EXPECT_EQ(LightenColor(0x00F01080, 128), 0x00FF90FF);
  // The high byte 0xFF passes through unchanged while the low channel 0x05 is clamped to 0.
  EXPECT_EQ(DarkenColor(static_cast<int>(0xFF000005u), 12), static_cast<int>(0xFF000000u));
}

}  // namespace
}  // namespace linnet
