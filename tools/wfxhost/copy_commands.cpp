// Commands that copy files out of and into the plugin's drive: get and put.
#include <string>

#include "base/text.h"
#include "base/utf.h"
#include "plugin/host_api.h"
#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

using namespace linnet;

// Shared by get and put, whose optional third word means the same. Without it the flags are 0; any
// other word gives false, and the caller prints the error.
bool Flags(const Args& args, int& flags) {
  flags = 0;
  if (args.size() < 3) return true;
  if (args[2] == "overwrite")
    flags = host::kCopyFlagOverwrite;
  else if (args[2] == "resume")
    flags = host::kCopyFlagResume;
  else
    return false;
  return true;
}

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
  if (!Flags(args, flags)) return PrintLine("error: the third word is overwrite or resume");
  using Fn = int(LINNET_CALL*)(char16_t*, char16_t*, int, host::RemoteInfo*);
  const auto fn = emulator.module().Get<Fn>("FsGetFileW");
  if (!fn) return PrintLine("error: FsGetFileW is not exported");
  std::u16string remote = Buffer(args[0]);
  const std::string local_name = emulator.LocalPath(args[1]);
  std::u16string local = Buffer(local_name);
  host::RemoteInfo info{};
  info.Attr = 0x80;
  const int result = fn(remote.data(), local.data(), flags, &info);
  // Read back after the call, so the name shown is the one the plugin left in the buffer, which
  // can differ from the name given.
  std::string final_name = Utf16ToUtf8(Utf16View(local.data()));
  // Names are shown as the script gave them: relative to the module's folder.
  if (StartsWith(final_name, emulator.ModuleFolder()))
    final_name = final_name.substr(emulator.ModuleFolder().size());
  PrintLine(std::to_string(result) + " " + final_name);
}

void RunPut(Emulator& emulator, const Args& args) {
  int flags = 0;
  if (!Flags(args, flags)) return PrintLine("error: the third word is overwrite or resume");
  using Fn = int(LINNET_CALL*)(char16_t*, char16_t*, int);
  const auto fn = emulator.module().Get<Fn>("FsPutFileW");
  if (!fn) return PrintLine("error: FsPutFileW is not exported");
  // Only the local name is resolved by LocalPath; the remote one is passed as typed.
  std::u16string local = Buffer(emulator.LocalPath(args[0]));
  std::u16string remote = Buffer(args[1]);
  const int result = fn(local.data(), remote.data(), flags);
  // Here the remote name is the target, so it is the one read back. It is no path of the module's
  // folder and is printed whole.
  PrintLine(std::to_string(result) + " " + Utf16ToUtf8(Utf16View(remote.data())));
}

}  // namespace

// Both handlers read two words unconditionally, hence the minimum of 2; the third is the optional
// flag.
void AddCopyCommands(std::map<std::string, Command>& table) {
  table["get"] = {"REMOTE LOCAL [overwrite|resume]", 2, 3, true, RunGet};
  table["put"] = {"LOCAL REMOTE [overwrite|resume]", 2, 3, true, RunPut};
}

}  // namespace wfxhost
