// The path model: turns the host's virtual paths into what the phone book stores and back.
// It strips or adds the display extension of contacts, recognises the service items, reports
// the attribute word of every path, checks new names and creates folders and contacts with the
// messages that go with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "editing/contact_editor.h"
#include "settings/texts/service_items.h"
#include "store/item_properties.h"

namespace linnet {

class TPhoneBook;
class TSettings;
class TLanguage;
class THostLink;
struct TPhoneRec;
enum class TMessage : int;

// Attribute words of paths beside those of stored items (store/item_properties.h).
inline constexpr uint32_t kAttrHidden = 0x2;
inline constexpr uint32_t kAttrSystem = 0x4;
inline constexpr uint32_t kAttrFileBits = 0xA7;  // read-only, hidden, system, archive, normal
inline constexpr uint32_t kAttrRoot = 0x40000010;
inline constexpr uint32_t kAttrService = 0x20000000;

// The listing flags of the four service items (settings/texts/service_items.h).
uint32_t ServiceListingFlag(ServiceItem item);

// Results of CheckNewName and CreateItem.
enum NameCheck : int {
  kNameAllowed = 0,
  kNameRenameRefused = 1,  // CheckRenameTarget only: a folder would be overwritten by a file
  kNameMissing = 3,
  kNameExists = 4,
  kNameReserved = 6,
  // One of UnallowedSymbols, a control character, "." or "..", or a name Windows keeps for
  // itself (IsReservedFileName: a device name, a dot or blank at the end).
  kNameUnallowedSymbol = 7,
  kNameParentNotCreated = 8,
  kNameParentIsFile = 9,
  kNameTooLong = 10,
};

// The longest item name, with the display extension, that fits the host's 260-unit name buffer.
inline constexpr size_t kMaxListedNameUnits = 259;

// It is also what the contact editor asks whether a contact may take a new name (the module
// state owns the editor and gives it this path model as its host). It hands out nothing of what
// it works on: each operation gets the phone book, the settings, the language and the editor it
// uses from the module state.
class TFileSystem : public TEditorHost {
 public:
  // `host` shows the messages of name checks and creation.
  TFileSystem(const TSettings& settings, const TLanguage& language, TPhoneBook& phone_book,
              THostLink& host);
  TFileSystem(const TFileSystem&) = delete;
  TFileSystem& operator=(const TFileSystem&) = delete;

  const std::string& DisplayExtension() const;
  const std::string& ServicePrefix() const;

  std::string StorageName(std::string_view path) const;
  bool IsServiceItem(std::string_view path) const;
  bool ItemExists(std::string_view path) const;
  uint32_t ItemAttributes(std::string_view path) const;
  // 0x20000000 plus the listing flag of the service item the name is, or 0.
  uint32_t ServiceItemKind(std::string_view path) const;
  // The service item's name: ServicePrefix and its caption.
  std::string ServiceItemName(ServiceItem item) const;

  // Whether an item may be created at `path` (or given it as its new name): the folders on the
  // way that do not exist yet must be able to take their names (kNameParentNotCreated), the
  // nearest that exists must be a folder. Makes nothing: the store makes the folders with the
  // item.
  int CheckNewName(std::string_view path) const;
  // The checks of CheckNewName that look at the name alone (not empty), not at the folder.
  int CheckNameText(std::string_view name) const;
  // Creates a folder (type 16, no contact) or a contact, telling the user why when it cannot.
  int CreateItem(std::string_view path, uint32_t type, const TPhoneRec* contact);
  // Tells the user why an item cannot be created at `path`: the message of a CheckNewName code
  // other than kNameAllowed (for a folder on the way that cannot be made, first why).
  void TellCreateRefusal(int code, std::string_view path) const;
  // The nearest folder on the way to `path` that does not exist and cannot take its name, with
  // the code of its check; nullopt when every missing folder can be made.
  std::optional<std::pair<std::string, int>> RefusedParent(std::string_view path) const;
  // CheckNewName of `new_path` with the messages of renaming, moving and copying.
  int CheckRenameTarget(std::string_view old_path, std::string_view new_path);

  // The contact editor's questions: CheckRenameTarget when the user is to be told why a name is
  // refused, CheckNewName when not.
  Verdict CheckRename(std::string_view old_path, std::string_view new_path, bool tell) override;
  void ShowError(const std::string& text) override;

 private:
  void ShowMessage(TMessage message, std::initializer_list<std::string_view> args) const;
  void TellParentRefusal(std::string_view path) const;

  const TSettings& settings_;
  const TLanguage& language_;
  TPhoneBook& phone_book_;
  THostLink& host_;
};

}  // namespace linnet
