// Contacts: the PhoneBook row of an item with its custom values and unused vCard properties.
#include "base/text.h"
#include "platform/clock.h"
#include "settings/settings.h"
#include "store/contact_fields.h"
#include "store/contact_name.h"
#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "store/transaction.h"
#include "store/virtual_path.h"

namespace linnet {
namespace {

// Values of the columns StructureID ... Photo in their table order, as one row is written: the
// parameter of a column is its index. The texts are read in place (a note or a photo may take
// megabytes): the statement runs before the record goes.
void BindContactColumns(CppSQLite3Statement& st, int structure_id, const TPhoneRec& c,
                        bool by_full_name) {
  // One loop serves both the INSERT and the UPDATE, as each numbers its parameters by table
  // column: StructureID is ?1 in both, and a column with index i is ?i.
  for (const TContactField& field : kContactFields) {
    switch (field.Kind) {
      // ID has index 0, and SQLite numbers parameters from 1, so binding it would fail.
      case TFieldKind::kKey:
        // The row's own ID is made by the database.
        if (field.Column == kColStructureId) st.Bind(field.Column, structure_id);
        break;
      case TFieldKind::kFlag:
        // The flag comes from the caller and not from the record, because InsertContact may turn
        // it off for an item that has a name of its own.
        st.Bind(field.Column, by_full_name ? 1 : 0);
        break;
      case TFieldKind::kDate:
        st.BindOptional(field.Column, c.*field.Flag, c.*field.Date);
        break;
      case TFieldKind::kDepartment:
        st.Bind(field.Column, StoredText(c, field));  // packed: a text of its own
        break;
      case TFieldKind::kText:
      case TFieldKind::kMultiValue:
      case TFieldKind::kAddress:
        st.BindInPlace(field.Column, c.*field.Text);
        break;
    }
  }
}

// The record's fields from a row selected with every column in table order.
void ReadContactColumns(const CppSQLite3Statement& st, TPhoneRec& c) {
  for (const TContactField& field : kContactFields) {
    switch (field.Kind) {
      case TFieldKind::kKey:
        c.*field.Key = st.ColumnInt(field.Column);
        break;
      case TFieldKind::kFlag:
        c.*field.Flag = st.ColumnInt(field.Column) != 0;
        break;
      case TFieldKind::kDate:
        // NULL alone means "no date": a stored 0 still sets the flag. Without a date the value
        // goes back to 0, so a record used for several contacts does not keep the date of the one
        // before.
        c.*field.Flag = !st.IsNull(field.Column);
        c.*field.Date = c.*field.Flag ? st.ColumnDouble(field.Column) : 0;
        break;
      case TFieldKind::kText:
      case TFieldKind::kMultiValue:
      case TFieldKind::kAddress:
      case TFieldKind::kDepartment:
        SetStoredText(c, field, st.ColumnText(field.Column));
        break;
    }
  }
}

// "?1,?2,...,?n"
std::string Parameters(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? ",?" : "?") + std::to_string(i);
  return text;
}

const std::string& InsertContactSql() {
  // Cutting the three characters "ID," makes StructureID the first column listed. The list then
  // starts at index 1, in step with ?1, and has one parameter less than the table has columns.
  static const std::string sql = "INSERT INTO PhoneBook(" +
                                 PhoneBookColumnList().substr(3) /* without ID */ + ") VALUES(" +
                                 Parameters(kPhoneBookColumnCount - 1) + ");";
  return sql;
}

const std::string& UpdateContactSql() {
  static const std::string sql = [] {
    std::string text = "UPDATE PhoneBook SET ";
    // Starting at Nickname leaves the keys as they are; ?1 is used only in the WHERE clause, where
    // BindContactColumns puts the item's ID.
    for (int i = kColNickname; i < kPhoneBookColumnCount; ++i) {
      if (i > kColNickname) text += ',';
      text += std::string(PhoneBookColumnName(i)) + "=?" + std::to_string(i);
    }
    return text + " WHERE StructureID=?1;";
  }();
  return sql;
}

const std::string& SelectContactSql() {
  static const std::string sql =
      "SELECT " + PhoneBookColumnList() + " FROM PhoneBook WHERE StructureID=?1;";
  return sql;
}

// The contact extension when there are no settings, as a new settings file has it.
constexpr std::string_view kDefaultExtension = ".vcf";

// Columns that the single-column operations may change: every one but the keys.
bool IsDataColumn(int column) { return column >= kColNickname && column < kPhoneBookColumnCount; }

}  // namespace

