/*
 * Decodes raw property values into UTF-8. The overloads end in the private Decode, which deals
 * with Base64 first, then undoes quoted-printable or the marks of joined lines in a scratch
 * buffer, picks one character conversion, and last tidies line breaks and paragraph separators in
 * the result. Converters are made when first needed and kept. The const methods change that list
 * and the buffer without a lock, so one decoder must not serve two threads at once.
 */
#include "vcard/value_decoder.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "base/utf.h"
#include "platform/code_page.h"
#include "vcard/base64.h"
#include "vcard/params.h"
#include "vcard/quoted_printable.h"

namespace linnet {
namespace {

constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

// Plain values: a CR marks where a continuation line was joined.
void AppendJoinedAsBlanks(std::string_view raw, std::string& out) {
  // `out` may hold text already; only the part appended here is changed.
  const size_t start = out.size();
  out.append(raw);
  for (size_t i = start; i < out.size(); ++i)
    if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
}

// Every line break of decoded text becomes CR LF, the form the store keeps.
void NormaliseLineBreaks(std::string& text) {
  // Mostly the breaks are CR LF already and nothing has to move.
  bool all_pairs = true;
  // Stepping by 2 passes over a whole CR LF pair. The loop ends at the first break that is not
  // such a pair; a text without breaks also counts as all pairs.
  for (size_t at = FindLineBreak(text); at != std::string::npos && all_pairs;
       at = FindLineBreak(text, at + 2))
    all_pairs = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
  if (all_pairs) return;
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      // The LF of a pair is skipped, so that CR LF gives one break, not two. A lone CR or LF gives
      // one as well: "a", LF, CR, LF, "b" comes out with two breaks.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  text.swap(out);
}

void ReplaceParagraphSeparators(std::string& text) {
  for (size_t at = text.find(kParagraphSeparator); at != std::string::npos;
       at = text.find(kParagraphSeparator, at + 1))
    text.replace(at, kParagraphSeparator.size(), " ");
}

}  // namespace

TValueDecoder::TValueDecoder(unsigned ansi_code_page, bool unicode_text)
    : unicode_text_(unicode_text), ansi_(ansi_code_page) {}

TValueDecoder::~TValueDecoder() = default;

const TCodePageConverter& TValueDecoder::Converter(unsigned code_page) const {
  if (code_page == ansi_.CodePage()) return ansi_;
  for (const auto& c : others_)
    if (c->CodePage() == code_page) return *c;
  // Each converter is held by pointer, so references returned earlier stay valid when the list
  // grows.
  others_.push_back(std::make_unique<TCodePageConverter>(code_page));
  return *others_.back();
}

void TValueDecoder::Decode(std::string_view params, std::string_view raw, const TVCardRecord& card,
                           std::string& out) const {
  Decode(params, raw, card.Utf8, card.CodePage, out);
}

std::string TValueDecoder::Decode(std::string_view params, std::string_view raw,
                                  const TVCardRecord& card) const {
  std::string out;
  Decode(params, raw, card.Utf8, card.CodePage, out);
  return out;
}

void TValueDecoder::Decode(std::string_view params, std::string_view raw, bool record_utf8,
                           std::string& out) const {
  // 0 stands for no code page known from the card, which selects the ANSI one below.
  Decode(params, raw, record_utf8, 0, out);
}

void TValueDecoder::Decode(std::string_view params, std::string_view raw, bool record_utf8,
                           unsigned undeclared_code_page, std::string& out) const {
  // `params` and `raw` must not point into `out`, which is emptied before they are read.
  out.clear();
  if (IsBase64(params)) {
    // Folded Base64 (a photo) loses its line breaks and blanks.
    out.resize(raw.size());
    const auto last = std::remove_copy_if(raw.begin(), raw.end(), out.begin(), [](char c) {
      return c == '\r' || c == '\n' || c == ' ' || c == '\t';
    });
    // `out` was sized for the longest case and is cut to what was copied: "AB", CR, LF, blank,
    // "CD" goes from 7 characters to 4.
    out.resize(static_cast<size_t>(last - out.begin()));
    return;
  }
  const bool qp = IsQuotedPrintable(params);
  const std::string_view charset = CharsetParam(params);
  const bool declared_utf8 = charset == "UTF-8";
  // A card that declares UTF-8 for one property (Outlook does so for its X-MS-OL-DESIGN) may
  // still carry the others in the ANSI code page: a value that is not UTF-8 is read as ANSI.
  const bool utf8_by_card = !declared_utf8 && record_utf8 && charset.empty();

  std::string_view bytes = raw;
  if (qp) {
    bytes_.clear();
    AppendQuotedPrintableDecoded(raw, bytes_);
    bytes = bytes_;
  } else if (std::memchr(raw.data(), '\r', raw.size()) != nullptr) {
    bytes_.clear();
    AppendJoinedAsBlanks(raw, bytes_);
    bytes = bytes_;
  }

  // The order matters: after a byte-order mark a plain value is UTF-8 even if it names another
  // charset, while quoted-printable bytes still follow their charset.
  if (declared_utf8 || (unicode_text_ && !qp) || (utf8_by_card && IsValidUtf8(bytes))) {
    AppendValidUtf8(bytes, out);
  } else if (!charset.empty()) {
    const std::optional<unsigned> code_page = CodePageOfCharset(charset);
    // A charset without a known code page falls back to ANSI, not to the card's code page, which
    // is for values that name none.
    Converter(code_page ? *code_page : ansi_.CodePage()).AppendUtf8(bytes, out);
  } else {
    Converter(undeclared_code_page != 0 ? undeclared_code_page : ansi_.CodePage())
        .AppendUtf8(bytes, out);
  }
  // Done after the conversion, since in UTF-8 a CR or LF byte is never part of a longer character.
  if (qp) NormaliseLineBreaks(out);
  if (out.find('\xE2') != std::string::npos) ReplaceParagraphSeparators(out);
}

std::string TValueDecoder::Decode(std::string_view params, std::string_view raw,
                                  bool record_utf8) const {
  std::string out;
  Decode(params, raw, record_utf8, out);
  return out;
}

std::string DecodeValue(std::string_view params, std::string_view raw, bool record_utf8) {
  // Builds a decoder, converter included, for this one value; code that decodes many should keep a
  // TValueDecoder.
  return TValueDecoder(platform::AnsiCodePage(), false).Decode(params, raw, record_utf8);
}

}  // namespace linnet
