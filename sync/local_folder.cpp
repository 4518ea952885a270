/*
 * Gives the sync its view of one phone book folder: listing, reading, adding, replacing and
 * removing contacts, and finding the one that a card stands for. Names come from the codec and
 * pass through FreeName, so that a contact written here does not collide with another item of the
 * folder. Adding and replacing run in a transaction that is committed only after the store reports
 * success. Failures come back as kNoItem, false or an empty optional.
 */
#include "sync/local_folder.h"

#include "base/ole_date.h"
#include "editing/same_person.h"
#include "platform/clock.h"
#include "store/phone_book.h"
#include "store/transaction.h"
#include "store/virtual_path.h"
#include "sync/card_codec.h"

namespace linnet::sync {

TLocalFolder::TLocalFolder(TPhoneBook& book, const TSettings& settings, TCardCodec& codec,
                           int folder_id, std::string folder_path)
    : book_(book),
      settings_(settings),
      codec_(codec),
      folder_id_(folder_id),
      folder_path_(std::move(folder_path)) {}

// Subfolders are left out. A listing that fails gives an empty result, the same as an empty
// folder.
std::vector<TItemProperties> TLocalFolder::Contacts() {
  std::vector<TItemProperties> contacts;
  if (auto items = book_.ListChildItems(folder_path_))
    for (auto& item : *items)
      if (!IsFolderType(item.Type)) contacts.push_back(std::move(item));
  return contacts;
}

// True only for a contact directly in this folder; one in a subfolder has another parent.
bool TLocalFolder::Holds(int structure_id) {
  const auto item = book_.ReadItemById(structure_id);
  return item && item->ParentID == folder_id_ && !IsFolderType(item->Type);
}

std::optional<TPhoneRec> TLocalFolder::Read(int structure_id) {
  TPhoneRec contact;
  if (!book_.ReadContact(structure_id, contact, true)) return std::nullopt;
  return contact;
}

// 0 stands for an item that is not there.
double TLocalFolder::ModifiedAt(int structure_id) {
  const auto item = book_.ReadItemById(structure_id);
  return item ? item->DateTimeMod : 0;
}

std::string TLocalFolder::NameOf(int structure_id) { return book_.GetItemName(structure_id); }

// If "Ann" is taken, "Ann (2)" is tried, then "Ann (3)", until one is free. Finding `own_id` under
// a name counts as free, so a contact being replaced can keep its name; new contacts pass kNoItem.
std::string TLocalFolder::FreeName(const std::string& wanted, int own_id) {
  std::string name = wanted;
  for (int n = 2;; ++n) {
    const int found = book_.FindChild(folder_id_, name);
    if (found == kNoItem || found == own_id) return name;
    name = wanted + " (" + std::to_string(n) + ")";
  }
}

int TLocalFolder::Add(TPhoneRec record) {
  const std::string name = FreeName(codec_.NameOf(record), kNoItem);
  const double now = platform::NowUtc();
  TItemProperties item;
  item.Name = ChildPath(folder_path_, name);
  item.Type = kAttrNormal;
  item.DateTime = now;
  item.DateTimeMod = now;
  record.HasDateTimeMod = false;  // the item's time is when it came here
  Transaction transaction(book_.Database());
  const TAddedItem added = book_.AddItem(item, &record);
  if (added.Result != StoreResult::kOk) return kNoItem;
  transaction.Commit();
  return added.ID;
}

// The item keeps its ID, but its name may change with the record. The contact, its unused fields
// and its UID are written under one transaction, so that they change together.
bool TLocalFolder::Replace(int structure_id, TPhoneRec record) {
  const auto path = book_.ItemPath(structure_id);
  if (!path) return false;
  const std::string name = FreeName(codec_.NameOf(record), structure_id);
  Transaction transaction(book_.Database());
  if (book_.UpdateContact(*path, record, name) != StoreResult::kOk) return false;
  book_.WriteUnusedFields(structure_id, record.UnusedFields);
  // A card without a UID must not blank the one the contact has.
  if (!record.UID.empty()) book_.SetContactUid(structure_id, record.UID, false);
  transaction.Commit();
  return true;
}

bool TLocalFolder::Remove(int structure_id) {
  const auto path = book_.ItemPath(structure_id);
  return path && book_.DeleteItem(*path);
}

// Adds `local` as a separate contact beside the original. `now` only supplies the date in the
// name, while the item's times come from the clock. A second conflict of one contact on the same
// date gets " (2)" after the closing bracket, from FreeName.
int TLocalFolder::KeepConflictCopy(int structure_id, const TPhoneRec& local, double now) {
  TPhoneRec copy = local;
  copy.UID.clear();  // a person of its own until the user decides
  copy.UIDMade = false;
  std::string name = book_.GetItemName(structure_id);
  // The stored name is preferred; the record's own name serves when the item has none.
  if (name.empty()) name = codec_.NameOf(local);
  const std::string wanted = name + " (conflict " + FormatIsoDate(now) + ")";
  copy.StrByFullName = false;  // the name says what it is; the full-name format must not undo it
  const double time = platform::NowUtc();
  TItemProperties item;
  item.Name = ChildPath(folder_path_, FreeName(wanted, kNoItem));
  item.Type = kAttrNormal;
  item.DateTime = time;
  item.DateTimeMod = time;
  copy.HasDateTimeMod = false;
  Transaction transaction(book_.Database());
  const TAddedItem added = book_.AddItem(item, &copy);
  if (added.Result != StoreResult::kOk) return kNoItem;
  transaction.Commit();
  return added.ID;
}

// Tries the UID first, then the name with a comparison of the details. `unbound_names` must hold
// the names of the contacts still without a card, since an empty set ends the search before even
// the UID is tried.
int TLocalFolder::FindSamePerson(const TPhoneRec& card, const std::unordered_set<int>& bound,
                                 const std::set<std::string>& unbound_names) {
  if (unbound_names.empty()) return kNoItem;  // every contact here has its card already
  if (!card.UID.empty()) {
    const int by_uid = book_.FindContactByUid(card.UID);
    // The UID lookup is not limited to a folder, so a hit must also lie in this one and not be
    // bound already.
    if (by_uid != kNoItem && !bound.contains(by_uid) && Holds(by_uid)) return by_uid;
  }
  const std::string name = codec_.NameOf(card);
  // Names that begin with `name` sort together, at or right after it, so looking at the first is
  // enough to rule out all. With "Ann (2)" and "Bob" in the set, a card for "Ann" finds "Ann (2)"
  // and goes on; with "Bob" alone it stops without asking the store.
  const auto first = unbound_names.lower_bound(name);
  if (first == unbound_names.end() || !first->starts_with(name)) return kNoItem;
  for (const int candidate : book_.FindNamesakes(folder_id_, name)) {
    if (bound.contains(candidate)) continue;
    const auto stored = Read(candidate);
    // A shared name is not enough: the stored contact is read and compared with the card, and the
    // first that matches is taken.
    if (stored && IsSamePerson(MatchPerson(card, *stored, &settings_))) return candidate;
  }
  return kNoItem;
}

}  // namespace linnet::sync
