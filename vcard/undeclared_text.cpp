#include "vcard/undeclared_text.h"

#include <optional>
#include <string>
#include <vector>

#include "base/utf.h"
#include "platform/code_page.h"
#include "vcard/charset.h"
#include "vcard/code_page_guess.h"
#include "vcard/params.h"
#include "vcard/quoted_printable.h"

namespace linnet {
namespace {

constexpr unsigned kCodePageAscii = 20127;
// Enough text to judge by; the rest of a large file adds nothing.
constexpr size_t kSampleBytes = 8 * 1024;

// The first code page the card declares for a value, other than UTF-8 and ASCII; 0 for none.
unsigned DeclaredCodePage(const TVCardRecord& card) {
  std::string_view checked;  // cards name one charset many times
  for (const TVCardProperty& p : card.Properties) {
    const std::string_view charset = CharsetParam(p.Params);
    if (charset.empty() || charset == checked) continue;
    checked = charset;
    const std::optional<unsigned> code_page = CodePageOfCharset(charset);
    if (code_page && *code_page != platform::kCodePageUtf8 && *code_page != kCodePageAscii)
      return *code_page;
  }
  return 0;
}

// Whether the card has 8-bit values read in a code page they do not name; those of them that
// are no UTF-8 either are added to `samples` while `sample_room` lasts.
bool HasUndeclaredText(const TVCardRecord& card, bool unicode_text,
                       std::vector<std::string>& samples, size_t& sample_room) {
  if (!card.UndeclaredText) return false;
  bool undeclared = false;
  std::string decoded;
  for (const TVCardProperty& p : card.Properties) {
    if (!CharsetParam(p.Params).empty() || IsBase64(p.Params)) continue;
    const bool qp = IsQuotedPrintable(p.Params);
    std::string_view bytes = p.Value;
    if (qp) {
      decoded.clear();
      AppendQuotedPrintableDecoded(p.Value, decoded);
      bytes = decoded;
    }
    if (IsAscii(bytes) || (unicode_text && !qp)) continue;
    const bool utf8 = IsValidUtf8(bytes);
    if (card.Utf8 && utf8) continue;  // read as UTF-8
    undeclared = true;
    if (!utf8 && bytes.size() <= sample_room) {
      samples.emplace_back(bytes);
      sample_room -= bytes.size();
    }
  }
  return undeclared;
}

}  // namespace

void ChooseUndeclaredCodePages(TVCardDocument& document, unsigned ansi_code_page) {
  std::vector<TVCardRecord*> undecided;
  std::vector<std::string> samples;
  size_t sample_room = kSampleBytes;
  for (TVCardRecord& card : document.Records) {
    std::vector<std::string> card_samples;
    if (!HasUndeclaredText(card, document.UnicodeText, card_samples, sample_room)) continue;
    if (const unsigned declared = DeclaredCodePage(card); declared != 0) {
      card.CodePage = declared;
      continue;
    }
    undecided.push_back(&card);
    for (std::string& s : card_samples) samples.push_back(std::move(s));
  }
  if (undecided.empty()) return;
  unsigned file_declared = 0;
  for (const TVCardRecord& card : document.Records)
    if ((file_declared = DeclaredCodePage(card)) != 0) break;
  if (file_declared != 0) {
    document.CodePage = file_declared;
    document.CodePageChoice = TCodePageChoice::kDeclared;
  } else if (!samples.empty()) {
    document.CodePage = GuessCodePage(samples, ansi_code_page);
    document.CodePageChoice = TCodePageChoice::kGuessed;
  } else {
    document.CodePage = ansi_code_page;
    document.CodePageChoice = TCodePageChoice::kAnsi;
  }
  for (TVCardRecord* card : undecided) card->CodePage = document.CodePage;
}

}  // namespace linnet
