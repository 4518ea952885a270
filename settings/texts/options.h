// Names of the texts of the section "Options": the configuration dialog.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

// Names texts of the configuration dialog by constants, each pairing this section with a key
// string. Most keys are paths of numbers: in "2_1_0" the 2 is the page, 2_1 a text on that page
// and the final 0 a text that belongs to 2_1. The table in options.cpp takes its keys from these
// constants, so changing a string here changes the built-in entry with it, while a language file
// that still holds the old key no longer matches.
inline constexpr std::string_view kOptionsSection = "Options";

// "%0 - Configuration", %0 the program's name and version.
inline constexpr TTextKey kOptionsCaption{kOptionsSection, "0"};

// The pages (TLanguage::LanguagePageName adds the English name to a translated language page).
inline constexpr TTextKey kOptionsPageDisplay{kOptionsSection, "1"};
inline constexpr TTextKey kOptionsPageExport{kOptionsSection, "2"};
inline constexpr TTextKey kOptionsPageImport{kOptionsSection, "3"};
// Key 6 stands before 4 and 5, here and in the rows of options.cpp. A page's number therefore
// cannot be worked out from its position in either list.
inline constexpr TTextKey kOptionsPageCustomFields{kOptionsSection, "6"};
inline constexpr TTextKey kOptionsPageLanguage{kOptionsSection, "4"};
inline constexpr TTextKey kOptionsPageAbout{kOptionsSection, "5"};

// Display.
inline constexpr TTextKey kOptionsChangeFont{kOptionsSection, "1_0"};
// Keys within a page follow no order either, and numbers may be left out, as 1_1 is here. A new
// text needs a number that no other constant of the section holds, since two constants with the
// same key would name the same text.
inline constexpr TTextKey kOptionsFullNameFormat{kOptionsSection, "1_7"};
inline constexpr TTextKey kOptionsAppearance{kOptionsSection, "1_2"};
inline constexpr TTextKey kOptionsShowExtension{kOptionsSection, "1_5"};
inline constexpr TTextKey kOptionsShowServiceItems{kOptionsSection, "1_6"};
inline constexpr TTextKey kOptionsServiceItemInRoot{kOptionsSection, "1_3"};
inline constexpr TTextKey kOptionsServiceItemInFolders{kOptionsSection, "1_4"};

// Export.
inline constexpr TTextKey kOptionsExportGroup{kOptionsSection, "2_4"};
inline constexpr TTextKey kOptionsExportInUtf8{kOptionsSection, "2_0"};
inline constexpr TTextKey kOptionsExportN{kOptionsSection, "2_1"};
// The built-in text has two places to fill, so it needs two values, the first for %0 and the
// second for %1.
inline constexpr TTextKey kOptionsExportNMergeNames{kOptionsSection, "2_1_0"};
inline constexpr TTextKey kOptionsExportLabel{kOptionsSection, "2_2"};
inline constexpr TTextKey kOptionsDateFormat{kOptionsSection, "2_3"};
// Both choices under 2_3 have a %0 to fill, unlike the choices under 3_2 and 3_3, whose texts are
// fixed.
inline constexpr TTextKey kOptionsDateFormatBasic{kOptionsSection, "2_3_0"};
inline constexpr TTextKey kOptionsDateFormatExtended{kOptionsSection, "2_3_1"};
inline constexpr TTextKey kOptionsVCardVersion{kOptionsSection, "2_5"};

// Import.
inline constexpr TTextKey kOptionsImportGroup{kOptionsSection, "3_1"};
inline constexpr TTextKey kOptionsUtf8WithoutCharset{kOptionsSection, "3_2"};
inline constexpr TTextKey kOptionsUtf8Never{kOptionsSection, "3_2_0"};
inline constexpr TTextKey kOptionsUtf8IfAnyProperty{kOptionsSection, "3_2_1"};
inline constexpr TTextKey kOptionsUtf8Always{kOptionsSection, "3_2_2"};
inline constexpr TTextKey kOptionsNameSource{kOptionsSection, "3_3"};
inline constexpr TTextKey kOptionsNameSourceFileName{kOptionsSection, "3_3_0"};
inline constexpr TTextKey kOptionsNameSourceProperties{kOptionsSection, "3_3_1"};
inline constexpr TTextKey kOptionsImportUnused{kOptionsSection, "3_4"};

