#include "plugin/content_columns.h"

#include <array>
#include <vector>

#include "base/ole_date.h"
#include "base/text.h"
#include "editing/contact_editor.h"
#include "plugin/file_system.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "store/contact_fields.h"
#include "store/contact_name.h"
#include "store/packed_fields.h"
#include "store/schema.h"

namespace linnet {
namespace {

enum class Source {
  kFullName,   // the formatted full name
  kAllPhones,  // phones and mobile phones, work to other
  kField,      // one stored field: its whole text, one piece, or the birthday as a date
  kJoined,     // the work, home and other pieces of a packed column together
  kFolder,     // a bound folder's column (plugin/bound_folder_columns.h); a contact has none
};

struct FieldSpec {
  Source source = Source::kField;
  const TContactField* field = nullptr;
  int piece = kWholeColumn;  // kWholeColumn, or the piece of a packed column
  bool editable = false;
  int type = host::ft_stringw;
};

// The computed columns here, every other contact column from the field table: a whole text,
// the department, the office and the work, home and other pieces can be edited; the preferred
// e-mail address (chosen among the others) and the joined pieces cannot. The folders' columns
// come after the contact columns and cannot be edited.
std::array<FieldSpec, kContentFields> BuildFields() {
  std::array<FieldSpec, kContentFields> f{};
  f[ContentIndex(TContentField::kFullName)] = {Source::kFullName};
  f[ContentIndex(TContentField::kAllPhones)] = {Source::kAllPhones};
  for (int index = 0; index < kContentFields; ++index) {
    const std::optional<TContentSource> source = ContentSourceOf(index);
    if (!source) continue;
    const Source kind = source->Joined ? Source::kJoined : Source::kField;
    const bool editable = !source->Joined && source->Piece != kPiecePreferred;
    const int type = source->Field->Kind == TFieldKind::kDate ? host::ft_date : host::ft_stringw;
    f[static_cast<size_t>(index)] = {kind, source->Field, source->Piece, editable, type};
  }
  f[ContentIndex(TContentField::kAddressBook)] = {Source::kFolder};
  f[ContentIndex(TContentField::kLastSynchronized)] = {Source::kFolder, nullptr, kWholeColumn,
                                                       false, host::ft_datetime};
  return f;
}

const std::array<FieldSpec, kContentFields> kFields = BuildFields();

bool InRange(int index) { return index >= 0 && index < kContentFields; }

bool IsBirthday(const FieldSpec& entry) {
  return entry.field && entry.field->Kind == TFieldKind::kDate;
}

// The day number to store, or nullopt when the birthday is to be cleared. The ranges are tested
// before encoding, so EncodeOleDate gets only years up to 9999, months 1 to 12 and days 1 to 31.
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
  return InRange(index) ? kFields[index].type : static_cast<int>(host::ft_nomorefields);
}

bool ContentFieldEditable(int index) { return InRange(index) && kFields[index].editable; }

bool IsFolderContentField(int index) {
  return InRange(index) && kFields[index].source == Source::kFolder;
}

int ContentFieldFlags(int index) {
  // Answered before the range test, which would turn -1 into 0.
  if (index == -1) return host::contflags_edit | host::contflags_substmask;
  return ContentFieldEditable(index) ? host::contflags_edit : 0;
}

std::string ContentFieldName(const TLanguage& language, int index) {
  if (!InRange(index)) return {};
  const std::string& base = language.EnglishFieldNames()[index];
  const FieldSpec& entry = kFields[index];
  // Only the pieces of a place are named after it; the department and the office have names of
  // their own.
  const bool place = entry.field && entry.field->Kind != TFieldKind::kDepartment &&
                     entry.source == Source::kField && entry.piece >= kPieceWork &&
                     entry.piece <= kPieceOther;
  if (!place) return base;
  static const char* const kTypes[] = {"work", "home", "other"};
  return base + " (" + kTypes[entry.piece] + ")";
}

TContentDefaultView ContentDefaultView(const TLanguage& language) {
  TContentDefaultView view;
  for (TContentField field : {TContentField::kAllPhones, TContentField::kJobTitle,
                              TContentField::kOrganization, TContentField::kLocalityWork}) {
    const int index = ContentIndex(field);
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
      AppendPlacePieces(contact.Phone, values);
      AppendPlacePieces(contact.PhoneMobile, values);
      text = JoinValues(values);
      break;
    }
    case Source::kField: {
      const TContactField& stored = *field.field;
      if (stored.Kind == TFieldKind::kDate) {
        if (!(contact.*stored.Flag)) return {};
        const CivilTime t = DecodeOleDate(contact.*stored.Date);
        return host::ContentDate{static_cast<uint16_t>(t.year), static_cast<uint16_t>(t.month),
                                 static_cast<uint16_t>(t.day)};
      }
      text = FieldText(contact, stored, field.piece);
      if (index == ContentIndex(TContentField::kNote)) return text;
      break;
    }
    case Source::kJoined:
      text = JoinPlacePieces(contact.*field.field->Text);
      break;
    case Source::kFolder:
      return {};
  }
  if (text.empty()) return {};
  return text;
}

int SetContentField(TContactEditor& editor, const TFileSystem& fs, std::string_view path, int index,
                    const std::variant<std::string, host::ContentDate>& value) {
  if (path.empty() || !ContentFieldEditable(index)) return host::ft_nosuchfield;
  const FieldSpec& field = kFields[index];
  const bool is_date = IsBirthday(field);
  if (is_date != std::holds_alternative<host::ContentDate>(value)) return host::ft_nosuchfield;

  // A folder resolves too, but has no contact row that a change could land in.
  const int id = editor.ContactId(fs.StorageName(path));
  const bool stored = is_date ? editor.SetDate(id, field.field->Column,
                                               ValidDate(std::get<host::ContentDate>(value)))
                              : editor.SetText(id, field.field->Column, field.piece,
                                               Trim(std::get<std::string>(value)));
  return stored ? host::ft_setsuccess : host::ft_fileerror;
}

}  // namespace linnet
