#include "vcard/vcard_file.h"

#include "platform/code_page.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/transaction.h"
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
  TVCardWriter(settings_, book_.UserFields(), settings_.Export.ExportVCardVersion, short_date_)
      .WriteContact(contact, out);
}

int TVCardFile::WriteAllContacts(std::string& out) const {
  return WriteAllContacts([&out](std::string_view bytes) {
    out += bytes;
    return true;
  });
}

int TVCardFile::WriteAllContacts(const std::function<bool(std::string_view)>& write) const {
  constexpr size_t kPieceBytes = size_t{1} << 20;
  const TVCardWriter writer(settings_, book_.UserFields(), settings_.Export.ExportVCardVersion,
                            short_date_);
  std::string piece;
  piece.reserve(kPieceBytes + kPieceBytes / 4);
  int count = 0;
  // One read lock for the whole export: taken and dropped per contact, the lock and the check
  // of the file that comes with it cost more than reading the contact.
  ReadScope reading(book_.Database());
  for (int id : book_.ListContactIds()) {
    // A contact whose row went missing is written from the empty record.
    TPhoneRec contact;
    book_.ReadContact(id, contact, true);
    writer.WriteContact(contact, piece);
    ++count;
    if (piece.size() < kPieceBytes) continue;
    if (!write(piece)) return -1;
    piece.clear();
  }
  if (!piece.empty() && !write(piece)) return -1;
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

namespace {

TMappingOptions MappingOptions(const TSettings& settings, std::string_view default_name) {
  TMappingOptions options;
  options.DefaultName = default_name;
  options.KeepUnusedFields = settings.Export.ImportUnusedFields;
  return options;
}

}  // namespace

std::vector<TPhoneRec> TVCardFile::MapVCardRecords(std::string_view default_name) {
  return linnet::MapVCardRecords(document_, *decoder_, MappingOptions(settings_, default_name));
}

TPhoneRec TVCardFile::MapVCardRecord(size_t index, std::string_view default_name) {
  return linnet::MapVCardRecord(document_.Records.at(index), *decoder_,
                                MappingOptions(settings_, default_name));
}

std::unique_ptr<TRecordStream> TVCardFile::StreamRecords(std::string_view default_name) {
  return std::make_unique<TRecordStream>(document_, platform::AnsiCodePage(),
                                         MappingOptions(settings_, default_name));
}

void TVCardFile::PrepareImportedContact(TPhoneRec& record, const TLanguage& language,
                                        TImportQuestions& questions) {
  linnet::PrepareImportedContact(record, book_, language, questions);
}

}  // namespace linnet
