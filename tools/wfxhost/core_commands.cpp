// Commands that set up the emulator and the module: init, root, load, unload, answer,
// abort-progress-at, echo, memory.
#include <optional>
#include <string>

#include "base/text.h"
#include "base/utf.h"
#include "platform/code_page.h"
#include "plugin/host_api.h"
#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

using namespace linnet;

// Returns 1 to ask the plugin to abort and 0 to go on. The test is "at or above", so with a
// threshold of 50 a report of 49 gives 0 and reports of 50 and 51 both give 1. A negative
// threshold, or no current emulator, gives 0.
int AnswerProgress(const std::string& source, const std::string& target, int percent) {
  PrintLine("progress " + std::to_string(percent) + " " + source + " -> " + target);
  const Emulator* emulator = CurrentEmulator();
  return emulator && emulator->abort_percent >= 0 && percent >= emulator->abort_percent ? 1 : 0;
}

int LINNET_CALL ProgressW(int, char16_t* source, char16_t* target, int percent) {
  return AnswerProgress(Utf16ToUtf8(Utf16View(source)), Utf16ToUtf8(Utf16View(target)), percent);
}

// A null name becomes an empty text before conversion, so the progress line is still printed with
// that side blank.
int LINNET_CALL ProgressA(int, char* source, char* target, int percent) {
  return AnswerProgress(platform::AnsiToUtf8(source ? source : ""),
                        platform::AnsiToUtf8(target ? target : ""), percent);
}

void LINNET_CALL LogW(int, int type, char16_t* text) {
  PrintLine("log " + std::to_string(type) + " " + Utf16ToUtf8(Utf16View(text)));
}

void LINNET_CALL LogA(int, int type, char* text) {
  PrintLine("log " + std::to_string(type) + " " + platform::AnsiToUtf8(text ? text : ""));
}

// The emulator has no one to ask: every request is cancelled.
int LINNET_CALL RequestW(int, int type, char16_t* title, char16_t*, char16_t*, int) {
  PrintLine("request " + std::to_string(type) + " " + Utf16ToUtf8(Utf16View(title)));
  // The text buffer and its length go unused, so the plugin gets back only the zero result and no
  // text.
  return 0;
}

int LINNET_CALL RequestA(int, int type, char* title, char*, char*, int) {
  PrintLine("request " + std::to_string(type) + " " + platform::AnsiToUtf8(title ? title : ""));
  return 0;
}

void RunRoot(Emulator& emulator, const Args& args) {
  using Fn = void(LINNET_CALL*)(char*, int);
  const auto fn = emulator.module().Get<Fn>("FsGetDefRootName");
  if (!fn) return PrintLine("error: FsGetDefRootName is not exported");
  // Without an argument the plugin is offered the full 260 bytes; a smaller SIZE lets a script
  // check how it shortens its name.
  int size = 260;
  if (!args.empty()) {
    const auto n = ParseInteger(args[0]);
    if (!n || *n < 1 || *n > 260) return PrintLine("error: size must be 1 to 260");
    size = static_cast<int>(*n);
  }
  // One byte more than the largest accepted size, and zeroed: a name that fills all 260 bytes
  // without a terminator still ends at buffer[260].
  char buffer[261] = {};
  fn(buffer, size);
  PrintLine(platform::AnsiToUtf8(buffer));
}

void RunAnswer(Emulator& emulator, const Args& args) {
  DialogAnswer answer;
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    std::optional<AnswerStep> step = ParseAnswerStep(args[i]);
    if (!step) {
      return PrintLine(
          "error: expected NAME=VALUE, key:KEY, click:NAME[@X,Y], move:NAME[@X,Y] or inspect, "
          "not " +
          args[i]);
    }
    answer.steps.push_back(std::move(*step));
  }
  answer.button = args.back();
  emulator.answers().Queue(std::move(answer));
  PrintLine("ok");
}

void RunAbortAt(Emulator& emulator, const Args& args) {
  const auto n = ParseInteger(args[0]);
  // The range is checked on the parsed number before it is narrowed to int. -1 turns aborting off
  // again, while 0 aborts at the first report of 0 or more.
  if (!n || *n < -1 || *n > 100) return PrintLine("error: percent must be -1 to 100");
  emulator.abort_percent = static_cast<int>(*n);
  PrintLine("ok");
}

}  // namespace

void Emulator::Init() {
  // Set before the calls and whatever the module exports, so RunLine does not initialise a second
  // time before the next command.
  initialised_ = true;
  using InitA = int(LINNET_CALL*)(int, host::ProgressProcA, host::LogProcA, host::RequestProcA);
  using InitW = int(LINNET_CALL*)(int, host::ProgressProcW, host::LogProcW, host::RequestProcW);
  using SetParams = void(LINNET_CALL*)(host::DefaultParams*);
  // The ANSI and wide entry points are independent: a module that exports both gets both calls,
  // ANSI first, each with plugin number 1 and callbacks of the matching text type.
  if (const auto fn = module_.Get<InitA>("FsInit")) fn(1, ProgressA, LogA, RequestA);
  if (const auto fn = module_.Get<InitW>("FsInitW")) fn(1, ProgressW, LogW, RequestW);
  if (const auto fn = module_.Get<SetParams>("FsSetDefaultParams")) {
    // Zeroed first, then the structure's size and interface version 2.1 are filled in for the
    // plugin to read. The structure lives only for the duration of the call.
    host::DefaultParams params{};
    params.size = sizeof params;
    params.PluginInterfaceVersionHi = 2;
    params.PluginInterfaceVersionLow = 1;
    CopyToByteBuffer("wfxplugin.ini", params.DefaultIniName, sizeof params.DefaultIniName);
    fn(&params);
  }
}

void AddCoreCommands(std::map<std::string, Command>& table) {
  table["init"] = {"", 0, 0, false, [](Emulator& e, const Args&) {
                     if (!e.module().loaded()) return PrintLine("error: no module loaded");
                     e.Init();
                     PrintLine("ok");
                   }};
  table["root"] = {"[SIZE]", 0, 1, true, RunRoot};
  table["load"] = {"", 0, 0, false, [](Emulator& e, const Args&) {
                     if (e.LoadModule()) PrintLine("ok");
                   }};
  table["unload"] = {"", 0, 0, false, [](Emulator& e, const Args&) {
                       e.UnloadModule();
                       PrintLine("ok");
                     }};
  table["answer"] = {"[STEP...] BUTTON", 1, 64, false, RunAnswer};
  table["abort-progress-at"] = {"PERCENT", 1, 1, false, RunAbortAt};
  table["echo"] = {"TEXT...", 0, 64, false,
                   [](Emulator&, const Args& args) { PrintLine(Join(args, " ")); }};
  table["memory"] = {"", 0, 0, false, [](Emulator&, const Args&) {
                       const std::optional<size_t> bytes = ResidentBytes();
                       if (!bytes) return PrintLine("error: the resident memory is not known");
                       PrintLine("memory " + std::to_string(*bytes >> 20) + " MB");
                     }};
  table["peak"] = {"", 0, 0, false, [](Emulator&, const Args&) {
                     const std::optional<size_t> bytes = PeakResidentBytes();
                     if (!bytes) return PrintLine("error: the peak memory is not known");
                     PrintLine("peak " + std::to_string(*bytes >> 20) + " MB");
                   }};
}

}  // namespace wfxhost
