// Section "Messages": Message texts; there is no key 18. Keys 30, 37, 38 and 39 are read with
// escapes. Keys 40 and 41 tell about names too long for the host's file list, 42 about cards
// an import skipped, 43 about a phone book that cannot be opened at start-up, 44 to 46 about an
// operation that failed inside the plugin, 47 about contacts a new full-name format could not
// rename. Keys 48 to 55 are the import's account of a file: the cards it recovered, why a card
// was recovered or skipped (49 to 52, each with the card's line), the code page it chose for
// text without a character set (53, 54), why a moved file stays (55), a card with more
// properties than are read (56) and the unknown properties an import left without a custom
// field (57). Keys 58 and 59 (read with escapes) ask about a card that meets a stored contact, 60
// to 67 count what the import of many cards did (48 the recovered cards after them). Key 68
// names a settings or language file too large to be read, 69 an older phone book that could not
// be upgraded (70: because its backup copy could not be made) and is shown read-only. Keys 71 to
// 78 tell what a sync did or why it could not run, 79 to 88 what the test of a sync account
// found or why it failed, 89 (with escapes) names the contacts of the conflicts a sync kept; 90
// to 94 belong to the configuration page of the sync.
#include <array>

#include "settings/text_table.h"
#include "settings/texts/messages.h"

