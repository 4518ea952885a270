#include "vcard/vcard_import.h"

#include "platform/code_page.h"
#include "settings/settings.h"
#include "vcard/import_mapping.h"
#include "vcard/reader.h"

namespace linnet {
namespace {

TMappingOptions MappingOptions(const TSettings& settings, std::string_view default_name) {
  TMappingOptions options;
  options.DefaultName = default_name;
  options.KeepUnusedFields = settings.Export.ImportUnusedFields;
  return options;
}

}  // namespace

TVCardImport::TVCardImport(const std::string& path, const TSettings& settings)
    : settings_(settings),
      file_name_(path),
      result_(ReadVCardFile(path, settings.Export.ImportWithoutEncodingAsUTF8, document_)),
      decoder_(std::make_unique<TValueDecoder>(platform::AnsiCodePage(), document_.UnicodeText)) {}

TVCardImport::~TVCardImport() = default;

std::string TVCardImport::ImportName() const {
  return linnet::ImportName(document_, *decoder_, settings_);
}

std::unique_ptr<TRecordStream> TVCardImport::StreamRecords(std::string_view default_name) {
  return std::make_unique<TRecordStream>(document_, platform::AnsiCodePage(),
                                         MappingOptions(settings_, default_name));
}

std::vector<TPhoneRec> TVCardImport::MapVCardRecords(std::string_view default_name) {
  return linnet::MapVCardRecords(document_, *decoder_, MappingOptions(settings_, default_name));
}

}  // namespace linnet
