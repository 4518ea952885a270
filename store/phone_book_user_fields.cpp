// Custom fields: the definitions, kept loaded, and the values, one row per contact and group
// with one column "Field<id>" per definition.
#include <algorithm>

#include "settings/language.h"
#include "settings/settings.h"
#include "settings/text_table.h"
#include "store/phone_book.h"
#include "store/transaction.h"

namespace linnet {
namespace {

// Binds each value to the parameter of its field's column, the first column's being `first`.
// Unbound parameters stay NULL: no value.
template <typename Columns>
void BindValues(CppSQLite3Statement& st, const Columns& columns,
                const std::vector<TUserFieldValue>& values, int first) {
  for (const TUserFieldValue& value : values) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].id != value.PropertyID) continue;
      const int parameter = first + static_cast<int>(i);
      if (value.Type == kFieldText)
        st.Bind(parameter, value.Text);
      else if (value.HasDate)
        st.Bind(parameter, value.Date);
      break;
    }
  }
}

// One built-in definition. It has no name or ID of its own: AddDefaultUserFields fetches the name
// by the entry's position, and the database assigns the ID when SaveUserFields inserts the row.
struct DefaultField {
  // Serves as the identity of a default: if the list already has a field with this attribute, the
  // default is not added, even if that field has another name.
  const char* vCardAttr;
  int FieldGroup;
  int Type;
};

// The defaults in their order; names are language texts "DefaultCustomFields" "0" to "14",
// and FieldOrder runs from -15 to -1 so that they come first.
constexpr DefaultField kDefaultFields[] = {
    {"X-ABUID", kGroupPerson, kFieldText},
    {"X-ANNIVERSARY", kGroupPerson, kFieldDate},
    {"X-ASSISTANT", kGroupPerson, kFieldText},
    {"X-MANAGER", kGroupPerson, kFieldText},
    {"X-SPOUSE", kGroupPerson, kFieldText},
    {"X-AIM", kGroupsWorkHomeOther, kFieldText},
    {"X-ICQ", kGroupsWorkHomeOther, kFieldText},
    {"X-GOOGLE-TALK", kGroupsWorkHomeOther, kFieldText},
    {"X-JABBER", kGroupsWorkHomeOther, kFieldText},
    {"X-MSN", kGroupsWorkHomeOther, kFieldText},
    {"X-SKYPE", kGroupsWorkHomeOther, kFieldText},
    {"X-YAHOO", kGroupsWorkHomeOther, kFieldText},
    {"X-TWITTER", kGroupsWorkHomeOther, kFieldText},
    {"X-GADUGADU", kGroupsWorkHomeOther, kFieldText},
    {"X-GROUPWISE", kGroupsWorkHomeOther, kFieldText},
};
// An entry's position is both its text key and the base of its FieldOrder, so moving an entry
// changes both. One more entry at the end would need a text "15" and would shift the first order
// to -16.
constexpr int kDefaultFieldCount = static_cast<int>(std::size(kDefaultFields));

// Only text and date fields have a value column.
bool HasColumn(const TUserFieldProperty& field) {
  // Saving and statement building share this test. If they disagreed, the value statements would
  // name a column that SaveUserFields never added.
  return field.Type == kFieldText || field.Type == kFieldDate;
}

}  // namespace

bool TPhoneBook::FirstRunCustomFields() const {
  // A copy for reading makes none: the file would not get them, and the settings would say it had.
  if (read_only_copy_) return false;
  return settings_ ? settings_->State.FirstRunCustomFields : created_user_fields_table_;
}

// Resets both sources, so FirstRunCustomFields is false afterwards with or without settings.
void TPhoneBook::ClearFirstRunCustomFields() {
  if (settings_) settings_->State.FirstRunCustomFields = false;
  created_user_fields_table_ = false;
}

// The key is a position in kDefaultFields. A language object takes precedence; without one the
// English text of the built-in table serves, or an empty name if the table has no such entry.
std::string TPhoneBook::DefaultUserFieldName(int key) const {
  const std::string text_key = std::to_string(key);
  if (language_) return language_->Text("DefaultCustomFields", text_key);
  const TTextEntry* entry = FindTextEntry("DefaultCustomFields", text_key);
  return entry ? std::string(entry->English) : std::string();
}

