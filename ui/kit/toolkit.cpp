#include "ui/kit/toolkit.h"

#include <algorithm>

namespace linnet::kit {

Toolkit::Toolkit(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), hints_(*backend_) {
  backend_->Attach(*this);
}

Toolkit::~Toolkit() = default;

Size Toolkit::TextExtent(const Font& font, std::string_view text) {
  return backend_->MeasureText(font, text, 0, 0);
}

Size Toolkit::MeasureWrapped(const Font& font, std::string_view text, int width) {
  return backend_->MeasureText(font, text, width, kTextWordBreak);
}

std::optional<Rect> Toolkit::OwnerRect(WindowHandle window) {
  if (window == 0) return std::nullopt;
  if (const TopLevelWindow* form = FindForm(window)) return form->OwnerBounds();
  return backend_->OwnerRect(window);
}

void Toolkit::ProcessMessages() {
  backend_->ProcessMessages();
  RunPosted();
}

void Toolkit::Post(std::function<void()> task) { posted_.push_back(std::move(task)); }

void Toolkit::RunPosted() {
  // Tasks may post again; those wait for the next round.
  std::vector<std::function<void()>> tasks;
  // Emptying posted_ first lets a task call Post without invalidating the iterators of the loop
  // below.
  tasks.swap(posted_);
  for (auto& task : tasks) task();
}

void Toolkit::AddForm(TopLevelWindow* form) { forms_.push_back(form); }

void Toolkit::RemoveForm(TopLevelWindow* form) { std::erase(forms_, form); }

TopLevelWindow* Toolkit::FindForm(WindowHandle handle) const {
  if (handle == 0) return nullptr;
  for (TopLevelWindow* form : forms_) {
    if (form->ExistingHandle() == handle) return form;
  }
  return nullptr;
}

void Toolkit::BeginMessagePump() {
  // Only the outermost call starts the pump: a nested one raises the depth from 1 to 2, and the
  // pump stops when the depth is back at 0.
  if (pump_depth_++ == 0) backend_->SetMessagePump(true);
}

void Toolkit::EndMessagePump() {
  if (pump_depth_ > 0 && --pump_depth_ == 0) backend_->SetMessagePump(false);
}

}  // namespace linnet::kit
