#include "vcard/code_page_guess.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "base/utf.h"
#include "platform/code_page.h"
#include "vcard/charset.h"

namespace linnet {
namespace {

constexpr std::array<unsigned, 21> kCandidates = {1250,  1251,  1252,  1253,  1254,  1255,  1256,
                                                  1257,  20866, 21866, 28591, 28592, 28593, 28594,
                                                  28595, 28596, 28597, 28598, 28599, 28603, 28605};

constexpr long kLetter = 2;               // a letter beyond ASCII
constexpr long kNoCharacter = -20;        // a byte the code page has no character for
constexpr long kSymbolInWord = -6;        // "£" in "£ódŸ"
constexpr long kScriptChange = -6;        // "Mьller"
constexpr long kLowerThenUpper = -4;      // "пЕТРОВ"
constexpr long kAccentedWordLetter = -3;  // each accented letter of "Ïåòðîâ"
// Each letter beyond ASCII of a value that has no such capital: names, places and notes begin
// with one, while Hebrew read as Cyrillic is lower case throughout.
constexpr long kNoCapital = -1;

enum class Script { kNone, kLatin, kGreek, kCyrillic, kHebrew, kArabic, kOther };
enum class Case { kNone, kUpper, kLower };

struct CharClass {
  bool letter = false;
  bool bad = false;  // no character, a control
  Script script = Script::kNone;
  Case letter_case = Case::kNone;
};

Case LatinCase(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return Case::kUpper;
  if (cp >= 'a' && cp <= 'z') return Case::kLower;
  if (cp >= 0xC0 && cp <= 0xDE) return Case::kUpper;
  if (cp >= 0xDF && cp <= 0xFF) return Case::kLower;
  if (cp == 0x178) return Case::kUpper;
  // Latin Extended-A pairs upper and lower case mostly as even and odd code points; the stretch
  // from U+0139 to U+0148 and the one from U+0179 the other way round.
  const bool odd = cp % 2 == 1;
  if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E))
    return odd ? Case::kUpper : Case::kLower;
  if (cp >= 0x100 && cp <= 0x17F) return odd ? Case::kLower : Case::kUpper;
  return Case::kNone;
}

