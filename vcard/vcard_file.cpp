#include "vcard/vcard_file.h"

#include "platform/code_page.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "vcard/import_mapping.h"
#include "vcard/imported_fields.h"
#include "vcard/reader.h"
#include "vcard/record_values.h"

namespace linnet {

TVCardFile::TVCardFile(const TSettings& settings, TPhoneBook& book)
    : settings_(settings),
      book_(book),
      decoder_(std::make_unique<TValueDecoder>(platform::AnsiCodePage(), false)) {}

TVCardFile::~TVCardFile() = default;

void TVCardFile::WriteContact(TPhoneRec& contact, std::string& out) const {
  TVCardWriter(settings_, book_.UserFields(), short_date_).WriteContact(contact, out);
}

int TVCardFile::WriteAllContacts(std::string& out) const {
  const TVCardWriter writer(settings_, book_.UserFields(), short_date_);
  int count = 0;
  for (int id : book_.ListContactIds()) {
    // A contact whose row went missing is written from the empty record.
    TPhoneRec contact;
    book_.ReadContact(id, contact, true);
    writer.WriteContact(contact, out);
    ++count;
  }
  return count;
}

int TVCardFile::ReadVCardFile(const std::string& path) {
  file_name_ = path;
  const int result =
      linnet::ReadVCardFile(path, settings_.Export.ImportWithoutEncodingAsUTF8, document_);
  decoder_ = std::make_unique<TValueDecoder>(platform::AnsiCodePage(), document_.UnicodeText);
  return result;
}

std::optional<std::string> TVCardFile::FirstRecordValue(std::string_view name,
                                                        std::string_view word,
                                                        std::string_view word2,
                                                        bool exclude) const {
  return linnet::FirstRecordValue(*decoder_, document_, name, word, word2, exclude);
}

std::string TVCardFile::ImportName() const {
  return linnet::ImportName(document_, *decoder_, settings_);
}

std::vector<TPhoneRec> TVCardFile::MapVCardRecords(std::string_view default_name) {
  TMappingOptions options;
  options.DefaultName = default_name;
  options.KeepUnusedFields = settings_.Export.ImportUnusedFields;
  return linnet::MapVCardRecords(document_, *decoder_, options);
}

void TVCardFile::PrepareImportedContact(TPhoneRec& record, const TLanguage& language,
                                        TImportQuestions& questions) {
  linnet::PrepareImportedContact(record, book_, language, questions);
}

}  // namespace linnet
