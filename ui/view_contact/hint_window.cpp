/*
 * Shades colours, turns settings elements into fonts, and draws the hint that shows a grid cell's
 * text in the cell's own style. The hint takes two steps fed with the same kind of data:
 * CalcHintRect measures the words and counts the lines they wrap to, then Paint draws the text
 * into the window. Both have to use the same font and indent, or the text would not match the size
 * worked out for it. Without hint data or a font, both fall back to the plain HintWindow.
 */
#include "ui/view_contact/hint_window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "ui/kit/toolkit.h"

namespace linnet {

namespace {

// Each colour byte is clamped by itself, so none spills into its neighbour, and the top byte is
// kept. Adding 32 to 0x00F00010 gives 0x00FF2030.
int ShadeChannels(int color, int delta) {
  const auto c = static_cast<unsigned>(color);
  unsigned result = c & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = std::clamp(static_cast<int>((c >> shift) & 0xFFu) + delta, 0, 255);
    result |= static_cast<unsigned>(channel) << shift;
  }
  return static_cast<int>(result);
}

bool UsesIndent(const TZenkFont& element) {
  return element.HAlign == kAlignLeft || element.HAlign == kAlignRight;
}

}  // namespace

int DarkenColor(int color, int amount) { return ShadeChannels(color, -amount); }
int LightenColor(int color, int amount) { return ShadeChannels(color, amount); }

kit::Font ElementFont(const TZenkFont& element) {
  kit::Font font;
  font.name = element.Name;
  font.size = element.Size;
  font.style = element.Styles;
  font.color = static_cast<kit::Color>(element.TextColor);
  return font;
}

void ApplyElementFont(kit::Canvas& canvas, const TZenkFont& element) {
  canvas.font = ElementFont(element);
  canvas.brush.color = static_cast<kit::Color>(element.BackColor);
}

TOwnDrawHintWindow::TOwnDrawHintWindow() {
  AlignFlags[kAlignLeft] = kit::kTextLeft;
  AlignFlags[kAlignRight] = kit::kTextRight;
  AlignFlags[kAlignCentre] = kit::kTextCenter;
}

kit::Rect TOwnDrawHintWindow::CalcHintRect(kit::Backend& backend, int max_width,
                                           const std::string& hint, const void* data) {
  data_ = static_cast<const TUCHintInfo*>(data);
  if (!data_ || !data_->Font) return HintWindow::CalcHintRect(backend, max_width, hint, data);
  const TZenkFont& element = *data_->Font;
  const kit::Font font = ElementFont(element);
  int available = data_->Right - data_->Left;
  if (UsesIndent(element)) available -= element.HIndent;

  std::vector<int> widths;
  for (const std::string& piece : Split(data_->Text, " ")) {
    if (!piece.empty()) widths.push_back(backend.MeasureText(font, piece, 0, 0).width);
  }
  const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  const int blank = backend.MeasureText(font, " ", 0, 0).width;
  // Lines break between words, so the widest word sets the least line width, even beyond the
  // cell's.
  const int limit = std::max(widest, available);
  int lines = 1;
  int line = 0;
  for (int w : widths) {
    if (line != 0) line += blank;
    if (line + w > limit) {
      ++lines;
      line = w;
    } else {
      line += w;
    }
  }
  const int height = backend.MeasureText(font, data_->Text, 0, 0).height * lines;
  int width = std::max(available, limit + 4);
  if (UsesIndent(element)) width += element.HIndent;
  return {0, 0, width, height};
}

void TOwnDrawHintWindow::Paint(kit::Canvas& canvas, const kit::Rect& client,
                               const std::string& hint, const void* data) {
  const auto* info = static_cast<const TUCHintInfo*>(data);
  if (!info || !info->Active || !info->Font) {
    HintWindow::Paint(canvas, client, hint, data);
    return;
  }
  const TZenkFont& element = *info->Font;
  ApplyElementFont(canvas, element);
  const int shade = info->Selected ? 44 : 12;
  // Has to follow ApplyElementFont, which sets the unshaded colours.
  canvas.brush.color = static_cast<kit::Color>(DarkenColor(element.BackColor, shade));
  canvas.font.color = static_cast<kit::Color>(DarkenColor(element.TextColor, shade));
  canvas.FillRect(client);
  kit::Rect text = client;
  if (element.HAlign == kAlignLeft) text.left += element.HIndent;
  if (element.HAlign == kAlignRight) text.right -= element.HIndent;
  const auto flag = AlignFlags.find(element.HAlign);
  // An alignment without an entry in AlignFlags is drawn to the left.
  const unsigned align = flag == AlignFlags.end() ? kit::kTextLeft : flag->second;
  canvas.DrawTextIn(text, info->Text, kit::kTextWordBreak | kit::kTextHidePrefix | align);
}

}  // namespace linnet
