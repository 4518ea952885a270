/*
 * Settles the code page in which 8-bit values without a charset are read.
 * ChooseUndeclaredCodePages runs the steps over a whole document: Add for every card, which
 * settles the card from its own declarations or counts it as undecided and gathers samples;
 * FindsFileCodePage until a card declares a code page; then Choose. Apply repeats the decision for
 * a card read again and relies on the result of Choose.
 */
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
  // Properties stand in name order, so the first charset is the first by name, not by place in the
  // file: one on ADR wins over one on N.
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
    // A value with a charset of its own is not in question, and Base64 is never converted from a
    // code page.
    if (!CharsetParam(p.Params).empty() || IsBase64(p.Params)) continue;
    const bool qp = IsQuotedPrintable(p.Params);
    std::string_view bytes = p.Value;
    if (qp) {
      decoded.clear();
      AppendQuotedPrintableDecoded(p.Value, decoded);
      bytes = decoded;
    }
    // In a file with a byte-order mark plain text is UTF-8 already; only quoted-printable can
    // still hide bytes of another code page.
    if (IsAscii(bytes) || (unicode_text && !qp)) continue;
    const bool utf8 = IsValidUtf8(bytes);
    // Has to agree with the UTF-8 test in TValueDecoder::Decode. Without the card's flag even
    // valid UTF-8 is read in a code page, so it counts as undeclared but is no sample.
    if (card.Utf8 && utf8) continue;  // read as UTF-8
    undeclared = true;
    // A sample is taken whole or not at all, and a shorter one may still fit later: with 3192
    // bytes left, 4000 are passed over and 1000 taken.
    if (!utf8 && bytes.size() <= sample_room) {
      samples.emplace_back(bytes);
      sample_room -= bytes.size();
    }
  }
  return undeclared;
}

}  // namespace

TUndeclaredText::TUndeclaredText(bool unicode_text)
    : unicode_text_(unicode_text), sample_room_(kSampleBytes) {}

bool TUndeclaredText::Add(TVCardRecord& card) {
  // Kept apart at first: samples of a card that declares its own code page must not sway the guess
  // for the file.
  std::vector<std::string> card_samples;
  if (!HasUndeclaredText(card, unicode_text_, card_samples, sample_room_)) return false;
  if (const unsigned declared = DeclaredCodePage(card); declared != 0) {
    card.CodePage = declared;
    return false;
  }
  ++undecided_;
  for (std::string& sample : card_samples) samples_.push_back(std::move(sample));
  return true;
}

bool TUndeclaredText::FindsFileCodePage(const TVCardRecord& card) {
  // Each call overwrites the last result, so the caller has to stop at the first true; one more
  // card could set it back to 0.
  file_declared_ = DeclaredCodePage(card);
  return file_declared_ != 0;
}

void TUndeclaredText::Choose(unsigned ansi_code_page) {
  if (undecided_ == 0) return;
  if (file_declared_ != 0) {
    code_page_ = file_declared_;
    choice_ = TCodePageChoice::kDeclared;
  } else if (!samples_.empty()) {
    code_page_ = GuessCodePage(samples_, ansi_code_page);
    choice_ = TCodePageChoice::kGuessed;
  } else {
    code_page_ = ansi_code_page;
    choice_ = TCodePageChoice::kAnsi;
  }
}

void TUndeclaredText::Apply(TVCardRecord& card) const {
  std::vector<std::string> no_samples;
  size_t no_room = 0;
  if (!HasUndeclaredText(card, unicode_text_, no_samples, no_room)) return;
  const unsigned declared = DeclaredCodePage(card);
  card.CodePage = declared != 0 ? declared : code_page_;
}

void ChooseUndeclaredCodePages(TVCardDocument& document, unsigned ansi_code_page) {
  TUndeclaredText chooser(document.UnicodeText);
  // The pointers hold because Records is neither grown nor shrunk before the last loop uses them.
  std::vector<TVCardRecord*> undecided;
  for (TVCardRecord& card : document.Records)
    if (chooser.Add(card)) undecided.push_back(&card);
  if (chooser.NeedsFileCodePage()) {
    for (const TVCardRecord& card : document.Records)
      if (chooser.FindsFileCodePage(card)) break;
  }
  chooser.Choose(ansi_code_page);
  document.CodePage = chooser.CodePage();
  document.CodePageChoice = chooser.Choice();
  for (TVCardRecord* card : undecided) card->CodePage = document.CodePage;
}

}  // namespace linnet
