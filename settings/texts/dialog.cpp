// Section "Dialog": Common button texts and hints; there are no keys 4 and 16 to 19.
#include <array>

#include "settings/texts/dialog.h"

namespace linnet::texts {

// The table has static storage, so the returned span stays valid after the call.
std::span<const TTextEntry> Dialog() {
  // Keys 0 to 3, 5 to 15 and 20 to 23 make 4 + 11 + 4 = 19 entries. Raise the count with each new
  // one: too small does not compile, too large leaves entries with empty keys.
  static constexpr std::array<TTextEntry, 19> kEntries{{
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
      {kDialogUpdate.Key, "Update"},
      {kDialogReplace.Key, "Replace"},
      {kDialogKeepBoth.Key, "Keep both"},
      {kDialogForAll.Key, "Do the same for the other such cards of the file"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
