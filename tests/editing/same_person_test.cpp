#include "editing/same_person.h"

#include <gtest/gtest.h>

#include "editing/person_index.h"

namespace linnet {
namespace {

TPhoneRec Person(const std::string& first, const std::string& last) {
  TPhoneRec r;
  r.FirstName = first;
  r.LastName = last;
  return r;
}

TEST(SamePerson, ComparesTelephoneNumbersByTheirDigits) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"030 1234567", "030-123 45 67", true},
      {"(030) 1234567", "0301234567", true},
      {"+49 30 1234567", "0049 (30) 123-4567", true},
      {"+49 30 1234567", "030 1234567", true},  // country code against the trunk "0"
      {"030 1234567", "+49301234567", true},
      {"+1 212 555 0100", "0212 555 0100", true},
      {"+420 123 456 789", "0123 456 789", true},    // three digits of country code
      {"+4212 123 456 789", "0123 456 789", false},  // four: no country code is that long
      {"+49 30 1234567", "+43 30 1234567", false},
      {"+49 30 1234567", "030 1234568", false},
      {"+49 123", "0123", false},         // too short to tell
      {"1234567", "030 1234567", false},  // a local number names no area
      {"1234567", "1234567", true},
      {"+49 30 1234567", "49 30 1234567", false},
      {"030 1234567", "0030 1234567", false},  // "00" is an international prefix
      {"", "", false},
      {"ext.", "ext.", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SamePhoneNumber(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SamePhoneNumber(c.b, c.a), c.same) << c.b << " / " << c.a;
    // The index finds every pair the comparison calls equal.
    if (c.same) {
      EXPECT_EQ(PhoneKey(c.a), PhoneKey(c.b)) << c.a << " / " << c.b;
    }
  }
}

TEST(SamePerson, TheIndexOffersTheContactsOfTheNameThatShareAnAddressOrANumber) {
  TPersonIndex index;
  TPhoneRec anna, bob, cleo;
  anna.Email = "Anna@X.org|||";
  bob.PhoneMobile = "||+49 170 1234567|";
  cleo.Phone = "030 7654321|||";
  index.Add(3, anna, "Anna Smith");
  index.Add(5, bob, "Anna Smith");
  index.Add(8, cleo, "Anna Smith");
  // The switchboard's number on another person's card: not offered.
  index.Add(9, bob, "Bob Jones");
  TPhoneRec card;
  card.Email = "|anna@x.org||";
  card.Phone = "0170 1234567|||";
  EXPECT_EQ(index.Candidates(card, "Anna Smith"), (std::vector<int>{3, 5}));
  EXPECT_EQ(index.Candidates(card, "Bob Jones"), (std::vector<int>{9}));
  EXPECT_EQ(index.Candidates(card, "Cleo Kim"), std::vector<int>());
  EXPECT_EQ(index.Candidates(TPhoneRec(), "Anna Smith"), std::nullopt) << "nothing to look by";
}

TEST(SamePerson, DecidesByUidThenByNameAndASharedAddressOrNumber) {
  struct Case {
    const char* what;
    std::function<void(TPhoneRec& card, TPhoneRec& stored)> make;
    TPersonMatch want;
  } cases[] = {
      {"equal UIDs, another name",
       [](TPhoneRec& c, TPhoneRec& s) {
         c.UID = s.UID = "u1";
         c.FirstName = "Annie";
       },
       TPersonMatch::kSameByUid},
      {"different UIDs of their own, shared e-mail",
       [](TPhoneRec& c, TPhoneRec& s) {
         c.UID = "u1", s.UID = "u2";
         c.Email = s.Email = "a@x.org|||";
       },
       TPersonMatch::kOther},
      {"the stored UID was made here",
       [](TPhoneRec& c, TPhoneRec& s) {
         c.UID = "u1", s.UID = "urn:uuid:made", s.UIDMade = true;
         c.Email = "A@X.org|||", s.Email = "|a@x.org||";
       },
       TPersonMatch::kSameByName},
      {"no UID on the card, a phone in other spelling",
       [](TPhoneRec& c, TPhoneRec& s) {
         s.UID = "u2";
         c.PhoneMobile = "+49 170 1234567|||", s.Phone = "0170/1234567|||";
       },
       TPersonMatch::kSameByName},
      {"namesakes with different e-mails",
       [](TPhoneRec& c, TPhoneRec& s) { c.Email = "a@x.org|||", s.Email = "b@x.org|||"; },
       TPersonMatch::kNamesake},
      {"every value equal, nothing to compare by",
       [](TPhoneRec& c, TPhoneRec& s) {
         c.Note = s.Note = "met at the fair";
         s.ID = 7, s.StructureID = 9, s.DateTimeMod = 45000, s.UID = "urn:uuid:x";
       },
       TPersonMatch::kExactDuplicate},
      {"another name, a shared e-mail",
       [](TPhoneRec& c, TPhoneRec& s) {
         c.LastName = "Smyth";
         c.Email = s.Email = "a@x.org|||";
       },
       TPersonMatch::kOther},
      {"no name at all",
       [](TPhoneRec& c, TPhoneRec& s) {
         c.FirstName = c.LastName = s.FirstName = s.LastName = "";
         c.Email = s.Email = "a@x.org|||";
       },
       TPersonMatch::kOther},
  };
  for (const Case& test : cases) {
    TPhoneRec card = Person("Anna", "Smith");
    TPhoneRec stored = Person("Anna", "Smith");
    test.make(card, stored);
    EXPECT_EQ(MatchPerson(card, stored, nullptr), test.want) << test.what;
  }
}

TEST(SamePerson, SameValuesSeesEveryValueButWhereAndWhenItIsStored) {
  TPhoneRec a = Person("Anna", "Smith");
  a.CustomWork.push_back({.ID = 3, .PropertyID = 11, .Group = kGroupWork, .Text = "anna.w"});
  TPhoneRec b = a;
  b.ID = 9, b.StructureID = 12, b.DateTimeMod = 45000, b.UID = "x", b.StrByFullName = false;
  b.CustomWork[0].ID = 8;
  EXPECT_TRUE(SameValues(a, b));
  for (auto change : std::initializer_list<std::function<void(TPhoneRec&)>>{
           [](TPhoneRec& r) { r.Note = "n"; },
           [](TPhoneRec& r) { r.CustomWork[0].Text = "other"; },
           [](TPhoneRec& r) { r.UnusedFields.emplace("ROLE", ":Lead"); },
           [](TPhoneRec& r) { r.HasBirthDay = true; },
       }) {
    TPhoneRec c = b;
    change(c);
    EXPECT_FALSE(SameValues(a, c));
  }
}

}  // namespace
}  // namespace linnet
