// The import of one read vCard file into the phone book. A file of one card becomes the contact
// the host named; the cards of a larger file go into that contact's folder, each named by its
// full name. Both take one route: each card is named, its name checked in the folder, its "X-"
// values turned into custom values, and the contact added or, where one of that name is stored
// and replacing it was agreed, replaced in place; a folder is never replaced.
//
// Cards of a larger file that have no name of their own (neither N nor FN name anybody) are
// named after the file, each with a number of its own: "cards", "cards (2)", "cards (3)"...; a
// number that a contact made by this import holds is passed over, while a contact of that name
// stored before is asked about as any other.
//
// Every question goes through TImportQuestions (many contacts, replace, the custom-field dialog,
// the group questions); progress of a file of many cards (each percent once) and the refusals of
// a file of one card go to the host. The whole file is one transaction, committed also after the
// user stopped the import, so what was stored before stays; a failure of the store rolls it all
// back and is raised to the caller. The records are mapped a few batches ahead on threads of
// their own (vcard/record_stream.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "plugin/import_report.h"
#include "vcard/import_questions.h"
#include "vcard/imported_fields.h"

namespace linnet {

class TFileSystem;
class THostLink;
class TVCardImport;
struct TPhoneRec;

class TImporter {
 public:
  TImporter(TFileSystem& fs, THostLink& host, TImportQuestions& questions)
      : fs_(fs), host_(host), questions_(questions) {}

  // Imports the cards of `file`, read from the local file `local`, to the storage path
  // `target`. `name` names a file's one card when it has no name of its own (empty: the local
  // file's name). `overwrite`: the host agreed that a file's one card replaces the contact at
  // `target`.
  TImportReport Import(TVCardImport& file, const std::string& target, const std::string& local,
                       std::string name, bool overwrite);

 private:
  // What a card whose name is taken does with the stored contact.
  enum class TCollision { kReplace, kKeep, kRefuse, kStop };

  // The folder the cards go to, made when it is missing; kNoItem (the user told why) when it is
  // a contact or cannot be made.
  int ImportFolder(const std::string& folder, const std::string& target);
  // The path of a card of a file of many in `folder`: its full name without the characters a
  // name may not hold.
  std::string CardPath(const std::string& folder, const TPhoneRec& record) const;
  // The ID of the item named `name` in the import's folder, kNoItem when there is none.
  int FindInFolder(int folder_id, std::string_view name);
  // The path of the next card without a name of its own, whose first name it sets.
  std::string NamelessPath(const std::string& folder, int folder_id, TPhoneRec& record);
  // The check of a new name in the import's folder, which exists: a lookup at most.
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
  std::string file_name_;   // what cards without a name of their own are named after
  int nameless_ = 0;        // the number the last of them took
  int first_added_ = -1;    // the ID of the first contact this import made; -1 before it
  int last_percent_ = -1;   // of the progress the host was told last
  TUnknownFields unknown_;  // the answers about unknown properties, the fields defined
  // Hashes of the names in the import's folder, for a file of many cards: a name whose hash is
  // not among them is free without a lookup.
  std::unordered_set<size_t> names_;
};

}  // namespace linnet