void TPhoneBook::LoadUserFields() {
  ReadUserFields();
  if (!FirstRunCustomFields()) return;
  const size_t loaded = user_fields_.size();
  AddDefaultUserFields();
  // Nothing to write when every default exists: a file on a read-only medium still opens.
  if (user_fields_.size() > loaded) {
    // The first start of another window may be making them at the same moment: under the write
    // lock the definitions are read again, and only those still missing are made.
    Transaction lock(db_);
    ReadUserFields();
    AddDefaultUserFields();
    SaveUserFields(false);
    lock.Commit();
  }
  ClearFirstRunCustomFields();
  ReadUserFields();
}

void TPhoneBook::ReadUserFields() {
  // Until the list is read whole, it counts as not read.
  user_fields_stale_ = true;
  // Taken before the definitions: a change committed in between only makes them read again.
  const int64_t version = db_.DataVersion();
  std::vector<TUserFieldProperty> fields;
  {
    auto st = db_.Cached(
        "SELECT ID,Name,vCardAttr,FieldGroup,Type,FieldOrder FROM UserFieldsProperties "
        "ORDER BY FieldOrder,ID;");
    while (st->Step()) {
      TUserFieldProperty field;
      field.ID = st->ColumnInt(0);
      field.State = kFieldUnchanged;
      field.Name = st->ColumnText(1);
      field.vCardAttr = st->ColumnText(2);
      field.FieldGroup = st->ColumnInt(3);
      field.Type = st->ColumnInt(4);
      field.FieldOrder = st->ColumnInt(5);
      fields.push_back(std::move(field));
    }
  }
  user_fields_ = std::move(fields);
  user_fields_read_at_ = db_.Rollbacks();
  user_fields_version_ = version;
  user_fields_stale_ = false;
  PrepareValueColumns();
}

void TPhoneBook::EnsureUserFields() {
  // Another connection on the file (the module in a second window of the host) may have
  // defined, changed or deleted fields since they were read: its values would be left out of
  // an export and a second definition of its property made.
  if (user_fields_stale_ || user_fields_read_at_ != db_.Rollbacks() ||
      user_fields_version_ != db_.DataVersion())
    LoadUserFields();
}

// Only appends to the list in memory; SaveUserFields turns the kFieldNew entries into rows and
// columns.
void TPhoneBook::AddDefaultUserFields() {
  for (int key = 0; key < kDefaultFieldCount; ++key) {
    const DefaultField& d = kDefaultFields[key];
    const bool present = std::any_of(user_fields_.begin(), user_fields_.end(),
                                     [&](const auto& f) { return f.vCardAttr == d.vCardAttr; });
    if (present) continue;
    TUserFieldProperty field;
    field.ID = -1;
    field.State = kFieldNew;
    field.Name = DefaultUserFieldName(key);
    field.vCardAttr = d.vCardAttr;
    field.FieldGroup = d.FieldGroup;
    field.Type = d.Type;
    field.FieldOrder = key - kDefaultFieldCount;
    user_fields_.push_back(std::move(field));
  }
}

void TPhoneBook::SaveUserFields(bool save_order) {
  // The whole list is one change: the caller reloads it afterwards, and a failure leaves
  // definitions and columns as they were, and the list to be read again.
  try {
    SaveUserFieldStates(save_order);
  } catch (...) {
    user_fields_stale_ = true;
    throw;
  }
}

void TPhoneBook::SaveUserFieldStates(bool save_order) {
  Transaction transaction(db_);
  for (const TUserFieldProperty& field : user_fields_) {
    const std::string column = UserFieldColumn(field.ID);
    switch (field.State) {
      case kFieldDeleted: {
        auto st = db_.Cached("DELETE FROM UserFieldsProperties WHERE ID=?1;");
        st->Bind(1, field.ID);
        st->Execute();
        if (ColumnExists("UserFieldsValues", column)) DropColumn("UserFieldsValues", column, true);
        break;
      }
      case kFieldUnchanged:
        if (save_order) {
          auto st = db_.Cached("UPDATE UserFieldsProperties SET FieldOrder=?1 WHERE ID=?2;");
          st->Bind(1, field.FieldOrder);
          st->Bind(2, field.ID);
          st->Execute();
        }
        break;
      case kFieldNew: {
        {
          auto st = db_.Cached(
              "INSERT INTO UserFieldsProperties(Name,vCardAttr,FieldGroup,Type,FieldOrder) "
              "VALUES(?1,?2,?3,?4,?5);");
          st->Bind(1, field.Name);
          st->Bind(2, field.vCardAttr);
          st->Bind(3, field.FieldGroup);
          st->Bind(4, field.Type);
          st->Bind(5, field.FieldOrder);
          st->Execute();
        }
        const std::string new_column = UserFieldColumn(static_cast<int>(db_.LastInsertId()));
        if (HasColumn(field) && !ColumnExists("UserFieldsValues", new_column))
          db_.Execute("ALTER TABLE UserFieldsValues ADD COLUMN " + new_column +
                      (field.Type == kFieldText ? " TEXT;" : " REAL;"));
        break;
      }
      case kFieldChanged: {
        // The column keeps its declared type: values already stored stay readable.
        auto st = db_.Cached(
            "UPDATE UserFieldsProperties SET Name=?1,vCardAttr=?2,FieldGroup=?3,Type=?4,"
            "FieldOrder=?5 WHERE ID=?6;");
        st->Bind(1, field.Name);
        st->Bind(2, field.vCardAttr);
        st->Bind(3, field.FieldGroup);
        st->Bind(4, field.Type);
        st->Bind(5, field.FieldOrder);
        st->Bind(6, field.ID);
        st->Execute();
        break;
      }
      default:
        break;
    }
  }
  transaction.Commit();
}

