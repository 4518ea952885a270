// One vCard file read for an import: its cards, the decoder for their values, and the mapping
// of each card into a contact record. The copy-in that reads a file owns its import and drops it
// when it returns, so no card outlives the import it was read for.
//
// Keeps a reference to the settings (the full-name format of ImportName, the mapping's options),
// which must outlive it. Not thread-safe; StreamRecords maps on a thread of its own, and the
// cards must not be touched while a stream lives.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/phone_rec.h"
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
  int Result() const { return result_; }
  const std::string& FileName() const { return file_name_; }
  size_t CardCount() const { return document_.Records.size(); }
  // Broken cards of the file that were left out, and those kept with what they hold.
  int SkippedCards() const { return document_.Skipped; }
  int RecoveredCards() const { return document_.Recovered; }
  // Each skipped or recovered card: its line and why, in file order.
  const std::vector<TCardNote>& Notes() const { return document_.Notes; }
  // The code page of the file's 8-bit text that names none, and how it was chosen (0 and kNone
  // when there is no such text).
  unsigned UndeclaredCodePage() const { return document_.CodePage; }
  TCodePageChoice UndeclaredCodePageChoice() const { return document_.CodePageChoice; }

  // The contact name the first card gives (N formatted, else FN, else "").
  std::string ImportName() const;
  // The records of every card, in file order, mapped a batch ahead on a second thread
  // (vcard/record_stream.h); `default_name` names a card without N and FN.
  std::unique_ptr<TRecordStream> StreamRecords(std::string_view default_name);
  // The same records at once, for a small file.
  std::vector<TPhoneRec> MapVCardRecords(std::string_view default_name);

 private:
  const TSettings& settings_;
  std::string file_name_;
  TVCardDocument document_;
  int result_;
  std::unique_ptr<TValueDecoder> decoder_;
};

}  // namespace linnet
