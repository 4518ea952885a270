// Text entry: the single-line Edit, the multi-line Memo and the LabeledEdit (an edit with its
// caption label above it).
//
// Caret and selection positions count UTF-16 units, as the native edit controls do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/kit/control.h"

namespace linnet::kit {

class Label;

// A single-line edit takes the height its font needs whenever the font changes (the text's
// height and 8 pixels of frame and margin: 21 at Tahoma 8), as the platform's edits do.
class Edit : public Control {
 public:
  Edit(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::Edit; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {121, 21}; }

  // Setting a different text fires on_change and puts the caret at the start.
  void SetText(const std::string& text) override;

  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int units);  // 0: no limit
  // A password edit shows a mark for every character it holds (set before the window is made).
  bool Password() const { return password_; }
  void SetPassword(bool password) { password_ = password; }

  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int start);  // also empties the selection
  void SetSelLength(int length);
  void SelectAll();
  std::string SelText() const;
  // Replaces the selection (or inserts at the caret); the caret ends after the new text.
  void SetSelText(const std::string& text);

  std::function<void()> on_change;

  // ---- For the backends. ----
  // The selection as last set or read, without asking the native control.
  int StoredSelStart() const { return sel_start_; }
  int StoredSelLength() const { return sel_length_; }
  // The user changed the text (the native control already shows it).
  void UserTextChanged(const std::string& text);
  void UserSelectionChanged(int start, int length);

  // Takes the height its font gives it when the form scales.
  void ScaleFromDesign(const Rect& design, int num, int den) override;

 protected:
  void FontChanged() override;
  // The height a single line of the font needs inside the edit's frame.
  int FontHeight() const;

 private:
  bool read_only_ = false;
  bool password_ = false;
  int max_length_ = 0;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

// Several lines; Enter starts a new line instead of clicking the default button. Lines are
// joined by CR LF in Text().
class Memo : public Edit {
 public:
  Memo(Container& parent, std::string name) : Edit(parent, std::move(name)) {}

  ControlKind Kind() const override { return ControlKind::Memo; }
  Size DefaultSize() const override { return {185, 89}; }
  bool WantsKey(int key, ShiftState shift) const override;

  std::vector<std::string> Lines() const;
  kit::ScrollBars GetScrollBars() const { return scroll_bars_; }
  void SetScrollBars(kit::ScrollBars bars);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool want) { want_returns_ = want; }

  void ScaleFromDesign(const Rect& design, int num, int den) override {
    Control::ScaleFromDesign(design, num, den);  // a memo's height scales too
  }

 protected:
  void FontChanged() override {}  // a memo keeps the height it was given

 private:
  kit::ScrollBars scroll_bars_ = kit::ScrollBars::None;
  bool word_wrap_ = true;
  bool want_returns_ = true;
};

// An edit with a caption label that stays 3 pixels above it, at the same left edge; the label
// is a control of the same parent, shown, hidden and enabled with the edit.
class LabeledEdit : public Edit {
 public:
  LabeledEdit(Container& parent, std::string name);
  ~LabeledEdit() override;

  Label& EditLabel() const { return *label_; }

  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void DesignScaled() override { PlaceLabel(); }
  // Puts the label 3 pixels above the edit again (after the label's font changed).
  void PlaceLabel();

 protected:
  void BoundsChanged(bool resized) override;
  void FontChanged() override {
    Edit::FontChanged();
    PlaceLabel();
  }

 private:
  Label* label_;
};

}  // namespace linnet::kit
