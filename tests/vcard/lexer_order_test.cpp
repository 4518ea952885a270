// The order of a card's properties (by name, each name's occurrences in file order) whatever
// order and number the file gives them in, and the cap on the properties of one card.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "vcard/vcard_document.h"

namespace linnet {
namespace {

using testing::ReadText;
using Properties = std::vector<std::pair<std::string, std::string>>;

std::string CardOf(const Properties& properties) {
  std::string text = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
  for (const auto& [name, value] : properties) text += name + ":" + value + "\r\n";
  return text + "END:VCARD\r\n";
}

Properties Read(const TVCardRecord& card) {
  Properties read;
  for (const TVCardProperty& p : card.Properties)
    if (p.Name != "VERSION") read.emplace_back(std::string(p.Name), std::string(p.Value));
  return read;
}

// Cards in the orders a file may give: sorted, reversed, two names taking turns (each e-mail
// after all the phones before it), runs of one name, shuffled; few and many properties.
TEST(VCardLexerOrder, OrdersByNameKeepingEachNamesFileOrderWhateverTheShape) {
  const std::vector<std::string> names = {"ADR", "EMAIL", "FN", "N", "NOTE", "TEL", "X-A", "X-B"};
  std::mt19937 random(29);
  for (size_t count : {3u, 40u, 300u, 6000u}) {
    std::vector<std::pair<const char*, Properties>> shapes;
    Properties sorted, reversed, turns, runs, shuffled;
    for (size_t i = 0; i < count; ++i) {
      const std::string value = std::to_string(i);
      sorted.emplace_back(names[i * names.size() / count], value);
      reversed.emplace_back(names[names.size() - 1 - i * names.size() / count], value);
      turns.emplace_back(i % 2 ? "EMAIL" : "TEL", value);
      runs.emplace_back(names[(i / 7) % names.size()], value);
      shuffled.emplace_back(names[random() % names.size()], value);
    }
    shapes = {{"sorted", sorted},
              {"reversed", reversed},
              {"turns", turns},
              {"runs", runs},
              {"shuffled", shuffled}};
    for (auto& [shape, properties] : shapes) {
      const TVCardDocument doc = ReadText(CardOf(properties));
      ASSERT_EQ(doc.Records.size(), 1u);
      Properties want = properties;
      std::stable_sort(want.begin(), want.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      EXPECT_EQ(Read(doc.Records[0]), want) << shape << ", " << count << " properties";
    }
  }
}

// Past the cap a card keeps its first properties in file order; what follows them, folded
// lines and soft line breaks too, joins none of them, and the next card is read whole.
TEST(VCardLexerOrder, KeepsTheFirstPropertiesOfACardWithTooManyAndSaysHowManyWent) {
  std::string text = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
  // With its VERSION and the NOTE: all the card keeps.
  for (size_t i = 0; i < kMaxCardProperties - 2; ++i) text += "TEL:" + std::to_string(i) + "\r\n";
  text += "NOTE:kept\r\n";
  text += "EMAIL;ENCODING=QUOTED-PRINTABLE:a=\r\nb@example.com\r\n";  // one left out ...
  text += "NOTE:left\r\n out\r\n";                                    // ... two ...
  text += "X-LAST:\r\n c3RpbGw=\r\nEND:VCARD\r\n";                    // ... three
  text += "BEGIN:VCARD\r\nN:Next;Card\r\nTEL:1\r\nEND:VCARD\r\n";
  text += "BEGIN:VCARD\r\nVERSION:2.1\r\n";
  for (size_t i = 0; i <= kMaxCardProperties; ++i) text += "TEL:" + std::to_string(i) + "\r\n";
  const TVCardDocument doc = ReadText(text);  // the last card has no END

  ASSERT_EQ(doc.Records.size(), 3u);
  const TVCardRecord& full = doc.Records[0];
  EXPECT_EQ(full.Properties.size(), kMaxCardProperties);
  EXPECT_TRUE(full.Find("EMAIL").empty());
  EXPECT_TRUE(full.Find("X-LAST").empty());
  ASSERT_EQ(full.Find("NOTE").size(), 1u);
  EXPECT_EQ(full.Find("NOTE")[0].Value, "kept");
  const auto phones = full.Find("TEL");
  ASSERT_EQ(phones.size(), kMaxCardProperties - 2);
  EXPECT_EQ(phones.back().Value, std::to_string(kMaxCardProperties - 3));
  EXPECT_EQ(Read(doc.Records[1]), (Properties{{"N", "Next;Card"}, {"TEL", "1"}}));
  EXPECT_EQ(doc.Records[2].Find("TEL").size(), kMaxCardProperties - 1);

  EXPECT_EQ(doc.Recovered, 2) << "the card without END is counted once";
  EXPECT_EQ(doc.Skipped, 0);
  ASSERT_EQ(doc.Notes.size(), 3u);
  EXPECT_EQ(doc.Notes[0].Line, 1u);
  EXPECT_EQ(doc.Notes[0].Repair, TCardRepair::kTooManyProperties);
  EXPECT_EQ(doc.Notes[0].LeftOut, 3u);
  EXPECT_EQ(doc.Notes[1].Repair, TCardRepair::kNoEnd);
  EXPECT_EQ(doc.Notes[2].Repair, TCardRepair::kTooManyProperties);
  EXPECT_EQ(doc.Notes[2].LeftOut, 2u);
}

}  // namespace
}  // namespace linnet
