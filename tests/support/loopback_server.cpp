/*
 * Runs a server as a child process whose standard output is a pipe, and learns its port from the
 * first line it prints. A start that fails leaves a text in error_ and no child behind. Stop()
 * serves the failed start, the destructor and the tests alike; it sets pid_ back to -1, so a
 * second call does nothing.
 */
#include "tests/support/loopback_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace linnet::test {

TLoopbackServer::TLoopbackServer(std::vector<std::string> command, int wait_seconds) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    error_ = "no pipe";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order in the child: standard output must become the write end before
  // both pipe descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  // A group of its own, so that stopping it reaches the processes a start script runs too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<char*> argv;
  for (auto& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With the parent's copy of the write end still open, read() would not report end of file when
  // the child exits early.
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    error_ = "cannot start " + command[0];
    return;
  }
  pid_ = pid;
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(wait_seconds);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{pipe_fds[0], POLLIN, 0};
    // Short waits of 200 ms bring the loop back to its deadline even if the child prints nothing.
    if (poll(&fd, 1, 200) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  close(pipe_fds[0]);
  // The text must stand at the very start. Without a number after it atoi gives 0, which counts as
  // no port below.
  if (line.rfind("PORT ", 0) == 0) port_ = std::atoi(line.c_str() + 5);
  if (port_ <= 0) {
    error_ = command[0] + " did not say its port: " + line;
    Stop();
  }
}

TLoopbackServer::~TLoopbackServer() { Stop(); }

std::string TLoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TLoopbackServer::Stop() {
  if (pid_ <= 0) return;
  // A negative number addresses the process group, whose ID is the child's PID because it was
  // started with group 0.
  kill(-pid_, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      kill(-pid_, SIGKILL);  // whatever of its group is left
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(-pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace linnet::test