CharClass Classify(char32_t cp) {
  CharClass c;
  if (cp < 0x80) {
    c.letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    if (c.letter) c.script = Script::kLatin, c.letter_case = LatinCase(cp);
    return c;
  }
  if (cp == kReplacementCharacter || cp < 0xA0) {
    c.bad = true;  // U+FFFD, or a C1 control: the byte means nothing in this code page
    return c;
  }
  const bool latin_letter = (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || cp == 0xAA ||
                            cp == 0xB5 || cp == 0xBA;
  if (latin_letter) {
    c.letter = true, c.script = Script::kLatin, c.letter_case = LatinCase(cp);
  } else if (cp >= 0x386 && cp <= 0x3FF && cp != 0x387) {
    c.letter = true, c.script = Script::kGreek;
    c.letter_case = (cp <= 0x3AB) ? Case::kUpper : Case::kLower;
  } else if (cp >= 0x400 && cp <= 0x481) {
    c.letter = true, c.script = Script::kCyrillic;
    c.letter_case = (cp <= 0x42F) ? Case::kUpper : Case::kLower;
  } else if (cp >= 0x48A && cp <= 0x52F) {
    c.letter = true, c.script = Script::kCyrillic;
    c.letter_case = cp % 2 == 0 ? Case::kUpper : Case::kLower;
  } else if (cp >= 0x5D0 && cp <= 0x5F2) {
    c.letter = true, c.script = Script::kHebrew;
  } else if ((cp >= 0x620 && cp <= 0x64A) || (cp >= 0x671 && cp <= 0x6D3)) {
    c.letter = true, c.script = Script::kArabic;
  } else if (cp >= 0x250 && cp < 0x2000 && !(cp >= 0x2B0 && cp < 0x370)) {
    c.letter = true, c.script = Script::kOther;
  }
  return c;  // anything else (signs, punctuation, box drawing, marks) is a symbol
}

class WordScorer {
 public:
  void Add(char32_t cp) {
    const CharClass c = Classify(cp);
    if (c.bad) {
      score_ += kNoCharacter;
      EndWord();
      return;
    }
    if (!c.letter) {
      if (cp < 0x80) {
        EndWord();
      } else if (letters_ > 0) {
        symbol_pending_ = true;  // inside a word only when a letter follows
      }
      return;
    }
    if (symbol_pending_) score_ += kSymbolInWord;
    symbol_pending_ = false;
    if (letters_ > 0 && c.script != script_) score_ += kScriptChange;
    if (previous_case_ == Case::kLower && c.letter_case == Case::kUpper) score_ += kLowerThenUpper;
    script_ = c.script;
    previous_case_ = c.letter_case;
    ++letters_;
    if (cp >= 0x80) {
      score_ += kLetter;
      if (c.script == Script::kLatin) ++accented_;
      if (c.letter_case == Case::kUpper) ++upper_;
      if (c.letter_case == Case::kLower) ++lower_;
    }
  }

  long Finish() {
    EndWord();
    if (upper_ == 0) score_ += kNoCapital * lower_;
    return score_;
  }

 private:
  void EndWord() {
    // Western languages accent a few letters of a word, never most of a long one.
    if (letters_ >= 3 && accented_ * 2 > letters_) score_ += kAccentedWordLetter * accented_;
    letters_ = accented_ = 0;
    symbol_pending_ = false;
    previous_case_ = Case::kNone;
  }

  long score_ = 0;
  int letters_ = 0;
  int accented_ = 0;
  int upper_ = 0;  // letters beyond ASCII in the whole text
  int lower_ = 0;
  bool symbol_pending_ = false;
  Script script_ = Script::kNone;
  Case previous_case_ = Case::kNone;
};

// The converter of a code page, made once for the process (the platform loads a converter for
// each code page it is asked about, which costs more than a guess); nullptr when the platform has
// none. Converters do not change once made, so threads may share them.
const TCodePageConverter* CandidateConverter(unsigned code_page) {
  static std::mutex mutex;
  static std::map<unsigned, std::unique_ptr<TCodePageConverter>> made;
  const std::lock_guard<std::mutex> lock(mutex);
  auto [at, is_new] = made.try_emplace(code_page);
  if (is_new && platform::IsCodePageSupported(code_page))
    at->second = std::make_unique<TCodePageConverter>(code_page);
  return at->second.get();
}

}  // namespace

std::span<const unsigned> GuessableCodePages() { return kCandidates; }

long ScoreText(std::string_view utf8) {
  WordScorer scorer;
  while (!utf8.empty()) {
    char32_t cp;
    size_t n = ReadUtf8(utf8, cp);
    if (n == 0) n = 1, cp = kReplacementCharacter;
    scorer.Add(cp);
    utf8.remove_prefix(n);
  }
  return scorer.Finish();
}

unsigned GuessCodePage(std::span<const std::string> samples, unsigned ansi_code_page) {
  std::vector<unsigned> order = {ansi_code_page};
  for (unsigned c : kCandidates)
    if (c != ansi_code_page) order.push_back(c);
  unsigned best = ansi_code_page;
  long best_score = 0;
  bool first = true;
  std::string text;
  for (unsigned code_page : order) {
    const TCodePageConverter* converter = CandidateConverter(code_page);
    if (!converter) continue;
    long score = 0;
    for (const std::string& sample : samples) {
      text.clear();
      converter->AppendUtf8(sample, text);
      score += ScoreText(text);
    }
    if (first || score > best_score) best = code_page, best_score = score;
    first = false;
  }
  return best;
}

}  // namespace linnet
