// The contact editor: every change of a stored contact that the user makes goes through here -
// a content column of the host's file list, an edit in place in the view window, the edit
// dialog's OK, a new full-name format - so that the rules of a change hold on every path:
//
//  - a packed column (store/packed_fields.h) is changed one piece at a time, the other pieces
//    kept as stored; "|" cannot go into a piece (it would shift the pieces after it), and the
//    preferred value goes when it is no longer one of the values;
//  - the last name part that makes up a contact's full name cannot be emptied (the change is
//    refused without a message, as the view window always did): a contact keeps a name;
//  - a contact named by its full name takes its new full name when a first, middle or last name
//    or the prefix changes, and when the full-name format changes; the new name must pass the
//    path model's checks of a new name like any rename, and a refusal is told with the same
//    message on every path; the value itself is stored either way.
//
// It lives below the windows, beside the store: the windows get it instead of writing to the
// phone book. The checks of a new name belong to the path model above (TEditorHost). Not
// thread-safe, like the phone book it works on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/item_properties.h"
#include "store/phone_rec.h"
#include "store/stored_value.h"

namespace linnet {

class TLanguage;
class TPhoneBook;
class TSettings;
struct TContactField;
enum class TMessage : int;

// What the editor needs from the plugin above it.
class TEditorHost {
 public:
  enum class Verdict {
    kFree,     // the new name may be taken
    kTaken,    // another item has it (never told: each caller says so in its own words)
    kRefused,  // the name is not allowed there (told to the user when asked to)
  };
  // Whether the item at `old_path` may take the path `new_path`: the path model's checks of a
  // new name.
  virtual Verdict CheckRename(std::string_view old_path, std::string_view new_path, bool tell) = 0;
  // Shows an error in the plugin's message box.
  virtual void ShowError(const std::string& text) = 0;

 protected:
  ~TEditorHost() = default;
};

class TContactEditor {
 public:
  TContactEditor(TPhoneBook& book, const TSettings& settings, const TLanguage& language,
                 TEditorHost& host);
  TContactEditor(const TContactEditor&) = delete;
  TContactEditor& operator=(const TContactEditor&) = delete;

  // --- What a window reads to show and to change a contact ---
  // The custom-field definitions and the other things a window looks up.
  const TPhoneBook& book() const { return book_; }
  int ContactId(std::string_view path);  // kNoItem when there is none
  // With its custom values and unused properties; false (and a cleared record) when the item is
  // no contact.
  bool ReadContact(int id, TPhoneRec& contact);
  std::optional<TStoredValue> Column(int id, int column);
  std::optional<TStoredValue> CustomValue(int row_id, int field_id);
  // The item's virtual path as it is stored now; nullopt when there is no such item.
  std::optional<std::string> ItemPath(int id);
  int CountFieldValues(int field_id, int group);  // group 0: all groups

  // --- One field ---
  // Stores `text` into the text column `column` (a PhoneBook column, store/schema.h) of the
  // contact `id`, or into piece `piece` of it (kPieceWork ... kPiecePreferred, Department's
  // 0 and 1). False when there is no such contact, column or piece, the text holds "|" for a
  // piece (the user is told), or an empty text would leave the contact without a full name.
  // A changed name part renames a contact named by its full name.
  bool SetText(int id, int column, int piece, std::string_view text);
  // Stores a date column (the birthday); nullopt clears it. False when there is no such contact.
  bool SetDate(int id, int column, std::optional<double> date);
  // One custom value of the contact `id`, in its value row `row_id`.
  bool SetCustomText(int row_id, int field_id, int id, std::string_view text);
  bool SetCustomDate(int row_id, int field_id, int id, std::optional<double> date);

  // --- The whole contact ---
  // Stores the edit dialog's record for the contact at `remote` (a host path, with the display
  // extension or without), renamed to `new_name` in its folder. nullopt when the new name is
  // refused (taken by another item or not allowed; the user is told) and nothing is stored;
  // else what the store made of it (a failure is told too).
  std::optional<StoreResult> SaveContact(std::string_view remote, const TPhoneRec& contact,
                                         std::string_view new_name);

  // --- Across contacts ---
  // After the full-name format changed: every contact named by its full name takes its new one
  // where the checks allow it. The others keep their names and the user is told how many; a
  // name another contact gives up in the same run is free for the contact that wanted it.
  void RenameContactsByFullName();
  // Replaces the custom-field definitions with `fields` (with their change states) and
  // reloads them; on a failure the stored ones are loaded again before it is passed on.
  void SaveFieldDefinitions(std::vector<TUserFieldProperty> fields, bool save_order);

 private:
  enum class Naming { kKept, kRenamed, kRefused };
  // Gives the contact `id`, when it is named by its full name, its current full name.
  Naming FollowFullName(int id, bool tell);
  // Whether the contact `id` still has a full name once `field` is emptied.
  bool KeepsAName(int id, const TContactField& field);
  void Tell(TMessage message, std::initializer_list<std::string_view> args);

  TPhoneBook& book_;
  const TSettings& settings_;
  const TLanguage& language_;
  TEditorHost& host_;
};

}  // namespace linnet
