// Windows at other display resolutions: text measured at the display's DPI, a scaled design grown
// by the ratio of its font's height to the design's at 96 DPI, and a window that moves to a
// monitor of another resolution laid out anew.
#include <gtest/gtest.h>

#include <string>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/headless/metrics.h"
#include "ui/kit/kit.h"

namespace linnet::kit {
namespace {

Font MakeFont(int size) {
  Font font;
  font.size = size;
  return font;
}

TEST(HeadlessMetrics, TextGrowsWithTheResolution) {
  struct Case {
    int size;
    int dpi;
    int char_width;
    int line_height;
  };
  const Case cases[] = {
      {8, 96, 6, 13},  {8, 120, 8, 17},   {8, 144, 9, 21},
      {11, 96, 9, 19}, {11, 144, 13, 31}, {9, 144, 11, 25},
  };
  for (const Case& c : cases) {
    const Font font = MakeFont(c.size);
    EXPECT_EQ(headless::CharWidth(font, c.dpi), c.char_width) << c.size << " pt " << c.dpi;
    EXPECT_EQ(headless::LineHeight(font, c.dpi), c.line_height) << c.size << " pt " << c.dpi;
    EXPECT_EQ(headless::MeasureText(font, "abcd", 0, 0, c.dpi),
              (Size{4 * c.char_width, c.line_height}));
  }
}

// A small dialog designed at 8 points and 96 DPI: a label over an edit, a button, an 8-pixel
// border.
struct Design {
  explicit Design(HeadlessToolkit& tk) : form(tk, "fmDesign") {
    form.SetFont(MakeFont(8));
    form.SetBorderWidth(8);
    label = form.Add<Label>("lbName", {.left = 0, .top = 0});
    label->SetCaption("Name");
    edit = form.Add<Edit>("edName", {.left = 0, .top = 16, .width = 200});
    button = form.Add<Button>("btOk", {.left = 125, .top = 48, .width = 75, .height = 25});
    form.SetClientSize(200, 73);
    form.SetScaled(true);
  }
  Form form;
  Label* label;
  Edit* edit;
  Button* button;
};

int Grown(int v, int num) { return (v * num + 6) / 13; }

TEST(KitDpi, AFormMadeAtAHigherResolutionStartsGrown) {
  for (const auto& [dpi, line] : {std::pair{96, 13}, {120, 17}, {144, 21}}) {
    HeadlessToolkit tk;
    tk.SetDpi(dpi);
    Design d(tk);
    EXPECT_EQ(d.edit->Top(), Grown(16, line)) << dpi;
    EXPECT_EQ(d.edit->Width(), Grown(200, line)) << dpi;
    EXPECT_EQ(d.edit->Height(), line + 8) << dpi;  // as high as its text needs
    EXPECT_EQ(d.label->Height(), line) << dpi;
    EXPECT_LE(d.label->Bottom(), d.edit->Top()) << dpi;
    EXPECT_EQ(d.button->BoundsRect(),
              Rect::FromSize(Grown(125, line), Grown(48, line), Grown(75, line), Grown(25, line)))
        << dpi;
    EXPECT_EQ(d.form.BorderWidth(), Grown(8, line)) << dpi;
    EXPECT_EQ(d.form.ClientWidth(), Grown(200, line)) << dpi;
    EXPECT_EQ(d.form.ClientHeight(), Grown(73, line)) << dpi;
    EXPECT_EQ(d.form.Px(100), Grown(100, line)) << dpi;
  }
}

TEST(KitDpi, ResolutionAndFontGrowTheDesignTogether) {
  HeadlessToolkit tk;
  tk.SetDpi(144);
  Design d(tk);
  d.form.SetFont(MakeFont(11));  // 31-pixel lines at 144 DPI
  EXPECT_EQ(d.edit->Width(), Grown(200, 31));
  EXPECT_EQ(d.edit->Height(), 39);
  EXPECT_EQ(d.form.ClientHeight(), Grown(73, 31));
}

class Relaid : public Form {
 public:
  explicit Relaid(HeadlessToolkit& tk) : Form(tk, "fmRelaid") {
    SetFont(MakeFont(8));
    edit = Add<Edit>("edName", {.left = 0, .top = 0, .width = 100});
    SetClientSize(100, 40);
    SetScaled(true);
  }
  int layouts = 0;
  Edit* edit;

 protected:
  void LayOutForFont() override { ++layouts; }
};

TEST(KitDpi, MovingToAnotherResolutionLaysTheFormOutAnewAndBack) {
  HeadlessToolkit tk;
  Relaid form(tk);
  const int first_layouts = form.layouts;
  form.SetBounds(300, 200, form.Width(), form.Height());
  tk.MoveToDpi(form, 144, Rect{450, 300, 700, 500});
  EXPECT_EQ(form.edit->Width(), Grown(100, 21));
  EXPECT_EQ(form.edit->Height(), 29);
  EXPECT_EQ(form.ClientWidth(), Grown(100, 21));
  EXPECT_EQ(form.layouts, first_layouts + 1);
  // The window goes where the system suggests, at the size its own layout gives it.
  EXPECT_EQ(form.Left(), 450);
  EXPECT_EQ(form.Top(), 300);
  EXPECT_EQ(form.ClientHeight(), Grown(40, 21));

  tk.MoveToDpi(form, 96);
  EXPECT_EQ(form.edit->BoundsRect(), Rect::FromSize(0, 0, 100, 21));
  EXPECT_EQ(form.ClientWidth(), 100);
  EXPECT_EQ(form.Left(), 450);  // no suggestion: it stays
}

TEST(KitDpi, AnUnscaledFormGrowsItsLengthsWithTheResolutionOnly) {
  HeadlessToolkit tk;
  Form form(tk, "fmPlain");
  form.SetFont(MakeFont(11));
  EXPECT_EQ(form.Px(100), 100);
  tk.MoveToDpi(form, 144);
  EXPECT_EQ(form.Px(100), (100 * 31 + 9) / 19);
}

TEST(KitDpi, AGrownWindowStaysInsideTheScreensFreeArea) {
  HeadlessToolkit tk;
  tk.SetWorkArea({0, 0, 800, 600});
  tk.SetDpi(144);
  Form form(tk, "fmTall");
  form.SetFont(MakeFont(8));
  form.Add<Edit>("edName", {.left = 0, .top = 0, .width = 100});
  form.SetClientSize(300, 500);  // 808 pixels high at 144 DPI
  form.SetScaled(true);
  EXPECT_EQ(form.ClientWidth(), Grown(300, 21));
  EXPECT_LE(form.Height(), 600);
  // Shown somewhere that runs off the screen, it comes back inside the free area.
  form.SetBounds(700, -50, form.Width(), form.Height());
  tk.WhenShown("fmTall", [](FormDriver& d) { d.PressEscape(); });
  form.ShowModal();
  EXPECT_EQ(form.Left(), 800 - form.Width());
  EXPECT_EQ(form.Top(), 0);
}

}  // namespace
}  // namespace linnet::kit
