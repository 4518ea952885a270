#include "vcard/code_page_guess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcard/charset.h"

namespace linnet {
namespace {

std::string Encode(unsigned code_page, std::string_view utf8) {
  std::string bytes;
  EXPECT_TRUE(TCodePageConverter(code_page).AppendBytes(utf8, bytes)) << code_page;
  return bytes;
}

std::string DecodeIn(unsigned code_page, std::string_view bytes) {
  std::string text;
  TCodePageConverter(code_page).AppendUtf8(bytes, text);
  return text;
}

// Names and notes as old phones kept them, each in the code page of its script: the guess reads
// them back as they were written (Greek reads the same in windows-1253 and ISO 8859-7).
TEST(CodePageGuess, ReadsTextInTheCodePageItWasWrittenIn) {
  struct Case {
    unsigned code_page;
    std::vector<std::string_view> texts;
    unsigned ansi;
  } cases[] = {
      {1251, {"Петров", "Пётр", "ООО Ромашка", "Позвонить после обеда"}, 1252},
      {20866, {"Кузнецов", "Алексей Иванович", "ул. Ленина 5, Новосибирск"}, 1252},
      {28595, {"Смирнова", "Ольга", "Москва, Тверская 7"}, 1252},
      {1253, {"Παπαδόπουλος", "Γιώργος", "Εταιρεία Α.Ε."}, 1252},
      {1250, {"Łódź", "Wrocław", "Źródło, Gdańsk"}, 1252},
      {1255, {"שלום", "דוד כהן"}, 1252},
      {1256, {"محمد علي", "القاهرة"}, 1252},
      {28592, {"Dvořák", "Łódź", "Žluťoučký kůň"}, 1252},
      {1252, {"Müller", "Straße 5", "Köln"}, 1252},
      {1252, {"Müller", "Straße 5", "Köln"}, 1251},  // a German file on a Russian system
      {1251, {"Петров", "Иван"}, 1251},
  };
  for (const auto& c : cases) {
    std::vector<std::string> samples;
    for (std::string_view t : c.texts) samples.push_back(Encode(c.code_page, t));
    const unsigned guess = GuessCodePage(samples, c.ansi);
    for (size_t i = 0; i < samples.size(); ++i)
      EXPECT_EQ(DecodeIn(guess, samples[i]), c.texts[i])
          << c.code_page << " (ANSI " << c.ansi << ") guessed " << guess;
  }
}

TEST(CodePageGuess, PrefersTheAnsiCodePageAmongEquals) {
  // Plain Latin text reads alike in every Western code page.
  const std::vector<std::string> samples = {Encode(1252, "Café René")};
  EXPECT_EQ(GuessCodePage(samples, 1252), 1252u);
  EXPECT_EQ(GuessCodePage(samples, 28591), 28591u);
  EXPECT_EQ(GuessCodePage({}, 1251), 1251u);
}

TEST(CodePageGuess, ScoresWhatAReaderWouldFindWrong) {
  EXPECT_GT(ScoreText("Петров"), ScoreText("Ïåòðîâ"));     // Cyrillic read as Western
  EXPECT_GT(ScoreText("Петров"), ScoreText("пЕТРОВ"));     // lower case, then upper
  EXPECT_GT(ScoreText("Łódź"), ScoreText("£ódŸ"));         // a sign between letters
  EXPECT_GT(ScoreText("Müller"), ScoreText("Mьller"));     // a word that changes its script
  EXPECT_GT(ScoreText("Köln"), ScoreText("K\xC2\x97ln"));  // a control: no character at all
  EXPECT_EQ(ScoreText("plain ASCII"), 0);
}

}  // namespace
}  // namespace linnet
