// A context menu: items with captions and click handlers, shown at a screen point. on_popup
// runs before the menu shows, so items can be enabled or hidden for the moment.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/component.h"
#include "ui/kit/types.h"

namespace linnet::kit {

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption)
      : name_(std::move(name)), caption_(std::move(caption)) {}

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  std::function<void()> on_click;
  void Click() {
    if (on_click) on_click();
  }

 private:
  std::string name_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  int tag_ = 0;
};

class PopupMenu : public Component {
 public:
  using Component::Component;

  MenuItem* AddItem(std::string name, std::string caption);
  MenuItem* FindItem(const std::string& name) const;
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

  std::function<void()> on_popup;

  // Runs on_popup, then shows the menu; the chosen item's on_click runs before this returns.
  void Popup(Point screen);

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace linnet::kit
