// The plugin's vCard exchange: one object, made together with the phone book, that writes
// contacts as vCard files and reads vCard files into contact records.
//
// Writing produces bytes (lines ending in CR LF, no byte-order mark) that the caller puts into
// the file it opened. Reading keeps the cards of the last file until the next one is read; the
// mapping marks in them which values it took.
//
// Keeps references to the settings and the phone book, which must outlive it. Not thread-safe:
// used from one entry point at a time (StreamRecords maps on a thread of its own).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/phone_rec.h"
#include "vcard/import_questions.h"
#include "vcard/record_stream.h"
#include "vcard/value_decoder.h"
#include "vcard/vcard_document.h"
#include "vcard/writer.h"

namespace linnet {

class TSettings;
class TPhoneBook;
class TLanguage;

class TVCardFile {
 public:
  TVCardFile(const TSettings& settings, TPhoneBook& book);
  ~TVCardFile();
  TVCardFile(const TVCardFile&) = delete;
  TVCardFile& operator=(const TVCardFile&) = delete;

  // The format of dates in the note's summary of custom values (the system's short date).
  void SetShortDateFormat(TShortDateFormat format) { short_date_ = std::move(format); }

  // --- Writing ---
  // Appends one vCard for `contact`, read with its custom values and unused fields. Custom
  // values without a vCard property are summed up at the end of contact.Note.
  void WriteContact(TPhoneRec& contact, std::string& out) const;
  // Appends a vCard for every contact of the phone book, in table order; returns how many.
  int WriteAllContacts(std::string& out) const;
  // The same cards handed to `write` in pieces of about a megabyte, so that a large export is
  // never held whole; a false from `write` stops it. How many contacts were written, or -1
  // when a piece could not be.
  int WriteAllContacts(const std::function<bool(std::string_view)>& write) const;

  // --- Reading ---
  // Reads the cards of a file: kReadOk (1), kReadCannotOpen (-1), kReadNotVCard (-2).
  int ReadVCardFile(const std::string& path);
  const std::string& FileName() const { return file_name_; }
  size_t CardCount() const { return document_.Records.size(); }
  // Broken cards of the file that were left out.
  int SkippedCards() const { return document_.Skipped; }
  TVCardDocument& Document() { return document_; }
  const TValueDecoder& Decoder() const { return *decoder_; }

  // A decoded value of the first card (vcard/record_values.h).
  std::optional<std::string> FirstRecordValue(std::string_view name, std::string_view word = {},
                                              std::string_view word2 = {},
                                              bool exclude = false) const;
  // The contact name the first card gives (N formatted, else FN, else "").
  std::string ImportName() const;
  // One record per card of the last file read; `default_name` names a card without N and FN.
  std::vector<TPhoneRec> MapVCardRecords(std::string_view default_name);
  // The record of card `index` (below CardCount) alone, as MapVCardRecords makes it: an import
  // maps one card at a time instead of holding every record of a large file.
  TPhoneRec MapVCardRecord(size_t index, std::string_view default_name);
  // The records of every card, as MapVCardRecord makes them, mapped a batch ahead on a second
  // thread (vcard/record_stream.h). The cards must not be touched while the stream lives.
  std::unique_ptr<TRecordStream> StreamRecords(std::string_view default_name);
  // Turns the record's "X-" values into custom values, asking `questions` where needed.
  void PrepareImportedContact(TPhoneRec& record, const TLanguage& language,
                              TImportQuestions& questions);

 private:
  const TSettings& settings_;
  TPhoneBook& book_;
  TShortDateFormat short_date_;
  TVCardDocument document_;
  std::unique_ptr<TValueDecoder> decoder_;
  std::string file_name_;
};

}  // namespace linnet
