/*
 * Opens a vCard file on construction and turns its cards into contact records. The records come
 * either from a stream over source_ or from a loop that reads the segments one by one into a
 * vector. Both ways take their options from MappingOptions, which reads the settings at the time
 * of the call.
 */
#include "vcard/vcard_import.h"

#include "platform/code_page.h"
#include "settings/settings.h"
#include "vcard/import_mapping.h"

namespace linnet {
namespace {

TMappingOptions MappingOptions(const TSettings& settings, std::string_view default_name) {
  TMappingOptions options;
  options.DefaultName = default_name;
  options.KeepUnusedFields = settings.Export.ImportUnusedFields;
  return options;
}

}  // namespace

// source_ is declared before decoder_ and so is built first. The decoder's second argument comes
// from it, so swapping the two members would read an unbuilt source_.
TVCardImport::TVCardImport(const std::string& path, const TSettings& settings)
    : settings_(settings),
      file_name_(path),
      source_(path, settings.Export.ImportWithoutEncodingAsUTF8, platform::AnsiCodePage()),
      decoder_(std::make_unique<TValueDecoder>(platform::AnsiCodePage(), source_.UnicodeText())) {}

TVCardImport::~TVCardImport() = default;

std::string TVCardImport::ImportName() const {
  // The first card is in the first segment.
  TVCardDocument first;
  // Without segments there is no index 0 to read, and the name is taken from an empty document.
  if (!source_.Segments().empty()) source_.ReadSegment(0, first);
  return linnet::ImportName(first, *decoder_, settings_);
}

std::unique_ptr<TRecordStream> TVCardImport::StreamRecords(std::string_view default_name) {
  return std::make_unique<TRecordStream>(source_, platform::AnsiCodePage(),
                                         MappingOptions(settings_, default_name));
}

std::vector<TPhoneRec> TVCardImport::MapVCardRecords(std::string_view default_name) {
  std::vector<TPhoneRec> records;
  const TMappingOptions options = MappingOptions(settings_, default_name);
  for (size_t i = 0; i < source_.Segments().size(); ++i) {
    TVCardDocument segment;
    source_.ReadSegment(i, segment);
    for (TPhoneRec& record : linnet::MapVCardRecords(segment, *decoder_, options))
      records.push_back(std::move(record));
  }
  return records;
}

}  // namespace linnet
