#include "ui/kit/up_down.h"

#include <algorithm>

#include "ui/kit/edit.h"

namespace linnet::kit {

UpDown::UpDown(Container& parent, std::string name) : Control(parent, std::move(name)) {
  set_tab_stop_silently(false);
}

void UpDown::SetRange(int min, int max) {
  // Bounds given in reverse are put in order, as std::clamp needs min_ <= max_.
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed(Prop::Value);
  ShowInEdit();
}

void UpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  Changed(Prop::Value);
  ShowInEdit();
}

void UpDown::SetAssociate(Edit* edit) {
  associate_ = edit;
  Changed(Prop::Value);
  TakeEditsRightEnd();
  ShowInEdit();
}

void UpDown::TakeEditsRightEnd() {
  if (!associate_) return;
  const int width = std::min(Width(), associate_->Width());
  SetBounds(associate_->Right() - width, associate_->Top(), width, associate_->Height());
  FollowEdit();
}

void UpDown::FollowEdit() {
  if (!associate_) return;
  Edit& edit = *associate_;
  const int edit_width = std::max(Left() + kOverEditFrame - edit.Left(), 0);
  edit.SetBounds(edit.Left(), edit.Top(), edit_width, edit.Height());
  SetBounds(Left(), edit.Top(), Width(), edit.Height());
}

void UpDown::ShowInEdit() {
  if (associate_) associate_->SetText(std::to_string(position_));
}

void UpDown::UserStep(int direction) {
  if (direction == 0) return;
  bool allow = true;
  if (on_changing) on_changing(allow);
  if (!allow) return;
  int next = position_ + (direction > 0 ? increment_ : -increment_);
  // From 99 with increment 5 and maximum 100, next is 104: it becomes 100, or min_ with wrap.
  if (next > max_) next = wrap_ ? min_ : max_;
  if (next < min_) next = wrap_ ? max_ : min_;
  SetPosition(next);
  if (on_step) on_step(direction > 0);
}

}  // namespace linnet::kit
