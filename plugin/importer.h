// The import of one read vCard file into the phone book. A file of one card becomes the contact
// the host named; the cards of a larger file go into that contact's folder, each named by its
// full name. Both take one route: each card is named, its name checked in the folder, its "X-"
// values turned into custom values, and the contact added or, where one of that name is stored
// and replacing it was agreed, replaced in place; a folder is never replaced.
//
// Every question goes through TImportQuestions (many contacts, replace, the custom-field dialog,
// the group questions); progress of a file of many cards and the refusals of a file of one card
// go to the host. The whole file is one transaction, committed also after the user stopped the
// import, so what was stored before stays; a failure of the store rolls it all back and is
// raised to the caller. The records are mapped a batch ahead on a second thread
// (vcard/record_stream.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vcard/import_questions.h"

namespace linnet {

class TFileSystem;
class THostLink;
class TVCardImport;
struct TPhoneRec;

// What an import did with the cards of one file.
struct TImportReport {
  size_t Cards = 0;     // cards read from the file
  int Damaged = 0;      // broken cards the reader left out
  size_t Added = 0;     // contacts created
  size_t Replaced = 0;  // stored contacts that cards replaced
  size_t Kept = 0;      // stored contacts the user kept instead of a card of their name
  size_t Refused = 0;   // cards not stored: no name, or a name or folder that cannot be made
  // The user stopped the import: No to the question before many cards, Cancel on the replace
  // question, or the abort of the host's progress dialog.
  bool Aborted = false;

  // The host's result of the copy: 5 (user abort) when the user stopped it, 4 (write error)
  // when a card could not be stored, 3 (read error) when a card could not be read, else 0.
  // Only a 0 lets the host delete the source of a move.
  int HostResult() const;
};

class TImporter {
 public:
  TImporter(TFileSystem& fs, THostLink& host, TImportQuestions& questions)
      : fs_(fs), host_(host), questions_(questions) {}

  // Imports the cards of `file`, read from the local file `local`, to the storage path
  // `target`. `name` names a card without N and FN (empty: the first card's name, else the
  // local file's name). `overwrite`: the host agreed that a file's one card replaces the contact
  // at `target`.
  TImportReport Import(TVCardImport& file, const std::string& target, const std::string& local,
                       std::string name, bool overwrite);

 private:
  // What a card whose name is taken does with the stored contact.
  enum class TCollision { kReplace, kKeep, kRefuse, kStop };

  // The folder the cards go to, made when it is missing; kNoItem (the user told why) when it is
  // a contact or cannot be made.
  int ImportFolder(const std::string& folder, const std::string& target);
  // The item name of a card of a file of many: its full name without the characters a name
  // may not hold.
  std::string CardName(const TPhoneRec& record) const;
  // The check of a new name in the import's folder, which exists: one lookup.
  int CheckName(int folder_id, std::string_view name);
  // Stores one card's record at `path` in the folder `folder_id`; false when the user stopped
  // the import.
  bool StoreCard(int folder_id, const std::string& path, uint32_t type, TPhoneRec& record,
                 TImportReport& report);
  TCollision OnCollision(int folder_id, const std::string& path);

  TFileSystem& fs_;
  THostLink& host_;
  TImportQuestions& questions_;
  // For the import under way.
  std::string local_;
  bool many_ = false;
  bool overwrite_ = false;
  bool replace_all_ = false;
};

}  // namespace linnet
