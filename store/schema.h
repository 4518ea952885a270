// The layout of the phone book database: the PhoneBook columns in their fixed order (a
// column's position is its index for the single-column operations) and the statements that
// create the tables. This is the one place that knows the whole schema.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace linnet {

struct PhoneBookColumn {
  std::string_view name;
  std::string_view type;  // declared type
};

inline constexpr std::array<PhoneBookColumn, 25> kPhoneBookColumns = {{
    {"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"},
    {"StructureID", "INTEGER"},
    {"Nickname", "TEXT"},
    {"Post", "TEXT"},
    {"Department", "TEXT"},
    {"Company", "TEXT"},
    {"Suffix", "TEXT"},
    {"Phone", "TEXT"},
    {"PhoneMobile", "TEXT"},
    {"PhoneFax", "TEXT"},
    {"Email", "TEXT"},
    {"WebPage", "TEXT"},
    {"Country", "TEXT"},
    {"Region", "TEXT"},
    {"City", "TEXT"},
    {"Address", "TEXT"},
    {"PostalCode", "TEXT"},
    {"Note", "TEXT"},
    {"BirthDay", "REAL"},
    {"FirstName", "TEXT"},
    {"MiddleName", "TEXT"},
    {"LastName", "TEXT"},
    {"Prefix", "TEXT"},
    {"StrByFullName", "INTEGER"},
    {"Photo", "LONGTEXT"},
}};

// Indexes of the PhoneBook columns.
enum PhoneBookColumnIndex : int {
  kColId = 0,
  kColStructureId = 1,
  kColNickname = 2,
  kColPost = 3,
  kColDepartment = 4,
  kColCompany = 5,
  kColSuffix = 6,
  kColPhone = 7,
  kColPhoneMobile = 8,
  kColPhoneFax = 9,
  kColEmail = 10,
  kColWebPage = 11,
  kColCountry = 12,
  kColRegion = 13,
  kColCity = 14,
  kColAddress = 15,
  kColPostalCode = 16,
  kColNote = 17,
  kColBirthDay = 18,
  kColFirstName = 19,
  kColMiddleName = 20,
  kColLastName = 21,
  kColPrefix = 22,
  kColStrByFullName = 23,
  kColPhoto = 24,
};
inline constexpr int kPhoneBookColumnCount = static_cast<int>(kPhoneBookColumns.size());

// Column name of an index, or "" outside 0..24.
std::string_view PhoneBookColumnName(int index);
// "ID,StructureID,...,Photo".
const std::string& PhoneBookColumnList();
// "ID INTEGER PRIMARY KEY AUTOINCREMENT,StructureID INTEGER,...,Photo LONGTEXT".
const std::string& PhoneBookDefinitionList();

// CREATE TABLE statements of the tables, in the order a new file gets them.
struct TableDefinition {
  std::string_view name;
  std::string create;
};
const std::array<TableDefinition, 5>& DataTableDefinitions();  // all but Service
extern const char* const kCreateServiceTable;

// Indexes for the lookups the store runs most: children of a folder by name, and the rows
// that belong to a contact. Each is "CREATE INDEX IF NOT EXISTS"; they are created after the
// upgrade steps, because rebuilding a table drops its indexes.
const std::array<std::string_view, 4>& IndexDefinitions();

}  // namespace linnet
