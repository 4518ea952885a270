// The platform's own half of platform/http.h: one exchange (a request and its answer, an
// authentication round inside it where the stack needs one), no redirect followed. Implemented by
// platform/posix/http_transport.cpp (libcurl) and platform/win32/http_transport.cpp (WinHTTP).
#pragma once

#include <string>

#include "platform/http.h"

namespace linnet::platform {

enum class THttpAuth { kNone, kBasic, kDigest };

struct TExchange {
  const THttpRequest* request = nullptr;  // its url already checked
  THttpAuth auth = THttpAuth::kNone;
  const THttpOptions* options = nullptr;
};

class THttpTransport {
 public:
  THttpTransport();
  ~THttpTransport();
  THttpTransport(const THttpTransport&) = delete;
  THttpTransport& operator=(const THttpTransport&) = delete;

  // The answer with status, headers (names as sent), body; or an error. `url`, `redirects` and
  // `exchanges` are set by the session.
  THttpResponse Exchange(const TExchange& exchange);

  static bool OffersDigest();

 private:
  struct TState;
  TState* state_;
};

}  // namespace linnet::platform
