// Commands that browse and change the plugin's drive: ls, mkdir, rmdir, rm, mv, cp, setattr,
// settime.
#include <cstdio>
#include <optional>
#include <string>

#include "base/ole_date.h"
#include "base/text.h"
#include "base/utf.h"
#include "plugin/host_api.h"
#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

using namespace linnet;

std::u16string Wide(const std::string& text) { return Utf8ToUtf16(text); }

// Joins the two 32-bit halves: high 1 and low 2 give 0x100000002.
uint64_t Ticks(const host::FileTime& t) {
  return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

// Zero ticks stand for "no time" and print as "-", the same mark that settime takes for a time to
// leave out.
std::string TimeText(const host::FileTime& t) {
  const uint64_t ticks = Ticks(t);
  return ticks == 0 ? "-" : FormatIsoDateTime(FileTimeToOleDate(ticks));
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS[Z]" (UTC); nullopt for "-" or a text of another shape.
std::optional<host::FileTime> ParseTime(const std::string& text) {
  CivilTime t;
  char zone = 0;
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day,
                            &t.hour, &t.minute, &t.second, &zone);
  // The count of converted fields tells the shape: "2024-05-01" gives 3, adding "T10:20:30" gives
  // 6, and a final "Z" gives 7. "T10:20" stops at 5 and is refused, as is a seventh character
  // other than "Z".
  if (n != 3 && n != 6 && !(n == 7 && zone == 'Z')) return std::nullopt;
  const uint64_t ticks = OleDateToFileTime(EncodeOleDate(t));
  // The low half comes first in the structure, then the high half; the reverse of what Ticks does.
  return host::FileTime{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
}

// Looks up an export and prints an error line when it is missing, so callers need only test the
// result for null.
template <typename Fn>
Fn Export(const Emulator& emulator, const char* name) {
  const auto fn = emulator.module().Get<Fn>(name);
  if (!fn) PrintLine(std::string("error: ") + name + " is not exported");
  return fn;
}

void RunLs(Emulator& emulator, const Args& args) {
  using First = intptr_t(LINNET_CALL*)(char16_t*, host::FindDataW*);
  using Next = int(LINNET_CALL*)(intptr_t, host::FindDataW*);
  using Close = int(LINNET_CALL*)(intptr_t);
  const auto first = Export<First>(emulator, "FsFindFirstW");
  const auto next = Export<Next>(emulator, "FsFindNextW");
  const auto close = Export<Close>(emulator, "FsFindClose");
  // All three exports are required before the listing starts, so an opened search can also be
  // continued and closed.
  if (!first || !next || !close) return;
  // The exports take non-const text, so each command passes its own converted copy, which lives
  // until the call returns.
  std::u16string path = Wide(args[0]);
  host::FindDataW record{};
  const intptr_t handle = first(path.data(), &record);
  if (handle == host::kInvalidHandle) {
    // The error value is taken while the line is being built, before printing can change it. There
    // is no search to close on this path.
    return PrintLine("-1 (last error " + std::to_string(TakeLastError()) + ")");
  }
  // The first call has already filled the record, so it is printed before asking for the next one.
  do {
    char attributes[16];
    // Eight hexadecimal digits and the terminator fit easily in 16 bytes; the value 0x10 prints as
    // "00000010".
    std::snprintf(attributes, sizeof attributes, "%08X", record.dwFileAttributes);
    PrintLine(std::string(attributes) + "\t" + Utf16ToUtf8(Utf16View(record.cFileName)) + "\t" +
              TimeText(record.ftCreationTime) + "\t" + TimeText(record.ftLastWriteTime));
  } while (next(handle, &record));
  close(handle);
}

// Shared by mkdir, rmdir and rm, whose exports all take one path and return an int. That result is
// printed as it comes, so a script sees the plugin's own value.
void RunPathCommand(Emulator& emulator, const char* name, const Args& args) {
  using Fn = int(LINNET_CALL*)(char16_t*);
  if (const auto fn = Export<Fn>(emulator, name)) {
    std::u16string path = Wide(args[0]);
    PrintLine(std::to_string(fn(path.data())));
  }
}

// Serves both mv and cp: the move flag is the only difference in the call.
void RunRenMov(Emulator& emulator, const Args& args, bool move) {
  using Fn = int(LINNET_CALL*)(char16_t*, char16_t*, int, int, host::RemoteInfo*);
  // Once this check has passed, three words can only mean "overwrite", so the count alone serves
  // as the flag below.
  if (args.size() == 3 && args[2] != "overwrite")
    return PrintLine("error: the third word can only be overwrite");
  if (const auto fn = Export<Fn>(emulator, "FsRenMovFileW")) {
    std::u16string from = Wide(args[0]);
    std::u16string to = Wide(args[1]);
    // The plugin gets a zeroed record: no size, time or attributes of the source are supplied.
    host::RemoteInfo info{};
    PrintLine(std::to_string(fn(from.data(), to.data(), move ? 1 : 0, args.size() == 3, &info)));
  }
}

void RunSetAttr(Emulator& emulator, const Args& args) {
  using Fn = int(LINNET_CALL*)(char16_t*, int);
  unsigned long value = 0;
  char* end = nullptr;
  value = std::strtoul(args[1].c_str(), &end, 16);
  // A stop before the end means a character that is not hexadecimal: "20" gives 32, "2G" is
  // refused. Empty text needs its own test, since there the stop is also at the terminator.
  if (args[1].empty() || *end != 0) return PrintLine("error: attributes must be hexadecimal");
  if (const auto fn = Export<Fn>(emulator, "FsSetAttrW")) {
    std::u16string path = Wide(args[0]);
    PrintLine(std::to_string(fn(path.data(), static_cast<int>(value))));
  }
}

void RunSetTime(Emulator& emulator, const Args& args) {
  using Fn = int(LINNET_CALL*)(char16_t*, host::FileTime*, host::FileTime*, host::FileTime*);
  // Creation time first, write time second, in the order of the arguments. An empty entry means
  // "-" and is passed as null.
  std::optional<host::FileTime> times[2];
  for (int i = 0; i < 2; ++i) {
    if (args[1 + i] == "-") continue;
    times[i] = ParseTime(args[1 + i]);
    // Both times are parsed before the plugin is called, so a bad second time changes nothing.
    if (!times[i]) return PrintLine("error: a time is YYYY-MM-DD[THH:MM:SSZ] or -");
  }
  if (const auto fn = Export<Fn>(emulator, "FsSetTimeW")) {
    std::u16string path = Wide(args[0]);
    // The middle pointer is the last-access time, which this command has no word for and passes as
    // null.
    PrintLine(std::to_string(fn(path.data(), times[0] ? &*times[0] : nullptr, nullptr,
                                times[1] ? &*times[1] : nullptr)));
  }
}

void RunExec(Emulator& emulator, const Args& args) {
  using Fn = int(LINNET_CALL*)(intptr_t, char16_t*, char16_t*);
  if (const auto fn = Export<Fn>(emulator, "FsExecuteFileW")) {
    std::u16string path = Wide(args[0]);
    // Rejoins the remaining words with single spaces: "exec /a chmod 644" sends the verb "chmod
    // 644".
    std::u16string verb = Wide(Join(Args(args.begin() + 1, args.end()), " "));
    PrintLine(
        std::to_string(fn(static_cast<intptr_t>(HostWindowHandle()), path.data(), verb.data())));
  }
}

}  // namespace

// The argument limits here are what make args[0], args[1] and args[2] valid in the functions
// above, since RunLine checks them before the call. Each command asks for initialisation first.
void AddFileCommands(std::map<std::string, Command>& table) {
  table["ls"] = {"PATH", 1, 1, true, RunLs};
  table["mkdir"] = {"PATH", 1, 1, true,
                    [](Emulator& e, const Args& a) { RunPathCommand(e, "FsMkDirW", a); }};
  table["rmdir"] = {"PATH", 1, 1, true,
                    [](Emulator& e, const Args& a) { RunPathCommand(e, "FsRemoveDirW", a); }};
  table["rm"] = {"PATH", 1, 1, true,
                 [](Emulator& e, const Args& a) { RunPathCommand(e, "FsDeleteFileW", a); }};
  table["mv"] = {"OLD NEW [overwrite]", 2, 3, true,
                 [](Emulator& e, const Args& a) { RunRenMov(e, a, true); }};
  table["cp"] = {"OLD NEW [overwrite]", 2, 3, true,
                 [](Emulator& e, const Args& a) { RunRenMov(e, a, false); }};
  table["setattr"] = {"PATH HEX", 2, 2, true, RunSetAttr};
  table["settime"] = {"PATH CREATION WRITE", 3, 3, true, RunSetTime};
  table["exec"] = {"PATH VERB...", 2, 8, true, RunExec};
}

}  // namespace wfxhost
