#include "plugin/file_system.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf.h"
#include "platform/clock.h"
#include "plugin/host_link.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/item_properties.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/virtual_path.h"

namespace linnet {

uint32_t ServiceListingFlag(ServiceItem item) {
  switch (item) {
    case ServiceItem::kCreate:
      return 0x10000000;
    case ServiceItem::kConfig:
      return 0x8000000;
    case ServiceItem::kMail:
      return 0x4000000;
    case ServiceItem::kExport:
      return 0x2000000;
    case ServiceItem::kSync:
      return 0x1000000;
  }
  return 0;
}

TFileSystem::TFileSystem(const TSettings& settings, const TLanguage& language,
                         TPhoneBook& phone_book, THostLink& host)
    : settings_(settings), language_(language), phone_book_(phone_book), host_(host) {}

const std::string& TFileSystem::DisplayExtension() const {
  return settings_.Display.ContactExtension;
}

const std::string& TFileSystem::ServicePrefix() const { return settings_.Display.ServicePrefix; }

std::string TFileSystem::StorageName(std::string_view path) const {
  return linnet::StorageName(path, DisplayExtension());
}

// Looks at the prefix alone, so a name that matches no service item still counts; ServiceItemKind
// requires the exact name.
bool TFileSystem::IsServiceItem(std::string_view path) const {
  const std::string_view name = FileNamePart(path);
  return !name.empty() && StartsWith(name, ServicePrefix());
}

bool TFileSystem::ItemExists(std::string_view path) const {
  return path == "\\" || phone_book_.ResolvePath(path) != kNoItem;
}

uint32_t TFileSystem::ItemAttributes(std::string_view path) const {
  if (path == "\\") return kAttrRoot;
  if (IsServiceItem(path)) return kAttrService;
  return phone_book_.GetItemTypeByPath(path);
}

std::string TFileSystem::ServiceItemName(ServiceItem item) const {
  return language_.ServiceItemName(item);
}

uint32_t TFileSystem::ServiceItemKind(std::string_view path) const {
  const std::string_view name = FileNamePart(path);
  for (ServiceItem item : {ServiceItem::kCreate, ServiceItem::kConfig, ServiceItem::kMail,
                           ServiceItem::kExport, ServiceItem::kSync}) {
    if (name == ServiceItemName(item)) return kAttrService + ServiceListingFlag(item);
  }
  return 0;
}

int TFileSystem::CheckNewName(std::string_view raw_path) const {
  const std::string_view path = Trim(raw_path);
  const std::string_view name = FileNamePart(path);
  if (name.empty()) return kNameMissing;
  if (ItemExists(path)) return kNameExists;
  if (const int code = CheckNameText(name); code != kNameAllowed) return code;
  // The folders on the way that do not exist yet are made with the item, by the store: each must
  // take its name, and the nearest one that exists must be a folder. Nothing is made here.
  if (RefusedParent(path)) return kNameParentNotCreated;
  std::string parent = ParentPath(ParentFolder(path));
  while (!ItemExists(parent)) parent = ParentPath(ParentFolder(parent));
  if (ItemAttributes(parent) & kAttrFileBits) return kNameParentIsFile;
  return kNameAllowed;
}

std::optional<std::pair<std::string, int>> TFileSystem::RefusedParent(std::string_view path) const {
  for (std::string parent = ParentPath(ParentFolder(Trim(path))); !ItemExists(parent);
       parent = ParentPath(ParentFolder(parent))) {
    if (const int code = CheckNameText(FileNamePart(parent)); code != kNameAllowed)
      return std::pair(parent, code);
  }
  return std::nullopt;
}

void TFileSystem::TellParentRefusal(std::string_view path) const {
  if (const auto refused = RefusedParent(path)) TellCreateRefusal(refused->second, refused->first);
}

int TFileSystem::CheckNameText(std::string_view name) const {
  if (StartsWith(name, ServicePrefix())) return kNameReserved;
  if (name.find_first_of(kUnallowedSymbols) != std::string_view::npos) return kNameUnallowedSymbol;
  // "." and ".." are the host's own entries of every folder, and no file name holds a control
  // character: such an item could be neither opened nor copied out.
  if (name == "." || name == ".." || std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20;
      }))
    return kNameUnallowedSymbol;
  // Copied out, a device name would be written into the device, and a name ending in a dot or
  // a blank into a file of another name.
  if (IsReservedFileName(name)) return kNameUnallowedSymbol;
  // A name the host could not list whole would be cut into another item's name.
  if (Utf16Length(name) + Utf16Length(DisplayExtension()) > kMaxListedNameUnits)
    return kNameTooLong;
  return kNameAllowed;
}