void TPhoneBook::ClearContact(TPhoneRec& c) { c = TPhoneRec{}; }

// False means there is no such contact, and the record is then emptied. On success without extras,
// the custom values, unused properties and UID already in the record stay as they were, so a
// caller that reuses one must not take them for this contact's.
bool TPhoneBook::ReadContact(int structure_id, TPhoneRec& c, bool extras) {
  if (structure_id == kNoItem) {
    ClearContact(c);
    return false;
  }
  ReadScope reading(db_);
  {
    auto st = db_.Cached(SelectContactSql());
    st->Bind(1, structure_id);
    if (!st->Step()) {
      ClearContact(c);
      return false;
    }
    ReadContactColumns(*st, c);
  }
  {
    auto st = db_.Cached("SELECT DateTime,DateTimeMod FROM Structure WHERE ID=?1;");
    st->Bind(1, structure_id);
    c.DateTimeMod = 0;
    // The conditional picks a column, not a value: 1 is DateTimeMod, and 0 is DateTime, the
    // creation time, which stands in when no modification time is stored.
    if (st->Step()) c.DateTimeMod = st->ColumnDouble(st->IsNull(1) ? 0 : 1);
  }
  // The unused properties must be read before the identity: for a contact without an identity row,
  // ReadIdentity looks among them for a kept UID, takes it out of the map and may store it. So a
  // read with extras can also write.
  if (extras) {
    ReadCustomValues(structure_id, c);
    ReadUnusedFields(structure_id, c);
    ReadIdentity(structure_id, c);
  }
  return true;
}

// A path that leads nowhere resolves to kNoItem, which the other overload answers with an emptied
// record and false.
bool TPhoneBook::ReadContact(std::string_view path, TPhoneRec& contact) {
  return ReadContact(ResolvePath(path), contact, true);
}

void TPhoneBook::ReadUnusedFields(int structure_id, TPhoneRec& c) {
  c.UnusedFields.clear();
  // A multimap puts an equal key after those already there, so with ORDER BY ID several properties
  // of one name keep their stored order.
  auto st = db_.Cached("SELECT Name,Value FROM UnusedFields WHERE ContactID=?1 ORDER BY ID;");
  st->Bind(1, structure_id);
  while (st->Step()) c.UnusedFields.emplace(st->ColumnText(0), st->ColumnText(1));
}

// Opens no transaction, so the caller must hold one for the rows to be stored together. The
// identity is written as a new contact's: without a UID, or with one another contact holds, it
// gets a fresh one.
void TPhoneBook::InsertContactRows(int structure_id, const TPhoneRec& c, bool by_full_name) {
  {
    auto st = db_.Cached(InsertContactSql());
    BindContactColumns(*st, structure_id, c, by_full_name);
    st->Execute();
  }
  InsertValueRows(structure_id, c);
  InsertUnusedFields(structure_id, c.UnusedFields);
  WriteIdentity(structure_id, c, true);
}

// Does not look for a namesake in the folder; AddItem does that before calling. The ID must be
// taken right after the INSERT, since the next insert on this connection replaces it.
int TPhoneBook::InsertItemRow(int parent_id, const std::string& name, uint32_t type, double created,
                              double modified) {
  auto st = db_.Cached(
      "INSERT INTO Structure(ParentID,Name,Type,DateTime,DateTimeMod) VALUES(?1,?2,?3,?4,?5);");
  st->Bind(1, parent_id);
  st->Bind(2, name);
  st->Bind(3, static_cast<int>(type));
  st->Bind(4, created);
  st->Bind(5, modified);
  st->Execute();
  return static_cast<int>(db_.LastInsertId());
}

