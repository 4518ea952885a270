/*
 * Tests the index that narrows the stored contacts down to those who may be the person on a card.
 * A contact is filed under keys made of its numbers and addresses together with the name, and
 * Candidates gives the ids that share a key with the card. An empty result means the card has no
 * key to look by; an empty list means it has one that no contact shares.
 */
#include "editing/person_index.h"

#include <gtest/gtest.h>

#include <string>

#include "editing/same_person.h"

namespace linnet {
namespace {

TPhoneRec WithPhone(const std::string& number) {
  TPhoneRec r;
  r.Phone = number + "|||";
  return r;
}

TPhoneRec WithEmail(const std::string& address) {
  TPhoneRec r;
  r.Email = address + "|||";
  return r;
}

TEST(PersonIndex, FindsANumberByTheKeyThatTheComparisonGoesBy) {
  // Every pair of these shares the index's key exactly when PhoneKey gives both one key.
  const char* numbers[] = {
      "030 1234567",
      "+49 30 1234567",
      "0049 30 1234567",
      "+43 30 1234567",
      "030 1234568",
      "1234567",
      "+1 212 555 0100",
      "0212 555 0100",
      "+49 123",
      "0123",
      "00123",
      "123",
      "12345",
      "0012345",
      "+012345",
      "0 0 1 2 3 4 5",
      "ext. 99",
      "  +49 (30) 99 ",
      "0",
      "00",
      "+",
      "",
      "123456",
      "0123456",
      "00123456",
  };
  // A new index for each stored number, so a hit can come from that number alone.
  for (const char* stored : numbers) {
    TPersonIndex index;
    index.Add(7, WithPhone(stored), "Anna Smith");
    for (const char* card : numbers) {
      const std::optional<std::vector<int>> found = index.Candidates(WithPhone(card), "Anna Smith");
      if (PhoneKey(card).empty()) {
        EXPECT_EQ(found, std::nullopt) << card;
        continue;
      }
      // The expected answer comes from PhoneKey itself, which ties the index to the comparison
      // instead of to a fixed list of pairs. A stored number without a key is found by no card
      // that has one.
      const bool same_key = PhoneKey(card) == PhoneKey(stored);
      EXPECT_EQ(found, same_key ? std::vector<int>{7} : std::vector<int>())
          << stored << " / " << card;
    }
  }
}

TEST(PersonIndex, OffersEachContactOnceInIdOrder) {
  TPersonIndex index;
  TPhoneRec shared = WithEmail("anna@x.org");
  shared.PhoneMobile = "0170 1234567|||";
  for (int id : {40, 7, 23, 7, 40}) index.Add(id, shared, "Anna Smith");
  // Each contact once per key, however often it was added.
  EXPECT_EQ(index.Keys(), 6u);
  // The card meets each contact twice, by the address in other case and by the number in another
  // column and spelling, yet each id is offered once.
  TPhoneRec card = WithEmail("ANNA@x.org");
  card.Phone = "+49 170 1234567|||";
  EXPECT_EQ(index.Candidates(card, "Anna Smith"), (std::vector<int>{7, 23, 40}));
  // The name is part of the match: the same address and number under Smyth find nobody.
  EXPECT_EQ(index.Candidates(card, "Anna Smyth"), std::vector<int>());
}

TEST(PersonIndex, TakesTheKeysOfACardMadeOnceForTheLookAndTheAdding) {
  TPhoneRec anna = WithEmail("anna@x.org");
  anna.PhoneFax = "|030 1234567||";
  const TPersonIndex::TKeys keys = TPersonIndex::KeysOf(anna, "Anna Smith");
  // One key for the address and one for the fax number; the empty pieces give none.
  EXPECT_EQ(keys.values.size(), 2u);
  TPersonIndex by_keys, by_record;
  by_keys.Add(4, keys);
  by_record.Add(4, anna, "Anna Smith");
  TPhoneRec card = WithPhone("+49 30 1234567");
  for (const TPersonIndex* index : {&by_keys, &by_record}) {
    EXPECT_EQ(index->Candidates(card, "Anna Smith"), std::vector<int>{4});
    EXPECT_EQ(index->Candidates(TPersonIndex::KeysOf(card, "Anna Smith")), std::vector<int>{4});
    EXPECT_EQ(index->Candidates(TPersonIndex::KeysOf(card, "Anna Smyth")), std::vector<int>());
    EXPECT_EQ(index->Candidates(TPersonIndex::KeysOf(TPhoneRec(), "Anna Smith")), std::nullopt);
  }
}

TEST(PersonIndex, HoldsManyContactsInEightBytesAKeyAtLeast) {
  TPersonIndex index;
  constexpr int kContacts = 100000;
  for (int id = 1; id <= kContacts; ++id) {
    TPhoneRec r = WithEmail("person" + std::to_string(id) + "@x.org");
    // The numbers run from 1000001 to 1100000, so they keep seven digits and no two are alike.
    r.Phone = "030 " + std::to_string(1000000 + id) + "|||";
    index.Add(id, r, "Anna Smith");
  }
  EXPECT_EQ(index.Keys(), 2u * kContacts);
  EXPECT_LE(index.Bytes(), 24u * index.Keys());
  EXPECT_GE(index.Bytes(), 8u * index.Keys());
  size_t offered = 0;
  // Steps of 997 make 101 looks, from id 1 to id 99701. Each offers at least its own contact, so
  // the limit at the end leaves room for eight chance candidates.
  for (int id = 1; id <= kContacts; id += 997) {
    const auto found =
        index.Candidates(WithEmail("Person" + std::to_string(id) + "@X.org"), "Anna Smith");
    ASSERT_TRUE(found);
    EXPECT_NE(std::find(found->begin(), found->end(), id), found->end()) << id;
    offered += found->size();
    // Looks by number get no such allowance: the answer has to be this one id.
    EXPECT_EQ(index.Candidates(WithPhone("+49 30 " + std::to_string(1000000 + id)), "Anna Smith"),
              std::vector<int>{id});
  }
  // A hash shared by chance only adds a candidate now and then.
  EXPECT_LT(offered, 110u);
}

}  // namespace
}  // namespace linnet
