// A file read in two passes through a bounded window (vcard/card_source.h): whatever the window
// and the segments, the cards, notes and code pages are those of one pass over the whole text.
#include "vcard/card_source.h"

#include <gtest/gtest.h>

#include <string>

#include "lexing_samples.h"
#include "platform/code_page.h"
#include "test_support.h"
#include "vcard/reader.h"

namespace linnet {
namespace {

using testing::DescribeCards;
using testing::DescribeLexing;
using testing::Lines;
using Limits = TCardSource::TLimits;

// The source's account and the cards of all its segments, described as a document is.
std::string DescribeSource(const TCardSource& source) {
  TVCardDocument account;
  account.Skipped = source.Skipped();
  account.Recovered = source.Recovered();
  account.IgnoredLines = source.IgnoredLines();
  account.Notes = source.Notes();
  account.CodePage = source.CodePage();
  account.CodePageChoice = source.CodePageChoice();
  std::string described = DescribeLexing(account);
  size_t cards = 0;
  for (size_t i = 0; i < source.Segments().size(); ++i) {
    TVCardDocument segment;
    source.ReadSegment(i, segment);
    EXPECT_EQ(segment.Records.size(), source.Segments()[i].Cards) << "segment " << i;
    cards += segment.Records.size();
    described += DescribeCards(segment);
  }
  EXPECT_EQ(cards, source.CardCount());
  return described;
}

std::string ReadWhole(const std::string& text, TUtf8WithoutCharset mode) {
  TVCardDocument doc;
  if (ReadVCardBytes(text, mode, doc) != kReadOk) return "no vCard";
  return DescribeLexing(doc);
}

// From a window of one byte and segments of one card (every card end a cut, every line past the
// window) to the defaults; windows lexed in parts of a few cards, or of a line.
constexpr Limits kLimits[] = {
    {1, 1, 1, 1},         {64, 40, 2, 3},        {300, 200, 1, 4},         {64, 40, 2, 3, 8},
    {300, 200, 1, 4, 40}, {4096, 64, 2, 4, 100}, {4096, 1024, 16, 256, 1}, {}};

TEST(CardSource, GivesTheCardsOfOnePassWhateverTheWindowAndSegments) {
  for (const std::string& text : testing::LexingSampleTexts()) {
    for (TUtf8WithoutCharset mode :
         {TUtf8WithoutCharset::kWhenCardDeclaresUtf8, TUtf8WithoutCharset::kAlways}) {
      const std::string whole = ReadWhole(text, mode);
      for (const Limits& limits : kLimits) {
        const auto source = TCardSource::FromBytes(text, mode, platform::AnsiCodePage(), limits);
        ASSERT_EQ(source->Result(), kReadOk);
        ASSERT_EQ(DescribeSource(*source), whole)
            << "window " << limits.WindowBytes << ", segments " << limits.SegmentBytes << ", parts "
            << limits.PartBytes << " of\n"
            << text.substr(0, 300);
      }
    }
  }
}

// A file of every sample text a few times over, its window lexed in parts of a few cards: parts
// end inside cards, nested cards, cards without END and AGENT cards, and are taken only where the
// part before ended between cards.
TEST(CardSource, LexesItsWindowInPartsAsOnePassWould) {
  std::string text;
  for (int round = 0; round < 3; ++round) {
    for (const std::string& sample : testing::LexingSampleTexts())
      text += sample + (round == 1 ? "\r\n" : "");
  }
  for (TUtf8WithoutCharset mode : {TUtf8WithoutCharset::kNever, TUtf8WithoutCharset::kAlways}) {
    const std::string whole = ReadWhole(text, mode);
    for (const Limits& limits : {Limits{512, 64, 2, 4, 64}, Limits{1024, 200, 1, 3, 128},
                                 Limits{4096, 1024, 4, 16, 512}}) {
      const auto source = TCardSource::FromBytes(text, mode, 1252, limits);
      ASSERT_EQ(source->Result(), kReadOk);
      EXPECT_EQ(DescribeSource(*source), whole) << "parts of " << limits.PartBytes;
    }
  }
}

TEST(CardSource, CutsSegmentsAfterCardsThatNoCardHolds) {
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += Lines({"BEGIN:VCARD", "N:Card" + std::to_string(i), "END:VCARD"});
  const auto source =
      TCardSource::FromBytes(text, TUtf8WithoutCharset::kNever, 1252, {1 << 20, 1 << 20, 2, 8});
  // 2, 4, 8, 8, 8, 8 and the 2 left.
  std::string sizes;
  size_t lines = 0;
  for (const TCardSegment& segment : source->Segments()) {
    sizes += std::to_string(segment.Cards) + " ";
    EXPECT_EQ(segment.LinesBefore, lines);
    lines += 3 * segment.Cards;
  }
  EXPECT_EQ(sizes, "2 4 8 8 8 8 2 ");
  // A card larger than a segment's bytes is one of its own; the one holding other cards too.
  const std::string nested = Lines({"BEGIN:VCARD", "N:Outer", "BEGIN:VCARD", "N:Inner", "END:VCARD",
                                    "END:VCARD", "BEGIN:VCARD", "N:Last", "END:VCARD"});
  const auto holding =
      TCardSource::FromBytes(nested, TUtf8WithoutCharset::kNever, 1252, {16, 1, 1, 1});
  ASSERT_EQ(holding->Segments().size(), 2u);
  EXPECT_EQ(holding->Segments()[0].Cards, 2u) << "the outer card and the one it holds";
  EXPECT_EQ(holding->Segments()[1].Offset, nested.find("BEGIN:VCARD\r\nN:Last"));
  EXPECT_EQ(holding->CardCount(), 3u);
}

// The window holds about its size, whatever the file: a card larger than it makes it grow for
// that card only, and lines outside cards (a mail's) are passed through it like cards.
TEST(CardSource, ReadsAnyFileThroughAWindowOfAboutItsSize) {
  const std::string card = Lines({"BEGIN:VCARD", "N:Small", "END:VCARD"});
  std::string mail;
  for (int i = 0; i < 20000; ++i) mail += "Received: from somewhere " + std::to_string(i) + "\r\n";
  std::string note(50000, 'n');
  const std::string large = Lines({"BEGIN:VCARD", "NOTE:" + note, "END:VCARD"});
  std::string many;
  for (int i = 0; i < 2000; ++i) many += card;
  const Limits limits{4096, 1024, 16, 256};
  for (const std::string& text : {mail + card, many, many + large + many}) {
    const auto source = TCardSource::FromBytes(text, TUtf8WithoutCharset::kNever, 1252, limits);
    ASSERT_EQ(source->Result(), kReadOk);
    EXPECT_EQ(DescribeSource(*source), ReadWhole(text, TUtf8WithoutCharset::kNever));
    const size_t largest = text.find(note) == std::string::npos ? 0 : large.size();
    EXPECT_LE(source->LargestWindow(), 2 * std::max<size_t>(limits.WindowBytes, largest))
        << text.size() << " bytes";
  }
  const auto mail_only = TCardSource::FromBytes(mail, TUtf8WithoutCharset::kNever, 1252, limits);
  EXPECT_EQ(mail_only->Result(), kReadNotVCard);
  EXPECT_LE(mail_only->LargestWindow(), 2 * limits.WindowBytes);
}

TEST(CardSource, ReadsAFileWithItsByteOrderMarkOrNone) {
  testing::TempFolder folder;
  const std::string card = Lines({"BEGIN:VCARD", "N:M\xc3\xbcller", "END:VCARD"});
  for (const std::string& bytes : {card, "\xEF\xBB\xBF" + card}) {
    const std::string path = folder.Write("cards.vcf", bytes);
    const TCardSource source(path, TUtf8WithoutCharset::kNever, 1252, {2, 1, 1, 1});
    ASSERT_EQ(source.Result(), kReadOk);
    EXPECT_EQ(DescribeSource(source), ReadWhole(bytes, TUtf8WithoutCharset::kNever));
    EXPECT_EQ(source.UnicodeText(), bytes != card);
  }
  std::string utf16 = "\xFF\xFE";
  for (char c : card) utf16 += std::string{c, '\0'};
  const TCardSource wide(folder.Write("wide.vcf", utf16), TUtf8WithoutCharset::kNever, 1252);
  ASSERT_EQ(wide.Result(), kReadOk);
  EXPECT_TRUE(wide.UnicodeText());
  EXPECT_EQ(DescribeSource(wide), ReadWhole(utf16, TUtf8WithoutCharset::kNever));
}

TEST(CardSource, TellsAFileWithoutCardsAndOneThatCannotBeOpened) {
  testing::TempFolder folder;
  const TCardSource mail(folder.Write("mail.vcf", "From: a\r\nBEGIN : VCARD\r\nN:x\r\n"),
                         TUtf8WithoutCharset::kNever, 1252);
  EXPECT_EQ(mail.Result(), kReadNotVCard);
  EXPECT_EQ(mail.CardCount(), 0u);
  EXPECT_TRUE(mail.Segments().empty());
  const TCardSource missing(folder.Path("missing.vcf"), TUtf8WithoutCharset::kNever, 1252);
  EXPECT_EQ(missing.Result(), kReadCannotOpen);
}

}  // namespace
}  // namespace linnet