int TPhoneBook::InsertContact(int parent_id, const std::string& name, const TItemProperties& item,
                              const TPhoneRec& contact, std::string_view full_name) {
  const double modified = contact.HasDateTimeMod ? contact.DateTimeMod : item.DateTimeMod;
  const int id = InsertItemRow(parent_id, name, item.Type, item.DateTime, modified);
  // The name follows the full-name format only while the item is named by it.
  std::string_view item_name = name;
  // The item name is compared without its extension: with ".vcf" set, "Bob.vcf" counts as "Bob".
  // An empty extension removes nothing.
  const std::string_view extension =
      settings_ ? std::string_view(settings_->Display.ContactExtension) : kDefaultExtension;
  if (!extension.empty() && EndsWith(item_name, extension))
    item_name.remove_suffix(extension.size());
  // This can only turn the record's flag off, never on. A caller that already knows the full name
  // passes it; an empty one is worked out here, and only if the flag is set.
  const bool by_full_name =
      contact.StrByFullName &&
      item_name == (full_name.empty() ? ContactFullName(settings_, contact) : full_name);
  InsertContactRows(id, contact, by_full_name);
  return id;
}

// Without a contact only the Structure row is made, as for a folder. All pieces of the path but
// the last are folders, looked up or created one below the other.
TAddedItem TPhoneBook::AddItem(const TItemProperties& item, const TPhoneRec* contact) {
  const std::vector<std::string> pieces = PathPieces(ReplaceAll(item.Name, "\t", " "));
  // The root exists; an item without a name could never be reached again.
  if (pieces.empty() || pieces.back().empty()) return {StoreResult::kExists};
  // Folders made on the way and the item come and go together: a refusal or a failure
  // leaves the database as it was.
  Transaction transaction(db_);
  int parent = kRootId;
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    const int found = FindChild(parent, pieces[i]);
    if (found == kNoItem) {
      // A folder made on the way takes the times of the item it is made for.
      parent = InsertItemRow(parent, pieces[i], kAttrDirectory, item.DateTime, item.DateTimeMod);
    } else if (!IsFolderType(GetItemType(found))) {
      return {StoreResult::kParentIsFile};
    } else {
      parent = found;
    }
  }
  const std::string& name = pieces.back();
  if (FindChild(parent, name) != kNoItem) return {StoreResult::kExists};
  const int id = contact ? InsertContact(parent, name, item, *contact)
                         : InsertItemRow(parent, name, item.Type, item.DateTime, item.DateTimeMod);
  transaction.Commit();
  return {StoreResult::kOk, id};
}

// Adds straight to a known folder, without AddItem's path walk or its check for a taken name.
// InsertContact writes to several tables and opens no transaction, hence the demand for one here.
int TPhoneBook::AddContactToFolder(int folder_id, const std::string& name,
                                   const TItemProperties& item, const TPhoneRec& contact,
                                   std::string_view full_name) {
  if (!db_.InTransaction())
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "AddContactToFolder needs a transaction");
  return InsertContact(folder_id, name, item, contact, full_name);
}

