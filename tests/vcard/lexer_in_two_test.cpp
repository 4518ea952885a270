// A large text is read in two parts at once (vcard/lexer.h): wherever the second part starts,
// the document is the one a single pass gives.
#include <gtest/gtest.h>

#include <string>

#include "lexing_samples.h"
#include "vcard/lexer.h"
#include "vcard/vcard_document.h"

namespace linnet {
namespace {

std::string LexWhole(const std::string& text, TUtf8WithoutCharset mode) {
  TVCardDocument doc;
  doc.SetText(text);
  LexVCardsInTwo(doc, mode, text.size());  // no line starts after the end: one part
  return testing::DescribeLexing(doc);
}

std::string LexSplit(const std::string& text, TUtf8WithoutCharset mode, size_t split_from) {
  TVCardDocument doc;
  doc.SetText(text);
  LexVCardsInTwo(doc, mode, split_from);
  return testing::DescribeLexing(doc);
}

TEST(VCardLexerInTwo, GivesTheDocumentOfOnePassWhereverTheSecondPartStarts) {
  for (const std::string& text : testing::LexingSampleTexts()) {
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