void TPhoneBook::PrepareValueColumns() {
  std::vector<ValueColumn> value_columns;
  for (const auto& field : user_fields_)
    if (HasColumn(field)) value_columns.push_back({field.ID, field.Type});
  if (value_columns == value_columns_ && !values_select_sql_.empty()) return;
  value_columns_ = std::move(value_columns);
  // Statements name the value columns of the definitions; those of old lists are not needed.
  db_.ClearStatementCache();
  std::string columns;
  std::string parameters;
  std::string assignments;
  for (size_t i = 0; i < value_columns_.size(); ++i) {
    const std::string column = UserFieldColumn(value_columns_[i].id);
    // ?1 is the contact, ?2 the group, then one parameter per field.
    const std::string parameter = "?" + std::to_string(i + 3);
    columns += "," + column;
    parameters += "," + parameter;
    assignments += "," + column + "=" + parameter;
  }
  values_select_sql_ =
      "SELECT ID,FieldGroup" + columns + " FROM UserFieldsValues WHERE ContactID=?1 ORDER BY ID;";
  values_insert_sql_ = "INSERT INTO UserFieldsValues(ContactID,FieldGroup" + columns +
                       ") VALUES(?1,?2" + parameters + ");";
  values_update_sql_ = "UPDATE UserFieldsValues SET ContactID=?1" + assignments +
                       " WHERE ContactID=?1 AND FieldGroup=?2;";
  // ?1 is the contact; the rows follow in the order of kAllGroups, each with its group and one
  // parameter per field.
  values_insert_groups_sql_ =
      "INSERT INTO UserFieldsValues(ContactID,FieldGroup" + columns + ") VALUES";
  const size_t row_size = value_columns_.size() + 1;
  for (size_t row = 0; row < std::size(kAllGroups); ++row) {
    values_insert_groups_sql_ += row == 0 ? "(?1" : ",(?1";
    for (size_t i = 0; i < row_size; ++i)
      values_insert_groups_sql_ += ",?" + std::to_string(2 + row * row_size + i);
    values_insert_groups_sql_ += ")";
  }
  values_insert_groups_sql_ += ";";
}

void TPhoneBook::ReadCustomValues(int structure_id, TPhoneRec& c) {
  EnsureUserFields();
  for (int group : kAllGroups) c.CustomList(group)->clear();
  auto st = db_.Cached(values_select_sql_);
  st->Bind(1, structure_id);
  while (st->Step()) {
    const int row = st->ColumnInt(0);
    const int group = st->ColumnInt(1);
    std::vector<TUserFieldValue>* list = c.CustomList(group);
    if (!list) continue;
    for (size_t i = 0; i < value_columns_.size(); ++i) {
      const int column = static_cast<int>(i) + 2;
      TUserFieldValue value;
      value.ID = row;
      value.PropertyID = value_columns_[i].id;
      value.Group = group;
      value.Type = value_columns_[i].type;
      if (value.Type == kFieldText) {
        value.Text = st->ColumnText(column);
        if (value.Text.empty()) continue;  // an empty text is no value
      } else {
        if (st->IsNull(column)) continue;
        value.Date = st->ColumnDouble(column);
        value.HasDate = true;
      }
      list->push_back(std::move(value));
    }
  }
}

// Puts the search for the row and the write that follows into one transaction.
void TPhoneBook::WriteUserFieldValues(int structure_id, const std::vector<TUserFieldValue>& values,
                                      int group) {
  Transaction transaction(db_);
  WriteValueRow(structure_id, values, group, false);
  transaction.Commit();
}

