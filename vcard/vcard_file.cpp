#include "vcard/vcard_file.h"

#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/transaction.h"

namespace linnet {

TVCardFile::TVCardFile(const TSettings& settings, TPhoneBook& book)
    : settings_(settings), book_(book) {}

TVCardFile::~TVCardFile() = default;

void TVCardFile::WriteContact(const TPhoneRec& contact, std::string& out) const {
  TVCardWriter(settings_, book_.UserFields(), settings_.Export.ExportVCardVersion, short_date_)
      .WriteContact(contact, out);
}

int TVCardFile::WriteAllContacts(std::string& out) const {
  // This sink accepts everything, so the -1 of the other overload cannot come back from here.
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

}  // namespace linnet