// Language: the hint of the button that opens the language file, the facts about the file.
inline constexpr TTextKey kOptionsEditLanguageFile{kOptionsSection, "4_0"};
// The four facts share the prefix 4_1, which has no constant of its own: a prefix groups keys and
// need not be a text itself.
inline constexpr TTextKey kOptionsLanguageAuthor{kOptionsSection, "4_1_0"};
inline constexpr TTextKey kOptionsLanguageVersion{kOptionsSection, "4_1_1"};
inline constexpr TTextKey kOptionsLanguageEmail{kOptionsSection, "4_1_2"};
inline constexpr TTextKey kOptionsLanguageInfo{kOptionsSection, "4_1_3"};

// About program.
inline constexpr TTextKey kOptionsProgramDescription{kOptionsSection, "5_0"};
inline constexpr TTextKey kOptionsPluginFor{kOptionsSection, "5_1"};
// Where the phone book and the backups of older phone books lie.
inline constexpr TTextKey kOptionsFiles{kOptionsSection, "5_2"};
inline constexpr TTextKey kOptionsPhoneBookFile{kOptionsSection, "5_3"};
inline constexpr TTextKey kOptionsBackupFiles{kOptionsSection, "5_4"};

// Synchronization: the accounts, their address books and the folders bound to them, the
// conflict rule; the dialog of one account.
inline constexpr TTextKey kOptionsPageSync{kOptionsSection, "7"};
inline constexpr TTextKey kOptionsSyncAccounts{kOptionsSection, "7_0"};
inline constexpr TTextKey kOptionsSyncServer{kOptionsSection, "7_1"};
inline constexpr TTextKey kOptionsSyncUser{kOptionsSection, "7_2"};
inline constexpr TTextKey kOptionsSyncPasswordColumn{kOptionsSection, "7_3"};
inline constexpr TTextKey kOptionsSyncStored{kOptionsSection, "7_4"};
inline constexpr TTextKey kOptionsSyncNone{kOptionsSection, "7_5"};
inline constexpr TTextKey kOptionsSyncAdd{kOptionsSection, "7_6"};
inline constexpr TTextKey kOptionsSyncEdit{kOptionsSection, "7_7"};
inline constexpr TTextKey kOptionsSyncRemove{kOptionsSection, "7_8"};
inline constexpr TTextKey kOptionsSyncTest{kOptionsSection, "7_9"};
// The numbers are not padded, so 7_10 follows 7_9 in the count but sorts before 7_2 as text. Code
// that needs the numeric order has to compare the parts as numbers.
inline constexpr TTextKey kOptionsSyncBooks{kOptionsSection, "7_10"};
inline constexpr TTextKey kOptionsSyncBook{kOptionsSection, "7_11"};
inline constexpr TTextKey kOptionsSyncFolder{kOptionsSection, "7_12"};
inline constexpr TTextKey kOptionsSyncNotBound{kOptionsSection, "7_13"};
inline constexpr TTextKey kOptionsSyncBind{kOptionsSection, "7_14"};
inline constexpr TTextKey kOptionsSyncBindNew{kOptionsSection, "7_15"};
inline constexpr TTextKey kOptionsSyncUnbind{kOptionsSection, "7_16"};
inline constexpr TTextKey kOptionsSyncFolderChoice{kOptionsSection, "7_17"};
inline constexpr TTextKey kOptionsSyncConflictRule{kOptionsSection, "7_18"};
// The outcomes of the conflict rule continue the page's flat count as 7_19 to 7_21. They do not
// hang under 7_18 the way 3_2_0 to 3_2_2 hang under 3_2, so they cannot be found by adding a
// suffix to the rule's key.
inline constexpr TTextKey kOptionsSyncKeepBoth{kOptionsSection, "7_19"};
inline constexpr TTextKey kOptionsSyncServerWins{kOptionsSection, "7_20"};
inline constexpr TTextKey kOptionsSyncPhoneBookWins{kOptionsSection, "7_21"};
inline constexpr TTextKey kOptionsSyncTestFirst{kOptionsSection, "7_22"};
inline constexpr TTextKey kOptionsSyncAccountCaption{kOptionsSection, "7_23"};
inline constexpr TTextKey kOptionsSyncServerAddress{kOptionsSection, "7_24"};
inline constexpr TTextKey kOptionsSyncUserName{kOptionsSection, "7_25"};
// Kept apart from 7_3, the password column, so that a translation can word the two differently.
inline constexpr TTextKey kOptionsSyncPassword{kOptionsSection, "7_26"};
inline constexpr TTextKey kOptionsSyncPasswordStored{kOptionsSection, "7_27"};

}  // namespace linnet
