// Exported functions of the content columns.
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/utf.h"
#include "platform/code_page.h"
#include "plugin/ansi_bridge.h"
#include "plugin/barrier.h"
#include "plugin/bound_folder_columns.h"
#include "plugin/content_cache.h"
#include "plugin/content_columns.h"
#include "plugin/entry_points.h"
#include "plugin/file_system.h"
#include "plugin/module_state.h"
#include "plugin/remote_path.h"
#include "settings/language.h"

using namespace linnet;

namespace {

// The longest text an ANSI value buffer is filled from, in UTF-16 units.
constexpr size_t kMaxAnsiValueUnits = size_t{1} << 20;

// A missing buffer or a size of 0 or less leaves the host's memory untouched.
void CopyAnsi(const std::string& text, char* buffer, int size) {
  if (buffer && size > 0) CopyToByteBuffer(platform::Utf8ToAnsi(text), buffer, size);
}

// Puts a value into the host's buffer of `size` bytes; its field type, or ft_fieldempty.
int WriteValue(const TContentValue& value, void* buffer, int size) {
  // The size is checked against the whole structure before copying, so a date is written
  // completely or not at all. The bytes are copied because the host's buffer has no type of its
  // own.
  if (const auto* date = std::get_if<host::ContentDate>(&value)) {
    if (!buffer || size < static_cast<int>(sizeof *date)) return host::ft_fieldempty;
    std::memcpy(buffer, date, sizeof *date);
    return host::ft_date;
  }
  if (const auto* time = std::get_if<host::FileTime>(&value)) {
    if (!buffer || size < static_cast<int>(sizeof *time)) return host::ft_fieldempty;
    std::memcpy(buffer, time, sizeof *time);
    return host::ft_datetime;
  }
  const auto* text = std::get_if<std::string>(&value);
  // A value without content holds no string and ends here as an empty field, while an empty string
  // goes on and is returned as a text. Fewer than 2 bytes cannot hold even the terminating zero.
  if (!text || !buffer || size < 2) return host::ft_fieldempty;
  // The host counts bytes and the copy counts UTF-16 units: 512 bytes give 256 units, and an odd
  // last byte stays unused.
  CopyToUtf16Buffer(Utf8ToUtf16(*text), static_cast<char16_t*>(buffer), size / 2);
  return host::ft_stringw;
}

}  // namespace

