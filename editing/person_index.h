// The contacts of one folder by their full name with each of their e-mail addresses and
// telephone numbers, so that the same person (editing/same_person.h: the full name and a shared
// address or number) is looked for among the few that share both instead of among every
// namesake, or every contact that has a company's switchboard number. An import of many cards
// builds it from the folder and adds each contact it stores.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/phone_rec.h"

namespace linnet {

class TPersonIndex {
 public:
  // Adds the e-mail addresses and telephone numbers (phones, mobiles, faxes) of the contact
  // `id`, whose formatted full name is `full_name`; adding it again adds what it holds now.
  void Add(int id, const TPhoneRec& contact, std::string_view full_name);
  // The contacts of the full name `full_name` (the card's) that may share an e-mail address or a
  // telephone number with `card`, each once, in ID order; the caller checks them
  // (MatchPerson). nullopt when the card has neither to look by.
  std::optional<std::vector<int>> Candidates(const TPhoneRec& card,
                                             std::string_view full_name) const;

 private:
  // By the hash of each key (an address without case, or a PhoneKey): a collision only adds a
  // candidate, which the caller's check turns away.
  std::unordered_map<uint64_t, std::vector<int>> ids_;
};

}  // namespace linnet
