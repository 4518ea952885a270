#include "plugin/content_columns.h"

#include <array>
#include <vector>

#include "base/ole_date.h"
#include "base/text.h"
#include "plugin/file_system.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "store/contact_name.h"
#include "store/packed_fields.h"
#include "store/schema.h"

namespace linnet {
namespace {

static_assert(kContentFields == kContactFieldCount);

enum class Source {
  kFullName,    // the formatted full name
  kAllPhones,   // phones and mobile phones, work to other
  kColumn,      // a plain text column
  kBirthday,    // the birthday column as a date
  kDepartment,  // piece 0 of Department
  kOffice,      // piece 1 of Department
  kPiece,       // one piece of a packed column
  kJoined,      // the work, home and other pieces of a packed column together
};

struct FieldSpec {
  Source source = Source::kColumn;
  int column = -1;  // PhoneBook column (store/schema.h)
  int piece = 0;    // kPieceWork ... kPiecePreferred
  bool editable = false;
};

constexpr std::array<int, 5> kMultiColumns = {kColPhone, kColPhoneMobile, kColPhoneFax, kColEmail,
                                              kColWebPage};
constexpr std::array<int, 5> kAddressColumns = {kColCountry, kColRegion, kColCity, kColAddress,
                                                kColPostalCode};

constexpr std::array<FieldSpec, kContentFields> BuildFields() {
  std::array<FieldSpec, kContentFields> f{};
  f[kFieldFullName] = {Source::kFullName};
  f[kFieldAllPhones] = {Source::kAllPhones};
  f[kFieldFirstName] = {Source::kColumn, kColFirstName, 0, true};
  f[kFieldMiddleName] = {Source::kColumn, kColMiddleName, 0, true};
  f[kFieldLastName] = {Source::kColumn, kColLastName, 0, true};
  f[kFieldPrefix] = {Source::kColumn, kColPrefix, 0, true};
  f[kFieldSuffix] = {Source::kColumn, kColSuffix, 0, true};
  f[kFieldNickname] = {Source::kColumn, kColNickname, 0, true};
  f[kFieldBirthday] = {Source::kBirthday, kColBirthDay, 0, true};
  f[kFieldJobTitle] = {Source::kColumn, kColPost, 0, true};
  f[kFieldOrganization] = {Source::kColumn, kColCompany, 0, true};
  f[kFieldDepartment] = {Source::kDepartment, kColDepartment, kPieceDepartment, true};
  f[kFieldOffice] = {Source::kOffice, kColDepartment, kPieceOffice, true};
  // Work, home and other, five fields each: piece i / 5 of the column i % 5.
  for (int i = 0; i < 15; ++i) {
    f[kFieldPhoneWork + i] = {Source::kPiece, kMultiColumns[i % 5], i / 5, true};
    f[kFieldCountryWork + i] = {Source::kPiece, kAddressColumns[i % 5], i / 5, true};
  }
  f[kFieldEmailPreferred] = {Source::kPiece, kColEmail, kPiecePreferred, false};
  for (int i = 0; i < 5; ++i) f[kFieldPhoneAll + i] = {Source::kJoined, kMultiColumns[i]};
  f[kFieldNote] = {Source::kColumn, kColNote, 0, true};
  return f;
}

constexpr std::array<FieldSpec, kContentFields> kFields = BuildFields();

bool InRange(int index) { return index >= 0 && index < kContentFields; }

// The record's text of a text column; nullptr for any other column.
const std::string* TextOfColumn(const TPhoneRec& c, int column) {
  switch (column) {
    case kColNickname:
      return &c.Nickname;
    case kColPost:
      return &c.Post;
    case kColCompany:
      return &c.Company;
    case kColSuffix:
      return &c.Suffix;
    case kColPhone:
      return &c.Phone;
    case kColPhoneMobile:
      return &c.PhoneMobile;
    case kColPhoneFax:
      return &c.PhoneFax;
    case kColEmail:
      return &c.Email;
    case kColWebPage:
      return &c.WebPage;
    case kColCountry:
      return &c.Country;
    case kColRegion:
      return &c.Region;
    case kColCity:
      return &c.City;
    case kColAddress:
      return &c.Address;
    case kColPostalCode:
      return &c.PostalCode;
    case kColNote:
      return &c.Note;
    case kColFirstName:
      return &c.FirstName;
    case kColMiddleName:
      return &c.MiddleName;
    case kColLastName:
      return &c.LastName;
    case kColPrefix:
      return &c.Prefix;
    default:
      return nullptr;
  }
}

const std::string& ColumnText(const TPhoneRec& c, int column) {
  static const std::string empty;
  const std::string* text = TextOfColumn(c, column);
  return text ? *text : empty;
}

// The work, home and other pieces of a packed column, trimmed, empty ones left out.
void AppendPieces(std::string_view packed, std::vector<std::string>& values) {
  for (int piece = kPieceWork; piece <= kPieceOther; ++piece) {
    const std::string value(Trim(PackedPiece(packed, piece)));
    if (!value.empty()) values.push_back(value);
  }
}

std::optional<double> ValidDate(const host::ContentDate& date) {
  if (date.wYear == 0) return std::nullopt;
  CivilTime t;
  t.year = date.wYear;
  t.month = date.wMonth;
  t.day = date.wDay;
  if (t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return std::nullopt;
  const double day_number = EncodeOleDate(t);
  // 31 April and 29 February of a common year come back as another day.
  if (DecodeOleDate(day_number) != t) return std::nullopt;
  return day_number;
}

}  // namespace

int ContentFieldType(int index) {
  if (!InRange(index)) return host::ft_nomorefields;
  return kFields[index].source == Source::kBirthday ? host::ft_date : host::ft_stringw;
}

bool ContentFieldEditable(int index) { return InRange(index) && kFields[index].editable; }

int ContentFieldFlags(int index) {
  if (index == -1) return host::contflags_edit | host::contflags_substmask;
  return ContentFieldEditable(index) ? host::contflags_edit : 0;
}

std::string ContentFieldName(const TLanguage& language, int index) {
  if (!InRange(index)) return {};
  const std::string& base = language.EnglishFieldNames()[index];
  const FieldSpec& field = kFields[index];
  if (field.source != Source::kPiece || field.piece == kPiecePreferred) return base;
  static const char* const kTypes[] = {"work", "home", "other"};
  return base + " (" + kTypes[field.piece] + ")";
}

TContentDefaultView ContentDefaultView(const TLanguage& language) {
  TContentDefaultView view;
  for (int index : {kFieldAllPhones, kFieldJobTitle, kFieldOrganization, kFieldLocalityWork}) {
    const std::string name = ContentFieldName(language, index);
    if (!view.headers.empty()) {
      view.contents += "\\n";
      view.headers += "\\n";
    }
    view.contents += "[=<fs>." + name + "]";
    view.headers += name;
  }
  view.widths = "110,25,65,65,55,100";
  view.options = "-1|1";
  return view;
}

TContentValue ContentFieldValue(const TSettings& settings, const TPhoneRec& contact, int index) {
  if (!InRange(index)) return {};
  const FieldSpec& field = kFields[index];
  std::string text;
  switch (field.source) {
    case Source::kFullName:
      text = ContactFullName(settings, contact);
      break;
    case Source::kAllPhones: {
      std::vector<std::string> values;
      AppendPieces(contact.Phone, values);
      AppendPieces(contact.PhoneMobile, values);
      text = Join(values, ", ");
      break;
    }
    case Source::kColumn:
      text = ColumnText(contact, field.column);
      if (index == kFieldNote) return text;
      break;
    case Source::kBirthday: {
      if (!contact.HasBirthDay) return {};
      const CivilTime t = DecodeOleDate(contact.BirthDay);
      return host::ContentDate{static_cast<uint16_t>(t.year), static_cast<uint16_t>(t.month),
                               static_cast<uint16_t>(t.day)};
    }
    case Source::kDepartment:
      text = contact.Department;
      break;
    case Source::kOffice:
      text = contact.Office;
      break;
    case Source::kPiece:
      text = PackedPiece(ColumnText(contact, field.column), field.piece);
      break;
    case Source::kJoined: {
      std::vector<std::string> values;
      AppendPieces(ColumnText(contact, field.column), values);
      text = Join(values, ", ");
      break;
    }
  }
  if (text.empty()) return {};
  return text;
}

int SetContentField(TFileSystem& fs, std::string_view path, int index,
                    const std::variant<std::string, host::ContentDate>& value) {
  if (path.empty() || !ContentFieldEditable(index)) return host::ft_nosuchfield;
  const FieldSpec& field = kFields[index];
  const bool is_date = field.source == Source::kBirthday;
  if (is_date != std::holds_alternative<host::ContentDate>(value)) return host::ft_nosuchfield;

  TContactEditor& editor = fs.contact_editor();
  // A folder resolves too, but has no contact row that a change could land in.
  const int id = editor.ContactId(fs.StorageName(path));
  const bool stored =
      is_date ? editor.SetDate(id, kColBirthDay, ValidDate(std::get<host::ContentDate>(value)))
              : editor.SetText(id, field.column,
                               field.source == Source::kColumn ? kWholeColumn : field.piece,
                               Trim(std::get<std::string>(value)));
  return stored ? host::ft_setsuccess : host::ft_fileerror;
}

}  // namespace linnet
