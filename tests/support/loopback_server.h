// A server process of a test: started on a free port of 127.0.0.1 and stopped by its PID.
//
// The program given must print "PORT <n>" as its first line once it listens (or once it is
// ready), and keep serving until it is sent SIGTERM. Nothing but loopback is ever used.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace linnet::test {

class TLoopbackServer {
 public:
  // Starts `command` (program and arguments) and waits up to `wait_seconds` for its port.
  explicit TLoopbackServer(std::vector<std::string> command, int wait_seconds = 60);
  ~TLoopbackServer();  // stops the process (SIGTERM, SIGKILL after 5 s) and reaps it
  TLoopbackServer(const TLoopbackServer&) = delete;
  TLoopbackServer& operator=(const TLoopbackServer&) = delete;

  bool Running() const { return pid_ > 0 && port_ > 0; }
  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "/") const;
  // What went wrong when the server did not start.
  const std::string& Error() const { return error_; }

  void Stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string error_;
};

}  // namespace linnet::test