void TPhoneBook::WriteValueRow(int structure_id, const std::vector<TUserFieldValue>& values,
                               int group, bool new_contact) {
  EnsureUserFields();
  bool exists = false;
  if (!new_contact) {
    auto st = db_.Cached("SELECT ID FROM UserFieldsValues WHERE ContactID=?1 AND FieldGroup=?2;");
    st->Bind(1, structure_id);
    st->Bind(2, group);
    exists = st->Step();
  }
  auto st = db_.Cached(exists ? values_update_sql_ : values_insert_sql_);
  st->Bind(1, structure_id);
  st->Bind(2, group);
  BindValues(*st, value_columns_, values, 3);
  st->Execute();
}

void TPhoneBook::InsertValueRows(int structure_id, const TPhoneRec& contact) {
  EnsureUserFields();
  auto st = db_.Cached(values_insert_groups_sql_);
  st->Bind(1, structure_id);
  const size_t row_size = value_columns_.size() + 1;
  for (size_t row = 0; row < std::size(kAllGroups); ++row) {
    const int first = static_cast<int>(2 + row * row_size);
    st->Bind(first, kAllGroups[row]);
    BindValues(*st, value_columns_, *contact.CustomList(kAllGroups[row]), first + 1);
  }
  st->Execute();
}

int TPhoneBook::CountUserFieldValues(int field_id, int group) {
  const std::string column = UserFieldColumn(field_id);
  // A definition not saved yet has no column, so no values.
  if (field_id <= 0 || !ColumnExists("UserFieldsValues", column)) return 0;
  // Group 0 counts across all groups. The column name is joined into the SQL because a parameter
  // cannot stand for a name.
  if (group == 0) {
    auto st =
        db_.Cached("SELECT COUNT(ID) FROM UserFieldsValues WHERE " + column + " IS NOT NULL;");
    return st->Step() ? st->ColumnInt(0) : 0;
  }
  auto st = db_.Cached("SELECT COUNT(ID) FROM UserFieldsValues WHERE FieldGroup=?1 AND " + column +
                       " IS NOT NULL;");
  st->Bind(1, group);
  return st->Step() ? st->ColumnInt(0) : 0;
}

// A missing column, a missing row and a NULL all give an empty result.
std::optional<TStoredValue> TPhoneBook::ReadUserFieldValue(int row_id, int field_id) {
  const std::string column = UserFieldColumn(field_id);
  if (!ColumnExists("UserFieldsValues", column)) return std::nullopt;
  auto st = db_.Cached("SELECT " + column + " FROM UserFieldsValues WHERE ID=?1;");
  st->Bind(1, row_id);
  if (!st->Step() || st->IsNull(0)) return std::nullopt;
  // The declared type decides, not the definition's current type (see SaveUserFields).
  TStoredValue value;
  // SaveUserFields declares date columns REAL and text columns TEXT. A text field later changed to
  // a date therefore still comes back as text.
  if (st->ColumnDeclType(0) == "REAL") {
    value.IsText = false;
    value.Number = st->ColumnDouble(0);
  } else {
    value.Text = st->ColumnText(0);
  }
  return value;
}

// Changes one cell of an existing row and never inserts, so the first value of a group has to go
// through WriteUserFieldValues. The contact's modification time is set in the same transaction, so
// neither change is stored without the other.
bool TPhoneBook::SetUserFieldText(int row_id, int field_id, int structure_id,
                                  std::string_view text) {
  if (structure_id == kNoItem) return false;
  Transaction transaction(db_);
  auto st =
      db_.Cached("UPDATE UserFieldsValues SET " + UserFieldColumn(field_id) + "=?1 WHERE ID=?2;");
  st->Bind(1, text);
  st->Bind(2, row_id);
  st->Execute();
  TouchItem(structure_id);
  transaction.Commit();
  return true;
}

bool TPhoneBook::SetUserFieldReal(int row_id, int field_id, int structure_id, double value,
                                  bool clear) {
  if (structure_id == kNoItem) return false;
  Transaction transaction(db_);
  auto st =
      db_.Cached("UPDATE UserFieldsValues SET " + UserFieldColumn(field_id) + "=?1 WHERE ID=?2;");
  // clear marks the value as absent; passing 0 instead would store a date.
  st->BindOptional(1, !clear, value);
  st->Bind(2, row_id);
  st->Execute();
  TouchItem(structure_id);
  transaction.Commit();
  return true;
}

}  // namespace linnet
