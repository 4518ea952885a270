#include "editing/person_index.h"

#include <algorithm>

#include "base/text.h"
#include "editing/same_person.h"

namespace linnet {
namespace {

// The keys of a contact: "e" and the lower-case address, or a PhoneKey. Read straight from the
// packed columns: an import asks for them twice for each of many thousand cards.
std::vector<std::string> Keys(const TPhoneRec& contact) {
  std::vector<std::string> keys;
  const auto each_value = [](std::string_view packed, auto&& take) {
    size_t start = 0;
    for (size_t i = 0; i <= packed.size(); ++i) {
      if (i < packed.size() && packed[i] != '|' && packed[i] != ',') continue;
      const std::string_view value = Trim(packed.substr(start, i - start));
      if (!value.empty()) take(value);
      start = i + 1;
    }
  };
  each_value(contact.Email,
             [&](std::string_view email) { keys.push_back("e" + AsciiLower(email)); });
  for (const std::string* column : {&contact.Phone, &contact.PhoneMobile, &contact.PhoneFax}) {
    each_value(*column, [&](std::string_view number) {
      std::string key = PhoneKey(number);
      if (!key.empty()) keys.push_back(std::move(key));
    });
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

std::optional<std::vector<int>> TPersonIndex::Candidates(const TPhoneRec& card) const {
  const std::vector<std::string> keys = Keys(card);
  if (keys.empty()) return std::nullopt;
  std::vector<int> found;
  for (const std::string& key : keys) {
    const auto it = ids_.find(key);
    if (it == ids_.end()) continue;
    for (int id : it->second)
      if (std::find(found.begin(), found.end(), id) == found.end()) found.push_back(id);
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace linnet
