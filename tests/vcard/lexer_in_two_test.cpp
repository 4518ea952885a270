// A large text is read in two parts at once (vcard/lexer.h): wherever the second part starts,
// the document is the one a single pass gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "vcard/lexer.h"
#include "vcard/vcard_document.h"

namespace linnet {
namespace {

using testing::Lines;
using testing::ReadSample;
using testing::SampleFolder;

// Everything the lexer sets in a document, as text.
std::string Describe(const TVCardDocument& doc) {
  std::ostringstream out;
  out << "skipped " << doc.Skipped << " recovered " << doc.Recovered << " ignored "
      << doc.IgnoredLines << "\n";
  for (const TCardNote& note : doc.Notes)
    out << "note " << note.Line << " " << static_cast<int>(note.Repair) << " " << note.LeftOut
        << "\n";
  for (const TVCardRecord& card : doc.Records) {
    out << "card " << card.Line << " v" << card.Version << " utf8 " << card.Utf8 << " 8bit "
        << card.UndeclaredText << "\n";
    for (const TVCardProperty& p : card.Properties)
      out << "  " << p.Group << "|" << p.Name << "|" << p.Params << "|" << p.RawParams << "|"
          << p.Value << "|" << p.Used << "\n";
  }
  return out.str();
}

std::string LexWhole(const std::string& text, TUtf8WithoutCharset mode) {
  TVCardDocument doc;
  doc.SetText(text);
  LexVCardsInTwo(doc, mode, text.size());  // no line starts after the end: one part
  return Describe(doc);
}

std::string LexSplit(const std::string& text, TUtf8WithoutCharset mode, size_t split_from) {
  TVCardDocument doc;
  doc.SetText(text);
  LexVCardsInTwo(doc, mode, split_from);
  return Describe(doc);
}

// Texts whose cards a split can fall into: nested cards, an AGENT's card, a card cut off, a
// quoted-printable value running over a BEGIN line, folded 3.0 lines, text between cards.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(SampleFolder()))
    if (entry.path().extension() == ".vcf")
      texts.push_back(ReadSample(entry.path().filename().string()));
  texts.push_back(Lines({"BEGIN:VCARD", "N:Outer",     "BEGIN:VCARD",
                         "N:Inner",     "END:VCARD",   "BEGIN:VCARD",
                         "N:Second",    "END:VCARD",   "TEL:1",
                         "END:VCARD",   "note",        "BEGIN:VCARD",
                         "VERSION:3.0", "NOTE:folded", " BEGIN:VCARD",
                         "END:VCARD",   "BEGIN:VCARD", "NOTE;ENCODING=QUOTED-PRINTABLE:soft=",
                         "BEGIN:VCARD", "END:VCARD",   "BEGIN:VCARD",
                         "AGENT:",      "BEGIN:VCARD", "N:Agent",
                         "END:VCARD",   "N:Boss",      "END:VCARD",
                         "BEGIN:VCARD", "N:Last;One"}));
  std::string deep;
  for (int i = 0; i < 12; ++i) deep += "BEGIN:VCARD\nN:Level" + std::to_string(i) + "\n";
  for (int i = 0; i < 12; ++i) deep += "END:VCARD\n";
  texts.push_back(deep + "BEGIN:VCARD\nN:After\nEND:VCARD\n");
  // A card of more properties than are kept, between two others.
  std::string full = "BEGIN:VCARD\nN:Before\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\n";
  for (size_t i = 0; i < kMaxCardProperties + 10; ++i)
    full += (i % 2 ? "TEL:" : "EMAIL:") + std::to_string(i) + "\n folded\n";
  texts.push_back(full + "END:VCARD\nBEGIN:VCARD\nN:After\nEND:VCARD\n");
  return texts;
}

TEST(VCardLexerInTwo, GivesTheDocumentOfOnePassWhereverTheSecondPartStarts) {
  for (const std::string& text : Texts()) {
    for (TUtf8WithoutCharset mode :
         {TUtf8WithoutCharset::kWhenCardDeclaresUtf8, TUtf8WithoutCharset::kAlways}) {
      const std::string whole = LexWhole(text, mode);
      // Every line that can start the second part, each once.
      for (size_t at = CardStartFrom(text, 0); at != std::string::npos;
           at = CardStartFrom(text, at)) {
        ASSERT_EQ(LexSplit(text, mode, at - 1), whole) << "second part from " << at << " of\n"
                                                       << text.substr(0, 200);
      }
    }
  }
}

TEST(VCardLexerInTwo, SplitsAtALineThatBeginsACard) {
  const std::string text = "x\nBEGIN:VCARD\nN:A\nEND:VCARD\r\nbegin:vcard \r\nN:B\r\nEND:VCARD\r\n";
  EXPECT_EQ(CardStartFrom(text, 0), 2u);
  EXPECT_EQ(CardStartFrom(text, 3), text.find("begin"));
  EXPECT_EQ(CardStartFrom(text, text.find("begin")), std::string::npos);
  EXPECT_EQ(CardStartFrom("BEGIN:VCARD\n", 0), std::string::npos) << "the first line follows no LF";
}

}  // namespace
}  // namespace linnet
