// One vCard file read for an import: the first pass over its cards (vcard/card_source.h: their
// count, the broken ones, the code page of undeclared text), and the mapping of each card into a
// contact record as the second pass reads it. No more of the file than a few segments is held at
// a time; the copy-in that reads a file owns its import and drops it when it returns.
//
// Keeps a reference to the settings (the full-name format of ImportName, the mapping's options),
// which must outlive it. Not thread-safe; StreamRecords maps on threads of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/phone_rec.h"
#include "vcard/card_source.h"
#include "vcard/record_stream.h"
#include "vcard/value_decoder.h"
#include "vcard/vcard_document.h"

namespace linnet {

class TSettings;

class TVCardImport {
 public:
  // Reads the cards of the file at `path`; Result() says whether that worked.
  TVCardImport(const std::string& path, const TSettings& settings);
  ~TVCardImport();
  TVCardImport(const TVCardImport&) = delete;
  TVCardImport& operator=(const TVCardImport&) = delete;

  // kReadOk (1), kReadCannotOpen (-1) or kReadNotVCard (-2) (vcard/reader.h); without kReadOk
  // there are no cards.
  int Result() const { return source_.Result(); }
  const std::string& FileName() const { return file_name_; }
  size_t CardCount() const { return source_.CardCount(); }
  // Broken cards of the file that were left out, and those kept with what they hold.
  int SkippedCards() const { return source_.Skipped(); }
  int RecoveredCards() const { return source_.Recovered(); }
  // Each skipped or recovered card: its line and why, in file order.
  const std::vector<TCardNote>& Notes() const { return source_.Notes(); }
  // The code page of the file's 8-bit text that names none, and how it was chosen (0 and kNone
  // when there is no such text).
  unsigned UndeclaredCodePage() const { return source_.CodePage(); }
  TCodePageChoice UndeclaredCodePageChoice() const { return source_.CodePageChoice(); }

  // The contact name the first card gives (N formatted, else FN, else "").
  std::string ImportName() const;
  // The records of every card, in file order, mapped a few segments ahead on threads of their
  // own (vcard/record_stream.h); `default_name` names a card without N and FN.
  std::unique_ptr<TRecordStream> StreamRecords(std::string_view default_name);
  // The same records at once, for a small file.
  std::vector<TPhoneRec> MapVCardRecords(std::string_view default_name);

 private:
  const TSettings& settings_;
  std::string file_name_;
  TCardSource source_;
  std::unique_ptr<TValueDecoder> decoder_;
};

}  // namespace linnet
