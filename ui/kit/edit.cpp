/*
 * Keeps an edit's text and selection in fields that mirror the native control. Calls from the
 * program change the fields and pass the change on through Changed or Control::SetText, while the
 * User methods only store what the control already shows. Both ways clamp the selection to the
 * text's UTF-16 length, and text changes from either side fire on_change. Memo and LabeledEdit
 * build on this, the latter moving a separate label along with itself.
 */
#include "ui/kit/edit.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf.h"
#include "ui/kit/label.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {

Edit::Edit(Container& parent, std::string name) : Control(parent, std::move(name)) {
  set_color_silently(kColorWindow);
}

int Edit::FontHeight() const {
  // The frame (two pixels each side) and a pixel of air above and below the text.
  constexpr int kFrameAndMargin = 8;
  // An empty string still measures one line high: 13 + 8 = 21 at Tahoma 8.
  return toolkit().backend().MeasureText(GetFont(), "", 0, 0).height + kFrameAndMargin;
}

void Edit::FontChanged() { SetHeight(FontHeight()); }

void Edit::ScaleFromDesign(const Rect& design, int num, int den) {
  Control::ScaleFromDesign(design, num, den);
  // The base call scaled the height too, so it is replaced by the one the font needs.
  SetHeight(FontHeight());
}

void Edit::SetText(const std::string& text) {
  // An equal text keeps the selection and fires nothing, so a handler that sets the same text
  // again does not recurse.
  if (text == Text()) return;
  Control::SetText(text);
  sel_start_ = 0;
  sel_length_ = 0;
  if (on_change) on_change();
}

void Edit::SetReadOnly(bool read_only) {
  if (read_only == read_only_) return;
  read_only_ = read_only;
  Changed(Prop::Style);
}

void Edit::SetMaxLength(int units) {
  max_length_ = std::max(units, 0);
  Changed(Prop::Style);
}

int Edit::SelStart() const {
  // The user may have moved the caret since the last read, so the stored value is refreshed first;
  // without a peer it is the answer.
  if (peer()) toolkit().backend().Pull(const_cast<Edit&>(*this), Prop::Selection);
  return sel_start_;
}

int Edit::SelLength() const {
  if (peer()) toolkit().backend().Pull(const_cast<Edit&>(*this), Prop::Selection);
  return sel_length_;
}

void Edit::SetSelStart(int start) {
  const int units = static_cast<int>(Utf16Length(Text()));
  sel_start_ = std::clamp(start, 0, units);
  sel_length_ = 0;
  Changed(Prop::Selection);
}

void Edit::SetSelLength(int length) {
  const int units = static_cast<int>(Utf16Length(Text()));
  // Only what follows the start can be selected: with 10 units and start 7, a length of 5 becomes
  // 3. Set the start first, since SetSelStart empties the selection.
  sel_length_ = std::clamp(length, 0, units - sel_start_);
  Changed(Prop::Selection);
}

void Edit::SelectAll() {
  sel_start_ = 0;
  sel_length_ = static_cast<int>(Utf16Length(Text()));
  Changed(Prop::Selection);
}

std::string Edit::SelText() const {
  const int start = SelStart();
  const int length = SelLength();
  // The cut is made in UTF-16 because the positions count its units, not UTF-8 bytes.
  return Utf16ToUtf8(Utf8ToUtf16(Text()).substr(start, length));
}

void Edit::SetSelText(const std::string& text) {
  const int start = SelStart();
  const int length = SelLength();
  std::u16string wide = Utf8ToUtf16(Text());
  const std::u16string inserted = Utf8ToUtf16(text);
  wide.replace(start, length, inserted);
  // The base version is called because Edit::SetText would move the caret to the start and fire
  // on_change too early. Putting "X" over 3 units at 2 in "abcdef" gives "abXf" with the caret at
  // 3.
  Control::SetText(Utf16ToUtf8(wide));
  sel_start_ = start + static_cast<int>(inserted.size());
  sel_length_ = 0;
  Changed(Prop::Selection);
  if (on_change) on_change();
}

void Edit::UserTextChanged(const std::string& text) {
  if (text == Text()) return;
  StoreText(text);
  const int units = static_cast<int>(Utf16Length(text));
  // The start is cut back first, as the length's limit depends on it.
  sel_start_ = std::min(sel_start_, units);
  sel_length_ = std::min(sel_length_, units - sel_start_);
  if (on_change) on_change();
}

void Edit::UserSelectionChanged(int start, int length) {
  const int units = static_cast<int>(Utf16Length(Text()));
  sel_start_ = std::clamp(start, 0, units);
  sel_length_ = std::clamp(length, 0, units - sel_start_);
}

bool Memo::WantsKey(int key, ShiftState shift) const {
  (void)shift;
  return key == kKeyReturn && want_returns_;
}

std::vector<std::string> Memo::Lines() const {
  if (Text().empty()) return {};
  std::vector<std::string> lines = Split(ReplaceAll(Text(), "\r\n", "\n"), "\n");
  // A final line break ends the last line and opens no new one: "a\r\nb\r\n" gives "a" and "b".
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void Memo::SetScrollBars(kit::ScrollBars bars) {
  scroll_bars_ = bars;
  Changed(Prop::Style);
}

void Memo::SetWordWrap(bool word_wrap) {
  word_wrap_ = word_wrap;
  Changed(Prop::Style);
}

// The name was moved into the base, so the label's name is built from Name().
LabeledEdit::LabeledEdit(Container& parent, std::string name)
    : Edit(parent, std::move(name)), label_(parent.Add<Label>(Name() + ".EditLabel")) {}

LabeledEdit::~LabeledEdit() {
  // The label is the parent's child, not the edit's, so it would otherwise stay behind.
  if (parent()) parent()->Remove(label_);
}

void LabeledEdit::SetVisible(bool visible) {
  Edit::SetVisible(visible);
  label_->SetVisible(visible);
}

void LabeledEdit::SetEnabled(bool enabled) {
  Edit::SetEnabled(enabled);
  label_->SetEnabled(enabled);
}

void LabeledEdit::BoundsChanged(bool resized) {
  Edit::BoundsChanged(resized);
  PlaceLabel();
}

void LabeledEdit::PlaceLabel() {
  // An edit at top 40 with a label 13 high puts the label at 24, ending at 37.
  label_->SetBounds(Left(), Top() - label_->Height() - 3, label_->Width(), label_->Height());
}

}  // namespace linnet::kit