extern "C" {

// The host counts `index` up from 0 until it gets ft_nomorefields, which happens at 52, after the
// last folder field. Without a loaded language no field can be named, so the list ends at once.
LINNET_EXPORT int LINNET_CALL FsContentGetSupportedField(int index, char* name, char*, int size) {
  return Guarded(static_cast<int>(host::ft_nomorefields), [&] {
    const TModuleState* state = Module();
    const TLanguage* language = state ? state->Language.get() : nullptr;
    const int type = ContentFieldType(index);
    if (!language || type == host::ft_nomorefields) return static_cast<int>(host::ft_nomorefields);
    CopyAnsi(ContentFieldName(*language, index), name, size);
    return type;
  });
}

// Returns 1 when the four texts were filled in and 0 when there is no language to name the columns
// with. `size` is the limit for each of the four buffers separately.
LINNET_EXPORT int LINNET_CALL FsContentGetDefaultView(char* contents, char* headers, char* widths,
                                                      char* options, int size) {
  return Guarded(0, [&] {
    const TModuleState* state = Module();
    const TLanguage* language = state ? state->Language.get() : nullptr;
    if (!language) return 0;
    const TContentDefaultView view = ContentDefaultView(*language);
    CopyAnsi(view.contents, contents, size);
    CopyAnsi(view.headers, headers, size);
    CopyAnsi(view.widths, widths, size);
    CopyAnsi(view.options, options, size);
    return 1;
  });
}

LINNET_EXPORT int LINNET_CALL FsContentGetSupportedFieldFlags(int index) {
  return Guarded(0, [&] { return ContentFieldFlags(index); });
}

LINNET_EXPORT int LINNET_CALL FsContentGetDefaultSortOrder(int) {
  return 1;  // ascending, for every field
}

// Finds the value in three steps: an unknown index is refused before the module state is needed, a
// folder field is answered from the bindings, and any other is read from the contact at `path`.
// The last two end in WriteValue, which sets the returned type.
LINNET_EXPORT int LINNET_CALL FsContentGetValueW(char16_t* path, int index, int, void* value,
                                                 int size, int) {
  return Guarded(static_cast<int>(host::ft_fileerror), [&]() -> int {
    if (ContentFieldType(index) == host::ft_nomorefields) return host::ft_nosuchfield;
    TModuleState* state = ModuleWithPhoneBook();
    if (!state) return host::ft_fileerror;
    // A folder's column reads no contact: every contact of a listing has it empty.
    if (IsFolderContentField(index))
      return WriteValue(state->BoundFolderColumns.Value(*state->PhoneBook, *state->Settings,
                                                        RemotePath(path), index),
                        value, size);
    const TPhoneRec* contact =
        state->ContentCache.Contact(*state->PhoneBook, *state->FileSystem, RemotePath(path));
    // A path without a contact, such as a folder, shows an empty cell and not an error.
    if (!contact) return host::ft_fieldempty;
    return WriteValue(ContentFieldValue(*state->Settings, *contact, index), value, size);
  });
}

// Asks the wide function for the value in a buffer of its own, then converts a text to ANSI or
// copies a date or time unchanged. The returned type has to match what was really put into
// `value`.
LINNET_EXPORT int LINNET_CALL FsContentGetValue(char* path, int index, int unit, void* value,
                                                int size, int flags) {
  return Guarded(static_cast<int>(host::ft_fileerror), [&]() -> int {
    std::u16string wide_path = AnsiToUtf16(path, host::kMaxPath - 1);
    // Every ANSI byte comes from at most two UTF-16 units (a surrogate pair becomes one "?").
    const size_t units =
        std::clamp<size_t>(2 * static_cast<size_t>(std::max(size, 0)) + 2, 4, kMaxAnsiValueUnits);
    std::vector<char16_t> wide(units);
    const int result = FsContentGetValueW(wide_path.data(), index, unit, wide.data(),
                                          static_cast<int>(units * 2), flags);
    if (result == host::ft_stringw) {
      if (value && size > 0)
        Utf16ToAnsiBuffer(Utf16View(wide.data()), static_cast<char*>(value), size);
      // The caller's buffer holds an ANSI text now.
      return host::ft_string;
    }
    // Dates and times are passed as they are.
    const size_t bytes = result == host::ft_date       ? sizeof(host::ContentDate)
                         : result == host::ft_datetime ? sizeof(host::FileTime)
                                                       : 0;
    // `bytes` is 0 for an empty field and for the error codes, which leave the caller's buffer as
    // it is and are returned unchanged.
    if (bytes) {
      if (!value || size < static_cast<int>(bytes)) return host::ft_fieldempty;
      std::memcpy(value, wide.data(), bytes);
    }
    return result;
  });
}

// The field's own type, not the one the host passes, decides how `value` is read: as a date
// structure for the birthday, as zero-terminated UTF-16 text for the other editable fields. Fields
// that cannot be edited are refused before the phone book is needed.
LINNET_EXPORT int LINNET_CALL FsContentSetValueW(char16_t* path, int index, int, int, void* value,
                                                 int) {
  return Guarded(static_cast<int>(host::ft_fileerror), [&]() -> int {
    // The host ends an edit with index -1 or without a path: nothing to do.
    if (!path || !*path || !value || !ContentFieldEditable(index)) return host::ft_nosuchfield;
    TModuleState* state = ModuleWithPhoneBook();
    if (!state) return host::ft_fileerror;
    std::variant<std::string, host::ContentDate> input;
    if (ContentFieldType(index) == host::ft_date) {
      host::ContentDate date;
      std::memcpy(&date, value, sizeof date);
      input = date;
    } else {
      input = Utf16ToUtf8(Utf16View(static_cast<const char16_t*>(value)));
    }
    return SetContentField(*state->ContactEditor, *state->FileSystem, RemotePath(path), index,
                           input);
  });
}

// Converts path and value and leaves all checks to the wide function.
LINNET_EXPORT int LINNET_CALL FsContentSetValue(char* path, int index, int unit, int type,
                                                void* value, int flags) {
  return Guarded(static_cast<int>(host::ft_fileerror), [&] {
    std::u16string wide_path = AnsiToUtf16(path, host::kMaxPath - 1);
    // Only a text field's value is a text; any other is passed as it is.
    const bool text = ContentFieldType(index) == host::ft_stringw;
    // The converted text has to live until the wide call returns, because `passed` points into it.
    // Without a value, `passed` stays null and the wide function refuses the call.
    std::u16string wide_value = text && value ? AnsiToUtf16(static_cast<char*>(value)) : u"";
    void* passed = text && value ? static_cast<void*>(wide_value.data()) : value;
    // A null path is handed on as null, so that the wide function still recognises the end of an
    // edit.
    return FsContentSetValueW(path ? wide_path.data() : nullptr, index, unit, type, passed, flags);
  });
}

}  // extern "C"
