// A CardDAV server of a test (Radicale with its bcrypt users, or Xandikos without
// authentication) on a free port of 127.0.0.1 with throwaway storage, started by
// tests/sync/server.sh and stopped by its PID; and fresh address books on it.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platform/http.h"
#include "tests/support/loopback_server.h"

namespace linnet::test {

enum class TServerKind { kRadicale, kXandikos };

std::string NameOf(TServerKind kind);
inline void PrintTo(TServerKind kind, std::ostream* out) { *out << NameOf(kind); }

class TCardDavServer {
 public:
  explicit TCardDavServer(TServerKind kind);
  ~TCardDavServer();

  bool Running() const { return server_ && server_->Running(); }
  std::string Error() const { return server_ ? server_->Error() : "not started"; }
  TServerKind Kind() const { return kind_; }
  // The server's root address, "http://127.0.0.1:<port>/".
  std::string Root() const;
  // The account's options (Radicale: anna and her password; Xandikos: none).
  platform::THttpOptions Account() const;
  // Makes a new, empty address book named `name` (extended MKCOL) and gives its address.
  std::string MakeAddressBook(const std::string& name, const std::string& display_name);

  // Stops the server and starts it again on the same port with the same storage.
  void Stop();
  void Start();

 private:
  TServerKind kind_;
  std::string dir_;
  int port_ = 0;
  std::unique_ptr<TLoopbackServer> server_;
};

}  // namespace linnet::test
