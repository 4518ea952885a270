#include "platform/http_transport.h"

#include <curl/curl.h>

#include <mutex>

#include "base/text.h"

namespace linnet::platform {
namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;  // curl's global state is set up once per process, never undone
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

size_t AppendHeader(char* data, size_t size, size_t count, void* target) {
  auto& headers = *static_cast<std::vector<THttpHeader>*>(target);
  const std::string_view line(data, size * count);
  // A new status line (after a 100 Continue or an authentication round) starts the headers anew.
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    headers.push_back(
        {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
  }
  return size * count;
}

THttpError ErrorOf(CURLcode code) {
  // Of libcurl's many codes (its enum grows with each version) only these tell a kind apart.
  if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) return THttpError::kBadUrl;
  if (code == CURLE_COULDNT_RESOLVE_HOST) return THttpError::kCannotResolve;
  if (code == CURLE_COULDNT_CONNECT) return THttpError::kCannotConnect;
  if (code == CURLE_OPERATION_TIMEDOUT) return THttpError::kTimeout;
  if (code == CURLE_SSL_CONNECT_ERROR || code == CURLE_PEER_FAILED_VERIFICATION ||
      code == CURLE_SSL_CERTPROBLEM || code == CURLE_SSL_CIPHER || code == CURLE_SSL_CACERT_BADFILE)
    return THttpError::kTls;
  return THttpError::kOther;
}

}  // namespace

struct THttpTransport::TState {
  CURL* curl = nullptr;
};

THttpTransport::THttpTransport() : state_(new TState) {
  InitialiseCurlOnce();
  state_->curl = curl_easy_init();
}

THttpTransport::~THttpTransport() {
  if (state_->curl) curl_easy_cleanup(state_->curl);
  delete state_;
}

// Every libcurl built for Debian answers Digest (only a build without its crypto code would not,
// and such a build says so by failing the request, which is reported as any failure).
bool THttpTransport::OffersDigest() { return true; }

THttpResponse THttpTransport::Exchange(const TExchange& exchange) {
  THttpResponse response;
  CURL* curl = state_->curl;
  if (!curl) {
    response.error = THttpError::kOther;
    response.error_text = "the HTTP library could not be started";
    return response;
  }
  const THttpRequest& request = *exchange.request;
  const THttpOptions& options = *exchange.options;
  // The handle keeps its connections (and TLS sessions) between requests; only the options of
  // one request are reset.
  curl_easy_reset(curl);
  char error_buffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (!request.body.empty() || request.method == "PUT" || request.method == "POST" ||
      request.method == "PROPFIND" || request.method == "REPORT") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
  }
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // every encoding this curl decodes
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT,
                   static_cast<long>(options.connect_timeout_seconds));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.idle_timeout_seconds));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, options.user_agent.c_str());
  if (exchange.auth != THttpAuth::kNone) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH,
                     exchange.auth == THttpAuth::kDigest ? CURLAUTH_DIGEST : CURLAUTH_BASIC);
    curl_easy_setopt(curl, CURLOPT_USERNAME, options.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, options.password.c_str());
  }
  curl_slist* headers = nullptr;
  // curl would send "Expect: 100-continue" before a large body and wait for the answer to it.
  headers = curl_slist_append(headers, "Expect:");
  for (const auto& header : request.headers)
    headers = curl_slist_append(headers, (header.name + ": " + header.value).c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &AppendHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);

  const CURLcode code = curl_easy_perform(curl);
  curl_slist_free_all(headers);
  // The password is not left in the handle between requests.
  curl_easy_setopt(curl, CURLOPT_PASSWORD, "");
  if (code != CURLE_OK) {
    response.error = ErrorOf(code);
    response.error_text = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
    response.body.clear();
    response.headers.clear();
    return response;
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}

}  // namespace linnet::platform
