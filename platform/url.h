// Web addresses (http and https only) as the sync's requests use them: taking one apart,
// resolving a reference found in an answer (a Location header, an href of a multistatus) against
// the address that gave it, and telling loopback hosts, the only ones plain http may reach.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace linnet::platform {

struct TUrl {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // lower case; an IPv6 address without its brackets
  int port = 0;        // the scheme's default port when the address names none
  std::string path;    // from the first "/" on, with the query; "/" when the address has none
};

// The parts of an absolute http or https address, or nullopt for anything else (another
// scheme, no host, a port that is no number, user information: credentials never travel in an
// address).
std::optional<TUrl> ParseUrl(std::string_view text);

// scheme://host[:port]path; the port only when it is not the scheme's default.
std::string FormatUrl(const TUrl& url);

// `reference` (absolute, "//host/path", "/path", "relative", "?query", "") resolved against
// `base`, with "." and ".." segments taken out of the path; nullopt when neither is usable.
std::optional<std::string> ResolveUrl(std::string_view base, std::string_view reference);

// "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

// Same scheme, host and port.
bool SameOrigin(const TUrl& a, const TUrl& b);

// The path of an address with its "%XX" escapes decoded: two spellings of one path compare equal
// after it.
std::string DecodePercent(std::string_view path);

}  // namespace linnet::platform
