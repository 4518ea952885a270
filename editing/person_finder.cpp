/*
 * Looks for the stored contact that a card describes, by UID first, then through the index or by
 * name. Each id goes through one check that reads the contact and asks MatchPerson, and the first
 * to pass ends the search.
 */
#include "editing/person_finder.h"

#include "store/contact_name.h"
#include "store/item_properties.h"
#include "store/phone_book.h"

namespace linnet {

TFoundPerson FindSamePerson(TPhoneBook& book, const TSettings* settings, const TPhoneRec& card,
                            int folder_id, std::string_view name, const TPersonIndex* index,
                            std::string_view full_name, const TPersonIndex::TKeys* keys) {
  TFoundPerson found;
  const auto try_contact = [&](int id) {
    if (id == kNoItem || IsFolderType(book.GetItemType(id))) return false;
    TPhoneRec stored;
    if (!book.ReadContact(id, stored, true)) return false;
    const TPersonMatch match = MatchPerson(card, stored, settings);
    if (!IsSamePerson(match)) return false;
    found.ID = id;
    found.Match = match;
    found.Stored = std::move(stored);
    return true;
  };
  if (!card.UID.empty() && try_contact(book.FindContactByUid(card.UID))) return found;
  if (index) {
    const std::string made =
        keys || !full_name.empty() ? std::string() : ContactFullName(settings, card);
    const std::optional<std::vector<int>> ids =
        keys ? index->Candidates(*keys)
             : index->Candidates(card, full_name.empty() ? std::string_view(made) : full_name);
    // An empty list is an answer: no contact shares a key, so the search ends with nobody found.
    // No list at all means the card gave no keys, and the lookup by name takes over.
    if (ids) {
      for (int id : *ids)
        if (try_contact(id)) return found;
      return found;
    }
  }
  for (int id : book.FindNamesakes(folder_id, name))
    if (try_contact(id)) return found;
  return found;
}

}  // namespace linnet
