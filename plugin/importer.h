// The import of one read vCard file into the phone book. A file of one card becomes the contact
// the host named (replacing the one there when the host agreed to overwrite it); the cards of a
// larger file go into that contact's folder, each named by its full name. Each card is named,
// its name checked in the folder and its "X-" values turned into custom values; a folder is
// never replaced.
//
// A card of a larger file that is the same person as a stored contact (editing/person_finder.h:
// its UID anywhere in the phone book, else its name with a shared e-mail address or telephone
// number in the folder) is merged into it without a question when that contact came from this
// import (a second card of one person, an exact duplicate), and counted as identical when it
// says nothing new. Otherwise the user chooses: Update (merge, editing/contact_merge.h),
// Replace, Keep both (a contact of its own, "Name (2)"), or Skip, each also for the rest of the
// file; a card that bears the name of a stored contact without being that person is asked
// about the same way, Keep both first. A card whose name a contact of this import has, without
// being that person, is kept beside it unasked.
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
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "editing/person_index.h"
#include "plugin/import_report.h"
#include "plugin/name_filter.h"
#include "vcard/import_questions.h"
#include "vcard/imported_fields.h"

namespace linnet {

class TFileSystem;
class THostLink;
class TLanguage;
class TPhoneBook;
class TSettings;
class TVCardImport;
struct TPhoneRec;

class TImporter {
 public:
  // `fs` checks the cards' names and makes the folder; the cards go into `book`, named in the
  // full-name format of `settings`.
  TImporter(TFileSystem& fs, TPhoneBook& book, const TSettings& settings, const TLanguage& language,
            THostLink& host, TImportQuestions& questions)
      : fs_(fs),
        book_(book),
        settings_(settings),
        language_(language),
        host_(host),
        questions_(questions) {}

  // Imports the cards of `file`, read from the local file `local`, to the storage path
  // `target`. `name` names a file's one card when it has no name of its own (empty: the local
  // file's name). `overwrite`: the host agreed that a file's one card replaces the contact at
  // `target`.
  TImportReport Import(TVCardImport& file, const std::string& target, const std::string& local,
                       std::string name, bool overwrite);

 private:
  // What the one card of a file whose name is taken does with the stored contact.
  enum class TCollision { kReplace, kKeep, kRefuse, kStop };

  // The folder the cards go to, made when it is missing; kNoItem (the user told why) when it is
  // a contact or cannot be made.
  int ImportFolder(const std::string& folder, const std::string& target);
  // The path of a card of a file of many in `folder`: its full name (kept in full_name_) without
  // the characters a name may not hold.
  std::string CardPath(const std::string& folder, const TPhoneRec& record);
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
  // The same for a card of a file of many, which may meet a stored contact.
  bool StoreCardOfMany(int folder_id, const std::string& path, uint32_t type, TPhoneRec& record,
                       TImportReport& report);
  TCollision OnCollision(int folder_id, const std::string& path);
  // The user's choice for a card that meets the stored contact `id`, or the one given for all.
  TImportQuestions::TExistingAnswer AskExisting(int id, const std::string& card_name,
                                                bool same_person);
  // Adds the record as a new contact named `name` in the folder; false when an item has that
  // name or the name is not allowed.
  bool AddCard(int folder_id, const std::string& name, uint32_t type, const TPhoneRec& record);
  // The first name "NAME (2)", "NAME (3)"... that no item of the folder has.
  std::string FreeNumberedName(int folder_id, const std::string& name);
  // Stores `contact` over the stored contact `id`, which keeps its name and place (its unused
  // properties too are the record's); false when it could not.
  bool Rewrite(int id, const TPhoneRec& contact);

  TFileSystem& fs_;
  TPhoneBook& book_;
  const TSettings& settings_;
  const TLanguage& language_;
  THostLink& host_;
  TImportQuestions& questions_;
  // For the import under way.
  std::string local_;
  bool many_ = false;
  bool overwrite_ = false;
  // The answers given for all: to a card of the same person, to one of another of that name.
  std::optional<TImportQuestions::TExistingAnswer> same_for_all_, namesake_for_all_;
  // Whether this import made or changed the contact `id`: a card that meets one is merged
  // unasked. The contacts it made have the IDs from first_added_ on (IDs only grow).
  bool Touched(int id) const;
  // The stored contacts this import changed.
  std::unordered_set<int> changed_;
  // The contacts of the import's folder by their e-mail addresses and telephone numbers, once a
  // card needed it.
  TPersonIndex index_;
  bool index_built_ = false;
  // The formatted full name of the card of a file of many being stored, made once for its path,
  // the look for its person, the index and the store; "" for the card of a file of one.
  std::string full_name_;
  // Its keys in the index, once it was looked for there.
  std::optional<TPersonIndex::TKeys> card_keys_;
  // The last number a numbered name took, by name.
  std::unordered_map<std::string, int> numbers_;
  std::string file_name_;   // what cards without a name of their own are named after
  int nameless_ = 0;        // the number the last of them took
  int first_added_ = -1;    // the ID of the first contact this import made; -1 before it
  int last_percent_ = -1;   // of the progress the host was told last
  TUnknownFields unknown_;  // the answers about unknown properties, the fields defined
  // The names in the import's folder, for a file of many cards: a name never added is free
  // without a lookup, and most namesakes meet a name looked up before, whose item the filter
  // keeps. (The import renames and removes nothing, so a name keeps its item.)
  TNameFilter names_;
};

}  // namespace linnet
