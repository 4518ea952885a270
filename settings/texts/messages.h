// The messages of the section "Messages" by name (TLanguage::Message). A message's number is its
// key in the language files ("22"); the numbers never change, and 18 is not used.
#pragma once

#include <array>
#include <string_view>

namespace linnet {

inline constexpr std::string_view kMessagesSection = "Messages";

enum class TMessage : int {
  kCannotGoToFolder = 0,
  kCannotOpenFile = 1,
  // Copying, moving or renaming an item, refused or failed.
  kRenameToReservedName = 2,
  kRenameServiceItem = 3,
  kRenameUnallowedSymbols = 4,
  kRenameNameMissing = 5,
  kRenameNameTaken = 6,
  kRenameParentNotCreated = 7,
  kRenameParentIsFile = 8,
  kRenameFailed = 9,
  // Creating an item, refused or failed.
  kCreateNameTaken = 10,
  kCreateReservedName = 11,
  kCreateUnallowedSymbols = 12,
  kCreateNameMissing = 13,
  kCreateParentNotCreated = 14,
  kCreateParentIsFile = 15,
  kCreateFailed = 16,
  kFolderOverwrittenByFile = 17,
  kSymbolInFields = 19,
  kImportUnknownFormat = 20,
  kContactNameMissing = 21,
  kImportManyContacts = 22,
  kReplaceContact = 23,
  kHelpFileMissing = 24,
  kMailNoContactSelected = 25,
  kMailNoAddress = 26,
  kFileNameSymbols = 27,
  kFileNameMissing = 28,
  kFormatNoPlaceholder = 29,
  kFormatNoFirstOrLastName = 30,
  kCustomFieldDuplicate = 31,
  kCustomFieldRequired = 32,
  kReplaceCustomValue = 33,
  kNoCustomFieldForGroup = 34,
  kCustomFieldGroupHidesValues = 35,
  kCustomFieldDeleteValues = 36,
  kImportedGroupChange = 37,
  kImportedGroupPerson = 38,
  kImportedUnknownField = 39,
  kNameTooLong = 40,
  kListingNamesTooLong = 41,
  kImportSkippedCards = 42,
  kPhoneBookNotOpened = 43,
  kNoMemory = 44,
  kOperationFailedWith = 45,
  kOperationFailed = 46,
  kContactsKeepTheirNames = 47,
  // The import's account of a file: the cards it recovered, why a card was recovered or skipped,
  // the code page it chose for text without a character set, why a moved file stays.
  kImportRecoveredCards = 48,
  kCardEndMissing = 49,
  kCardHoldsCards = 50,
  kCardEndsEmpty = 51,
  kCardNestedTooDeep = 52,
  kCodePageGuessed = 53,
  kCodePageFromOtherCard = 54,
  kMovedFileStays = 55,
  kCardTooManyProperties = 56,
  kImportFieldsLeftOut = 57,
  // A card that meets a stored contact: the same person, or another of the same name; the
  // account of a file of many cards after its import.
  kSamePersonStored = 58,
  kNamesakeStored = 59,
  kImportSummary = 60,
  kImportCountNew = 61,
  kImportCountUpdated = 62,
  kImportCountIdentical = 63,
  kImportCountMerged = 64,
  kImportCountKeptBoth = 65,
  kImportCountReplaced = 66,
  kImportCountSkipped = 67,
  // A settings or language file too large to read.
  kFileTooLarge = 68,
  // An older phone book that was not upgraded, shown read-only; why.
  kPhoneBookReadOnly = 69,
  kUpgradeBackupFailed = 70,
  // The sync of a bound folder: its account after it, why it could not run, the question when a
  // side became empty, a missing password, a sync the user stopped.
  kSyncResult = 71,
  kSyncRefusals = 72,
  kSyncFailed = 73,
  kSyncEmptySide = 74,
  kSyncNoPassword = 75,
  kSyncStopped = 76,
  kSyncCounts = 77,
  kSyncRefusedCount = 78,
  // What a test of a sync account found, or why it found no address book (sync/connection_check.h),
  // and the contacts a sync found changed on both sides.
  kSyncFoundBooks = 79,
  kSyncNoSuchHost = 80,
  kSyncCannotConnect = 81,
  kSyncCertificateRefused = 82,
  kSyncWrongPassword = 83,
  kSyncNotCardDav = 84,
  kSyncNoAddressBook = 85,
  kSyncPlainHttp = 86,
  kSyncBadAddress = 87,
  kSyncConnectionFailed = 88,
  kSyncConflictNames = 89,
  // The configuration page of the sync: removing an account, a folder unbound, the first use of
  // a folder and an address book that both hold contacts, an account that could not be saved.
  kSyncRemoveAccount = 90,
  kSyncUnbound = 91,
  kSyncFirstUse = 92,
  kSyncAccountFailed = 93,
  kSyncFirstUseCounts = 94,
};

namespace message_keys {
// "00" to "99" one after another; the keys are views into it.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();
}  // namespace message_keys

// The message's key in the language files: its number in decimal ("0" to "99").
constexpr std::string_view MessageKey(TMessage message) {
  const int n = static_cast<int>(message);
  if (n < 0 || n >= 100) return {};
  const char* pair = &message_keys::kDigitPairs[2 * n];
  return n < 10 ? std::string_view(pair + 1, 1) : std::string_view(pair, 2);
}

}  // namespace linnet
