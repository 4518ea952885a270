/*
 * Runs the host's side of a session: it looks up each command line in a table, checks its
 * arguments, initialises the plugin when needed and calls the command. Messages posted by the
 * plugin are held in a queue and printed after the command's own output, and also after a load or
 * unload. A process-wide pointer lets callbacks that carry no context find the emulator.
 */
#include "tools/wfxhost/emulator.h"

#include "plugin/host_api.h"
#include "tools/wfxhost/output.h"
#include "tools/wfxhost/script_reader.h"

namespace wfxhost {
namespace {

Emulator* g_emulator = nullptr;

}  // namespace

Emulator* CurrentEmulator() { return g_emulator; }

Emulator::Emulator(std::string module_path) : module_path_(std::move(module_path)) {
  // Published before the window system starts, so CurrentEmulator already works during that start.
  g_emulator = this;
  AddCoreCommands(commands_);
  AddFileCommands(commands_);
  AddContentCommands(commands_);
  AddCopyCommands(commands_);
  AddPanelCommands(commands_);
  StartWindowSystem(*this);
}

Emulator::~Emulator() {
  // Unloads while the pointer and the members still exist, because the module's detach may call
  // back into the emulator.
  UnloadModule();
  g_emulator = nullptr;
}

std::string Emulator::LocalPath(const std::string& name) const {
  // Absolute means a leading slash or backslash, or a colon in second place as in "C:\a". "a/b" is
  // relative and gets the module's folder in front.
  const bool absolute =
      !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
  return absolute ? name : ModuleFolder() + name;
}

std::string Emulator::ModuleFolder() const {
  const size_t slash = module_path_.find_last_of("\\/");
  // "dir/plug.so" gives "dir/"; a bare file name gives an empty folder, which leaves relative
  // names unchanged.
  return slash == std::string::npos ? std::string() : module_path_.substr(0, slash + 1);
}

bool Emulator::LoadModule() {
  std::string error;
  // A newly loaded module has not been initialised, whatever the previous one was.
  initialised_ = false;
  if (!module_.Load(module_path_, error)) {
    PrintLine("error: cannot load " + module_path_ + ": " + error);
    return false;
  }
  DeliverHostMessages();
  return true;
}

void Emulator::UnloadModule() {
  module_.Unload();
  initialised_ = false;
  DeliverHostMessages();
}

void Emulator::QueueHostMessage(unsigned message, uintptr_t wparam, intptr_t lparam) {
  if (message == linnet::host::kHostCommandMessage &&
      wparam == linnet::host::kHostCommandRereadSource)
    pending_messages_.push_back("reread");
  else
    pending_messages_.push_back("host-message " + std::to_string(message) + " " +
                                std::to_string(wparam) + " " + std::to_string(lparam));
}

void Emulator::DeliverHostMessages() {
  // Pumped before the loop, so messages queued during the pump are printed in this same pass.
  PumpWindowSystem();
  for (const std::string& line : pending_messages_) PrintLine(line);
  pending_messages_.clear();
}

bool Emulator::RunLine(const std::string& line) {
  const Args words = SplitCommandLine(line);
  if (words.empty()) return true;
  const auto it = commands_.find(words[0]);
  if (it == commands_.end()) {
    PrintLine("error: unknown command " + words[0]);
    return false;
  }
  const Command& command = it->second;
  const Args args(words.begin() + 1, words.end());
  if (args.size() < command.min_args || args.size() > command.max_args) {
    PrintLine("error: usage: " + words[0] + (command.usage.empty() ? "" : " " + command.usage));
    return false;
  }
  if (command.needs_init) {
    if (!module_.loaded()) {
      PrintLine("error: no module loaded");
      return false;
    }
    // Initialises on first need, so a script may leave out "init"; loading or unloading clears the
    // flag again.
    if (!initialised_) Init();
  }
  command.run(*this, args);
  DeliverHostMessages();
  // True means the command was run. An error line printed by the command itself does not change
  // the result.
  return true;
}

}  // namespace wfxhost
