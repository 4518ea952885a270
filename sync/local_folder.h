// The bound folder as the sync changes it: its contacts (the items right in it), a server's
// card stored as a new contact or in place of a bound one, a contact deleted, a conflict's local
// version kept as a contact of its own, and the "same person" search of a first sync (UID, then
// the full name with an e-mail address or telephone number, editing/same_person.h). Each change
// is one transaction of the store, so an interrupted sync leaves whole contacts.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "store/item_properties.h"
#include "store/phone_rec.h"

namespace linnet {
class TPhoneBook;
class TSettings;
}  // namespace linnet

namespace linnet::sync {

class TCardCodec;

class TLocalFolder {
 public:
  TLocalFolder(TPhoneBook& book, const TSettings& settings, TCardCodec& codec, int folder_id,
               std::string folder_path);

  int FolderId() const { return folder_id_; }
  // The contacts right in the folder (not those of its subfolders).
  std::vector<TItemProperties> Contacts();
  bool Holds(int structure_id);
  std::optional<TPhoneRec> Read(int structure_id);
  double ModifiedAt(int structure_id);
  std::string NameOf(int structure_id);

  // A contact made of the card's record, named by its full name (a namesake numbered " (2)"...);
  // its ID, or kNoItem when it could not be stored.
  int Add(TPhoneRec record);
  // The bound contact takes the card's record (values, name, unused properties); its UID is the
  // card's. False when it is gone.
  bool Replace(int structure_id, TPhoneRec record);
  bool Remove(int structure_id);
  // The local version of a conflict kept beside the server's: a new contact named
  // "<name> (conflict <date>)" with a UID of its own. Its ID.
  int KeepConflictCopy(int structure_id, const TPhoneRec& local, double now);

  // The unbound contact of the folder that is the card's person, or kNoItem. `bound` holds the
  // contacts already tied to a card of the binding; `unbound_names` the names of the others
  // (sorted), so that only a card whose name one of them begins with is looked for.
  int FindSamePerson(const TPhoneRec& card, const std::unordered_set<int>& bound,
                     const std::set<std::string>& unbound_names);

 private:
  std::string FreeName(const std::string& wanted, int own_id);

  TPhoneBook& book_;
  const TSettings& settings_;
  TCardCodec& codec_;
  int folder_id_;
  std::string folder_path_;
};

}  // namespace linnet::sync
