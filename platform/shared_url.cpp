/*
 * Takes http and https addresses apart into a TUrl, writes them back as text and resolves
 * references against a base. ParseUrl does the checking and normalising; ResolveUrl sends the base
 * or an absolute reference through it, settles the path and hands the parts to FormatUrl. The
 * functions share no state, but SameOrigin compares field by field and so counts on the lower-case
 * names and filled-in port that ParseUrl gives.
 */
#include "platform/url.h"

#include <vector>

#include "base/text.h"

namespace linnet::platform {
namespace {

int DefaultPort(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

// The path with "." and ".." segments taken out; the query stays as it is.
std::string RemoveDotSegments(std::string_view path) {
  const size_t query = path.find_first_of("?#");
  std::string_view rest = path.substr(0, query);
  std::vector<std::string_view> out;
  const bool trailing = rest.ends_with("/") || rest.ends_with("/.") || rest.ends_with("/..");
  size_t start = 1;
  // The bound is inclusive so that a path ending in "/" still yields its last, empty segment,
  // which is not stored; `trailing` puts that slash back. "/a/b/../c/" comes out as "/a/c/".
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view segment = rest.substr(start, end - start);
    if (segment == "..") {
      // A ".." at the root has nothing to take away: "/../a" gives "/a".
      if (!out.empty()) out.pop_back();
    } else if (segment != "." && !segment.empty()) {
      out.push_back(segment);
    } else if (segment.empty() && end < rest.size()) {
      out.push_back(segment);  // "a//b" keeps its empty segment
    }
    start = end + 1;
  }
  std::string result;
  for (const auto segment : out) result += "/" + std::string(segment);
  if (result.empty() || (trailing && !result.ends_with("/"))) result += "/";
  // When a "#" comes first, a later "?" belongs to the fragment and is dropped with it.
  if (query != std::string_view::npos && path[query] == '?') {
    const size_t fragment = path.find('#', query);
    result += path.substr(query, fragment == std::string_view::npos ? fragment : fragment - query);
  }
  return result;
}

}  // namespace

std::optional<TUrl> ParseUrl(std::string_view text) {
  text = Trim(text);
  const size_t colon = text.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  TUrl url;
  url.scheme = AsciiLower(text.substr(0, colon));
  if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
  std::string_view rest = text.substr(colon + 3);
  const size_t path_start = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, path_start);
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view port_text;
  // The colons of an IPv6 address would be mistaken for the port's: "[::1]:8080" gives host "::1"
  // and port text "8080".
  if (authority.starts_with("[")) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    url.host = AsciiLower(authority.substr(1, close - 1));
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port_text = after.substr(1);
    }
  } else {
    const size_t port_colon = authority.rfind(':');
    url.host = AsciiLower(authority.substr(0, port_colon));
    if (port_colon != std::string_view::npos) port_text = authority.substr(port_colon + 1);
  }
  if (url.host.empty()) return std::nullopt;
  url.port = DefaultPort(url.scheme);
  if (!port_text.empty()) {
    const auto port = ParseInteger(port_text);
    if (!port || *port <= 0 || *port > 65535) return std::nullopt;
    url.port = static_cast<int>(*port);
  }
  std::string_view path =
      path_start == std::string_view::npos ? std::string_view() : rest.substr(path_start);
  const size_t fragment = path.find('#');
  path = path.substr(0, fragment);
  url.path = path.empty() || path.front() != '/' ? "/" + std::string(path) : std::string(path);
  return url;
}

std::string FormatUrl(const TUrl& url) {
  std::string text = url.scheme + "://";
  text += url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host;
  if (url.port != DefaultPort(url.scheme)) text += ":" + std::to_string(url.port);
  return text + url.path;
}

std::optional<std::string> ResolveUrl(std::string_view base, std::string_view reference) {
  reference = Trim(reference);
  if (reference.find("://") != std::string_view::npos &&
      reference.find("://") < reference.find_first_of("/?#")) {
    auto absolute = ParseUrl(reference);
    if (!absolute) return std::nullopt;
    absolute->path = RemoveDotSegments(absolute->path);
    return FormatUrl(*absolute);
  }
  auto url = ParseUrl(base);
  if (!url) return std::nullopt;
  // With the base's scheme in front the reference is absolute, so the second call ends in the
  // branch above.
  if (reference.starts_with("//"))
    return ResolveUrl(base, url->scheme + ":" + std::string(reference));
  reference = reference.substr(0, reference.find('#'));
  if (reference.empty()) return FormatUrl(*url);
  if (reference.front() == '/') {
    url->path = RemoveDotSegments(reference);
  } else if (reference.front() == '?') {
    url->path = url->path.substr(0, url->path.find('?')) + std::string(reference);
  } else {
    // The query goes first because it may hold slashes of its own: "c" against "/a/b?x=/y" gives
    // "/a/c".
    const std::string own = url->path.substr(0, url->path.find('?'));
    url->path = RemoveDotSegments(own.substr(0, own.rfind('/') + 1) + std::string(reference));
  }
  return FormatUrl(*url);
}

bool IsLoopbackHost(std::string_view host) {
  const std::string lower = AsciiLower(host);
  if (lower == "localhost" || lower == "::1" || lower == "0:0:0:0:0:0:0:1") return true;
  if (!lower.starts_with("127.")) return false;
  const auto parts = Split(lower, ".");
  if (parts.size() != 4) return false;
  // The "127." prefix alone proves nothing, since a host name can begin with it too; four numbers
  // from 0 to 255 are needed.
  for (const auto& part : parts) {
    const auto n = ParseInteger(part);
    if (part.empty() || !n || *n < 0 || *n > 255) return false;
  }
  return true;
}

bool SameOrigin(const TUrl& a, const TUrl& b) {
  return a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

std::string DecodePercent(std::string_view path) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    // An escape that is cut short or has a wrong digit is copied as it stands. Decoding is a
    // single pass: "%2541" becomes "%41", not "A".
    if (path[i] == '%' && i + 2 < path.size() && hex(path[i + 1]) >= 0 && hex(path[i + 2]) >= 0) {
      out += static_cast<char>(hex(path[i + 1]) * 16 + hex(path[i + 2]));
      i += 2;
    } else {
      out += path[i];
    }
  }
  return out;
}

}  // namespace linnet::platform
