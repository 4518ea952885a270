// The phone book: the one open database of the module and every operation on it.
//
// Construction opens (or creates) the file, creates missing tables, upgrades files written by
// earlier versions (after copying them to a backup), records the layout version and loads the
// custom field definitions; destruction closes the file. Store failures raise
// CppSQLite3Exception; lookups report missing items by kNoItem, kAttrNotFound or nullopt, changes
// through a StoreResult (store/item_properties.h). Every change of several rows runs in one
// transaction and leaves the database as it was when a statement fails.
//
// Paths are virtual paths in UTF-8: "\" is the root, "\Work\Anna Smith" a contact (without
// display extension). Names compare exactly, case-sensitive. Times are UTC day numbers.
//
// Many changes at once (an import): hold a Transaction (store/transaction.h) on Database()
// around them. Each operation stays atomic inside it (a savepoint), and the file is written
// once at Commit instead of once per contact. Many lookups at once (a listing with details):
// a ReadScope takes the file lock once for all of them.
//
// Not thread-safe: the plugin calls it from one entry point at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/item_properties.h"
#include "store/phone_rec.h"
#include "store/schema_version.h"
#include "store/sqlite_db.h"
#include "store/sqlite_exception.h"
#include "store/stored_value.h"
#include "store/transaction.h"
#include "store/user_field.h"

namespace linnet {

class TSettings;
class TLanguage;

struct TItemTimes {
  double DateTime = 0;     // creation
  double DateTimeMod = 0;  // last change; DateTime when none is stored
};

class TPhoneBook {
 public:
  // `settings` and `language` may be null (tools, tests): custom field names then take their
  // English defaults, the full-name format its default, and the default custom fields are
  // created when the file is new.
  //
  // An older file is copied to a backup (BackupFileName, beside it) with SQLite's backup API
  // under the open sequence's lock before it is upgraded; a backup that cannot be made stops
  // the upgrade. An upgrade that fails (backup or steps) raises TUpgradeFailed and leaves the
  // file as it was: OpenUpgradedCopy then shows it read-only.
  TPhoneBook(const std::string& database_file, TSettings* settings, const TLanguage* language,
             int busy_timeout_ms = kDefaultBusyTimeoutMs);
  // The file copied into memory and upgraded there, for reading only: every change fails
  // (SQLITE_READONLY), the file itself is never written, and no default custom fields are made.
  // For an older file whose upgrade failed. Raises when even that fails.
  static std::unique_ptr<TPhoneBook> OpenUpgradedCopy(const std::string& database_file,
                                                      TSettings* settings,
                                                      const TLanguage* language);
  TPhoneBook(const TPhoneBook&) = delete;
  TPhoneBook& operator=(const TPhoneBook&) = delete;
  ~TPhoneBook();

  CppSQLite3DB& Database() { return db_; }
  const std::string& DatabaseFileName() const { return database_file_; }

  // --- Schema and upgrade (phone_book_schema.cpp) ---
  // The version of the file as it was opened (0.0.0.0 for a new file or one without Service).
  const SchemaVersion& StoredVersion() const { return stored_version_; }
  // The backup made of the file before this start upgraded it; "" when there was none.
  const std::string& BackupFile() const { return backup_file_; }
  // Made by OpenUpgradedCopy: the phone book can be read, not changed.
  bool IsReadOnlyCopy() const { return read_only_copy_; }
  // The Version text of the last Service row, "" when there is none.
  std::string LastVersionLabel();
  // Appends a Service row with kSchemaVersionLabel when the last label differs; true when the
  // last label now equals it.
  bool WriteVersionRow();
  // Exact, case-sensitive column name test; `table` comes from this program, never input.
  bool ColumnExists(std::string_view table, std::string_view column);
  bool TableExists(std::string_view table) { return db_.TableExists(table); }
  // MAX(ID) of a table, -1 when it has no row.
  int MaxId(std::string_view table);
  // Recreates PhoneBook with the current column list, copying rows by column position; an
  // older table with fewer columns fills the first ones. Atomic (nests in an open transaction).
  void RebuildPhoneBookTable();
  // Rebuilds `table` without `column`, keeping every other column's declared type and data;
  // with `key_first` the first column stays the auto-increment key. Atomic.
  bool DropColumn(std::string_view table, std::string_view column, bool key_first);

