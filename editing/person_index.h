// The contacts of one folder by their full name with each of their e-mail addresses and
// telephone numbers, so that the same person (editing/same_person.h: the full name and a shared
// address or number) is looked for among the few that share both instead of among every
// namesake, or every contact that has a company's switchboard number. An import of many cards
// builds it from the folder and adds each contact it stores.
//
// It holds 8 bytes for each key of a contact (a 32-bit hash of the full name with the address
// or number, and the contact's ID) in one open-addressed table kept at most three quarters
// full: 11 to 22 bytes a key, one allocation for all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "store/phone_rec.h"

namespace linnet {

class TPersonIndex {
 public:
  // The keys of a contact whose formatted full name is `full_name`: one for each of its e-mail
  // addresses and telephone numbers (phones, mobiles, faxes). Made once where a card is looked
  // for and then added.
  struct TKeys {
    std::vector<uint32_t> values;
  };
  static TKeys KeysOf(const TPhoneRec& contact, std::string_view full_name);

  // Adds the keys of the contact `id`; adding it again adds what it holds now.
  void Add(int id, const TPhoneRec& contact, std::string_view full_name);
  void Add(int id, const TKeys& keys);
  // The contacts of the full name `full_name` (the card's) that may share an e-mail address or a
  // telephone number with `card`, each once, in ID order; the caller checks them
  // (MatchPerson). nullopt when the card has neither to look by.
  std::optional<std::vector<int>> Candidates(const TPhoneRec& card,
                                             std::string_view full_name) const;
  std::optional<std::vector<int>> Candidates(const TKeys& keys) const;
  // The keys held (one for each contact and address or number) and the bytes they take.
  size_t Keys() const { return used_; }
  size_t Bytes() const { return slots_.capacity() * sizeof(TSlot); }

 private:
  // A hash collision only adds a candidate, which the caller's check turns away.
  struct TSlot {
    uint32_t key = 0;
    int32_t id = kEmpty;
  };
  static constexpr int32_t kEmpty = INT32_MIN;
  size_t Home(uint32_t key) const;
  void Grow();

  std::vector<TSlot> slots_;  // a power of two of them, or none
  size_t used_ = 0;
  TKeys keys_;  // of the contact being added
};

}  // namespace linnet
