// Push buttons, picture buttons, check boxes and radio groups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/kit/bitmap.h"
#include "ui/kit/control.h"

namespace linnet::kit {

// A push button. Clicking it sets its modal result on the form (ending a modal showing unless
// the click handler sets the result back to mrNone), then fires on_click. Enter clicks the
// form's default button, Esc its cancel button.
class Button : public Control {
 public:
  Button(Container& parent, std::string name) : Control(parent, std::move(name)) {}

  ControlKind Kind() const override { return ControlKind::Button; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {75, 25}; }

  bool Default() const { return default_; }
  void SetDefault(bool is_default);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool is_cancel) { cancel_ = is_cancel; }
  ModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(ModalResult result) { modal_result_ = result; }

  void Click() override;

 private:
  bool default_ = false;
  bool cancel_ = false;
  ModalResult modal_result_ = mrNone;
};

enum class GlyphLayout { Left, Right };

// A button with a picture: a bitmap drawn by the window, or a bitmap resource of the module
// (shown as an empty picture until the module carries its resources).
class BitButton : public Button {
 public:
  BitButton(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::BitButton; }

  // The drawn picture; call GlyphChanged after drawing on it.
  Bitmap& Glyph() { return glyph_; }
  const Bitmap& Glyph() const { return glyph_; }
  void GlyphChanged();
  const std::string& GlyphResource() const { return glyph_resource_; }
  void SetGlyphResource(const std::string& resource);
  GlyphLayout Layout() const { return layout_; }
  void SetLayout(GlyphLayout layout);

 private:
  Bitmap glyph_;
  std::string glyph_resource_;
  GlyphLayout layout_ = GlyphLayout::Left;
};

// A check box. A click by the user toggles it; setting Checked to a new value fires on_click
// either way.
class CheckBox : public Control {
 public:
  CheckBox(Container& parent, std::string name) : Control(parent, std::move(name)) {}

  ControlKind Kind() const override { return ControlKind::CheckBox; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {97, 17}; }

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void HandleUserClick() override { SetChecked(!checked_); }

 private:
  bool checked_ = false;
};

// A framed group of radio buttons, one per item; ItemIndex is the chosen one (-1: none).
class RadioGroup : public Control {
 public:
  RadioGroup(Container& parent, std::string name) : Control(parent, std::move(name)) {}

  ControlKind Kind() const override { return ControlKind::RadioGroup; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {185, 105}; }

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  void SetItem(int index, const std::string& text);
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);  // fires nothing
  int Columns() const { return columns_; }
  void SetColumns(int columns);

  // The user chose an item: it becomes the index, then on_click fires.
  void UserSelect(int index);

 private:
  std::vector<std::string> items_;
  int item_index_ = -1;
  int columns_ = 1;
};

}  // namespace linnet::kit
