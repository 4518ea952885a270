// Names of the texts of the section "Dialog": the buttons' captions and hints every window shares.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kDialogSection = "Dialog";

inline constexpr TTextKey kDialogYes{kDialogSection, "0"};
inline constexpr TTextKey kDialogNo{kDialogSection, "1"};
inline constexpr TTextKey kDialogOk{kDialogSection, "2"};
inline constexpr TTextKey kDialogCancel{kDialogSection, "3"};
inline constexpr TTextKey kDialogDefault{kDialogSection, "5"};
inline constexpr TTextKey kDialogYesToAll{kDialogSection, "6"};
inline constexpr TTextKey kDialogClose{kDialogSection, "7"};
inline constexpr TTextKey kDialogHelp{kDialogSection, "8"};
inline constexpr TTextKey kDialogAdd{kDialogSection, "9"};
inline constexpr TTextKey kDialogDelete{kDialogSection, "10"};
inline constexpr TTextKey kDialogEdit{kDialogSection, "11"};
inline constexpr TTextKey kDialogMoveUp{kDialogSection, "12"};
inline constexpr TTextKey kDialogMoveDown{kDialogSection, "13"};
inline constexpr TTextKey kDialogSkip{kDialogSection, "14"};
inline constexpr TTextKey kDialogAbort{kDialogSection, "15"};
// The answers to a card that meets a stored contact, and the check box that gives one answer
// for the rest of the file.
inline constexpr TTextKey kDialogUpdate{kDialogSection, "20"};
inline constexpr TTextKey kDialogReplace{kDialogSection, "21"};
inline constexpr TTextKey kDialogKeepBoth{kDialogSection, "22"};
inline constexpr TTextKey kDialogForAll{kDialogSection, "23"};

}  // namespace linnet
