// The host emulator: loads a plugin module, plays the host (callbacks, main window, INI file,
// dialog answers) and runs commands, printing each result in a stable text form.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/wfxhost/dialogs.h"
#include "tools/wfxhost/plugin_module.h"

namespace wfxhost {

using Args = std::vector<std::string>;

class Emulator;

// The host's file list as the plugin sees it when it asks for the focused window: whether it has
// the focus, its item texts, the selected items and the current one.
struct HostList {
  bool focused = false;
  std::vector<std::string> items;
  std::vector<int> selected;
  int current = -1;
};

// The data kinds of the host's copy-data protocol: the target panel's path asked for ("TP") and
// the answer to it.
inline constexpr uintptr_t kCopyDataRequest = 22343;
inline constexpr uintptr_t kCopyDataAnswer = 22354;

struct Command {
  std::string usage;  // for the error line when the arguments do not fit
  size_t min_args = 0;
  size_t max_args = 0;
  bool needs_init = true;  // runs `init` first when the plugin was not initialised yet
  std::function<void(Emulator&, const Args&)> run;
};

class Emulator {
 public:
  explicit Emulator(std::string module_path);
  ~Emulator();

  // Loads the module; prints an error line and returns false when it cannot.
  bool LoadModule();
  void UnloadModule();
  // Runs one command line; returns false when it was not understood or failed to run.
  bool RunLine(const std::string& line);

  void Init();
  const PluginModule& module() const { return module_; }
  // The folder of the module, with its trailing separator.
  std::string ModuleFolder() const;
  // A relative local name is taken in the module's folder, whatever the current folder is.
  std::string LocalPath(const std::string& name) const;
  DialogAnswers& answers() { return answers_; }
  int abort_percent = -1;  // progress at or above this is answered "abort"; -1: never
  HostList host_list;
  // The path of the target panel the host answers with; empty: the host does not answer.
  std::string target_panel;
  // Where the plugin's windows are saved as pictures before they are answered (Windows only).
  std::string screenshot_folder;

  // The plugin posted a message to the host window; it is printed when the host gets to it
  // (after the current command's result), as the real host would.
  void QueueHostMessage(unsigned message, uintptr_t wparam, intptr_t lparam);
  void DeliverHostMessages();

 private:
  std::string module_path_;
  PluginModule module_;
  DialogAnswers answers_;
  bool initialised_ = false;
  std::map<std::string, Command> commands_;
  std::vector<std::string> pending_messages_;
};

// The one emulator of the process, reached by the plugin's callbacks.
Emulator* CurrentEmulator();

// Commands, grouped by what they exercise; each adds its commands to the table.
void AddCoreCommands(std::map<std::string, Command>& table);
void AddFileCommands(std::map<std::string, Command>& table);
void AddContentCommands(std::map<std::string, Command>& table);
void AddCopyCommands(std::map<std::string, Command>& table);
void AddPanelCommands(std::map<std::string, Command>& table);

// The emulated window system of the platform: the host's main window and the plugin's dialogs.
void StartWindowSystem(Emulator& emulator);
void PumpWindowSystem();
// Shows the emulator's host list to the window system (a focused list box on Windows).
void ShowHostList(const HostList& list);
// The answer to a copy-data request of the plugin (printed); empty when the host gives none.
std::optional<std::string> AnswerCopyData(uintptr_t kind, const std::string& data);
// The handle of the host's main window as the emulator plays it.
uintptr_t HostWindowHandle();
// The last-error value the module set (and clears it).
uint32_t TakeLastError();
// The resident memory of the emulator's process (with the module in it), as what the process
// holds rather than what its allocator keeps for reuse: on Linux after the C library gave its
// free pages back to the system; on Windows the working set less the free blocks the heaps
// keep committed.
std::optional<size_t> ResidentBytes();
// The most the process has held resident since it started (Linux VmHWM, Windows
// PeakWorkingSetSize): the peak of everything the module did so far.
std::optional<size_t> PeakResidentBytes();

}  // namespace wfxhost
