// The vCard reader on whole files: format test, byte-order marks, lexing and folding. The first
// byte chooses the setting ImportWithoutEncodingAsUTF8 (0, 1 or 2), the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "vcard/reader.h"
#include "vcard/vcard_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  using namespace linnet;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  TVCardDocument document;
  const int result = ReadVCardBytes(bytes, static_cast<TUtf8WithoutCharset>(data[0] % 3), document);
  LINNET_FUZZ_CHECK(result == kReadOk || result == kReadNotVCard);
  if (result != kReadOk) return 0;
  // Every view must still be readable after the document moved.
  TVCardDocument moved(std::move(document));
  size_t total = 0;
  for (TVCardRecord& record : moved.Records) {
    LINNET_FUZZ_CHECK(record.Version == kVCard21 || record.Version == kVCard30 ||
                      record.Version == kVCard40);
    for (const TVCardProperty& property : record.Properties) {
      total += property.Name.size() + property.Params.size() + property.Value.size();
      LINNET_FUZZ_CHECK(!record.Find(property.Name).empty());
    }
  }
  // Every broken card is noted once, as skipped or as recovered.
  int skipped = 0;
  for (const TCardNote& note : moved.Notes) skipped += note.Skipped() ? 1 : 0;
  LINNET_FUZZ_CHECK(skipped == moved.Skipped);
  LINNET_FUZZ_CHECK(static_cast<int>(moved.Notes.size()) == moved.Skipped + moved.Recovered);
  LINNET_FUZZ_CHECK((moved.CodePage == 0) == (moved.CodePageChoice == TCodePageChoice::kNone));
  return total == static_cast<size_t>(-1);
}
