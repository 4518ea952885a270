// One value of a contact's column or custom field, read back from the store.
#pragma once

#include <string>

namespace linnet {

// A text, or a number (dates).
struct TStoredValue {
  bool IsText = true;
  std::string Text;
  double Number = 0;
  bool IsNull = false;  // GetContactColumn only: the column holds NULL
};

}  // namespace linnet
