// Commands that read the plugin's content columns and icons as the host's file list does:
// fields, field, setfield, view, icon.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/ole_date.h"
#include "base/text.h"
#include "base/utf.h"
#include "platform/code_page.h"
#include "plugin/host_api.h"
#include "plugin/icon_loader.h"
#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wfxhost {
namespace {

using namespace linnet;

using GetSupportedField = int(LINNET_CALL*)(int, char*, char*, int);
using GetFieldFlags = int(LINNET_CALL*)(int);
using GetDefaultView = int(LINNET_CALL*)(char*, char*, char*, char*, int);
using GetValueW = int(LINNET_CALL*)(char16_t*, int, int, void*, int, int);
using SetValueW = int(LINNET_CALL*)(char16_t*, int, int, int, void*, int);
using ExtractIconW = int(LINNET_CALL*)(char16_t*, int, void**);

// Looks up a function of the plugin by name as type Fn, which must match its real signature
// because nothing checks it. When the function is absent the error is already printed, so callers
// just return on null.
template <typename Fn>
Fn Export(const Emulator& emulator, const char* name) {
  const auto fn = emulator.module().Get<Fn>(name);
  if (!fn) PrintLine(std::string("error: ") + name + " is not exported");
  return fn;
}

// Prints the error itself and returns nothing for text that is no number or is out of range. -1 is
// let through, so a script can also ask the plugin for an index below the first field. The limits
// make the cast to int lossless.
std::optional<int> FieldIndex(const std::string& text) {
  const auto n = ParseInteger(text);
  if (!n || *n < -1 || *n > 1000) {
    PrintLine("error: a field index is a number from -1 to 1000");
    return std::nullopt;
  }
  return static_cast<int>(*n);
}

// Line breaks of a value are shown as \r and \n, so that every result stays on one line.
std::string OneLine(const std::string& text) {
  // Backslashes of the value itself are not doubled, so the output is for comparing and cannot
  // always be turned back into the value.
  return ReplaceAll(ReplaceAll(text, "\r", "\\r"), "\n", "\\n");
}

std::string DateText(const host::ContentDate& date) {
  // The widths only pad and do not cut. Three 16-bit numbers of at most five digits, two dashes
  // and the terminator need 18 characters, so 32 are enough.
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.wYear, date.wMonth, date.wDay);
  return text;
}

void RunFields(Emulator& emulator, const Args&) {
  const auto field = Export<GetSupportedField>(emulator, "FsContentGetSupportedField");
  const auto flags = Export<GetFieldFlags>(emulator, "FsContentGetSupportedFieldFlags");
  if (!field || !flags) return;
  // The plugin does not tell the number of its fields; the list ends when it answers
  // ft_nomorefields.
  for (int index = 0;; ++index) {
    // Cleared in each pass, so a name cannot keep the tail of the one before.
    char name[256] = {};
    char units[256] = {};
    // The single length holds for both buffers, so `units` must not be smaller than `name`.
    const int type = field(index, name, units, sizeof name);
    if (type == host::ft_nomorefields) break;
    PrintLine(std::to_string(index) + "\t" + std::to_string(type) + "\t" +
              std::to_string(flags(index)) + "\t" + platform::AnsiToUtf8(name));
  }
}

