// Things a form owns that are not controls: popup menus and common dialogs.
#pragma once

#include <string>

namespace linnet::kit {

class Backend;
class Form;

class Component {
 public:
  Component(Form& form, Backend& backend, std::string name)
      : form_(form), backend_(backend), name_(std::move(name)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Form& form() const { return form_; }
  Backend& backend() const { return backend_; }
  const std::string& Name() const { return name_; }

 private:
  Form& form_;
  Backend& backend_;
  std::string name_;
};

}  // namespace linnet::kit
