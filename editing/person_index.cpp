#include "editing/person_index.h"

#include <algorithm>
#include <bit>

#include "base/text.h"

namespace linnet {
namespace {

constexpr uint64_t kFnvBasis = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Mix(uint64_t hash, char c) { return (hash ^ static_cast<unsigned char>(c)) * kFnvPrime; }

uint32_t Folded(uint64_t hash) { return static_cast<uint32_t>(hash ^ (hash >> 32)); }

// Mixes into `hash` the key that PhoneKey (editing/same_person.h) gives `number`, without making
// it: "t" and the last six digits after the international ("+", "00") or trunk ("0") prefix, or
// "s" and all of them when there are fewer. False when the number has no digits after the
// prefix (the key is "").
bool MixPhoneKey(std::string_view number, uint64_t& hash) {
  constexpr size_t kKeyDigits = 6;
  bool plus = false;
  size_t digits = 0;
  char first[2] = {};
  char last[kKeyDigits] = {};  // the last digits, the newest at digits % kKeyDigits - 1
  for (char c : Trim(number)) {
    if (c >= '0' && c <= '9') {
      if (digits < 2) first[digits] = c;
      last[digits % kKeyDigits] = c;
      ++digits;
    } else if (c == '+' && digits == 0) {
      plus = true;
    }
  }
  size_t prefix = 0;
  if (!plus && digits >= 2 && first[0] == '0' && first[1] == '0') {
    prefix = 2;
  } else if (!plus && digits >= 1 && first[0] == '0') {
    prefix = 1;
  }
  const size_t rest = digits - prefix;
  if (rest == 0) return false;
  const size_t taken = std::min(rest, kKeyDigits);
  hash = Mix(hash, rest >= kKeyDigits ? 't' : 's');
  for (size_t i = digits - taken; i < digits; ++i) hash = Mix(hash, last[i % kKeyDigits]);
  return true;
}

// The keys of a contact: its full name with each e-mail address without case, and with the
// PhoneKey of each telephone number. Read straight from the packed columns: an import asks for
// them once or twice for each of many thousand cards.
void MakeKeys(const TPhoneRec& contact, std::string_view full_name, std::vector<uint32_t>& keys) {
  keys.clear();
  uint64_t name = kFnvBasis;
  for (char c : full_name) name = Mix(name, c);
  name = Mix(name, '\0');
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
    keys.push_back(Folded(hash));
  });
  for (const std::string* column : {&contact.Phone, &contact.PhoneMobile, &contact.PhoneFax}) {
    each_value(*column, [&](std::string_view number) {
      uint64_t hash = name;
      if (MixPhoneKey(number, hash)) keys.push_back(Folded(hash));
    });
  }
}

}  // namespace

TPersonIndex::TKeys TPersonIndex::KeysOf(const TPhoneRec& contact, std::string_view full_name) {
  TKeys keys;
  MakeKeys(contact, full_name, keys.values);
  return keys;
}

size_t TPersonIndex::Home(uint32_t key) const {
  // The key is a hash already; its bits are spread once more so that the table's low bits do.
  const int bits = std::countr_zero(slots_.size());
  return static_cast<size_t>((uint64_t{key} * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

void TPersonIndex::Grow() {
  std::vector<TSlot> old(slots_.empty() ? 1024 : slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const TSlot& slot : old) {
    if (slot.id == kEmpty) continue;
    size_t at = Home(slot.key);
    while (slots_[at].id != kEmpty) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void TPersonIndex::Add(int id, const TPhoneRec& contact, std::string_view full_name) {
  MakeKeys(contact, full_name, keys_.values);
  Add(id, keys_);
}

void TPersonIndex::Add(int id, const TKeys& keys) {
  for (uint32_t key : keys.values) {
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    const size_t mask = slots_.size() - 1;
    size_t at = Home(key);
    bool held = false;
    for (; slots_[at].id != kEmpty && !held; at = (at + 1) & mask)
      held = slots_[at].key == key && slots_[at].id == id;
    if (held) continue;
    slots_[at] = {key, static_cast<int32_t>(id)};
    ++used_;
  }
}

std::optional<std::vector<int>> TPersonIndex::Candidates(const TPhoneRec& card,
                                                         std::string_view full_name) const {
  return Candidates(KeysOf(card, full_name));
}

std::optional<std::vector<int>> TPersonIndex::Candidates(const TKeys& keys) const {
  if (keys.values.empty()) return std::nullopt;
  std::vector<int> found;
  if (slots_.empty()) return found;
  const size_t mask = slots_.size() - 1;
  for (uint32_t key : keys.values) {
    for (size_t at = Home(key); slots_[at].id != kEmpty; at = (at + 1) & mask)
      if (slots_[at].key == key) found.push_back(slots_[at].id);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace linnet
