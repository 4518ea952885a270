// Up and down arrows that step a number between a minimum and a maximum; with an associated
// edit the edit shows the number and the arrows sit at the edit's right edge, over its frame as
// the platform's arrows sit beside their edit, and as high as the edit (also after a change of
// font, when the edit was created first).
#pragma once

#include <functional>
#include <string>

#include "ui/kit/control.h"

namespace linnet::kit {

class Edit;

class UpDown : public Control {
 public:
  UpDown(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::UpDown; }
  Size DefaultSize() const override { return {17, 21}; }

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Position() const { return position_; }
  void SetPosition(int position);  // kept within the range; the edit follows
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  Edit* Associate() const { return associate_; }
  void SetAssociate(Edit* edit);

  // Before a step (clear `allow` to refuse it) and after it (`up` tells the direction).
  std::function<void(bool& allow)> on_changing;
  std::function<void(bool up)> on_step;

  // The user pressed an arrow: +1 up, -1 down.
  void UserStep(int direction);

  // How far the arrows reach over the associated edit's frame.
  static constexpr int kOverEditFrame = 2;

  // Beside its edit, wherever the form's scaling put that.
  void ScaleFromDesign(const Rect& design, int num, int den) override {
    Control::ScaleFromDesign(design, num, den);
    PlaceBesideEdit();
  }

 protected:
  void FontChanged() override { PlaceBesideEdit(); }

 private:
  void ShowInEdit();
  void PlaceBesideEdit();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
  bool wrap_ = false;
  Edit* associate_ = nullptr;
};

}  // namespace linnet::kit
