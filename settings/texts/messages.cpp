// Section "Messages": Message texts; there is no key 18. Keys 30, 37, 38 and 39 are read with
// escapes. Keys 40 and 41 tell about names too long for the host's file list, 42 about cards
// an import skipped, 43 about a phone book that cannot be opened at start-up, 44 to 46 about an
// operation that failed inside the plugin, 47 about contacts a new full-name format could not
// rename. Keys 48 to 55 are the import's account of a file: the cards it recovered, why a card
// was recovered or skipped (49 to 52, each with the card's line), the code page it chose for
// text without a character set (53, 54) and why a moved file stays (55).
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> Messages() {
  static constexpr std::array<TTextEntry, 55> kEntries{{
      {"0", "Can not go to folder \"%0\"."},
      {"1", "Can not open file \"%0\"."},
      {"2",
       "Can not copy/rename to \"%0\". Name that begins from '%1' reserved for service elements."},
      {"3",
       "Can not copy/rename service element \"%0\". Names beginning with symbol '%1' are reserved "
       "for service elements."},
      {"4", "Can not copy/rename to \"%0\". New name contains unallowed symbol(s) from %1"},
      {"5", "Can not copy/rename \"%0\". New item name not defined."},
      {"6", "Can not copy/rename \"%0\" to \"%1\". Item with same name already exists."},
      {"7", "Can not copy/rename \"%0\" to \"%1\". Creation of parent folder failed."},
      {"8", "Can not copy/rename \"%0\" to \"%1\". File defined as parent folder."},
      {"9", "Can not copy/rename \"%0\" to \"%1\"."},
      {"10", "Can not create \"%0\". Item with same name already exists."},
      {"11",
       "Can not create \"%0\". Names beginning with symbol '%1' are reserved for service "
       "elements."},
      {"12", "Can not create \"%0\". Name contains unallowed symbol(s) from %1"},
      {"13", "Can not create item. Name not defined."},
      {"14", "Can not create \"%0\". Creation of parent folder failed."},
      {"15", "Can not create \"%0\". File defined as parent folder."},
      {"16", "Can not create \"%0\"."},
      {"17", "It is not possible to overwrite folder \"%0\" with file \"%1\"."},
      {"19", "It is not allowed to use the symbol '%0' in the contact fields."},
      {"20", "Can not import contact from file \"%0\". Unknown format."},
      {"21", "Please input at least one name from the \"Contact person\" page."},
      {"22",
       "You are trying to import %0 contacts contained in file \"%1\". With a large number of "
       "contacts that can last long enough. Continue?"},
      {"23", "Contact \"%0\" already exists. Replace?"},
      {"24", "Help file \"%0\" not found."},
      {"25", "Select at least one contact in order to use this feature."},
      {"26", "Selected contacts do not contain any address for creating E-mail."},
      {"27", "It is not allowed to use the symbols %0 in the contact file name."},
      {"28", "Input contact file name."},
      {"29", "In the full name format must be at least one special character."},
      {"30",
       "Not recommended to use the full name format without at least one of the special "
       "characters: %0.\nSave format?",
       true},
      {"31",
       "Custom field with same value of property \"%0\" already exists. Please enter different "
       "value."},
      {"32", "Property \"%0\" is required to create custom field. Enter property."},
      {"33", "For this group is already defined value of field \"%0\". Replace?"},
      {"34",
       "There are no fields that can be added to this group. Check the page \"%0\" in the plugin "
       "configuration dialog."},
      {"35",
       "As a result of change group of this custom field from \"%0\" to \"%1\" will be hidden %2 "
       "value(s) which are already entered to the contacts. Continue?"},
      {"36",
       "As a result of deleting of this custom field will be also deleted %0 value(s) which are "
       "already entered to the contacts. Continue?"},
      {"37",
       "In the properties of imported field \"%0\" with value \"%1\" specified belonging to the "
       "group \"%2\".\nIn accordance with configuration of the plugin, such field can only be in "
       "the group \"%3\".\nChange group to \"%4\" and continue?",
       true},
      {"38",
       "In the properties of imported field \"%0\" with value \"%1\" specified belonging to the "
       "group \"%2\".\nIn accordance with configuration of the plugin, such field can only be in "
       "the group \"%3\".\nImport the value into the group \"%3\"?",
       true},
      {"39",
       "In the imported contact detected unknown field with value \"%0\".\nPress %1 to save "
       "characteristics of this field.",
       true},
      {"40", "Can not create \"%0\". The name is too long."},
      {"41", "Some items of folder \"%0\" are not listed: their names are too long."},
      {"42", "%0 damaged vCard(s) in file \"%1\" could not be read and were skipped."},
      {"43", "The phone book file \"%0\" could not be opened or created: %1"},
      {"44", "Not enough memory to complete the operation."},
      {"45", "The operation failed: %0"},
      {"46", "The operation failed."},
      {"47",
       "%0 contact(s) keep their names: the name made by the new full name format is taken by "
       "another item or not allowed."},
      {"48", "%0 damaged vCard(s) in file \"%1\" were recovered and imported with what they hold."},
      {"49", "Line %0: the vCard's END line is missing."},
      {"50", "Line %0: other vCards stand inside the vCard; each was imported on its own."},
      {"51", "Line %0: the file ends before the vCard has any property."},
      {"52",
       "Line %0: the vCard is nested too deep: at most %1 vCards are read one inside another."},
      {"53", "Text that names no character set is read as %0, the code page it reads best in."},
      {"54",
       "Text that names no character set is read as %0, which another vCard of the file names."},
      {"55", "The file \"%0\" stays where it was: part of it could not be read."},
  }};
  return kEntries;
}

}  // namespace linnet::texts
