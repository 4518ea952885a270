// The plugin's vCard files written: one object, made together with the phone book, that writes
// contacts as vCard text in the version the settings name. It produces bytes (lines ending in
// CR LF, no byte-order mark) that the caller puts into the file it opened. Reading a file is an
// import of its own (vcard/vcard_import.h), made and dropped by each copy-in.
//
// Keeps references to the settings and the phone book, which must outlive it. Not thread-safe:
// used from one entry point at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "store/phone_rec.h"
#include "vcard/writer.h"

namespace linnet {

class TSettings;
class TPhoneBook;

class TVCardFile {
 public:
  TVCardFile(const TSettings& settings, TPhoneBook& book);
  ~TVCardFile();
  TVCardFile(const TVCardFile&) = delete;
  TVCardFile& operator=(const TVCardFile&) = delete;

  // The format of dates in the note's summary of custom values (the system's short date).
  void SetShortDateFormat(TShortDateFormat format) { short_date_ = std::move(format); }

  // Appends one vCard for `contact`, read with its custom values and unused fields. Custom
  // values without a vCard property are summed up at the end of the card's NOTE.
  void WriteContact(const TPhoneRec& contact, std::string& out) const;
  // Appends a vCard for every contact of the phone book, in table order; returns how many.
  int WriteAllContacts(std::string& out) const;
  // The same cards handed to `write` in pieces of about a megabyte, so that a large export is
  // never held whole; a false from `write` stops it. How many contacts were written, or -1
  // when a piece could not be.
  int WriteAllContacts(const std::function<bool(std::string_view)>& write) const;

 private:
  const TSettings& settings_;
  TPhoneBook& book_;
  TShortDateFormat short_date_;
};

}  // namespace linnet
