// The one table of a contact's fields: for each PhoneBook column the member of TPhoneRec it lives
// in, how its value is packed (store/packed_fields.h), the part it plays in the full name, the
// text that names it in the windows and the content columns that show it. Binding and reading a
// row, the content columns, the view window's grid, the edit dialog's record and the contact
// editor's rules all read this table, so a new field is one row here (plus its texts and its
// place in a window's layout).
//
// Rows are in column order: kContactFields[i].Column == i for every PhoneBook column.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "settings/text_table.h"
#include "settings/texts/edit_contact.h"
#include "store/packed_fields.h"
#include "store/phone_rec.h"
#include "store/schema.h"

namespace linnet {

// How a column's value sits in the record.
enum class TFieldKind {
  kKey,         // ID, StructureID: an int of the record, set by the store
  kText,        // one text, the whole column
  kMultiValue,  // one text packed "work|home|other|preferred"
  kAddress,     // one text packed "work|home|other"
  kDepartment,  // two texts packed "department|office"
  kDate,        // a day number with its presence flag; NULL when absent
  kFlag,        // a bool stored as 0 or 1
};

// The position a field takes in the full-name format (settings/full_name.h).
enum class TNamePart : int {
  kNone = -1,
  kFirst = kNameFirst,
  kMiddle = kNameMiddle,
  kLast = kNameLast,
  kPrefix = kNamePrefix,
  kSuffix = kNameSuffix,
  kNickname = kNameNickname,
};

// What the values of a field open as a link (base/links.h).
enum class TLinkKind {
  kNone,
  kCall,  // "callto:"
  kMail,  // "mailto:"
  kWeb,   // a web address
};

// A piece without a content column.
inline constexpr int kNoContentColumn = -1;

struct TContactField {
  int Column = -1;  // PhoneBookColumnIndex
  TFieldKind Kind = TFieldKind::kText;
  std::string TPhoneRec::*Text = nullptr;    // the text (kDepartment: the department)
  std::string TPhoneRec::*Second = nullptr;  // kDepartment: the office
  int TPhoneRec::*Key = nullptr;             // kKey
  bool TPhoneRec::*Flag = nullptr;           // kFlag; kDate: the presence flag
  double TPhoneRec::*Date = nullptr;         // kDate
  TNamePart NamePart = TNamePart::kNone;
  // A change renames a contact named by its full name. The suffix and the nickname take part in
  // the full name too, but leave the item's name alone.
  bool RenamesContact = false;
  // The texts that name the field (kDepartment: the department and the office); an empty
  // section for a column no window shows by name.
  TTextKey Label{};
  TTextKey SecondLabel{};
  // The host's content column of the whole value (Content[0]) or of each piece (kWork ...
  // kPreferred; kDepartment: department and office); kNoContentColumn where there is none.
  std::array<int, 4> Content{kNoContentColumn, kNoContentColumn, kNoContentColumn,
                             kNoContentColumn};
  // The content column of the work, home and other pieces together.
  int JoinedContent = kNoContentColumn;
  TLinkKind Link = TLinkKind::kNone;
};

namespace contact_fields_detail {

constexpr TContactField Key(int column, int TPhoneRec::*member) {
  return {.Column = column, .Kind = TFieldKind::kKey, .Key = member};
}
constexpr TContactField Text(int column, std::string TPhoneRec::*member, TTextKey label,
                             int content, TNamePart part = TNamePart::kNone, bool renames = false) {
  return {.Column = column,
          .Kind = TFieldKind::kText,
          .Text = member,
          .NamePart = part,
          .RenamesContact = renames,
          .Label = label,
          .Content = {content, kNoContentColumn, kNoContentColumn, kNoContentColumn}};
}
// Multi-value and address columns: their work, home and other content columns are `first`,
// `first` + 5 and `first` + 10 (the content columns list the five columns of a kind per place).
constexpr TContactField Address(int column, std::string TPhoneRec::*member, TTextKey label,
                                int first) {
  return {.Column = column,
          .Kind = TFieldKind::kAddress,
          .Text = member,
          .Label = label,
          .Content = {first, first + 5, first + 10, kNoContentColumn}};
}
constexpr TContactField MultiValue(int column, std::string TPhoneRec::*member, TTextKey label,
                                   TLinkKind link, int first, int joined,
                                   int preferred = kNoContentColumn) {
  return {.Column = column,
          .Kind = TFieldKind::kMultiValue,
          .Text = member,
          .Label = label,
          .Content = {first, first + 5, first + 10, preferred},
          .JoinedContent = joined,
          .Link = link};
}

}  // namespace contact_fields_detail

inline constexpr std::array<TContactField, kPhoneBookColumnCount> kContactFields = [] {
  namespace d = contact_fields_detail;
  using K = TFieldKind;
  using P = TNamePart;
  using L = TLinkKind;
  return std::array<TContactField, kPhoneBookColumnCount>{{
      d::Key(kColId, &TPhoneRec::ID),
      d::Key(kColStructureId, &TPhoneRec::StructureID),
      d::Text(kColNickname, &TPhoneRec::Nickname, kEditContactNickname, 7, P::kNickname),
      d::Text(kColPost, &TPhoneRec::Post, kEditContactJobTitle, 9),
      {.Column = kColDepartment,
       .Kind = K::kDepartment,
       .Text = &TPhoneRec::Department,
       .Second = &TPhoneRec::Office,
       .Label = kEditContactDepartment,
       .SecondLabel = kEditContactOffice,
       .Content = {11, 12, kNoContentColumn, kNoContentColumn}},
      d::Text(kColCompany, &TPhoneRec::Company, kEditContactOrganization, 10),
      d::Text(kColSuffix, &TPhoneRec::Suffix, kEditContactSuffix, 6, P::kSuffix),
      d::MultiValue(kColPhone, &TPhoneRec::Phone, kEditContactPhone, L::kCall, 13, 29),
      d::MultiValue(kColPhoneMobile, &TPhoneRec::PhoneMobile, kEditContactMobilePhone, L::kCall, 14,
                    30),
      d::MultiValue(kColPhoneFax, &TPhoneRec::PhoneFax, kEditContactFax, L::kCall, 15, 31),
      d::MultiValue(kColEmail, &TPhoneRec::Email, kEditContactEmail, L::kMail, 16, 32, 28),
      d::MultiValue(kColWebPage, &TPhoneRec::WebPage, kEditContactWebPage, L::kWeb, 17, 33),
      d::Address(kColCountry, &TPhoneRec::Country, kEditContactCountry, 34),
      d::Address(kColRegion, &TPhoneRec::Region, kEditContactRegion, 35),
      d::Address(kColCity, &TPhoneRec::City, kEditContactLocality, 36),
      d::Address(kColAddress, &TPhoneRec::Address, kEditContactAddress, 37),
      d::Address(kColPostalCode, &TPhoneRec::PostalCode, kEditContactPostalCode, 38),
      d::Text(kColNote, &TPhoneRec::Note, kEditContactNote, 49),
      {.Column = kColBirthDay,
       .Kind = K::kDate,
       .Flag = &TPhoneRec::HasBirthDay,
       .Date = &TPhoneRec::BirthDay,
       .Label = kEditContactBirthday,
       .Content = {8, kNoContentColumn, kNoContentColumn, kNoContentColumn}},
      d::Text(kColFirstName, &TPhoneRec::FirstName, kEditContactFirstName, 2, P::kFirst, true),
      d::Text(kColMiddleName, &TPhoneRec::MiddleName, kEditContactMiddleName, 3, P::kMiddle, true),
      d::Text(kColLastName, &TPhoneRec::LastName, kEditContactLastName, 4, P::kLast, true),
      d::Text(kColPrefix, &TPhoneRec::Prefix, kEditContactPrefix, 5, P::kPrefix, true),
      {.Column = kColStrByFullName, .Kind = K::kFlag, .Flag = &TPhoneRec::StrByFullName},
      d::Text(kColPhoto, &TPhoneRec::Photo, {}, kNoContentColumn),
  }};
}();

constexpr bool ColumnsInTableOrder() {
  for (int i = 0; i < kPhoneBookColumnCount; ++i)
    if (kContactFields[static_cast<size_t>(i)].Column != i) return false;
  return true;
}
static_assert(ColumnsInTableOrder(), "a row of kContactFields out of column order");

// The field of a PhoneBook column; nullptr outside 0 to 24.
const TContactField* FieldOfColumn(int column);

// Whether a field holds text (every kind but the keys, the date and the flag).
bool IsTextField(const TContactField& field);
// How many pieces a piece number may address: 4 multi-value, 3 address, 2 department, else 0.
int PieceCount(const TContactField& field);

// The field's text as its column stores it (the department packed with the office); "" for a
// field that holds no text.
std::string StoredText(const TPhoneRec& contact, const TContactField& field);
// Sets the field's text from its column's stored form (the department and office unpacked).
void SetStoredText(TPhoneRec& contact, const TContactField& field, std::string_view text);
// The text of one piece (kWholeColumn: the whole value, the department for kDepartment).
std::string FieldText(const TPhoneRec& contact, const TContactField& field, int piece);
// Sets the text of one piece (kWholeColumn: the whole text; the department or the office); a
// piece of a multi-value or address field is replaced as ReplacePiece does.
void SetFieldText(TPhoneRec& contact, const TContactField& field, int piece, std::string text);
// The label of a piece: the second label for the office, else the field's label.
const TTextKey& FieldLabel(const TContactField& field, int piece);

// The name-part position of a column (kNameFirst ... kNameNickname), or nullopt when the column
// is no name part. Emptying such a field must leave a name: the contact's full name built with
// this part omitted must not be empty.
std::optional<int> NamePartOfColumn(int column);

// Where a content column's value comes from: one piece of a field (kWholeColumn for a whole
// text), or the work, home and other pieces joined.
struct TContentSource {
  const TContactField* Field = nullptr;
  int Piece = kWholeColumn;
  bool Joined = false;
};
// nullopt for a content column no field gives (the computed ones, indexes outside the table).
std::optional<TContentSource> ContentSourceOf(int content_column);

}  // namespace linnet
