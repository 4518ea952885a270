// A static text. With auto size (the default) the label takes the size of its text; with word
// wrap as well it keeps its width and takes the height of the wrapped text.
#pragma once

#include <string>

#include "ui/kit/control.h"

namespace linnet::kit {

class Label : public Control {
 public:
  Label(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::Label; }
  Size DefaultSize() const override { return {65, 13}; }

  void SetText(const std::string& text) override;
  void SetBounds(int left, int top, int width, int height) override;

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  // "&" marks an accelerator (not shown) unless this is off.
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool show);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // The size the text needs in the label's font (wrapped to the width with word wrap).
  Size TextSize() const;

  // Moves and widens as the form scales; the height (and without word wrap the width) stays
  // the text's.
  void ScaleFromDesign(const Rect& design, int num, int den) override {
    Control::ScaleFromDesign(design, num, den);
    AdjustSize();
  }

 protected:
  void FontChanged() override { AdjustSize(); }

 private:
  void AdjustSize();
  unsigned TextFlags() const;

  bool auto_size_ = true;
  bool word_wrap_ = false;
  Alignment alignment_ = Alignment::Left;
  bool show_accel_char_ = true;
  bool transparent_ = false;
  bool adjusting_ = false;
};

}  // namespace linnet::kit
