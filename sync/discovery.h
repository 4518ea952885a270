// Finding a user's address books from a server address (RFC 6764, RFC 6352 section 7):
// the address itself when it is an address book; else the current-user-principal of the address,
// or of /.well-known/carddav (redirects followed); its addressbook-home-set; the address books
// in that home, with their display names.
#pragma once

#include <string>
#include <vector>

#include "platform/http.h"

namespace linnet::sync {

struct TAddressBook {
  std::string url;
  std::string display_name;  // the last segment of its path when the server gives none
};

// Why discovery found no address book, in the words a user is told (sync/connection_test.h).
enum class TDiscoveryFailure {
  kNone,
  kBadAddress,     // not an http or https address
  kPlainHttp,      // plain http to another computer
  kNoSuchHost,     // the name of the server is not known
  kCannotConnect,  // no answer: refused, unreachable, timed out
  kCertificate,    // the server's certificate or its TLS was refused
  kWrongPassword,  // 401
  kNotCardDav,     // answered, but not as a CardDAV server does
  kNoAddressBook,  // the account has none
  kOther,          // too many redirects, the stack's own failures
};

// The failure a request without a good answer stands for: by the transport's error, else 401
// for the user name or password, else not a CardDAV server.
TDiscoveryFailure FailureOf(const platform::THttpResponse& response);

struct TDiscovery {
  std::string error;  // empty when found (at least one address book)
  TDiscoveryFailure failure = TDiscoveryFailure::kNone;
  int status = 0;  // the HTTP status of the failing request, when one answered
  std::string principal_url;
  std::vector<std::string> home_urls;
  std::vector<TAddressBook> books;
  int requests = 0;
  bool ok() const { return error.empty(); }
};

TDiscovery Discover(platform::THttpSession& session, const std::string& server_url);

}  // namespace linnet::sync