  // --- Folder tree (phone_book_tree.cpp) ---
  int FindChild(int parent_id, std::string_view name);
  int ResolvePath(std::string_view path);  // "\" is 0; -1 when not found
  // The full paths of the items of a folder, in table order; items whose name is blank are
  // left out. Empty when the folder does not resolve.
  std::vector<std::string> ListChildNames(std::string_view folder_path);
  // Calls `name` with the name of every item right in the folder `folder_id`, in table order.
  void ForEachChildName(int folder_id, const std::function<void(std::string_view)>& name);
  // How many items are right in the folder `folder_id`.
  size_t CountChildren(int folder_id);
  // The rows of the items of a folder, in table order, blank names left out (one query);
  // nullopt when the folder does not resolve.
  std::optional<std::vector<TItemProperties>> ListChildItems(std::string_view folder_path);
  std::string GetItemName(int id);  // "" when not found
  uint32_t GetItemType(int id);     // kAttrNotFound when not found
  uint32_t GetItemTypeByPath(std::string_view path);
  std::optional<TItemTimes> GetItemTimes(std::string_view path);
  std::optional<TItemProperties> ReadItem(std::string_view path);
  std::optional<TItemProperties> ReadItemById(int id);
  // The virtual path of the item `id` ("\" for the root); nullopt when there is no such item or
  // its folders do not lead to the root.
  std::optional<std::string> ItemPath(int id);
  // kOk, or kNotFound when the path does not resolve (the ID is taken as it is).
  StoreResult RenameItem(int id, std::string_view new_name);
  StoreResult RenameItem(std::string_view path, std::string_view new_name);
  StoreResult SetItemType(std::string_view path, uint32_t type);
  StoreResult SetItemTimes(std::string_view path, double created, double modified);
  StoreResult TouchItem(int id);  // stamps the current time; kNotFound for kNoItem
  // Puts the item into the folder `target_folder_path`, creating missing folders. kParentIsFile
  // when the target is, or lies below, a contact or the item itself (nothing changed).
  StoreResult MoveItem(int id, std::string_view target_folder_path);
  // Deletes the item with everything stored for it (contact row, custom values, unused
  // properties), in one transaction; a folder goes with all items below it, so no row is left
  // without its item. `contact` is accepted for the classic call form; the rows of an item are
  // removed in any case. False when the path does not resolve or names the root.
  bool DeleteItem(std::string_view path, bool contact = true);

