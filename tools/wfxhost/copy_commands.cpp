// Commands that copy files out of and into the plugin's drive: get and put. With "move" the
// emulator then does what the host does after a move: it deletes the source when the plugin
// reported the file as copied (0), and keeps it otherwise.
#include <filesystem>
#include <string>

#include "base/text.h"
#include "base/utf.h"
#include "plugin/host_api.h"
#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

using namespace linnet;

// The words after the two names: overwrite or resume, then move.
bool Flags(const Args& args, int& flags) {
  flags = 0;
  for (size_t i = 2; i < args.size(); ++i) {
    const bool last = i + 1 == args.size();
    if (args[i] == "overwrite" && i == 2)
      flags |= host::kCopyFlagOverwrite;
    else if (args[i] == "resume" && i == 2)
      flags |= host::kCopyFlagResume;
    else if (args[i] == "move" && last)
      flags |= host::kCopyFlagMove;
    else
      return false;
  }
  return true;
}

constexpr const char* kFlagsError = "error: the third word is overwrite or resume; move comes last";

// The host's name buffers hold 260 units and may be changed by the plugin.
std::u16string Buffer(const std::string& text) {
  std::u16string buffer = Utf8ToUtf16(text);
  // Fills the rest with zeros, so the plugin can write a longer name in place. Longer text is cut
  // to this length.
  buffer.resize(host::kMaxPath + 1, u'\0');
  return buffer;
}

void RunGet(Emulator& emulator, const Args& args) {
  int flags = 0;
  if (!Flags(args, flags)) return PrintLine(kFlagsError);
  using Fn = int(LINNET_CALL*)(char16_t*, char16_t*, int, host::RemoteInfo*);
  const auto fn = emulator.module().Get<Fn>("FsGetFileW");
  if (!fn) return PrintLine("error: FsGetFileW is not exported");
  std::u16string remote = Buffer(args[0]);
  const std::string local_name = emulator.LocalPath(args[1]);
  std::u16string local = Buffer(local_name);
  host::RemoteInfo info{};
  info.Attr = 0x80;
  const int result = fn(remote.data(), local.data(), flags, &info);
  std::string final_name = Utf16ToUtf8(Utf16View(local.data()));
  // Names are shown as the script gave them: relative to the module's folder.
  if (StartsWith(final_name, emulator.ModuleFolder()))
    final_name = final_name.substr(emulator.ModuleFolder().size());
  PrintLine(std::to_string(result) + " " + final_name);
  if (!(flags & host::kCopyFlagMove) || result != host::kFileOk) return;
  using DeleteFn = int(LINNET_CALL*)(char16_t*);
  const auto remove = emulator.module().Get<DeleteFn>("FsDeleteFileW");
  std::u16string source = Buffer(args[0]);
  if (remove && remove(source.data())) PrintLine("deleted " + args[0]);
}

void RunPut(Emulator& emulator, const Args& args) {
  int flags = 0;
  if (!Flags(args, flags)) return PrintLine(kFlagsError);
  using Fn = int(LINNET_CALL*)(char16_t*, char16_t*, int);
  const auto fn = emulator.module().Get<Fn>("FsPutFileW");
  if (!fn) return PrintLine("error: FsPutFileW is not exported");
  const std::string local_name = emulator.LocalPath(args[0]);
  std::u16string local = Buffer(local_name);
  std::u16string remote = Buffer(args[1]);
  const int result = fn(local.data(), remote.data(), flags);
  PrintLine(std::to_string(result) + " " + Utf16ToUtf8(Utf16View(remote.data())));
  if (!(flags & host::kCopyFlagMove) || result != host::kFileOk) return;
  std::error_code error;
  if (std::filesystem::remove(std::filesystem::path(Utf8ToUtf16(local_name)), error))
    PrintLine("deleted " + args[0]);
}

}  // namespace

void AddCopyCommands(std::map<std::string, Command>& table) {
  table["get"] = {"REMOTE LOCAL [overwrite|resume] [move]", 2, 4, true, RunGet};
  table["put"] = {"LOCAL REMOTE [overwrite|resume] [move]", 2, 4, true, RunPut};
}

}  // namespace wfxhost
