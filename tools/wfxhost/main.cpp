// wfxhost: runs a file-system plugin module the way the host does, from a script or from
// standard input. Usage: wfxhost [--ini FILE] [--screenshots FOLDER] MODULE [SCRIPT]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

#ifdef _WIN32
#include <windows.h>

#include "base/utf.h"
#endif

namespace {

// On Windows the value goes through the wide call, so text outside the ANSI code page survives.
// Elsewhere the final 1 replaces a value that is already set.
void SetEnvironment(const std::string& name, const std::string& value) {
#ifdef _WIN32
  const std::u16string n = linnet::Utf8ToUtf16(name);
  const std::u16string v = linnet::Utf8ToUtf16(value);
  SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(n.c_str()),
                          reinterpret_cast<const wchar_t*>(v.c_str()));
#else
  setenv(name.c_str(), value.c_str(), 1);
#endif
}

int Usage() {
  std::fprintf(stderr, "usage: wfxhost [--ini FILE] [--screenshots FOLDER] MODULE [SCRIPT]\n");
  return 2;
}

// Exit codes: 0 when each line ran, 1 when the module did not load or some line was refused, 2 for
// bad usage or an unreadable script.
int Run(const std::vector<std::string>& argv) {
  std::string module_path;
  std::string script_path;
  std::string screenshot_folder;
  // Options and names may be mixed: the first plain word is the module, the second the script, and
  // a third is an error. Variables are set here, before the module is loaded and can read them.
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (arg == "--ini" && i + 1 < argv.size()) {
      // The host's own INI file, which the plugin finds through COMMANDER_INI.
      SetEnvironment("COMMANDER_INI", argv[++i]);
    } else if (arg == "--screenshots" && i + 1 < argv.size()) {
      screenshot_folder = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      return Usage();
    } else if (module_path.empty()) {
      module_path = arg;
    } else if (script_path.empty()) {
      script_path = arg;
    } else {
      return Usage();
    }
  }
  if (module_path.empty()) return Usage();

  std::ifstream script_file;
  if (!script_path.empty()) {
    // Building the path from a UTF-8 string stops Windows from reading the bytes in the ANSI code
    // page. Binary mode leaves line ends as they are.
    script_file.open(std::filesystem::path(std::u8string(script_path.begin(), script_path.end())),
                     std::ios::binary);
    if (!script_file) {
      std::fprintf(stderr, "wfxhost: cannot read %s\n", script_path.c_str());
      return 2;
    }
  }
  std::istream& in = script_path.empty() ? std::cin : script_file;

  wfxhost::Emulator emulator(module_path);
  // Set before loading, so it is already in place if the module shows a window while attaching.
  emulator.screenshot_folder = screenshot_folder;
  if (!emulator.LoadModule()) return 1;
  int failures = 0;
  for (std::string line; std::getline(in, line);) {
    // A refused line is counted and the script goes on, so one run shows the results of the later
    // lines too.
    if (!emulator.RunLine(line)) ++failures;
  }
  // The destructor unloads as well, but finds no module left by then.
  emulator.UnloadModule();
  return failures == 0 ? 0 : 1;
}

}  // namespace

#ifdef _WIN32
// The host is aware of each monitor's resolution (per-monitor awareness, version 2): its windows
// and the plugin's get the display's real DPI and WM_DPICHANGED, and are never stretched by the
// system. Looked up at run time: before Windows 10 (1703) the call does not exist.
void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  const auto set_context = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
  const HANDLE per_monitor_v2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));
  if (set_context && set_context(per_monitor_v2)) return;
  using SetAware = BOOL(WINAPI*)();
  const auto set_aware = reinterpret_cast<SetAware>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDPIAware")));
  if (set_aware) set_aware();
}

int wmain(int argc, wchar_t** argv) {
  BecomeDpiAware();
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i)
    args.push_back(linnet::Utf16ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
  return Run(args);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv, argv + argc)); }
#endif
