#include "editing/person_index.h"

#include <algorithm>

#include "base/text.h"
#include "editing/same_person.h"

namespace linnet {
namespace {

constexpr uint64_t kFnvBasis = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Mix(uint64_t hash, char c) { return (hash ^ static_cast<unsigned char>(c)) * kFnvPrime; }

// The hashed keys of a contact: of its full name with each e-mail address without case, and with
// the PhoneKey of each telephone number. Read straight from the packed columns: an import asks for
// them once or twice for each of many thousand cards.
std::vector<uint64_t> Keys(const TPhoneRec& contact, std::string_view full_name) {
  uint64_t name = kFnvBasis;
  for (char c : full_name) name = Mix(name, c);
  name = Mix(name, '\0');
  std::vector<uint64_t> keys;
  const auto each_value = [](std::string_view packed, auto&& take) {
    size_t start = 0;
    for (size_t i = 0; i <= packed.size(); ++i) {
      if (i < packed.size() && packed[i] != '|' && packed[i] != ',') continue;
      const std::string_view value = Trim(packed.substr(start, i - start));
      if (!value.empty()) take(value);
      start = i + 1;
    }
  };
  each_value(contact.Email, [&](std::string_view email) {
    uint64_t hash = Mix(name, 'e');
    for (char c : email) hash = Mix(hash, c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    keys.push_back(hash);
  });
  for (const std::string* column : {&contact.Phone, &contact.PhoneMobile, &contact.PhoneFax}) {
    each_value(*column, [&](std::string_view number) {
      const std::string key = PhoneKey(number);
      if (key.empty()) return;
      uint64_t hash = name;
      for (char c : key) hash = Mix(hash, c);
      keys.push_back(hash);
    });
  }
  return keys;
}

}  // namespace

void TPersonIndex::Add(int id, const TPhoneRec& contact, std::string_view full_name) {
  for (uint64_t key : Keys(contact, full_name)) {
    std::vector<int>& ids = ids_[key];
    if (ids.empty() || ids.back() != id) ids.push_back(id);
  }
}

std::optional<std::vector<int>> TPersonIndex::Candidates(const TPhoneRec& card,
                                                         std::string_view full_name) const {
  const std::vector<uint64_t> keys = Keys(card, full_name);
  if (keys.empty()) return std::nullopt;
  std::vector<int> found;
  for (uint64_t key : keys) {
    const auto it = ids_.find(key);
    if (it == ids_.end()) continue;
    for (int id : it->second)
      if (std::find(found.begin(), found.end(), id) == found.end()) found.push_back(id);
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace linnet
