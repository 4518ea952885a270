// The fixed metrics of the headless backend, chosen so that layout tests can compute exact
// numbers by hand:
//
// - Text is measured at a display resolution (96 DPI unless a test sets another), at which a font
//   of `size` points has the effective size e = (size * dpi + 48) / 96: its size itself at 96 DPI,
//   12 for 8 points at 144 DPI, 10 at 120 DPI.
// - A character (a Unicode code point) is (3 * e + 3) / 4 pixels wide, one pixel more in bold:
//   6 pixels at 8 points, 8 at 10 points (at 96 DPI); 9 at 8 points and 144 DPI.
// - A line of text is 2 * e - 3 pixels high: 13 pixels at 8 points, 17 at 10 points (at 96 DPI);
//   21 at 8 points and 144 DPI. An empty text is one line high and 0 wide.
// - Line breaks (LF or CR LF) start new lines. Wrapping breaks only at blanks, greedily; a word
//   wider than the width stays whole on its own line, which is then wider than the width.
// - Unless kTextNoPrefix is given, a single "&" (an accelerator mark) takes no room and "&&"
//   counts as one character.
// - A form with a border has a frame of 3 pixels at the sides and the bottom and a caption bar
//   of 20 pixels (3 + 20 at the top); a sizeable form's frame is 4 pixels. A borderless form has
//   no frame.
// - A page control's pages fill its area less 4 pixels at the sides and the bottom and 24 at
//   the top (the tabs). A vertical scroll bar is 17 pixels wide.
#pragma once

#include <string_view>

#include "ui/kit/font.h"
#include "ui/kit/types.h"

namespace linnet::kit::headless {

int EffectiveSize(const Font& font, int dpi);
int CharWidth(const Font& font, int dpi = kDesignDpi);
int LineHeight(const Font& font, int dpi = kDesignDpi);
Size MeasureText(const Font& font, std::string_view text, int wrap_width, unsigned flags,
                 int dpi = kDesignDpi);
Size FrameSize(BorderStyle style);

inline constexpr int kScrollBarWidth = 17;
inline constexpr int kPageInsetSide = 4;
inline constexpr int kPageInsetTop = 24;

}  // namespace linnet::kit::headless