  // --- Contacts (phone_book_contacts.cpp) ---
  // Makes `contact` an empty record (`TPhoneRec{}`): no ids, no values, no custom values or
  // unused properties, named by its full name.
  static void ClearContact(TPhoneRec& contact);
  // Fills `contact` from the PhoneBook row of the item; with `extras` also its custom values
  // and unused fields. False (and a cleared record) when there is no such contact.
  bool ReadContact(int structure_id, TPhoneRec& contact, bool extras);
  bool ReadContact(std::string_view path, TPhoneRec& contact);  // with extras
  // Creates the item named by the full path in `item.Name` (with missing parent folders) and,
  // with a contact, its contact rows; one transaction. The new ID; kExists when the path exists
  // (or names no item: the root, a trailing "\"), kParentIsFile when a parent on the path is
  // not a folder, both without any change.
  TAddedItem AddItem(const TItemProperties& item, const TPhoneRec* contact);
  // Adds the contact `name` (times and type from `item`) to the folder `folder_id`, which the
  // caller has found and in which it has found the name free. For an import of many contacts:
  // it needs an open Transaction and takes no savepoint of its own, so a failure leaves this
  // contact half-written until the caller's transaction rolls back. `full_name` is the contact's
  // formatted full name (ContactFullName with this phone book's settings) where the caller has
  // it ("": made here). The new ID.
  int AddContactToFolder(int folder_id, const std::string& name, const TItemProperties& item,
                         const TPhoneRec& contact, std::string_view full_name = {});
  // Renames the contact at `path` (a relative folder part in `new_name` moves it; an empty
  // name takes the formatted full name) and rewrites its row and custom values: kOk, kNotFound
  // when the path does not resolve, kParentIsFile when the move is refused, kNameTaken when the
  // target name is taken; nothing changed but on kOk.
  StoreResult UpdateContact(std::string_view path, const TPhoneRec& contact,
                            std::string_view new_name);
  // Single columns by PhoneBook column index (store/schema.h); false for id -1 or a bad index.
  bool SetContactText(int structure_id, int column, std::string_view text);
  bool SetContactReal(int structure_id, int column, double value, bool clear);
  // Index kColBirthDay reads the number, every other index the text.
  std::optional<TStoredValue> GetContactColumn(int structure_id, int column);
  // Structure IDs of all contacts, in table order.
  std::vector<int> ListContactIds();
  // Replaces the unused vCard properties of the contact (the edit dialog and UpdateContact
  // leave them as they are).
  void WriteUnusedFields(int structure_id, const std::multimap<std::string, std::string>& fields);

  // --- Identity (phone_book_identity.cpp) ---
  // Every contact has a UID (TPhoneRec::UID): ReadContact with extras reads it, AddItem and
  // AddContactToFolder store the record's UID or, when it has none or another contact holds
  // it, a new one; UpdateContact stores a non-empty UID of the record that no other contact
  // holds. Moving and renaming keep it.
  //
  // The contact whose UID is `uid` (compared exactly, anywhere in the phone book; indexed);
  // kNoItem when none is.
  int FindContactByUid(std::string_view uid);
  // The items of the folder `folder_id` named `name` or `name` followed by " (2)", " (3)"...
  // (the names namesakes take), in ID order; indexed.
  std::vector<int> FindNamesakes(int folder_id, std::string_view name);
  // Calls `contact` for every contact right in the folder `folder_id`, in ID order, with a
  // record that holds only its name parts, e-mail addresses and telephone numbers (one query).
  void ForEachContactAddresses(int folder_id,
                               const std::function<void(int, const TPhoneRec&)>& contact);
  // The UID of the contact; one made and stored now when it has none yet.
  std::string ContactUid(int structure_id);
  // Sets the UID of the contact (`made`: made by this program, not a card's own).
  void SetContactUid(int structure_id, std::string_view uid, bool made);

  // --- Custom fields (phone_book_user_fields.cpp) ---
  // The loaded definitions in FieldOrder order; the configuration dialog edits this list and
  // then calls SaveUserFields and LoadUserFields. They follow the file: after a rollback that
  // may have undone a change of them (an import that defined a field and then failed), a load
  // that failed, or a change another connection committed to the file (the module loaded by a
  // second window of the host), they are read again before they are next used: here, and when
  // a contact's custom values are read or written.
  std::vector<TUserFieldProperty>& UserFields() {
    EnsureUserFields();
    return user_fields_;
  }
  const std::vector<TUserFieldProperty>& UserFields() const { return user_fields_; }
  // Reads the definitions; when it fails, the list stays as it was and is read again on next
  // use.
  void LoadUserFields();
  void SaveUserFields(bool save_order);
  void AddDefaultUserFields();
  int CountUserFieldValues(int field_id, int group);  // group 0: all groups
  std::optional<TStoredValue> ReadUserFieldValue(int row_id, int field_id);
  bool SetUserFieldText(int row_id, int field_id, int structure_id, std::string_view text);
  bool SetUserFieldReal(int row_id, int field_id, int structure_id, double value, bool clear);
  void WriteUserFieldValues(int structure_id, const std::vector<TUserFieldValue>& values,
                            int group);

