// The contacts of one folder by their e-mail addresses and telephone numbers, so that the
// same person (editing/same_person.h: a shared address or number) is looked for among the few
// that share one instead of among every namesake. An import of many cards builds it once from
// the folder and adds each contact it stores.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "store/phone_rec.h"

namespace linnet {

class TPersonIndex {
 public:
  // Adds the e-mail addresses and telephone numbers (phones, mobiles, faxes) of the contact
  // `id`; adding it again adds what it holds now.
  void Add(int id, const TPhoneRec& contact);
  // The contacts that may share an e-mail address or a telephone number with `card`, each
  // once, in the order they were added; the caller checks them (MatchPerson). nullopt when the
  // card has neither to look by.
  std::optional<std::vector<int>> Candidates(const TPhoneRec& card) const;

 private:
  // By the hash of each key (an address without case, or a PhoneKey): a collision only adds a
  // candidate, which the caller's check turns away.
  std::unordered_map<uint64_t, std::vector<int>> ids_;
};

}  // namespace linnet
