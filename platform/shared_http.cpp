#include "base/text.h"
#include "platform/http.h"
#include "platform/http_transport.h"
#include "platform/url.h"

namespace linnet::platform {
namespace {

constexpr int kMaxRedirects = 8;

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool AsksForDigest(const THttpResponse& response) {
  for (const auto& header : response.headers)
    if (EqualsIgnoreCase(header.name, "WWW-Authenticate") &&
        StartsWith(AsciiLower(Trim(header.value)), "digest"))
      return true;
  return false;
}

THttpResponse Failure(THttpError error, std::string text) {
  THttpResponse response;
  response.error = error;
  response.error_text = std::move(text);
  return response;
}

}  // namespace

std::optional<std::string> THttpResponse::Header(std::string_view name) const {
  for (const auto& header : headers)
    if (EqualsIgnoreCase(header.name, name)) return header.value;
  return std::nullopt;
}

THttpSession::THttpSession(THttpOptions options)
    : options_(std::move(options)), transport_(std::make_unique<THttpTransport>()) {}

THttpSession::~THttpSession() = default;

bool THttpSession::OffersDigest() { return THttpTransport::OffersDigest(); }

std::unique_ptr<THttpSession> THttpSession::Clone() const {
  auto clone = std::make_unique<THttpSession>(options_);
  clone->use_digest_ = use_digest_;
  return clone;
}

std::optional<std::string> THttpSession::RefusalOf(std::string_view url) {
  const auto parsed = ParseUrl(url);
  if (!parsed) return "\"" + std::string(url) + "\" is not an http or https address";
  if (parsed->scheme == "http" && !IsLoopbackHost(parsed->host))
    return "\"" + std::string(url) +
           "\" uses plain http, which would send the password and the contacts unencrypted; "
           "use https";
  return std::nullopt;
}

THttpResponse THttpSession::Send(const THttpRequest& original) {
  THttpRequest request = original;
  const auto first = ParseUrl(request.url);
  if (!first) return Failure(THttpError::kBadUrl, *RefusalOf(request.url));
  int redirects = 0;
  int exchanges = 0;
  for (;;) {
    const auto url = ParseUrl(request.url);
    if (!url) return Failure(THttpError::kBadUrl, *RefusalOf(request.url));
    if (const auto refusal = RefusalOf(request.url))
      return Failure(THttpError::kPlainHttpRefused, *refusal);
    // Credentials belong to the origin they were given for; a redirect elsewhere goes without.
    const bool authenticate = !options_.user.empty() && SameOrigin(*url, *first);
    TExchange exchange{&request, THttpAuth::kNone, &options_};
    if (authenticate) exchange.auth = use_digest_ ? THttpAuth::kDigest : THttpAuth::kBasic;
    THttpResponse response = transport_->Exchange(exchange);
    ++exchanges;
    if (response.Answered() && response.status == 401 && exchange.auth == THttpAuth::kBasic &&
        AsksForDigest(response) && OffersDigest()) {
      use_digest_ = true;
      exchange.auth = THttpAuth::kDigest;
      response = transport_->Exchange(exchange);
      ++exchanges;
    }
    response.redirects = redirects;
    response.exchanges = exchanges;
    response.url = request.url;
    if (!response.Answered() || !IsRedirect(response.status)) return response;
    const auto location = response.Header("Location");
    if (!location) return response;
    if (++redirects > kMaxRedirects)
      return Failure(THttpError::kTooManyRedirects, "more than " + std::to_string(kMaxRedirects) +
                                                        " redirects from " + original.url);
    const auto next = ResolveUrl(request.url, *location);
    if (!next) return Failure(THttpError::kBadUrl, *RefusalOf(*location));
    request.url = *next;
    if (response.status == 303 && request.method != "HEAD") {
      request.method = "GET";
      request.body.clear();
    }
  }
}

}  // namespace linnet::platform
