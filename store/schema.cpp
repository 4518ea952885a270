/*
 * Turns the column array of the header into SQL text and holds the statements that create the
 * other tables and the indexes. The name list and the definition list walk the same array, so a
 * column added there appears in both at the same position. The PhoneBook statement takes its
 * columns from the definition list. The joined texts and the tables are built on first use, and
 * callers get references that stay valid until the program ends.
 */
#include "store/schema.h"

namespace linnet {

std::string_view PhoneBookColumnName(int index) {
  if (index < 0 || index >= kPhoneBookColumnCount) return {};
  return kPhoneBookColumns[static_cast<size_t>(index)].name;
}

const std::string& PhoneBookColumnList() {
  static const std::string list = [] {
    std::string out;
    for (const auto& column : kPhoneBookColumns) {
      if (!out.empty()) out += ',';
      out += column.name;
    }
    return out;
  }();
  return list;
}

const std::string& PhoneBookDefinitionList() {
  static const std::string list = [] {
    std::string out;
    for (const auto& column : kPhoneBookColumns) {
      if (!out.empty()) out += ',';
      out += column.name;
      out += ' ';
      out += column.type;
    }
    return out;
  }();
  return list;
}

const char* const kCreateServiceTable =
    "CREATE TABLE Service(ID INTEGER PRIMARY KEY AUTOINCREMENT,Version TEXT,DateTime REAL);";

// UserFieldsValues starts without value columns; SaveUserFields adds one for each new text or date
// field.
const std::array<TableDefinition, 5>& DataTableDefinitions() {
  static const std::array<TableDefinition, 5> tables = {{
      {"UserFieldsProperties",
       "CREATE TABLE UserFieldsProperties(ID INTEGER PRIMARY KEY AUTOINCREMENT,Name TEXT,"
       "vCardAttr TEXT,FieldGroup INTEGER,Type INTEGER,FieldOrder INTEGER);"},
      {"UserFieldsValues",
       "CREATE TABLE UserFieldsValues(ID INTEGER PRIMARY KEY AUTOINCREMENT,ContactID INTEGER,"
       "FieldGroup INTEGER);"},
      {"UnusedFields",
       "CREATE TABLE UnusedFields(ID INTEGER PRIMARY KEY AUTOINCREMENT,ContactID INTEGER,"
       "Name TEXT,Value TEXT);"},
      {"Structure",
       "CREATE TABLE Structure(ID INTEGER PRIMARY KEY AUTOINCREMENT,ParentID INTEGER,"
       "Name TEXT,Type INTEGER,DateTime REAL,DateTimeMod REAL);"},
      {"PhoneBook", "CREATE TABLE PhoneBook(" + PhoneBookDefinitionList() + ");"},
  }};
  return tables;
}

// The tables must exist before these run: IF NOT EXISTS covers an index that is already there, not
// a missing table.
const std::array<std::string_view, 4>& IndexDefinitions() {
  static const std::array<std::string_view, 4> indexes = {
      "CREATE INDEX IF NOT EXISTS StructureParentName ON Structure(ParentID,Name);",
      "CREATE INDEX IF NOT EXISTS PhoneBookStructure ON PhoneBook(StructureID);",
      "CREATE INDEX IF NOT EXISTS UserFieldsValuesContact ON UserFieldsValues(ContactID);",
      "CREATE INDEX IF NOT EXISTS UnusedFieldsContact ON UnusedFields(ContactID);",
  };
  return indexes;
}

}  // namespace linnet
