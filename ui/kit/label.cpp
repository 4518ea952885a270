/*
 * Keeps a text label's bounds in step with its text, font and style. Setters that affect the
 * measured size end in AdjustSize, which measures through the backend and resizes only while auto
 * size is on. Alignment and transparency just report a style change.
 */
#include "ui/kit/label.h"

#include "ui/kit/toolkit.h"

namespace linnet::kit {

Label::Label(Container& parent, std::string name) : Control(parent, std::move(name)) {
  set_tab_stop_silently(false);
}

void Label::SetText(const std::string& text) {
  Control::SetText(text);
  AdjustSize();
}

void Label::SetBounds(int left, int top, int width, int height) {
  const bool width_changed = width != Width();
  Control::SetBounds(left, top, width, height);
  // With wrap, a new width gives new line breaks, so the height passed in is replaced by the
  // measured one when auto size is on.
  if (width_changed && word_wrap_) AdjustSize();
}

void Label::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  AdjustSize();
}

void Label::SetWordWrap(bool word_wrap) {
  if (word_wrap == word_wrap_) return;
  word_wrap_ = word_wrap;
  Changed(Prop::Style);
  AdjustSize();
}

void Label::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(Prop::Style);
}

void Label::SetShowAccelChar(bool show) {
  if (show == show_accel_char_) return;
  show_accel_char_ = show;
  Changed(Prop::Style);
  AdjustSize();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Changed(Prop::Style);
}

unsigned Label::TextFlags() const {
  return (word_wrap_ ? kTextWordBreak : 0) | (show_accel_char_ ? 0 : kTextNoPrefix);
}

Size Label::TextSize() const {
  return toolkit().backend().MeasureText(GetFont(), Text(), word_wrap_ ? Width() : 0, TextFlags());
}

void Label::AdjustSize() {
  if (!auto_size_ || adjusting_) return;
  // Makes a nested call return at once if the resize below leads back here.
  adjusting_ = true;
  const Size size = TextSize();
  Control::SetBounds(Left(), Top(), word_wrap_ ? Width() : size.width, size.height);
  adjusting_ = false;
}

}  // namespace linnet::kit