  // The loaded definition whose `key` (&TUserFieldProperty::ID, ::Name, ::vCardAttr...) equals
  // `value`, compared exactly; the first in FieldOrder order, nullptr when there is none.
  template <typename Key, typename Value>
  const TUserFieldProperty* FindUserField(Key TUserFieldProperty::*key, const Value& value) const {
    for (const TUserFieldProperty& field : user_fields_)
      if (field.*key == value) return &field;
    return nullptr;
  }
  template <typename Key, typename Value>
  TUserFieldProperty* FindUserField(Key TUserFieldProperty::*key, const Value& value) {
    return const_cast<TUserFieldProperty*>(std::as_const(*this).FindUserField(key, value));
  }

  TSettings* Settings() const { return settings_; }
  const TLanguage* Language() const { return language_; }

 private:
  void OpenSequence();
  void RunOpenSequence(Transaction::Kind kind);
  void BackupOlderFile();
  void CreateMissingTables();
  void UpgradeFrom0935AndOlder();
  void UpgradeFromBefore0940();
  void UpgradePhotoColumn();
  void CreateIndexes();
  void UpgradeContactIdentity();
  std::vector<std::string> ColumnNames(std::string_view table);

  // Reads the definitions as the file has them (LoadUserFields without the first run's
  // defaults).
  void ReadUserFields();
  void EnsureUserFields();
  void SaveUserFieldStates(bool save_order);
  void PrepareValueColumns();
  void WriteValueRow(int structure_id, const std::vector<TUserFieldValue>& values, int group,
                     bool new_contact);
  // The value rows of a new contact, one per group, in one statement: an import makes many.
  void InsertValueRows(int structure_id, const TPhoneRec& contact);
  void ReadCustomValues(int structure_id, TPhoneRec& contact);
  void ReadUnusedFields(int structure_id, TPhoneRec& contact);
  void InsertUnusedFields(int structure_id, const std::multimap<std::string, std::string>& fields);
  void ReadIdentity(int structure_id, TPhoneRec& contact);
  void WriteIdentity(int structure_id, const TPhoneRec& contact, bool new_contact);
  void InsertContactRows(int structure_id, const TPhoneRec& contact, bool by_full_name);
  // The Structure row of a new item; its ID.
  int InsertItemRow(int parent_id, const std::string& name, uint32_t type, double created,
                    double modified);
  // The Structure row and the contact rows of a new contact; its ID. `full_name` as for
  // AddContactToFolder.
  int InsertContact(int parent_id, const std::string& name, const TItemProperties& item,
                    const TPhoneRec& contact, std::string_view full_name = {});
  bool FirstRunCustomFields() const;
  void ClearFirstRunCustomFields();
  std::string DefaultUserFieldName(int key) const;

  struct TCopyOpen {};
  TPhoneBook(const std::string& database_file, TSettings* settings, const TLanguage* language,
             TCopyOpen);

  std::string database_file_;
  std::string backup_file_;
  bool read_only_copy_ = false;
  TSettings* settings_;
  const TLanguage* language_;
  SchemaVersion stored_version_{0, 0, 0, 0};
  bool created_user_fields_table_ = false;
  bool identity_table_ = false;  // ContactIdentity exists (not in a read-only file of before)  //
                                 // the file had no custom field definitions table
  std::vector<TUserFieldProperty> user_fields_;
  // The connection's rollback count when the definitions were read; a load that failed.
  uint64_t user_fields_read_at_ = 0;
  int64_t user_fields_version_ = 0;  // the file's data version then
  bool user_fields_stale_ = false;
  // The value columns of the definitions as last loaded (text and date fields), and the
  // statements built from them.
  struct ValueColumn {
    int id;
    int type;
    bool operator==(const ValueColumn&) const = default;
  };
  std::vector<ValueColumn> value_columns_;
  std::string values_select_sql_, values_insert_sql_, values_update_sql_;
  std::string values_insert_groups_sql_;  // the rows of every group of a new contact
  CppSQLite3DB db_;                       // last: closed first, after nothing else needs it
};

}  // namespace linnet