namespace linnet::texts {

// Supplies the English wording of the messages about files and names, contacts, imports and
// synchronization as one constant table. Keys come from MessageKey applied to a TMessage value
// instead of from string constants, so a row is tied to its message by the enumerator and not by
// its position. The texts hold numbered placeholders, %0 to %4, which have to agree with the order
// of the arguments given for that message. Some rows are only parts of a sentence and are worded
// to be joined with another row. The caller receives a view of static rows.
std::span<const TTextEntry> Messages() {
  static constexpr std::array<TTextEntry, 94> kEntries{{
      {MessageKey(TMessage::kCannotGoToFolder), "Cannot go to folder \"%0\"."},
      {MessageKey(TMessage::kCannotOpenFile), "Cannot open file \"%0\"."},
      {MessageKey(TMessage::kRenameToReservedName),
       "Cannot copy/rename to \"%0\". Names beginning with '%1' are reserved for service "
       "elements."},
      {MessageKey(TMessage::kRenameServiceItem),
       "Cannot copy/rename service element \"%0\". Names beginning with '%1' are reserved "
       "for service elements."},
      {MessageKey(TMessage::kRenameUnallowedSymbols),
       "Cannot copy/rename to \"%0\". The new name contains characters that are not allowed: %1"},
      {MessageKey(TMessage::kRenameNameMissing),
       "Cannot copy/rename \"%0\". No new name was given."},
      {MessageKey(TMessage::kRenameNameTaken),
       "Cannot copy/rename \"%0\" to \"%1\". An item with the same name already exists."},
      {MessageKey(TMessage::kRenameParentNotCreated),
       "Cannot copy/rename \"%0\" to \"%1\". The parent folder could not be created."},
      {MessageKey(TMessage::kRenameParentIsFile),
       "Cannot copy/rename \"%0\" to \"%1\". A file was given as its parent folder."},
      {MessageKey(TMessage::kRenameFailed), "Cannot copy/rename \"%0\" to \"%1\"."},
      {MessageKey(TMessage::kCreateNameTaken),
       "Cannot create \"%0\". An item with the same name already exists."},
      {MessageKey(TMessage::kCreateReservedName),
       "Cannot create \"%0\". Names beginning with '%1' are reserved for service "
       "elements."},
      {MessageKey(TMessage::kCreateUnallowedSymbols),
       "Cannot create \"%0\". The name contains characters that are not allowed: %1"},
      {MessageKey(TMessage::kCreateNameMissing), "Cannot create item. No name was given."},
      {MessageKey(TMessage::kCreateParentNotCreated),
       "Cannot create \"%0\". The parent folder could not be created."},
      {MessageKey(TMessage::kCreateParentIsFile),
       "Cannot create \"%0\". A file was given as its parent folder."},
      {MessageKey(TMessage::kCreateFailed), "Cannot create \"%0\"."},
      {MessageKey(TMessage::kFolderOverwrittenByFile),
       "It is not possible to overwrite folder \"%0\" with file \"%1\"."},
      {MessageKey(TMessage::kSymbolInFields),
       "The character '%0' is not allowed in contact fields."},
      {MessageKey(TMessage::kImportUnknownFormat),
       "Cannot import contact from file \"%0\". Unknown format."},
      {MessageKey(TMessage::kContactNameMissing),
       "Enter at least one name on the \"Contact person\" page."},
      {MessageKey(TMessage::kImportManyContacts),
       "File \"%1\" holds %0 contacts. Importing so many can take a while. Continue?"},
      {MessageKey(TMessage::kReplaceContact), "Contact \"%0\" already exists. Replace?"},
      {MessageKey(TMessage::kHelpFileMissing), "Help file \"%0\" not found."},
      {MessageKey(TMessage::kMailNoContactSelected),
       "Select at least one contact to use this feature."},
      {MessageKey(TMessage::kMailNoAddress),
       "The selected contacts have no e-mail address to write to."},
      {MessageKey(TMessage::kFileNameSymbols),
       "The characters %0 are not allowed in a contact's file name."},
      {MessageKey(TMessage::kFileNameMissing), "Enter the contact's file name."},
      {MessageKey(TMessage::kFormatNoPlaceholder),
       "The full name format must contain at least one special character."},
      {MessageKey(TMessage::kFormatNoFirstOrLastName),
       "A full name format without any of the special characters %0 is not recommended.\nSave "
       "the format?",
       true},
      {MessageKey(TMessage::kCustomFieldDuplicate),
       "A custom field with the same \"%0\" already exists. Enter a different value."},
      {MessageKey(TMessage::kCustomFieldRequired),
       "Property \"%0\" is required to create a custom field. Enter the property."},
      {MessageKey(TMessage::kReplaceCustomValue),
       "This group already has a value of the field \"%0\". Replace it?"},
      {MessageKey(TMessage::kNoCustomFieldForGroup),
       "There are no fields that can be added to this group. Check the page \"%0\" in the plugin "
       "configuration dialog."},
      {MessageKey(TMessage::kCustomFieldGroupHidesValues),
       "Moving this custom field from the group \"%0\" to \"%1\" hides %2 value(s) already "
       "entered in contacts. Continue?"},
      {MessageKey(TMessage::kCustomFieldDeleteValues),
       "Deleting this custom field also deletes %0 value(s) already entered in contacts. "
       "Continue?"},
      {MessageKey(TMessage::kImportedGroupChange),
       "The imported field \"%0\" with the value \"%1\" belongs to the group \"%2\".\nThe "
       "plugin's configuration allows this field only in the group \"%3\".\nChange the group to "
       "\"%4\" and continue?",
       true},
      {MessageKey(TMessage::kImportedGroupPerson),
       "The imported field \"%0\" with the value \"%1\" belongs to the group \"%2\".\nThe "
       "plugin's configuration allows this field only in the group \"%3\".\nImport the value "
       "into the group \"%3\"?",
       true},
      {MessageKey(TMessage::kImportedUnknownField),
       "The imported contact has a field that the phone book does not know yet, with the value "
       "\"%0\".\nPress %1 to define the field.",
       true},
      {MessageKey(TMessage::kNameTooLong), "Cannot create \"%0\". The name is too long."},
      {MessageKey(TMessage::kListingNamesTooLong),
       "Some items of folder \"%0\" are not listed: their names are too long."},
      {MessageKey(TMessage::kImportSkippedCards),
       "%0 damaged vCard(s) in file \"%1\" could not be read and were skipped."},
      {MessageKey(TMessage::kPhoneBookNotOpened),
       "The phone book file \"%0\" could not be opened or created: %1"},
      {MessageKey(TMessage::kNoMemory), "Not enough memory to complete the operation."},
      {MessageKey(TMessage::kOperationFailedWith), "The operation failed: %0"},
      {MessageKey(TMessage::kOperationFailed), "The operation failed."},
      {MessageKey(TMessage::kContactsKeepTheirNames),
       "%0 contact(s) keep their names: the name made by the new full name format is taken by "
       "another item or not allowed."},
      {MessageKey(TMessage::kImportRecoveredCards),
       "%0 damaged vCard(s) in file \"%1\" were recovered and imported with what they hold."},
      {MessageKey(TMessage::kCardEndMissing), "Line %0: the vCard's END line is missing."},
      {MessageKey(TMessage::kCardHoldsCards),
       "Line %0: other vCards stand inside the vCard; each was imported on its own."},
      {MessageKey(TMessage::kCardEndsEmpty),
       "Line %0: the file ends before the vCard has any property."},
      {MessageKey(TMessage::kCardNestedTooDeep),
       "Line %0: the vCard is nested too deep: at most %1 vCards are read one inside another."},
      {MessageKey(TMessage::kCodePageGuessed),
       "Text that names no character set is read as %0, the code page it reads best in."},
      {MessageKey(TMessage::kCodePageFromOtherCard),
       "Text that names no character set is read as %0, which another vCard of the file names."},
      {MessageKey(TMessage::kMovedFileStays),
       "The file \"%0\" stays where it was: part of it could not be read."},
      {MessageKey(TMessage::kCardTooManyProperties),
       "Line %0: the vCard has more than %1 properties; the %2 after the first %1 were left out."},
      {MessageKey(TMessage::kImportFieldsLeftOut),
       "%0 unknown properties of file \"%1\" got no custom field and were left out: one import "
       "defines at most %2 custom fields."},
      {MessageKey(TMessage::kSamePersonStored),
       "\"%0\" is the same person as the card \"%1\" of the file.\nUpdate the contact with the "
       "card's values, replace it by the card, keep both or skip the card?",
       true},
      {MessageKey(TMessage::kNamesakeStored),
       "\"%0\" has the name of the card \"%1\" of the file, but does not look like the same "
       "person.\nUpdate the contact with the card's values, replace it by the card, keep both or "
       "skip the card?",
       true},
      {MessageKey(TMessage::kImportSummary), "Imported from file \"%0\":"},
      {MessageKey(TMessage::kImportCountNew), "new contacts: %0"},
      {MessageKey(TMessage::kImportCountUpdated), "contacts updated: %0"},
      {MessageKey(TMessage::kImportCountIdentical), "identical to a contact (nothing to do): %0"},
      {MessageKey(TMessage::kImportCountMerged),
       "merged with another card of the same person in the file: %0"},
      {MessageKey(TMessage::kImportCountKeptBoth), "kept beside a contact of the same name: %0"},
      {MessageKey(TMessage::kImportCountReplaced), "contacts replaced: %0"},
      {MessageKey(TMessage::kImportCountSkipped), "cards skipped: %0"},
      {MessageKey(TMessage::kFileTooLarge),
       "The file \"%0\" is not read: it is larger than %1 MB."},
      {MessageKey(TMessage::kPhoneBookReadOnly),
       "The phone book file \"%0\" was written by an earlier version and could not be upgraded: "
       "%1 It is left as it was and shown read-only until the plugin is loaded again."},
      {MessageKey(TMessage::kUpgradeBackupFailed),
       "no backup copy of it could be made, and without one it is not upgraded (%0)."},
      {MessageKey(TMessage::kSyncResult),
       "\"%0\" and the address book \"%1\" are synchronized: %2"},
      {MessageKey(TMessage::kSyncRefusals), "Refused:\n%0", true},
      {MessageKey(TMessage::kSyncFailed), "\"%0\" could not be synchronized: %1."},
      {MessageKey(TMessage::kSyncEmptySide),
       "The address book \"%1\" now lists no card, or the folder \"%0\" now holds no contact, "
       "while both held them at the last synchronization. Synchronize anyway? The contacts of "
       "the other side are then deleted."},
      {MessageKey(TMessage::kSyncNoPassword), "No password is stored for the user \"%0\" of %1."},
      {MessageKey(TMessage::kSyncStopped),
       "The synchronization of \"%0\" was stopped. The next one goes on where it stopped."},
      {MessageKey(TMessage::kSyncCounts),
       "%0 downloaded, %1 uploaded, %2 deleted here, %3 deleted on the server, %4 conflicts "
       "kept,"},
      {MessageKey(TMessage::kSyncRefusedCount), "%0 cards refused."},
      {MessageKey(TMessage::kSyncFoundBooks),
       "The connection works. Address books of the account (%0): %1."},
      {MessageKey(TMessage::kSyncNoSuchHost),
       "There is no server named \"%0\". Check the server address."},
      {MessageKey(TMessage::kSyncCannotConnect),
       "The server \"%0\" does not answer (%1). Check the address and the network."},
      {MessageKey(TMessage::kSyncCertificateRefused),
       "The certificate of the server \"%0\" was refused, so the connection would not be "
       "safe (%1)."},
      {MessageKey(TMessage::kSyncWrongPassword),
       "The server refused the user name or the password."},
      {MessageKey(TMessage::kSyncNotCardDav),
       "\"%0\" is not a CardDAV server (it answered HTTP %1). Check the server address."},
      {MessageKey(TMessage::kSyncNoAddressBook), "The account has no address book on the server."},
      {MessageKey(TMessage::kSyncPlainHttp),
       "\"%0\" uses plain http, which would send the password and the contacts unencrypted. "
       "Use an https address."},
      {MessageKey(TMessage::kSyncBadAddress),
       "\"%0\" is not a server address. Write it as https://server/."},
      {MessageKey(TMessage::kSyncConnectionFailed), "The connection to \"%0\" failed: %1."},
      {MessageKey(TMessage::kSyncConflictNames),
       "Changed here and on the server, both versions kept:\n%0", true},
      {MessageKey(TMessage::kSyncRemoveAccount),
       "Remove the account \"%0\"? Its password is deleted from the credential store and its "
       "folders are unbound; the folders and their contacts stay."},
      {MessageKey(TMessage::kSyncUnbound),
       "\"%0\" is no longer bound to the address book \"%1\". The folder and its contacts stay "
       "as they are."},
      {MessageKey(TMessage::kSyncFirstUse),
       "The folder \"%0\" holds %1 contacts and the address book \"%2\" holds %3 cards. %4 "
       "Bind the folder?"},
      {MessageKey(TMessage::kSyncAccountFailed), "The account could not be saved: %0."},
      {MessageKey(TMessage::kSyncFirstUseCounts),
       "The first synchronization will merge %0 of them as the same people, upload %1 and "
       "download %2."},
  }};
  // The array is built at compile time, which requires MessageKey to be usable in constant
  // expressions, and it is static, so the returned view outlives the call. The size 94 matches
  // keys 0 to 94 without 18; a new message needs both its row and a higher number.
  return kEntries;
}

}  // namespace linnet::texts