StoreResult TPhoneBook::UpdateContact(std::string_view path, const TPhoneRec& contact,
                                      std::string_view new_name) {
  const int id = ResolvePath(path);
  if (id == kNoItem) return StoreResult::kNotFound;
  std::string name(Trim(new_name));
  if (name.empty()) name = ContactFullName(settings_, contact);
  // Without any name the item keeps the one it has rather than vanish from listings.
  if (Trim(name).empty()) name = GetItemName(id);
  name = ReplaceAll(name, "\t", " ");

  // The name may carry folders of its own, in which case the target lies elsewhere and the item is
  // moved. Only the last part is stored as the item's name.
  const std::string target = SiblingPath(path, name);
  const std::string target_folder = ParentFolder(target);

  // The move, the rename and the rewrite are one change: a name taken after the move undoes the
  // move.
  Transaction transaction(db_);
  if (target_folder != ParentFolder(path)) {
    if (const StoreResult moved = MoveItem(id, target_folder); moved != StoreResult::kOk)
      return moved;
  }
  const int existing = ResolvePath(target);
  // Finding the item itself is no conflict: that is the usual case of a contact saved under an
  // unchanged name.
  if (existing != kNoItem && existing != id) return StoreResult::kNameTaken;
  {
    auto st = db_.Cached("UPDATE Structure SET Name=?1,DateTimeMod=?2 WHERE ID=?3;");
    st->Bind(1, FileNamePart(name));
    // The time of the update is stored, whatever DateTimeMod the record carries.
    st->Bind(2, platform::NowUtc());
    st->Bind(3, id);
    st->Execute();
  }
  {
    auto st = db_.Cached(UpdateContactSql());
    // Unlike on insert, the flag is stored as given, without comparing the name to the full name.
    BindContactColumns(*st, id, contact, contact.StrByFullName);
    st->Execute();
  }
  for (int group : kAllGroups) WriteValueRow(id, *contact.CustomList(group), group, false);
  // An empty UID leaves the stored identity alone. One that belongs to another contact is not
  // taken over either, and the contact keeps its own. The unused properties are not rewritten
  // here; WriteUnusedFields replaces them.
  if (!contact.UID.empty()) WriteIdentity(id, contact, false);
  transaction.Commit();
  return StoreResult::kOk;
}

bool TPhoneBook::SetContactText(int structure_id, int column, std::string_view text) {
  // A column name cannot be a bound parameter and is spliced into the SQL, so the index is checked
  // first. Keys are refused, as changing one would detach the row from its item.
  if (structure_id == kNoItem || !IsDataColumn(column)) return false;
  Transaction transaction(db_);
  auto st = db_.Cached("UPDATE PhoneBook SET " + std::string(PhoneBookColumnName(column)) +
                       "=?1 WHERE StructureID=?2;");
  st->Bind(1, text);
  st->Bind(2, structure_id);
  st->Execute();
  TouchItem(structure_id);
  transaction.Commit();
  return true;
}

bool TPhoneBook::SetContactReal(int structure_id, int column, double value, bool clear) {
  if (structure_id == kNoItem || !IsDataColumn(column)) return false;
  Transaction transaction(db_);
  auto st = db_.Cached("UPDATE PhoneBook SET " + std::string(PhoneBookColumnName(column)) +
                       "=?1 WHERE StructureID=?2;");
  // Clearing stores NULL, which ReadContactColumns reads as "no date"; writing 0 would leave a
  // date set.
  st->BindOptional(1, !clear, value);
  st->Bind(2, structure_id);
  st->Execute();
  TouchItem(structure_id);
  transaction.Commit();
  return true;
}

std::optional<TStoredValue> TPhoneBook::GetContactColumn(int structure_id, int column) {
  // Reading is wider than writing: the key columns are allowed too. No value at all means an
  // unknown column or a contact without a row, while an empty column of an existing row comes back
  // with IsNull set.
  if (structure_id == kNoItem || PhoneBookColumnName(column).empty()) return std::nullopt;
  auto st = db_.Cached("SELECT " + std::string(PhoneBookColumnName(column)) +
                       " FROM PhoneBook WHERE StructureID=?1;");
  st->Bind(1, structure_id);
  if (!st->Step()) return std::nullopt;
  TStoredValue value;
  value.IsNull = st->IsNull(0);
  // The birthday is handed out as a number; every other column, keys and flag included, comes as
  // text.
  if (column == kColBirthDay) {
    value.IsText = false;
    value.Number = st->ColumnDouble(0);
  } else {
    value.Text = st->ColumnText(0);
  }
  return value;
}

std::vector<int> TPhoneBook::ListContactIds() {
  std::vector<int> ids;
  // Sorted by the row's own ID, but what is returned are the item IDs that ReadContact and the
  // column operations take.
  auto st = db_.Cached("SELECT StructureID FROM PhoneBook ORDER BY ID;");
  while (st->Step()) ids.push_back(st->ColumnInt(0));
  return ids;
}

}  // namespace linnet
