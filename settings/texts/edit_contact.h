// Names of the texts of the section "EditContact": the contact field names (the translated lists
// of TLanguage are built from them), the type words, the edit-contact dialog's pages and
// captions.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kEditContactSection = "EditContact";

// The fields that have a name of their own.
inline constexpr TTextKey kEditContactFullName{kEditContactSection, "2_0"};
inline constexpr TTextKey kEditContactAllPhones{kEditContactSection, "1_1"};
inline constexpr TTextKey kEditContactFirstName{kEditContactSection, "2_0_0"};
inline constexpr TTextKey kEditContactMiddleName{kEditContactSection, "2_0_1"};
inline constexpr TTextKey kEditContactLastName{kEditContactSection, "2_0_2"};
inline constexpr TTextKey kEditContactPrefix{kEditContactSection, "2_0_3"};
inline constexpr TTextKey kEditContactSuffix{kEditContactSection, "2_0_5"};
inline constexpr TTextKey kEditContactNickname{kEditContactSection, "2_0_4"};
inline constexpr TTextKey kEditContactBirthday{kEditContactSection, "2_4"};
inline constexpr TTextKey kEditContactJobTitle{kEditContactSection, "2_1"};
inline constexpr TTextKey kEditContactOrganization{kEditContactSection, "2_3"};
inline constexpr TTextKey kEditContactDepartment{kEditContactSection, "2_2"};
inline constexpr TTextKey kEditContactOffice{kEditContactSection, "2_5"};
inline constexpr TTextKey kEditContactPhone{kEditContactSection, "3_6"};
inline constexpr TTextKey kEditContactMobilePhone{kEditContactSection, "3_2"};
inline constexpr TTextKey kEditContactFax{kEditContactSection, "3_3"};
inline constexpr TTextKey kEditContactEmail{kEditContactSection, "3_4"};
inline constexpr TTextKey kEditContactWebPage{kEditContactSection, "3_5"};
inline constexpr TTextKey kEditContactCountry{kEditContactSection, "4_0"};
inline constexpr TTextKey kEditContactRegion{kEditContactSection, "4_1"};
inline constexpr TTextKey kEditContactLocality{kEditContactSection, "4_2"};
inline constexpr TTextKey kEditContactAddress{kEditContactSection, "4_3"};
inline constexpr TTextKey kEditContactPostalCode{kEditContactSection, "4_4"};
inline constexpr TTextKey kEditContactNote{kEditContactSection, "1_0"};
// The columns of folders after the contact fields: the address book a folder is bound to and the
// end of its last synchronization.
inline constexpr TTextKey kEditContactBoundAddressBook{kEditContactSection, "12_0"};
inline constexpr TTextKey kEditContactLastSynchronized{kEditContactSection, "12_1"};

// The type words (TLanguage::TypeWords, kTypeWork ...).
inline constexpr TTextKey kEditContactTypeWork{kEditContactSection, "4_5"};
inline constexpr TTextKey kEditContactTypeHome{kEditContactSection, "4_6"};
inline constexpr TTextKey kEditContactTypeOther{kEditContactSection, "4_7"};
inline constexpr TTextKey kEditContactTypeAll{kEditContactSection, "4_8"};
inline constexpr TTextKey kEditContactTypePreferred{kEditContactSection, "4_9"};

// The dialog's pages (the sixth, the note, is named by kEditContactNote); the groups of custom
// fields are named by the pages of contact person, work, personal and other.
inline constexpr TTextKey kEditContactPageSummary{kEditContactSection, "1"};
inline constexpr TTextKey kEditContactPageContactPerson{kEditContactSection, "2"};
inline constexpr TTextKey kEditContactPageWork{kEditContactSection, "5"};
inline constexpr TTextKey kEditContactPagePersonal{kEditContactSection, "6"};
inline constexpr TTextKey kEditContactPageOther{kEditContactSection, "7"};

inline constexpr TTextKey kEditContactCaptionCreate{kEditContactSection, "0_0"};
inline constexpr TTextKey kEditContactCaptionEdit{kEditContactSection, "0_1"};
// The hint of the buttons that open a value in the multi-value or custom-value editor.
inline constexpr TTextKey kEditContactSpecialEditor{kEditContactSection, "11"};
inline constexpr TTextKey kEditContactFileName{kEditContactSection, "10_0"};
inline constexpr TTextKey kEditContactFileNameByFullName{kEditContactSection, "10_1"};
// "Swap fields “%0” and “%1”": the first and the last name.
inline constexpr TTextKey kEditContactSwapNames{kEditContactSection, "9"};

}  // namespace linnet
