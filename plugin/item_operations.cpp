#include "plugin/item_operations.h"

#include "base/text.h"
#include "plugin/file_system.h"
#include "plugin/host_link.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/transaction.h"
#include "store/virtual_path.h"

namespace linnet {
namespace {

// Strips control characters as well as spaces; the cast keeps bytes from 0x80 up, which may belong
// to a letter.
std::string TrimRight(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return std::string(text);
}

// A word marked not found is no service item, whatever other bits it holds.
bool IsServiceWord(uint32_t word) { return (word & kAttrService) && !(word & kAttrNotFound); }

// Removes the item at `path` so another can take its place; false when there is none. A folder
// is never replaced: its contents would be lost with it.
bool ReplaceTarget(TPhoneBook& book, const std::string& path) {
  const auto target = book.ReadItem(path);
  if (!target || IsFolderType(target->Type)) return false;
  return book.DeleteItem(path, true);
}

void RenameMoveItem(TFileSystem& fs, TPhoneBook& book, const TLanguage& language, THostLink& host,
                    const std::string& old_path, std::string new_path, bool move, bool overwrite) {
  new_path = std::string(Trim(new_path));
  if (old_path == new_path) return;
  {
    // The folders made on the way, the item replaced and the item moved are one change: a
    // failure half-way keeps the replaced item, and a refusal leaves no folder behind.
    Transaction change(book.Database());
    const int code = fs.CheckRenameTarget(old_path, new_path);
    if (code != kNameAllowed && code != kNameExists) return;
    if (CopyOrMove(book, old_path, new_path, move, overwrite) == StoreResult::kOk) {
      change.Commit();
      return;
    }
  }
  host.ShowError(FormatText(language.Message(TMessage::kRenameFailed),
                            {DisplayPath(old_path), DisplayPath(new_path)}));
}

}  // namespace

bool MakeFolder(TFileSystem& fs, const std::string& path) {
  return fs.CreateItem(path, kAttrDirectory, nullptr) == kNameAllowed;
}

bool RemoveFolder(TPhoneBook& book, const std::string& path) { return book.DeleteItem(path, true); }

bool DeleteContact(const TFileSystem& fs, TPhoneBook& book, const std::string& path) {
  if (IsServiceWord(fs.ItemAttributes(path))) return true;
  return book.DeleteItem(fs.StorageName(path), true);
}

int RenameMoveFile(TFileSystem& fs, TPhoneBook& book, const TLanguage& language, THostLink& host,
                   const std::string& old_path, const std::string& new_path, bool move,
                   bool overwrite) {
  if (old_path == new_path) return 0;
  if (fs.ServiceItemKind(old_path) != 0) return 0;
  if (!overwrite && fs.ItemExists(TrimRight(fs.StorageName(new_path)))) return 1;
  RenameMoveItem(fs, book, language, host, fs.StorageName(old_path), fs.StorageName(new_path), move,
                 overwrite);
  return 0;
}

StoreResult CopyOrMove(TPhoneBook& book, const std::string& old_path, std::string new_path,
                       bool move, bool overwrite) {
  for (char& c : new_path)
    if (c == '\t') c = ' ';
  const auto item = book.ReadItem(old_path);
  if (!item) return StoreResult::kNotFound;
  const std::string new_name(FileNamePart(new_path));
  const std::string new_folder = ParentFolder(new_path);

  if (move && ParentFolder(old_path) == new_folder) {
    // A rename onto another item the user agreed to overwrite replaces it; two items of one
    // name in a folder would leave one of them unreachable.
    const int target = book.ResolvePath(new_path);
    if (overwrite && target != kNoItem && target != item->ID && !ReplaceTarget(book, new_path))
      return StoreResult::kExists;
    return book.RenameItem(item->ID, new_name);
  }
  if (overwrite && !ReplaceTarget(book, new_path)) return StoreResult::kExists;
  if (move) {
    if (const StoreResult moved = book.MoveItem(item->ID, new_folder); moved != StoreResult::kOk)
      return moved;
    return book.RenameItem(item->ID, new_name);
  }
  TPhoneRec contact;
  const bool is_contact =
      !IsFolderType(item->Type) && book.ReadContact(item->ID, contact, /*extras=*/true);
  // A copy is another contact: it gets a UID of its own.
  contact.UID.clear();
  contact.UIDMade = false;
  TItemProperties copy = *item;
  copy.Name = new_path;
  return book.AddItem(copy, is_contact ? &contact : nullptr).Result;
}

bool SetAttributes(const TFileSystem& fs, TPhoneBook& book, const std::string& path,
                   uint32_t attributes) {
  const uint32_t word = fs.ItemAttributes(path);
  if (IsServiceWord(word)) return false;
  if (!(word & kAttrNotFound) && (word & kAttrDirectory)) {
    book.SetItemType(path, attributes | kAttrDirectory);
    return true;
  }
  const std::string storage = fs.StorageName(path);
  if (fs.ItemAttributes(storage) & kAttrNotFound) return false;
  book.SetItemType(storage, attributes == 0 ? kAttrNormal : attributes);
  return true;
}

bool SetTimes(const TFileSystem& fs, TPhoneBook& book, const std::string& path,
              std::optional<double> created, std::optional<double> written) {
  const uint32_t word = fs.ItemAttributes(path);
  if (IsServiceWord(word)) return false;
  if (!written) return true;
  std::string target = path;
  if ((word & kAttrNotFound) || !(word & kAttrDirectory)) {
    target = fs.StorageName(path);
    if (fs.ItemAttributes(target) & kAttrNotFound) return false;
  }
  const auto current = book.GetItemTimes(target);
  if (!current) return false;
  book.SetItemTimes(target, created.value_or(current->DateTime), *written);
  return true;
}

}  // namespace linnet
