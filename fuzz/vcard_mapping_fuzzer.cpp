// The import of whole vCard files into contact records: reading, value decoding (Base64,
// quoted-printable, character sets) and the mapping of properties to fields, as the copy-in
// runs them. The first byte chooses ImportWithoutEncodingAsUTF8 and ImportUnusedFields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "vcard/import_mapping.h"
#include "vcard/reader.h"
#include "vcard/record_values.h"
#include "vcard/value_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  using namespace linnet;
  TSettings& settings = fuzz::ScratchSettings();
  TVCardDocument document;
  if (ReadVCardBytes(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                     static_cast<TUtf8WithoutCharset>(data[0] % 3), document) != kReadOk)
    return 0;
  const TValueDecoder decoder(1252, document.UnicodeText);
  TMappingOptions options;
  options.DefaultName = "Contact";
  options.KeepUnusedFields = (data[0] & 0x80) != 0;
  const std::string name = ImportName(document, decoder, settings);
  const std::vector<TPhoneRec> records = MapVCardRecords(document, decoder, options);
  LINNET_FUZZ_CHECK(records.size() == document.Records.size());
  size_t total = name.size();
  for (const TPhoneRec& record : records) total += record.LastName.size() + record.Note.size();
  return total == static_cast<size_t>(-1);
}
