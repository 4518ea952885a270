/*
 * Holds the state behind the push buttons, check box and radio group, and passes changes on
 * through Changed with the property concerned. The program's setters and the user's input can
 * differ: in a radio group only UserSelect ends in Click, while a check box clicks on both paths.
 */
#include "ui/kit/button.h"

namespace linnet::kit {

void Button::SetDefault(bool is_default) {
  if (is_default == default_) return;
  default_ = is_default;
  Changed(Prop::Style);
}

void Button::Click() {
  // Runs before Control::Click so that the click handler has the last word on the result.
  if (modal_result_ != mrNone && root()) root()->ButtonChoseResult(modal_result_);
  Control::Click();
}

BitButton::BitButton(Container& parent, std::string name)
    : Button(parent, std::move(name)), glyph_(parent.toolkit()) {}

void BitButton::GlyphChanged() { Changed(Prop::Glyph); }

void BitButton::SetGlyphResource(const std::string& resource) {
  glyph_resource_ = resource;
  Changed(Prop::Glyph);
}

void BitButton::SetLayout(GlyphLayout layout) {
  layout_ = layout;
  Changed(Prop::Glyph);
}

void CheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(Prop::Checked);
  // The early return above ends the recursion when a handler sets the same value again.
  Click();
}

void RadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The choice is kept by position, not text: index 2 survives a new list of three items but
  // becomes -1 with two.
  if (item_index_ >= static_cast<int>(items_.size())) item_index_ = -1;
  Changed(Prop::Items);
}

void RadioGroup::SetItem(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_[index] = text;
  Changed(Prop::Items);
}

void RadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == item_index_) return;
  item_index_ = index;
  Changed(Prop::ItemIndex);
}

void RadioGroup::SetColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  Changed(Prop::Items);
}

void RadioGroup::UserSelect(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  if (index == item_index_) return;
  item_index_ = index;
  Changed(Prop::ItemIndex);
  Click();
}

}  // namespace linnet::kit
