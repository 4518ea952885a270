/*
 * Checks kContactFields, the table that ties columns of PhoneBook to members of TPhoneRec, against
 * real files and against the lookups built on it. The tests on the fixture store a contact with
 * Add, look at the raw row with plain SQL, and then read it back with ReadContact; looking at both
 * sides catches an error that writing and reading would make alike and so hide. The
 * ContactFieldTable tests need no file and check the lookups by column, by content number and by
 * piece on values in memory.
 */
#include "store/contact_fields.h"

#include <gtest/gtest.h>

#include <set>

#include "phone_book_fixture.h"
#include "store/contact_name.h"

namespace linnet {
namespace {

using testing::PhoneBookTest;
using testing::RawColumns;
using testing::RawQuery;
using testing::Rows;

class ContactFields : public PhoneBookTest {};

// The type follows from the kind, with two exceptions picked by column: the row's own ID carries
// the key constraint that the other key lacks, and the photo is LONGTEXT where the other texts are
// TEXT.
std::string DeclaredType(const TContactField& field) {
  switch (field.Kind) {
    case TFieldKind::kKey:
      return field.Column == kColId ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER";
    case TFieldKind::kFlag:
      return "INTEGER";
    case TFieldKind::kDate:
      return "REAL";
    case TFieldKind::kText:
    case TFieldKind::kMultiValue:
    case TFieldKind::kAddress:
    case TFieldKind::kDepartment:
      return field.Column == kColPhoto ? "LONGTEXT" : "TEXT";
  }
  // Reached when Kind holds none of the values listed above; the expected type is then empty.
  return {};
}

// Every row of the table names the column of the same position in the file a new phone book
// makes, with a declared type that holds its kind, and every column has its row.
TEST_F(ContactFields, EveryRowIsTheColumnOfItsPositionInANewFile) {
  const std::vector<std::string> columns = RawColumns(file_, "PhoneBook");
  // The loop below uses field.Column as an index into columns, so a list of another length has to
  // end the test here.
  ASSERT_EQ(columns.size(), kContactFields.size());
  for (const TContactField& field : kContactFields) {
    const std::string name(PhoneBookColumnName(field.Column));
    // PRAGMA table_info reports the primary key's type without its constraint.
    std::string type = DeclaredType(field);
    if (field.Column == kColId) type = "INTEGER";
    // The column number is the position in the file: Department, for example, is column 4 and must
    // be the fifth entry, "Department TEXT".
    EXPECT_EQ(columns[static_cast<size_t>(field.Column)], name + " " + type) << name;
  }
}

// A value put into one member lands in the column the table names for it, and nowhere else,
// and reads back into that member alone.
TEST_F(ContactFields, EachTextMemberIsStoredInItsOwnColumn) {
  int n = 0;
  for (const TContactField& field : kContactFields) {
    // The test writes through the member pointer Text, so keys, dates and flags are left out here;
    // the next test covers those.
    if (!IsTextField(field)) continue;
    const std::string name(PhoneBookColumnName(field.Column));
    TPhoneRec contact;
    contact.StrByFullName = false;
    // The value carries its column number, so one that lands in a wrong column tells where it came
    // from: the department gets "v4".
    const std::string value = "v" + std::to_string(field.Column);
    contact.*field.Text = value;
    if (field.Second) contact.*field.Second = "second";
    const std::string path = "\\c" + std::to_string(++n);
    const int id = Add(path, &contact);
    ASSERT_GT(id, 0) << name;

    // A field with a second member packs both into one column with a bar between them, so the
    // department row must hold "v4|second".
    const std::string want = field.Second ? value + "|second" : value;
    const Rows row =
        RawQuery(file_, "SELECT * FROM PhoneBook WHERE StructureID=" + std::to_string(id) + ";");
    ASSERT_EQ(row.size(), 1u) << name;
    // Starts behind the two key columns, ID and StructureID, which hold numbers the store gives
    // out.
    for (int column = kColNickname; column < kPhoneBookColumnCount; ++column) {
      const std::string& stored = row[0][static_cast<size_t>(column)];
      if (column == field.Column) {
        EXPECT_EQ(stored, want) << name;
      } else if (FieldOfColumn(column)->Kind != TFieldKind::kDate &&
                 FieldOfColumn(column)->Kind != TFieldKind::kFlag) {
        // The department column is packed even when both of its members are empty, which leaves
        // the bare separator; the other text columns are plain empty strings.
        EXPECT_EQ(stored, column == kColDepartment ? "|" : "") << name << " in " << column;
      }
    }

    TPhoneRec read;
    ASSERT_TRUE(book_->ReadContact(id, read, false));
    EXPECT_EQ(read.*field.Text, value) << name;
    EXPECT_EQ(StoredText(read, field), want) << name;
    // With the tested members emptied again, the record must match a fresh one in every text
    // field. Anything left over was read into a member that does not belong to the column.
    TPhoneRec only = read;
    only.*field.Text = "";
    if (field.Second) only.*field.Second = "";
    for (const TContactField& other : kContactFields) {
      if (IsTextField(other)) {
        EXPECT_EQ(StoredText(only, other), StoredText(TPhoneRec{}, other)) << name;
      }
    }
  }
}

TEST_F(ContactFields, BirthdayAndFlagLiveInTheirMembers) {
  TPhoneRec contact;
  contact.HasBirthDay = true;
  // A half is exact in binary, so the value can be compared as text in the file too.
  contact.BirthDay = 29000.5;
  contact.StrByFullName = false;
  const int id = Add("\\x", &contact);
  EXPECT_EQ(RawQuery(file_, "SELECT BirthDay, StrByFullName FROM PhoneBook;"),
            (Rows{{"29000.5", "0"}}));
  TPhoneRec read;
  ASSERT_TRUE(book_->ReadContact(id, read, false));
  // FieldOfColumn returns a null pointer for a number outside the table; the columns used here are
  // in it, so the result can be dereferenced directly.
  const TContactField& birthday = *FieldOfColumn(kColBirthDay);
  EXPECT_TRUE(read.*birthday.Flag);
  EXPECT_DOUBLE_EQ(read.*birthday.Date, 29000.5);
  EXPECT_FALSE(read.*FieldOfColumn(kColStrByFullName)->Flag);
  EXPECT_EQ(read.*FieldOfColumn(kColStructureId)->Key, id);
}

// Inserting into one set finds a content number claimed twice, and comparing the set with 2 to 49
// at the end finds one that no field claims. Both tests are needed, since neither error shows in
// the other.
TEST(ContactFieldTable, ContentColumnsComeFromOneFieldEach) {
  std::set<int> seen;
  for (const TContactField& field : kContactFields) {
    for (int content : field.Content) {
      if (content == kNoContentColumn) continue;
      EXPECT_TRUE(seen.insert(content).second) << "content column " << content << " twice";
    }
    if (field.JoinedContent != kNoContentColumn) {
      EXPECT_TRUE(seen.insert(field.JoinedContent).second) << field.JoinedContent;
    }
  }
  // 0 (the full name) and 1 (all phones) are computed from several fields.
  std::set<int> want;
  for (int i = 2; i < 50; ++i) want.insert(i);
  EXPECT_EQ(seen, want);

  // Samples of the three ways a content number can point into a column: at one piece (13 is the
  // work phone), at a column that is not split (49 is the note), or at all pieces joined (29 is
  // the phone). A joined source names kWholeColumn as its piece.
  const struct {
    int content;
    int column;
    int piece;
    bool joined;
  } cases[] = {
      {2, kColFirstName, kWholeColumn, false},   {7, kColNickname, kWholeColumn, false},
      {8, kColBirthDay, kWholeColumn, false},    {11, kColDepartment, kPieceDepartment, false},
      {12, kColDepartment, kPieceOffice, false}, {13, kColPhone, kPieceWork, false},
      {17, kColWebPage, kPieceWork, false},      {18, kColPhone, kPieceHome, false},
      {27, kColWebPage, kPieceOther, false},     {28, kColEmail, kPiecePreferred, false},
      {29, kColPhone, kWholeColumn, true},       {33, kColWebPage, kWholeColumn, true},
      {34, kColCountry, kPieceWork, false},      {38, kColPostalCode, kPieceWork, false},
      {44, kColCountry, kPieceOther, false},     {49, kColNote, kWholeColumn, false},
  };
  for (const auto& c : cases) {
    const std::optional<TContentSource> source = ContentSourceOf(c.content);
    // Stops before an empty optional would be dereferenced below.
    ASSERT_TRUE(source) << c.content;
    EXPECT_EQ(source->Field->Column, c.column) << c.content;
    EXPECT_EQ(source->Piece, c.piece) << c.content;
    EXPECT_EQ(source->Joined, c.joined) << c.content;
  }
  // The two computed numbers have no single source, and -1 and 50 lie just outside either end of
  // the range.
  for (int computed : {-1, 0, 1, 50}) EXPECT_FALSE(ContentSourceOf(computed)) << computed;
}

TEST(ContactFieldTable, PiecesAndLabelsOfAField) {
  TPhoneRec c;
  c.Department = "Sales";
  c.Office = "Room 4";
  // Bars separate the pieces and commas do not: this splits into work "A, C", home "B", an empty
  // third piece and preferred "B".
  c.Phone = "A, C|B||B";
  const TContactField& department = *FieldOfColumn(kColDepartment);
  EXPECT_EQ(FieldText(c, department, kPieceDepartment), "Sales");
  EXPECT_EQ(FieldText(c, department, kPieceOffice), "Room 4");
  EXPECT_EQ(FieldLabel(department, kPieceOffice).Key, kEditContactOffice.Key);
  EXPECT_EQ(FieldLabel(department, kPieceDepartment).Key, kEditContactDepartment.Key);
  const TContactField& phone = *FieldOfColumn(kColPhone);
  EXPECT_EQ(FieldText(c, phone, kPieceWork), "A, C");
  EXPECT_EQ(FieldText(c, phone, kPiecePreferred), "B");
  EXPECT_EQ(FieldText(c, phone, kWholeColumn), "A, C|B||B");
  // The phone has a fourth piece for the preferred number, the city has three, and a count of 0
  // marks a column that is not split at all.
  EXPECT_EQ(PieceCount(phone), 4);
  EXPECT_EQ(PieceCount(*FieldOfColumn(kColCity)), 3);
  EXPECT_EQ(PieceCount(*FieldOfColumn(kColNote)), 0);
  EXPECT_EQ(FieldOfColumn(-1), nullptr);
  EXPECT_EQ(FieldOfColumn(kPhoneBookColumnCount), nullptr);
}

TEST(ContactFieldTable, MapsColumnsToNameParts) {
  const struct {
    int column;
    std::optional<int> part;
  } cases[] = {{kColFirstName, kNameFirst}, {kColMiddleName, kNameMiddle},
               {kColLastName, kNameLast},   {kColPrefix, kNamePrefix},
               {kColSuffix, kNameSuffix},   {kColNickname, kNameNickname},
               {kColId, std::nullopt},      {kColStrByFullName, std::nullopt},
               {kColPost, std::nullopt},    {-1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(NamePartOfColumn(c.column), c.part) << c.column;
  // Emptying the last name of a contact named by "%L" alone would leave no name.
  TPhoneRec john;
  john.FirstName = "John";
  john.LastName = "Smith";
  // The third argument names the part to leave out. No stray blank remains where the part stood:
  // the result is "John", not "John " with a space behind it.
  EXPECT_EQ(ContactFullName(nullptr, john, *NamePartOfColumn(kColLastName)), "John");
  EXPECT_EQ(ContactFullName(nullptr, john, *NamePartOfColumn(kColFirstName)), "Smith");
}

// Compares the whole set, so a field that gains the flag fails as surely as one that loses it. The
// suffix and the nickname are name parts in the test above, yet they do not carry it.
TEST(ContactFieldTable, OnlyTheFirstMiddleLastNameAndPrefixRenameAContact) {
  std::set<int> renaming;
  for (const TContactField& field : kContactFields)
    if (field.RenamesContact) renaming.insert(field.Column);
  EXPECT_EQ(renaming, (std::set<int>{kColFirstName, kColMiddleName, kColLastName, kColPrefix}));
}

}  // namespace
}  // namespace linnet
