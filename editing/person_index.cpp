#include "editing/person_index.h"

#include <algorithm>

#include "base/text.h"
#include "editing/same_person.h"

namespace linnet {
namespace {

// The keys of a contact: "e" and the lower-case address, or a PhoneKey.
std::vector<std::string> Keys(const TPhoneRec& contact) {
  std::vector<std::string> keys;
  for (const std::string& email : PackedValues(contact.Email)) {
    const std::string key = AsciiLower(Trim(email));
    if (!key.empty()) keys.push_back("e" + key);
  }
  for (const std::string* column : {&contact.Phone, &contact.PhoneMobile, &contact.PhoneFax}) {
    for (const std::string& number : PackedValues(*column)) {
      std::string key = PhoneKey(number);
      if (!key.empty()) keys.push_back(std::move(key));
    }
  }
  return keys;
}

}  // namespace

void TPersonIndex::Add(int id, const TPhoneRec& contact) {
  for (const std::string& key : Keys(contact)) {
    std::vector<int>& ids = ids_[key];
    if (ids.empty() || ids.back() != id) ids.push_back(id);
  }
}

std::vector<int> TPersonIndex::Candidates(const TPhoneRec& card) const {
  std::vector<int> found;
  for (const std::string& key : Keys(card)) {
    const auto it = ids_.find(key);
    if (it == ids_.end()) continue;
    for (int id : it->second)
      if (std::find(found.begin(), found.end(), id) == found.end()) found.push_back(id);
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool TPersonIndex::HasKeys(const TPhoneRec& card) { return !Keys(card).empty(); }

}  // namespace linnet
