/*
 * Stands in for the system shell by storing requests in memory and passing them to a function the
 * loading program may export. A command line is split first, so a process start and a document
 * open reach that function in the same form. Results come from preset values or a constant, not
 * from how the host reacted.
 */
#include "ui/kit/headless/headless_shell.h"

#include <dlfcn.h>

#include "base/text.h"
#include "platform/posix/emulated_windows.h"

namespace linnet::kit::headless {
namespace {

void TellEmulator(const std::string& target, const std::string& parameters) {
  // Looked up on each call; the export is optional, and without it the request is only recorded.
  const auto open =
      reinterpret_cast<LinnetEmuShellOpenFn>(dlsym(RTLD_DEFAULT, LINNET_EMU_SHELL_OPEN));
  if (open) open(target.c_str(), parameters.c_str());
}

}  // namespace

std::pair<std::string, std::string> SplitCommandLine(const std::string& command_line) {
  std::string_view line = command_line;
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  size_t end = 0;
  std::string program;
  if (!line.empty() && line.front() == '"') {
    // In "a b" -x the closing quote is at index 4, so three characters from index 1 give a b and
    // the rest starts at 5. With no closing quote, the program takes the whole remainder.
    end = line.find('"', 1);
    program = std::string(line.substr(1, end == std::string_view::npos ? end : end - 1));
    end = end == std::string_view::npos ? line.size() : end + 1;
  } else {
    end = line.find(' ');
    if (end == std::string_view::npos) end = line.size();
    program = std::string(line.substr(0, end));
  }
  return {program, std::string(Trim(line.substr(end)))};
}

bool HeadlessShell::StartProcess(const std::string& command_line) {
  started_.push_back(command_line);
  const auto [program, arguments] = SplitCommandLine(command_line);
  TellEmulator(program, arguments);
  return start_succeeds_;
}

bool HeadlessShell::OpenDocument(const std::string& target, const std::string& parameters) {
  opened_.emplace_back(target, parameters);
  TellEmulator(target, parameters);
  return true;
}

std::optional<std::string> HeadlessShell::FindOnSearchPath(const std::string& file,
                                                           const std::string& extension) {
  (void)extension;
  auto it = search_.find(file);
  if (it == search_.end()) return std::nullopt;
  return it->second;
}

void HeadlessShell::SetSearchResult(const std::string& file, const std::string& path) {
  search_[file] = path;
}

}  // namespace linnet::kit::headless
