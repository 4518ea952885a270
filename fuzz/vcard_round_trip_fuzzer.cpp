// Import and export of whole vCard files: every card is mapped, with what its fields cannot hold
// kept as unused properties and originals, written in vCard 2.1, 3.0 and 4.0, and read again.
// The first byte chooses ImportWithoutEncodingAsUTF8 and the export's UTF-8 setting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "vcard/import_mapping.h"
#include "vcard/reader.h"
#include "vcard/value_decoder.h"
#include "vcard/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  using namespace linnet;
  TSettings& settings = fuzz::ScratchSettings();
  settings.Export.ExportInUTF8 = (data[0] & 0x40) != 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The mark of an original never leaves the phone book (unless the file wrote its text).
  const bool marked_input = input.find("X-LINNET-ORIGINAL") != std::string::npos;
  TVCardDocument document;
  if (ReadVCardBytes(input, static_cast<TUtf8WithoutCharset>(data[0] % 3), document) != kReadOk)
    return 0;
  const TValueDecoder decoder(1252, document.UnicodeText);
  std::vector<TPhoneRec> records = MapVCardRecords(document, decoder, {"Contact", true});
  const std::vector<TUserFieldProperty> fields;
  for (TVCardVersion version : {TVCardVersion::k21, TVCardVersion::k30, TVCardVersion::k40}) {
    std::string out;
    const TVCardWriter writer(settings, fields, version);
    for (TPhoneRec record : records) writer.WriteContact(record, out);
    LINNET_FUZZ_CHECK(marked_input || out.find("X-LINNET-ORIGINAL") == std::string::npos);
    // Every card written reads again, whole.
    TVCardDocument again;
    LINNET_FUZZ_CHECK(records.empty() ||
                      ReadVCardBytes(out, TUtf8WithoutCharset::kWhenCardDeclaresUtf8, again) ==
                          kReadOk);
    LINNET_FUZZ_CHECK(again.Records.size() == records.size());
    LINNET_FUZZ_CHECK(again.Skipped == 0 && again.Recovered == 0);
  }
  return 0;
}
