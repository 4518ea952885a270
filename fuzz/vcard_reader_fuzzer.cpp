// The vCard reader on whole files: format test, byte-order marks, lexing and folding. The first
// byte chooses the setting ImportWithoutEncodingAsUTF8 (0, 1 or 2), the rest is the file. The
// lexer reading the text in two parts, split in its middle, must give what one pass gives, and so
// must the card source reading it through a small window in segments of a few cards; no card
// keeps more than kMaxCardProperties properties.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/code_page.h"
#include "vcard/card_source.h"
#include "vcard/lexer.h"
#include "vcard/reader.h"
#include "vcard/vcard_document.h"

namespace {

bool SameProperty(const linnet::TVCardProperty& a, const linnet::TVCardProperty& b) {
  return a.Group == b.Group && a.Name == b.Name && a.Params == b.Params &&
         a.RawParams == b.RawParams && a.Value == b.Value && a.Used == b.Used;
}

bool SameCard(const linnet::TVCardRecord& a, const linnet::TVCardRecord& b) {
  if (a.Line != b.Line || a.Version != b.Version || a.Utf8 != b.Utf8 ||
      a.UndeclaredText != b.UndeclaredText || a.Properties.size() != b.Properties.size())
    return false;
  for (size_t i = 0; i < a.Properties.size(); ++i)
    if (!SameProperty(a.Properties[i], b.Properties[i])) return false;
  return true;
}

bool SameLexing(const linnet::TVCardDocument& a, const linnet::TVCardDocument& b) {
  if (a.Skipped != b.Skipped || a.Recovered != b.Recovered || a.IgnoredLines != b.IgnoredLines ||
      a.Notes.size() != b.Notes.size() || a.Records.size() != b.Records.size())
    return false;
  for (size_t i = 0; i < a.Notes.size(); ++i)
    if (a.Notes[i].Line != b.Notes[i].Line || a.Notes[i].Repair != b.Notes[i].Repair ||
        a.Notes[i].LeftOut != b.Notes[i].LeftOut)
      return false;
  for (size_t i = 0; i < a.Records.size(); ++i)
    if (!SameCard(a.Records[i], b.Records[i])) return false;
  return true;
}

// The source's account and cards are the document's.
bool SameAsSource(const linnet::TVCardDocument& doc, const linnet::TCardSource& source) {
  if (source.Skipped() != doc.Skipped || source.Recovered() != doc.Recovered ||
      source.IgnoredLines() != doc.IgnoredLines || source.Notes().size() != doc.Notes.size() ||
      source.CardCount() != doc.Records.size() || source.CodePage() != doc.CodePage ||
      source.CodePageChoice() != doc.CodePageChoice)
    return false;
  for (size_t i = 0; i < doc.Notes.size(); ++i)
    if (source.Notes()[i].Line != doc.Notes[i].Line ||
        source.Notes()[i].Repair != doc.Notes[i].Repair)
      return false;
  size_t card = 0;
  for (size_t i = 0; i < source.Segments().size(); ++i) {
    linnet::TVCardDocument segment;
    source.ReadSegment(i, segment);
    for (const linnet::TVCardRecord& record : segment.Records) {
      if (card >= doc.Records.size() || !SameCard(record, doc.Records[card]) ||
          record.CodePage != doc.Records[card].CodePage)
        return false;
      ++card;
    }
  }
  return card == doc.Records.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  using namespace linnet;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    TVCardDocument one, two;
    one.SetText(bytes);
    two.SetText(bytes);
    LexVCardsInTwo(one, static_cast<TUtf8WithoutCharset>(data[0] % 3),
                   bytes.size());  // no part starts after the end
    LexVCardsInTwo(two, static_cast<TUtf8WithoutCharset>(data[0] % 3), bytes.size() / 2);
    LINNET_FUZZ_CHECK(SameLexing(one, two));
  }
  TVCardDocument document;
  const int result = ReadVCardBytes(bytes, static_cast<TUtf8WithoutCharset>(data[0] % 3), document);
  LINNET_FUZZ_CHECK(result == kReadOk || result == kReadNotVCard);
  // Through a small window, and through one lexed in parts of a few lines at once.
  for (const TCardSource::TLimits limits :
       {TCardSource::TLimits{64, 48, 1, 3}, TCardSource::TLimits{256, 48, 1, 3, 24}}) {
    const auto source = TCardSource::FromBytes(bytes, static_cast<TUtf8WithoutCharset>(data[0] % 3),
                                               platform::AnsiCodePage(), limits);
    LINNET_FUZZ_CHECK(source->Result() == result);
    if (result == kReadOk) LINNET_FUZZ_CHECK(SameAsSource(document, *source));
  }
  if (result != kReadOk) return 0;
  // Every view must still be readable after the document moved.
  TVCardDocument moved(std::move(document));
  size_t total = 0;
  for (TVCardRecord& record : moved.Records) {
    LINNET_FUZZ_CHECK(record.Version == kVCard21 || record.Version == kVCard30 ||
                      record.Version == kVCard40);
    LINNET_FUZZ_CHECK(record.Properties.size() <= kMaxCardProperties);
    for (const TVCardProperty& property : record.Properties) {
      total += property.Name.size() + property.Params.size() + property.Value.size();
      LINNET_FUZZ_CHECK(!record.Find(property.Name).empty());
    }
  }
  // Every broken card is noted, as skipped or as recovered; a recovered card may have two notes
  // (no END and too many properties), both of its line.
  int skipped = 0, recovered = 0;
  for (size_t i = 0; i < moved.Notes.size(); ++i) {
    const TCardNote& note = moved.Notes[i];
    if (note.Skipped()) {
      ++skipped;
    } else if (i == 0 || moved.Notes[i - 1].Line != note.Line || moved.Notes[i - 1].Skipped()) {
      ++recovered;
    }
  }
  LINNET_FUZZ_CHECK(skipped == moved.Skipped);
  LINNET_FUZZ_CHECK(recovered == moved.Recovered);
  LINNET_FUZZ_CHECK((moved.CodePage == 0) == (moved.CodePageChoice == TCodePageChoice::kNone));
  return total == static_cast<size_t>(-1);
}