void RunField(Emulator& emulator, const Args& args) {
  const auto index = FieldIndex(args[1]);
  const auto get = Export<GetValueW>(emulator, "FsContentGetValueW");
  if (!index || !get) return;
  std::u16string path = Utf8ToUtf16(args[0]);
  std::vector<char16_t> buffer(1024);
  const int type = get(path.data(), *index, 0, buffer.data(), int(buffer.size() * 2), 0);
  std::string value;
  if (type == host::ft_stringw) {
    value = OneLine(Utf16ToUtf8(Utf16View(buffer.data())));
  } else if (type == host::ft_date) {
    host::ContentDate date;
    std::memcpy(&date, buffer.data(), sizeof date);
    value = DateText(date);
  } else if (type == host::ft_datetime) {
    host::FileTime time;
    std::memcpy(&time, buffer.data(), sizeof time);
    const uint64_t ticks = (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    value = FormatIsoDateTime(FileTimeToOleDate(ticks));
  } else {
    return PrintLine(std::to_string(type));
  }
  PrintLine(std::to_string(type) + "\t" + value);
}

// Asks for the field's type first, as that decides how the third word is read: a date field needs
// a date structure, and every other field gets the word as text. A single "-" clears the field, by
// a date of zeros or by an empty string.
void RunSetField(Emulator& emulator, const Args& args) {
  const auto index = FieldIndex(args[1]);
  const auto field = Export<GetSupportedField>(emulator, "FsContentGetSupportedField");
  const auto set = Export<SetValueW>(emulator, "FsContentSetValueW");
  if (!index || !field || !set) return;
  char name[256] = {};
  const int type = field(*index, name, nullptr, sizeof name);
  std::u16string path = Utf8ToUtf16(args[0]);
  const bool clear = args[2] == "-";
  // One command sets one field, so its call is both the first and the last of the series.
  const int flags = host::setflags_first_attribute | host::setflags_last_attribute;
  if (type == host::ft_date) {
    host::ContentDate date{0, 0, 0};
    unsigned year = 0, month = 0, day = 0;
    char extra = 0;
    if (!clear) {
      // The %c catches trailing text: "2020-05-17x" gives 4 and "2020-05" gives 2, and both are
      // refused. The parts are not checked against the calendar, so 2020-13-01 goes on to the
      // plugin.
      if (std::sscanf(args[2].c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &extra) != 3)
        return PrintLine("error: a date is YYYY-MM-DD or -");
      date = {static_cast<uint16_t>(year), static_cast<uint16_t>(month),
              static_cast<uint16_t>(day)};
    }
    return PrintLine(std::to_string(set(path.data(), *index, 0, type, &date, flags)));
  }
  // Kept in a variable because the export takes a pointer to writable memory.
  std::u16string value = clear ? std::u16string() : Utf8ToUtf16(args[2]);
  PrintLine(std::to_string(set(path.data(), *index, 0, host::ft_stringw, value.data(), flags)));
}

void RunView(Emulator& emulator, const Args&) {
  const auto view = Export<GetDefaultView>(emulator, "FsContentGetDefaultView");
  if (!view) return;
  char texts[4][1024] = {};
  // The four buffers are equally large, as one length is passed for all of them. A result of 0
  // means there is no view, and then only the number is printed.
  const int result = view(texts[0], texts[1], texts[2], texts[3], sizeof texts[0]);
  if (!result) return PrintLine(std::to_string(result));
  for (const char* text : texts) PrintLine(platform::AnsiToUtf8(text));
}

#ifdef _WIN32
// An icon's size and pixels (colour, then mask), to tell which resource it was loaded from.
struct IconPicture {
  int size = 0;
  std::vector<uint32_t> pixels;
  bool operator==(const IconPicture&) const = default;
};

std::vector<uint32_t> BitmapPixels(HBITMAP bitmap, int width, int height) {
  // At 32 bits per pixel rows have no padding, so width times height elements hold the bitmap
  // exactly.
  std::vector<uint32_t> pixels(size_t(width) * height);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks for the rows from top to bottom.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  return pixels;
}

IconPicture Picture(HICON icon) {
  IconPicture picture;
  ICONINFO info{};
  // An icon that cannot be read gives an empty picture of size 0.
  if (!GetIconInfo(icon, &info)) return picture;
  BITMAP bitmap{};
  // A monochrome icon has no colour bitmap; its mask then supplies the width.
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  picture.size = bitmap.bmWidth;
  if (info.hbmColor) picture.pixels = BitmapPixels(info.hbmColor, bitmap.bmWidth, bitmap.bmHeight);
  const std::vector<uint32_t> mask = BitmapPixels(info.hbmMask, bitmap.bmWidth, bitmap.bmWidth);
  // With the mask included, icons of equal colours but different transparency do not compare
  // equal.
  picture.pixels.insert(picture.pixels.end(), mask.begin(), mask.end());
  // GetIconInfo creates both bitmaps for the caller, who has to delete them. The icon itself stays
  // with whoever passed it in.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return picture;
}

// The resource number and size of an icon the module handed out: the module's icon resources
// loaded at that size are compared with it picture by picture.
std::string DescribeIcon(void* handle, void* function_in_module) {
  const IconPicture picture = Picture(static_cast<HICON>(handle));
  HMODULE module = nullptr;
  // Finds the module from the address of one of its functions. The reference count is left alone,
  // so there is nothing to release afterwards.
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<LPCWSTR>(function_in_module), &module);
  // Stays "?" when the module is not found or none of its icons matches.
  std::string number = "?";
  for (int n = 1001; n <= 1007 && module; ++n) {
    HICON candidate = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(n), IMAGE_ICON,
                                                    picture.size, picture.size, LR_DEFAULTCOLOR));
    if (!candidate) continue;
    const bool same = Picture(candidate) == picture;
    // Each candidate is an icon of its own and is destroyed before the loop can be left.
    DestroyIcon(candidate);
    if (same) {
      number = std::to_string(n);
      break;
    }
  }
  const std::string size = std::to_string(picture.size);
  return number + " " + size + "x" + size;
}
#else
// On Linux the handle names the resource and the size.
std::string DescribeIcon(void* handle, void*) {
  const auto* record = static_cast<const TIconRecord*>(handle);
  const std::string size = std::to_string(record->size);
  return std::to_string(record->number) + " " + size + "x" + size;
}
#endif

void RunIcon(Emulator& emulator, const Args& args) {
  if (args.size() == 2 && args[1] != "small")
    return PrintLine("error: the second word can only be small");
  const auto extract = Export<ExtractIconW>(emulator, "FsExtractCustomIconW");
  if (!extract) return;
  // The plugin gets a writable buffer of full path length, whatever the length of the given path.
  std::vector<char16_t> path(host::kMaxPath);
  const std::u16string given = Utf8ToUtf16(args[0]);
  CopyToUtf16Buffer(given, path.data(), path.size());
  void* icon = nullptr;
  const int result = extract(path.data(), args.size() == 2 ? host::kIconFlagSmall : 0, &icon);
  if (result != host::kIconExtracted || !icon) return PrintLine(std::to_string(result));
  // The address of the export serves to find the module whose icons are compared.
  PrintLine(std::to_string(result) + " " + DescribeIcon(icon, reinterpret_cast<void*>(extract)));
}

}  // namespace

// The two numbers are the least and the most words a command takes. The handlers index `args`
// without checking its size, so the lower one must cover each word they always read, such as
// args[2] in RunSetField.
void AddContentCommands(std::map<std::string, Command>& table) {
  table["fields"] = {"", 0, 0, true, RunFields};
  table["field"] = {"PATH INDEX", 2, 2, true, RunField};
  table["setfield"] = {"PATH INDEX VALUE", 3, 3, true, RunSetField};
  table["view"] = {"", 0, 0, true, RunView};
  table["icon"] = {"PATH [small]", 1, 2, true, RunIcon};
}

}  // namespace wfxhost
