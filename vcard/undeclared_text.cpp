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
constexpr size_t kSampleBytes = 64 * 1024;

// What one card says about its undeclared text.
struct CardText {
  unsigned declared = 0;    // the first code page it declares for a value, other than UTF-8
  bool undeclared = false;  // it has 8-bit values read in a code page they do not name
  std::vector<std::string> samples;  // those of them that are not UTF-8 either
};

CardText ReadCardText(const TVCardRecord& card, bool unicode_text, size_t& sample_room) {
  CardText out;
  std::string decoded;
  for (const TVCardProperty& p : card.Properties) {
    if (IsBase64(p.Params)) continue;
    if (const std::string_view charset = CharsetParam(p.Params); !charset.empty()) {
      const std::optional<unsigned> code_page = CodePageOfCharset(charset);
      if (out.declared == 0 && code_page && *code_page != platform::kCodePageUtf8 &&
          *code_page != kCodePageAscii)
        out.declared = *code_page;
      continue;
    }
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
    out.undeclared = true;
    if (!utf8 && bytes.size() <= sample_room) {
      out.samples.emplace_back(bytes);
      sample_room -= bytes.size();
    }
  }
  return out;
}

}  // namespace

void ChooseUndeclaredCodePages(TVCardDocument& document, unsigned ansi_code_page) {
  unsigned file_declared = 0;
  std::vector<TVCardRecord*> undecided;
  std::vector<std::string> samples;
  size_t sample_room = kSampleBytes;
  for (TVCardRecord& card : document.Records) {
    CardText text = ReadCardText(card, document.UnicodeText, sample_room);
    if (file_declared == 0) file_declared = text.declared;
    if (!text.undeclared) continue;
    if (text.declared != 0) {
      card.CodePage = text.declared;
      continue;
    }
    undecided.push_back(&card);
    for (std::string& s : text.samples) samples.push_back(std::move(s));
  }
  if (undecided.empty()) return;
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
