#include "ui/kit/popup_menu.h"

#include "ui/kit/backend.h"

namespace linnet::kit {

MenuItem* PopupMenu::AddItem(std::string name, std::string caption) {
  items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
  return items_.back().get();
}

MenuItem* PopupMenu::FindItem(const std::string& name) const {
  for (const auto& item : items_) {
    if (item->Name() == name) return item.get();
  }
  return nullptr;
}

void PopupMenu::Popup(Point screen) {
  if (on_popup) on_popup();
  backend().Popup(*this, screen);
}

}  // namespace linnet::kit
