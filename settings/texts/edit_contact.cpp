// Section "EditContact": The edit-contact dialog: contact field names, type words, page names,
// captions.
#include <array>

#include "settings/texts/edit_contact.h"

namespace linnet::texts {

// Supplies the built-in English texts of the contact fields, type words, dialog pages and captions
// as one constant table. Each row joins the key string of a constant from the header with its
// text, and the caller gets a read-only view of the rows, with no copy made. A row holds the key
// without its section: "1_0" is "Note" here but "Name" in the custom-field tables, so the rows
// have meaning only together with the section name.
std::span<const TTextEntry> EditContact() {
  // The size is written by hand: one row too many does not compile, while a missing row leaves an
  // empty entry at the end. Row order does not set the keys, as Suffix ("2_0_5") stands before
  // Nickname ("2_0_4"). "work" and "Work" are separate texts under "4_5" and "5".
  static constexpr std::array<TTextEntry, 42> kEntries{{
      {kEditContactFullName.Key, "Full name"},
      {kEditContactAllPhones.Key, "All phones"},
      {kEditContactFirstName.Key, "First name"},
      {kEditContactMiddleName.Key, "Middle name"},
      {kEditContactLastName.Key, "Last name"},
      {kEditContactPrefix.Key, "Title (Prefix)"},
      {kEditContactSuffix.Key, "Suffix"},
      {kEditContactNickname.Key, "Nickname"},
      {kEditContactBirthday.Key, "Birthday"},
      {kEditContactJobTitle.Key, "Job title"},
      {kEditContactOrganization.Key, "Organization"},
      {kEditContactDepartment.Key, "Department"},
      {kEditContactOffice.Key, "Office"},
      {kEditContactPhone.Key, "Phone"},
      {kEditContactMobilePhone.Key, "Mobile phone"},
      {kEditContactFax.Key, "Fax"},
      {kEditContactEmail.Key, "E-mail"},
      {kEditContactWebPage.Key, "Web page"},
      {kEditContactCountry.Key, "Country"},
      {kEditContactRegion.Key, "Region"},
      {kEditContactLocality.Key, "Locality"},
      {kEditContactAddress.Key, "Address"},
      {kEditContactPostalCode.Key, "Postal code"},
      {kEditContactNote.Key, "Note"},
      {kEditContactBoundAddressBook.Key, "Address book"},
      {kEditContactLastSynchronized.Key, "Last synchronized"},
      {kEditContactTypeWork.Key, "work"},
      {kEditContactTypeHome.Key, "home"},
      {kEditContactTypeOther.Key, "other"},
      {kEditContactTypeAll.Key, "all"},
      {kEditContactTypePreferred.Key, "preferred"},
      {kEditContactPageSummary.Key, "Summary"},
      {kEditContactPageContactPerson.Key, "Contact person"},
      {kEditContactPageWork.Key, "Work"},
      {kEditContactPagePersonal.Key, "Personal"},
      {kEditContactPageOther.Key, "Other"},
      {kEditContactCaptionCreate.Key, "Create new contact"},
      {kEditContactCaptionEdit.Key, "Edit contact"},
      {kEditContactSpecialEditor.Key, "Open in special editor"},
      {kEditContactFileName.Key, "File name of contact"},
      {kEditContactFileNameByFullName.Key, "File name as “Full name”"},
      {kEditContactSwapNames.Key, "Swap fields “%0” and “%1”"},
  }};
  // The span points into the array, so the array has to be static; a plain local one would be gone
  // once the function returns.
  return kEntries;
}

}  // namespace linnet::texts
