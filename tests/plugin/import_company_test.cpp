// A company's export of many people whose names repeat as names do, through FsPutFileW: every
// person a contact of their own, the same file again changing nothing, a later export in which
// some telephones changed updating exactly those people, and pairs of one person merged.
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/plugin/copy_fixture.h"
#include "tests/plugin/emulated_host.h"
#include "tests/vcard/sample_cards.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr int kPeople = 10000;  // 128 names: each about 78 times
constexpr int kChanged = 100;

// The cards of `text`, each with its line breaks.
std::vector<std::string> CardsOf(const std::string& text) {
  std::vector<std::string> cards;
  const std::string begin = "BEGIN:VCARD\r\n";
  for (size_t at = text.find(begin); at != std::string::npos;) {
    const size_t next = text.find(begin, at + begin.size());
    cards.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return cards;
}

class CompanyImport : public Copy {
 protected:
  // The account after importing `text` (answers queued before), the question before it answered.
  std::string Import(const std::string& text) {
    TakeMessages();
    Host().answers.push_front("click btYes\n");
    std::string remote = "\\Staff\\staff.vcf";
    EXPECT_EQ(Put(Local("staff.vcf", text), remote, 0), 0);
    const Names told = TakeMessages();
    Host().answers.clear();
    return told.empty() ? "" : told.back().substr(told.back().find('\n') + 1);
  }
  size_t Contacts() { return LsNames("\\Staff").size() - 2; }  // less the two service items
};

TEST_F(CompanyImport, EveryPersonStaysTheSameFileChangesNothingChangedPhonesUpdateOnlyThose) {
  TSampleCardsOptions options;
  options.Contacts = kPeople;
  options.PhotoEvery = 0;
  const std::string original = MakeSampleCards(options);
  EXPECT_EQ(Import(original), "new contacts: " + std::to_string(kPeople));
  ASSERT_EQ(Contacts(), static_cast<size_t>(kPeople));
  const Names names = LsNames("\\Staff");
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  EXPECT_EQ(Import(original), "identical to a contact (nothing to do): " + std::to_string(kPeople));
  EXPECT_EQ(Contacts(), static_cast<size_t>(kPeople));

  // Every 100th person's mobile number changes; "Update for all" at the first question.
  std::vector<std::string> cards = CardsOf(original);
  ASSERT_EQ(cards.size(), static_cast<size_t>(kPeople));
  const std::regex cell("TEL;CELL:([^\r]*)\r\n");
  std::vector<std::pair<std::string, std::string>> changed;  // old and new number
  for (size_t i = 0; i < cards.size(); i += kPeople / kChanged) {
    std::smatch found;
    ASSERT_TRUE(std::regex_search(cards[i], found, cell)) << cards[i];
    const std::string old_number = found[1];
    const std::string new_number = "+1 555 " + std::to_string(1000000 + i);
    cards[i].replace(found.position(0), found.length(0), "TEL;CELL:" + new_number + "\r\n");
    changed.emplace_back(old_number, new_number);
  }
  ASSERT_EQ(changed.size(), static_cast<size_t>(kChanged));
  std::string later;
  for (const std::string& card : cards) later += card;
  AnswerForAll("btUpdate");
  EXPECT_EQ(Import(later),
            "contacts updated: " + std::to_string(kChanged) +
                "\nidentical to a contact (nothing to do): " + std::to_string(kPeople - kChanged));
  EXPECT_EQ(Contacts(), static_cast<size_t>(kPeople));
  // Each of them holds the old number and the new one.
  size_t both = 0;
  for (int id : Book().ListContactIds()) {
    const std::string mobile = Book().GetContactColumn(id, kColPhoneMobile)->Text;
    for (const auto& [old_number, new_number] : changed)
      if (mobile.find(new_number) != std::string::npos &&
          mobile.find(old_number) != std::string::npos)
        ++both;
  }
  EXPECT_EQ(both, static_cast<size_t>(kChanged));
}

TEST_F(CompanyImport, NamesakesSharingAnEmailAreMergedPairByPair) {
  TSampleCardsOptions options;
  options.Contacts = 400;
  options.PhotoEvery = 0;
  std::string text = MakeSampleCards(options);
  // Every card again with another work e-mail but its home one: 400 more cards, each the same
  // person as one before.
  std::string again;
  for (std::string card : CardsOf(text)) {
    const size_t at = card.find("@work.example.com");
    card.replace(at, 0, ".second");
    again += card;
  }
  EXPECT_EQ(Import(text + again),
            "new contacts: 400\nmerged with another card of the same person in the file: 400");
  EXPECT_EQ(Contacts(), 400u);
}

}  // namespace
}  // namespace linnet::testing