int TFileSystem::CreateItem(std::string_view raw_path, uint32_t type, const TPhoneRec* contact) {
  std::string path(raw_path);
  const std::string_view extension = PathExtension(path);
  if (IsVCardExtension(extension)) path.resize(path.size() - extension.size());

  const int code = CheckNewName(path);
  if (code != kNameAllowed) {
    TellCreateRefusal(code, path);
    return code;
  }
  TItemProperties item;
  item.Name = std::string(Trim(path));
  item.Type = type;
  item.DateTime = platform::NowUtc();
  item.DateTimeMod = item.DateTime;
  // The store may still refuse what the checks allowed: then nothing was created.
  switch (phone_book_.AddItem(item, (type & kAttrDirectory) ? nullptr : contact).Result) {
    case StoreResult::kParentIsFile:
      ShowMessage(TMessage::kCreateParentIsFile, {DisplayPath(path)});
      return kNameParentIsFile;
    case StoreResult::kExists:
      ShowMessage(TMessage::kCreateFailed, {DisplayPath(path)});
      return kNameExists;
    case StoreResult::kNameTaken:
    case StoreResult::kNotFound:
    case StoreResult::kOk:
    default:
      break;
  }
  return kNameAllowed;
}

void TFileSystem::TellCreateRefusal(int code, std::string_view path) const {
  const std::string shown = DisplayPath(path);
  switch (code) {
    case kNameMissing:
      ShowMessage(TMessage::kCreateNameMissing, {});
      break;
    case kNameExists:
      ShowMessage(TMessage::kCreateNameTaken, {shown});
      break;
    case kNameReserved:
      ShowMessage(TMessage::kCreateReservedName, {shown, ServicePrefix()});
      break;
    case kNameUnallowedSymbol:
      ShowMessage(TMessage::kCreateUnallowedSymbols, {shown, kUnallowedSymbols});
      break;
    case kNameParentNotCreated:
      TellParentRefusal(path);
      ShowMessage(TMessage::kCreateParentNotCreated, {shown});
      break;
    case kNameParentIsFile:
      ShowMessage(TMessage::kCreateParentIsFile, {shown});
      break;
    case kNameTooLong:
      ShowMessage(TMessage::kNameTooLong, {shown});
      break;
  }
}

int TFileSystem::CheckRenameTarget(std::string_view old_path, std::string_view new_path) {
  const int code = CheckNewName(new_path);
  switch (code) {
    case kNameMissing:
      ShowMessage(TMessage::kRenameNameMissing, {FileNamePart(old_path)});
      break;
    case kNameReserved:
      ShowMessage(TMessage::kRenameToReservedName, {FileNamePart(new_path), ServicePrefix()});
      break;
    case kNameUnallowedSymbol:
      ShowMessage(TMessage::kRenameUnallowedSymbols, {FileNamePart(new_path), kUnallowedSymbols});
      break;
    case kNameParentNotCreated:
      TellParentRefusal(new_path);
      ShowMessage(TMessage::kRenameParentNotCreated,
                  {DisplayPath(old_path), DisplayPath(new_path)});
      break;
    case kNameParentIsFile:
      ShowMessage(TMessage::kRenameParentIsFile, {DisplayPath(old_path), DisplayPath(new_path)});
      break;
    case kNameTooLong:
      ShowMessage(TMessage::kNameTooLong, {DisplayPath(new_path)});
      break;
    case kNameExists:
      if ((ItemAttributes(Trim(new_path)) & kAttrDirectory) &&
          !(ItemAttributes(old_path) & kAttrDirectory)) {
        ShowMessage(TMessage::kFolderOverwrittenByFile,
                    {DisplayPath(new_path), DisplayPath(old_path)});
        return kNameRenameRefused;
      }
      break;
  }
  return code;
}

TEditorHost::Verdict TFileSystem::CheckRename(std::string_view old_path, std::string_view new_path,
                                              bool tell) {
  const int code = tell ? CheckRenameTarget(old_path, new_path) : CheckNewName(new_path);
  if (code == kNameAllowed) return Verdict::kFree;
  return code == kNameExists ? Verdict::kTaken : Verdict::kRefused;
}

void TFileSystem::ShowError(const std::string& text) { host_.ShowError(text); }

void TFileSystem::ShowMessage(TMessage message,
                              std::initializer_list<std::string_view> args) const {
  host_.ShowError(FormatText(language_.Message(message), args));
}

}  // namespace linnet
