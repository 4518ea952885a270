// The content columns the host can show in its file list and edit in place: 50 fields with a
// contact's names, birthday, organisation, phones, e-mails, web pages, addresses and note, then
// two of folders: the address book a folder is bound to and when its last sync ended.
//
// Field names are the fixed English names (the host translates them through the field-name file
// the language layer writes). Contact values come from a contact record (store/phone_rec.h);
// multi-value columns are read and written piece by piece (store/packed_fields.h). Folder values
// come from the bindings (plugin/bound_folder_columns.h); a contact has none, and neither can be
// edited. Results are the host's content values (host::ft_*).
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "plugin/host_api.h"
#include "settings/language.h"

namespace linnet {

class TContactEditor;
class TFileSystem;
class TLanguage;
class TSettings;
struct TPhoneRec;

inline constexpr int kContentFields = kContentFieldCount;

// Content columns the code refers to by name; the others are looked up in the field table
// (store/contact_fields.h), which gives each stored field its content column.
enum class TContentField : int {
  kFullName = 0,
  kAllPhones = 1,
  kJobTitle = 9,
  kOrganization = 10,
  kLocalityWork = 36,
  kNote = 49,
  kAddressBook = 50,       // a bound folder's address book: its display name, or its address
  kLastSynchronized = 51,  // when a bound folder's last sync ended without failure (UTC)
};
constexpr int ContentIndex(TContentField field) { return static_cast<int>(field); }

// The host's field type of a field (ft_date for the birthday, ft_datetime for the last sync,
// ft_stringw for the others), or ft_nomorefields outside 0 to 51.
int ContentFieldType(int index);
bool ContentFieldEditable(int index);
// Whether the field is one of folders (its value comes from the bindings, not from a contact).
bool IsFolderContentField(int index);
// contflags_edit for editable fields, 0 for the others and outside 0 to 51; 15 for index -1 (the
// host asks that way for the flags of all fields together).
int ContentFieldFlags(int index);
// "Phone (home)", "Mobile (all)", "Address book"...; "" outside 0 to 51.
std::string ContentFieldName(const TLanguage& language, int index);

// The four columns offered as the host's default view, in the host's own notation.
struct TContentDefaultView {
  std::string contents;  // "[=<fs>.All phones]\n[=<fs>.Job title]..." (\n: backslash, n)
  std::string headers;   // "All phones\nJob title\n..."
  std::string widths;
  std::string options;
};
TContentDefaultView ContentDefaultView(const TLanguage& language);

// A field's value: nothing (the host shows an empty cell), a text, a date, or a date and time
// (a file time, UTC).
using TContentValue = std::variant<std::monostate, std::string, host::ContentDate, host::FileTime>;

// The value of field `index` of `contact`; nothing for an empty text (except the note, which is
// a text even when empty), a missing birthday, a folder's field, or an index outside 0 to 51.
TContentValue ContentFieldValue(const TSettings& settings, const TPhoneRec& contact, int index);

// Writes one field of the contact at `path` (a host path, with the display extension), as the
// host's in-place edit does: ft_setsuccess, ft_nosuchfield for a field that cannot be set (an
// index outside 0 to 49, a computed field, a folder's field, a text given for the birthday or a
// date for a text field), ft_fileerror when `path` names no contact or the text holds the piece
// separator of a packed column (the user is told). Texts are trimmed; a date with year 0 or no
// valid date clears the birthday. The change goes through `editor` (editing/contact_editor.h),
// which renames a contact named by its full name when a name part changes; `fs` gives the stored
// path.
int SetContentField(TContactEditor& editor, const TFileSystem& fs, std::string_view path, int index,
                    const std::variant<std::string, host::ContentDate>& value);

}  // namespace linnet
