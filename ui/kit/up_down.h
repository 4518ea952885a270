// Up and down arrows that step a number between a minimum and a maximum; with an associated
// edit the edit shows the number and the arrows take the right end of the room the edit was
// given: the edit is narrowed by them, so that its text never lies under them, and they reach
// over its frame on their left, as the platform's arrows aligned inside their edit do. They stay
// as high as the edit, and the pair keeps the arrows' room after a change of font or a scaling.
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

  // Where the form's scaling put the arrows, with the edit ending under their left edge.
  void ScaleFromDesign(const Rect& design, int num, int den) override {
    Control::ScaleFromDesign(design, num, den);
    FollowEdit();
  }

 protected:
  void FontChanged() override { FollowEdit(); }

 private:
  void ShowInEdit();
  // Takes the right end of the edit's room for the arrows, once, when the edit is associated.
  void TakeEditsRightEnd();
  // Keeps the arrows where they are across, and the edit ending under their left edge, as high
  // as the edit.
  void FollowEdit();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
  bool wrap_ = false;
  Edit* associate_ = nullptr;
};

}  // namespace linnet::kit
