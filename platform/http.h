// HTTP(S) requests: one session per server account, its connections kept open between requests.
//
// The system's stack does the protocol and TLS (libcurl on Linux, WinHTTP on Windows); this unit
// adds what both must do alike: plain http is refused to any host but a loopback one (before a
// byte is sent, and for every redirect), redirects are followed here (at most 8; a 303 turns the
// request into GET), the credentials go only to the origin they were given for, Basic is sent
// with the first request and Digest used once the server asks for it (where the stack offers
// it), gzip is asked for where the stack can decode it.
//
// A session is used from one thread at a time. No password appears in a response, an error text
// or anything this unit logs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linnet::platform {

struct THttpHeader {
  std::string name;
  std::string value;
};

struct THttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<THttpHeader> headers;  // e.g. Depth, Content-Type, If-Match
  std::string body;
};

enum class THttpError {
  kNone,              // an answer came (of any status)
  kBadUrl,            // not an absolute http or https address
  kPlainHttpRefused,  // http:// to a host that is not a loopback one
  kCannotResolve,     // no such host
  kCannotConnect,     // refused, unreachable
  kTimeout,           // no connection or no data within the time-outs
  kTls,               // the certificate or the TLS handshake was refused
  kTooManyRedirects,
  kOther,
};

struct THttpResponse {
  THttpError error = THttpError::kNone;
  std::string error_text;  // what failed, in English, for messages and logs (no secret)
  int status = 0;          // 0 when error is not kNone
  std::vector<THttpHeader> headers;
  std::string body;   // decoded when the server sent it compressed
  std::string url;    // the address that answered, after redirects
  int redirects = 0;  // how many were followed
  int exchanges = 0;  // requests sent for it (redirects and authentication rounds included)

  bool Answered() const { return error == THttpError::kNone; }
  // The first header of that name (compared without regard to ASCII case).
  std::optional<std::string> Header(std::string_view name) const;
};

struct THttpOptions {
  std::string user;      // empty: no authentication
  std::string password;  // held only in memory, for the session's life
  int connect_timeout_seconds = 15;
  // A request fails when no byte arrives for this long (a large answer may take longer whole).
  int idle_timeout_seconds = 60;
  std::string user_agent = "Linnet";
};

class THttpTransport;

class THttpSession {
 public:
  explicit THttpSession(THttpOptions options);
  ~THttpSession();
  THttpSession(const THttpSession&) = delete;
  THttpSession& operator=(const THttpSession&) = delete;

  THttpResponse Send(const THttpRequest& request);

  // A session of its own for the same account (with what this one learned of its server), for
  // requests on another thread.
  std::unique_ptr<THttpSession> Clone() const;

  // What an address may be used for: nullopt when allowed, else why not (the message the user
  // sees: plain http beyond loopback, not an http address).
  static std::optional<std::string> RefusalOf(std::string_view url);

  // Whether the platform's stack answers Digest challenges.
  static bool OffersDigest();

 private:
  THttpOptions options_;
  std::unique_ptr<THttpTransport> transport_;
  bool use_digest_ = false;
};

}  // namespace linnet::platform
