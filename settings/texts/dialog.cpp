// Section "Dialog": Common button texts and hints; there is no key 4.
#include <array>

#include "settings/texts/dialog.h"

namespace linnet::texts {

std::span<const TTextEntry> Dialog() {
  static constexpr std::array<TTextEntry, 15> kEntries{{
      {kDialogYes.Key, "Yes"},
      {kDialogNo.Key, "No"},
      {kDialogOk.Key, "OK"},
      {kDialogCancel.Key, "Cancel"},
      {kDialogDefault.Key, "Default"},
      {kDialogYesToAll.Key, "Yes to all"},
      {kDialogClose.Key, "Close"},
      {kDialogHelp.Key, "Help"},
      {kDialogAdd.Key, "Add"},
      {kDialogDelete.Key, "Delete"},
      {kDialogEdit.Key, "Edit"},
      {kDialogMoveUp.Key, "Move up"},
      {kDialogMoveDown.Key, "Move down"},
      {kDialogSkip.Key, "Skip"},
      {kDialogAbort.Key, "Abort"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
