// The folder tree: finding, listing, reading and changing Structure rows.
#include <set>

#include "base/text.h"
#include "platform/clock.h"
#include "store/phone_book.h"
#include "store/transaction.h"
#include "store/virtual_path.h"

namespace linnet {
namespace {

// Maps paths to rows of Structure, whose ParentID links form the tree, and reads or changes the
// rows found. Methods given a path go through ResolvePath, which descends one name at a time with
// FindChild; kNoItem from it becomes each caller's own not-found answer. ItemPath goes the other
// way, from an ID up to the root. Moving and deleting take several statements, so each runs in one
// Transaction ending in Commit. The column order here fixes the indexes ReadItemRow uses, so
// change both together.
constexpr const char* kItemColumns = "ID,ParentID,Name,Type,DateTime,DateTimeMod";

// The stored word is the host's 32-bit attribute word; files of earlier versions hold it
// signed, so both readings of the high bit come back the same.
uint32_t ReadType(const CppSQLite3Statement& st, int column) {
  // Conversion to uint32_t is modulo 2^32, so a stored 2147483648 and a stored -2147483648 both
  // become 0x80000000.
  return static_cast<uint32_t>(st.ColumnInt64(column));
}

// The statement must select kItemColumns and already stand on a row.
TItemProperties ReadItemRow(const CppSQLite3Statement& st) {
  TItemProperties item;
  item.ID = st.ColumnInt(0);
  item.ParentID = st.ColumnInt(1);
  item.Name = st.ColumnText(2);
  item.Type = ReadType(st, 3);
  item.DateTime = st.ColumnDouble(4);
  // Without a modification time the creation time serves for both; GetItemTimes falls back the
  // same way.
  item.DateTimeMod = st.IsNull(5) ? item.DateTime : st.ColumnDouble(5);
  return item;
}

// Blank names never show up in listings.
bool Listable(std::string_view name) { return !Trim(name).empty(); }

}  // namespace

// Siblings may share a name. The lowest ID wins: with rows 7 and 12 both "Ann" under one parent,
// the result is 7.
int TPhoneBook::FindChild(int parent_id, std::string_view name) {
  auto st = db_.Cached("SELECT ID FROM Structure WHERE ParentID=?1 AND Name=?2 ORDER BY ID;");
  st->Bind(1, parent_id);
  st->Bind(2, name);
  return st->Step() ? st->ColumnInt(0) : kNoItem;
}

int TPhoneBook::ResolvePath(std::string_view path) {
  if (path == kRootPath) return kRootId;
  ReadScope reading(db_);
  // For the pieces "Work" and "Ann", the first lookup under the root may give 4, and the second
  // then searches for "Ann" with ParentID 4.
  int id = kRootId;
  for (const std::string& piece : PathPieces(path)) {
    id = FindChild(id, piece);
    if (id == kNoItem) return kNoItem;
  }
  return id;
}

// Passes on blank names too, unlike the listings. The callback runs while the statement is still
// being stepped, and must copy a name it wants to keep.
void TPhoneBook::ForEachChildName(int folder_id,
                                  const std::function<void(std::string_view)>& name) {
  auto st = db_.Cached("SELECT Name FROM Structure WHERE ParentID=?1 ORDER BY ID;");
  st->Bind(1, folder_id);
  while (st->Step()) name(st->ColumnText(0));
}

// Blank names count as well, so the result can exceed the number of entries ListChildNames
// returns.
size_t TPhoneBook::CountChildren(int folder_id) {
  auto st = db_.Cached("SELECT COUNT(*) FROM Structure WHERE ParentID=?1;");
  st->Bind(1, folder_id);
  return st->Step() ? static_cast<size_t>(st->ColumnInt64(0)) : 0;
}

std::vector<std::string> TPhoneBook::ListChildNames(std::string_view folder_path) {
  std::vector<std::string> names;
  ReadScope reading(db_);
  const int folder = ResolvePath(folder_path);
  // A missing folder looks like an empty one here; ListChildItems tells them apart.
  if (folder == kNoItem) return names;
  auto st = db_.Cached("SELECT Name FROM Structure WHERE ParentID=?1 ORDER BY ID;");
  st->Bind(1, folder);
  while (st->Step()) {
    std::string name = st->ColumnText(0);
    // Entries are full paths that begin with folder_path as the caller gave it, not bare names.
    if (Listable(name)) names.push_back(ChildPath(folder_path, name));
  }
  return names;
}

std::optional<std::vector<TItemProperties>> TPhoneBook::ListChildItems(
    std::string_view folder_path) {
  ReadScope reading(db_);
  const int folder = ResolvePath(folder_path);
  if (folder == kNoItem) return std::nullopt;
  std::vector<TItemProperties> items;
  auto st = db_.Cached(std::string("SELECT ") + kItemColumns +
                       " FROM Structure WHERE ParentID=?1 ORDER BY ID;");
  st->Bind(1, folder);
  while (st->Step()) {
    TItemProperties item = ReadItemRow(*st);
    if (Listable(item.Name)) items.push_back(std::move(item));
  }
  return items;
}

std::string TPhoneBook::GetItemName(int id) {
  if (id == kNoItem) return {};
  auto st = db_.Cached("SELECT Name FROM Structure WHERE ID=?1;");
  st->Bind(1, id);
  return st->Step() ? st->ColumnText(0) : std::string();
}

uint32_t TPhoneBook::GetItemType(int id) {
  if (id == kNoItem) return kAttrNotFound;
  auto st = db_.Cached("SELECT Type FROM Structure WHERE ID=?1;");
  st->Bind(1, id);
  if (!st->Step()) return kAttrNotFound;
  // A row without a type reads as 0, which keeps kAttrNotFound for items that do not exist.
  return st->IsNull(0) ? 0 : ReadType(*st, 0);
}

uint32_t TPhoneBook::GetItemTypeByPath(std::string_view path) {
  return GetItemType(ResolvePath(path));
}

std::optional<TItemTimes> TPhoneBook::GetItemTimes(std::string_view path) {
  ReadScope reading(db_);
  const int id = ResolvePath(path);
  if (id == kNoItem) return std::nullopt;
  TItemTimes times;
  auto st = db_.Cached("SELECT DateTime,DateTimeMod FROM Structure WHERE ID=?1;");
  st->Bind(1, id);
  // The root path resolves without any row being looked up, so a resolved ID may have no row; the
  // times then stay as constructed.
  if (st->Step()) {
    if (!st->IsNull(0)) times.DateTime = st->ColumnDouble(0);
    if (!st->IsNull(1))
      times.DateTimeMod = st->ColumnDouble(1);
    else if (!st->IsNull(0))
      times.DateTimeMod = times.DateTime;
  }
  return times;
}

std::optional<TItemProperties> TPhoneBook::ReadItem(std::string_view path) {
  ReadScope reading(db_);
  const int id = ResolvePath(path);
  if (id == kNoItem) return std::nullopt;
  return ReadItemById(id);
}

std::optional<TItemProperties> TPhoneBook::ReadItemById(int id) {
  if (id == kNoItem) return std::nullopt;
  auto st = db_.Cached(std::string("SELECT ") + kItemColumns + " FROM Structure WHERE ID=?1;");
  st->Bind(1, id);
  if (!st->Step()) return std::nullopt;
  return ReadItemRow(*st);
}

// Climbs the ParentID links, collecting names from the item upwards, then joins them in reverse.
// For "Ann" inside "Work" the list is Ann, Work and the path gets Work first. The root's own ID
// skips the loop and gives kRootPath.
std::optional<std::string> TPhoneBook::ItemPath(int id) {
  ReadScope reading(db_);
  std::vector<std::string> names;
  std::set<int> seen;  // a damaged tree with a cycle still ends
  for (int at = id; at != kRootId;) {
    const std::optional<TItemProperties> item = ReadItemById(at);
    // A parent that has no row ends the climb without a path, as does an ID met twice: in 4, 9, 4
    // the second insert of 4 fails.
    if (!item || !seen.insert(at).second) return std::nullopt;
    names.push_back(item->Name);
    at = item->ParentID;
  }
  std::string path(kRootPath);
  for (auto name = names.rbegin(); name != names.rend(); ++name) path = ChildPath(path, *name);
  return path;
}

// Children refer to their parent by ID, so renaming a folder changes the paths of everything below
// it without touching those rows.
StoreResult TPhoneBook::RenameItem(int id, std::string_view new_name) {
  auto st = db_.Cached("UPDATE Structure SET Name=?1 WHERE ID=?2;");
  st->Bind(1, new_name);
  st->Bind(2, id);
  st->Execute();
  return StoreResult::kOk;
}

StoreResult TPhoneBook::RenameItem(std::string_view path, std::string_view new_name) {
  const int id = ResolvePath(path);
  if (id == kNoItem) return StoreResult::kNotFound;
  return RenameItem(id, new_name);
}

StoreResult TPhoneBook::SetItemType(std::string_view path, uint32_t type) {
  const int id = ResolvePath(path);
  if (id == kNoItem) return StoreResult::kNotFound;
  auto st = db_.Cached("UPDATE Structure SET Type=?1 WHERE ID=?2;");
  st->Bind(1, static_cast<int>(type));  // stored signed, as earlier versions did
  st->Bind(2, id);
  st->Execute();
  return StoreResult::kOk;
}

StoreResult TPhoneBook::SetItemTimes(std::string_view path, double created, double modified) {
  const int id = ResolvePath(path);
  if (id == kNoItem) return StoreResult::kNotFound;
  auto st = db_.Cached("UPDATE Structure SET DateTime=?1,DateTimeMod=?2 WHERE ID=?3;");
  st->Bind(1, created);
  st->Bind(2, modified);
  st->Bind(3, id);
  st->Execute();
  return StoreResult::kOk;
}

// The custom field setters call this inside their own transaction, so a new value and its time
// stamp are committed together.
StoreResult TPhoneBook::TouchItem(int id) {
  if (id == kNoItem) return StoreResult::kNotFound;
  auto st = db_.Cached("UPDATE Structure SET DateTimeMod=?1 WHERE ID=?2;");
  st->Bind(1, platform::NowUtc());
  st->Bind(2, id);
  st->Execute();
  return StoreResult::kOk;
}

StoreResult TPhoneBook::MoveItem(int id, std::string_view target_folder_path) {
  // Trailing backslashes are dropped, but a lone one stays because it is the whole path.
  std::string target(target_folder_path);
  while (target.size() > 1 && EndsWith(target, "\\")) target.pop_back();

  // A folder moved into itself or below itself would cut its subtree off the tree: the walk
  // from the root to the target then passes through the item.
  int walked = kRootId;
  if (target != "\\") {
    for (const std::string& piece : PathPieces(target)) {
      walked = FindChild(walked, piece);
      // What lies past a missing piece does not exist yet, so it cannot be below the item.
      if (walked == kNoItem) break;
      // Moving item 4, "Work", to "Old" inside "Work" stops at the first piece, which resolves to
      // 4.
      if (walked == id) return StoreResult::kParentIsFile;
    }
  }

  // Creating a missing target folder and moving the item into it are one change.
  Transaction transaction(db_);
  int parent = ResolvePath(target);
  if (parent == kNoItem) {
    // The new folder's entry carries the whole target path as its name, with the root as parent,
    // and one clock reading for both times.
    const double now = platform::NowUtc();
    const TAddedItem folder =
        AddItem({kNoItem, kRootId, target, kAttrDirectory, now, now}, nullptr);
    if (folder.Result != StoreResult::kOk) return StoreResult::kParentIsFile;  // a file on the way
    parent = folder.ID;
  } else if (parent != kRootId && !IsFolderType(GetItemType(parent))) {
    return StoreResult::kParentIsFile;  // items put below a contact could never be listed
  }
  // Only this link changes; the item's subtree follows because its rows point to IDs that stay the
  // same.
  auto st = db_.Cached("UPDATE Structure SET ParentID=?1 WHERE ID=?2;");
  st->Bind(1, parent);
  st->Bind(2, id);
  st->Execute();
  transaction.Commit();
  return StoreResult::kOk;
}

bool TPhoneBook::DeleteItem(std::string_view path, bool /*contact*/) {
  const int id = ResolvePath(path);
  // The root is refused because the subtree query, started there, would take in the whole tree.
  if (id == kNoItem || id == kRootId) return false;
  // The item goes with everything below it and with every row stored for any of these items,
  // so no row is ever left without its item. (The host empties a folder before removing it;
  // other callers need not.) UNION, not UNION ALL, so a damaged tree with a cycle still ends.
  static const std::string kSubtree =
      "(WITH RECURSIVE Sub(ID) AS (SELECT ?1 UNION SELECT Structure.ID FROM Structure JOIN Sub "
      "ON Structure.ParentID=Sub.ID) SELECT ID FROM Sub)";
  Transaction transaction(db_);
  if (identity_table_) {
    auto st = db_.Cached("DELETE FROM ContactIdentity WHERE StructureID IN " + kSubtree + ";");
    st->Bind(1, id);
    st->Execute();
  }
  // Structure must come last. Each statement works out the subtree anew from Structure's ParentID
  // links, so with those rows gone only the starting ID would be found and the rows of deeper
  // items would remain.
  for (const char* statement :
       {"DELETE FROM UserFieldsValues WHERE ContactID IN ",
        "DELETE FROM UnusedFields WHERE ContactID IN ",
        "DELETE FROM PhoneBook WHERE StructureID IN ", "DELETE FROM Structure WHERE ID IN "}) {
    auto st = db_.Cached(statement + kSubtree + ";");
    st->Bind(1, id);
    st->Execute();
  }
  transaction.Commit();
  return true;
}

}  // namespace linnet
