/*
 * Carries out one HTTP exchange at a time over WinHTTP and collects the whole answer in memory.
 * The session handle lives as long as the transport, the connection handle until the origin
 * changes, and the request handle for one Exchange. Failures of the transport come back as a
 * response with an error and its text, while HTTP statuses are passed on as they are. Exchange
 * changes the shared state without a lock, so calls on one transport must not overlap.
 */
#include "platform/http_transport.h"

#include <windows.h>

#include <winhttp.h>

#include "base/text.h"
#include "platform/url.h"
#include "platform/win32/wide.h"

namespace linnet::platform {
namespace {

// Owns one WinHTTP handle and closes it when it goes out of scope. Copying is ruled out because
// two owners would close the same handle twice.
struct THandle {
  HINTERNET handle = nullptr;
  explicit THandle(HINTERNET h = nullptr) : handle(h) {}
  ~THandle() {
    if (handle) WinHttpCloseHandle(handle);
  }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
};

// Sorts both WinHTTP's codes and plain socket codes into the few kinds of THttpError; a code not
// listed here becomes kOther.
THttpError ErrorOf(DWORD code) {
  switch (code) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return THttpError::kCannotResolve;
    case ERROR_WINHTTP_CANNOT_CONNECT:
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return THttpError::kCannotConnect;
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT:  // what Wine's WinHTTP gives for a time-out
      return THttpError::kTimeout;
    case WSAECONNREFUSED:
    case WSAENETUNREACH:
    case WSAEHOSTUNREACH:
      return THttpError::kCannotConnect;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
      return THttpError::kTls;
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
    case ERROR_WINHTTP_INVALID_URL:
      return THttpError::kBadUrl;
    default:
      return THttpError::kOther;
  }
}

std::string ErrorText(DWORD code) {
  // WinHTTP's own codes are in its module's message table, the socket codes in the system's.
  for (const DWORD source : {FORMAT_MESSAGE_FROM_HMODULE, FORMAT_MESSAGE_FROM_SYSTEM}) {
    wchar_t* text = nullptr;
    // With the allocate flag Windows creates the buffer itself and writes its address into `text`,
    // which explains the cast and the LocalFree below.
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | source | FORMAT_MESSAGE_IGNORE_INSERTS,
        source == FORMAT_MESSAGE_FROM_HMODULE ? GetModuleHandleW(L"winhttp.dll") : nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = n ? std::string(Trim(Narrow(text, n))) : std::string();
    if (text) LocalFree(text);
    if (!message.empty()) return message;
  }
  return "WinHTTP error " + std::to_string(code);
}

// Callers pass GetLastError() as the argument, so the code is read before their local handles are
// closed and can disturb it.
THttpResponse Failed(DWORD code) {
  THttpResponse response;
  response.error = ErrorOf(code);
  response.error_text = ErrorText(code);
  return response;
}

std::vector<THttpHeader> ReadHeaders(HINTERNET request) {
  DWORD size = 0;
  // This first call has no buffer and is expected to fail; it is made for the needed size in
  // bytes, which it leaves in `size`.
  WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX,
                      WINHTTP_NO_OUTPUT_BUFFER, &size, WINHTTP_NO_HEADER_INDEX);
  std::wstring raw(size / sizeof(wchar_t) + 1, L'\0');
  std::vector<THttpHeader> headers;
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX,
                           raw.data(), &size, WINHTTP_NO_HEADER_INDEX))
    return headers;
  const std::string text = Narrow(raw.data(), size / sizeof(wchar_t));
  bool status_line = true;
  for (const auto& line : Split(text, "\r\n")) {
    if (status_line) {  // the stack's block begins with the status line
      status_line = false;
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    headers.push_back({std::string(Trim(std::string_view(line).substr(0, colon))),
                       std::string(Trim(std::string_view(line).substr(colon + 1)))});
  }
  return headers;
}

}  // namespace

struct THttpTransport::TState {
  THandle session;
  bool decompresses = false;
  // The connection handle of the last origin (declared after the session, so closed before it);
  // WinHTTP keeps its sockets open beneath it.
  std::string origin;
  THandle connection;
  // No ordinary time-out equals -1, so the first Exchange sets the session's time-outs.
  int timeouts_set_for = -1;
};

THttpTransport::THttpTransport() : state_(new TState) {
  state_->session.handle = WinHttpOpen(L"Linnet", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                       WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
  if (state_->session.handle) {
    DWORD flags = WINHTTP_DECOMPRESSION_FLAG_ALL;
    // The answer is remembered because Exchange may offer compression only if WinHTTP will unpack
    // it; otherwise the caller would get compressed bytes as the body.
    state_->decompresses = WinHttpSetOption(state_->session.handle, WINHTTP_OPTION_DECOMPRESSION,
                                            &flags, sizeof flags) != FALSE;
  }
}

THttpTransport::~THttpTransport() { delete state_; }  // the connection closes before its session

// Exchange answers a Digest challenge itself, in its second round.
bool THttpTransport::OffersDigest() { return true; }

THttpResponse THttpTransport::Exchange(const TExchange& exchange) {
  const THttpRequest& request = *exchange.request;
  const THttpOptions& options = *exchange.options;
  if (!state_->session.handle) return Failed(GetLastError());
  const auto url = ParseUrl(request.url);
  if (!url) return Failed(ERROR_WINHTTP_INVALID_URL);
  if (state_->timeouts_set_for != options.idle_timeout_seconds) {
    const int connect = options.connect_timeout_seconds * 1000;
    const int idle = options.idle_timeout_seconds * 1000;
    // The order is resolve, connect, send, receive, all in milliseconds: 30 seconds become 30000.
    WinHttpSetTimeouts(state_->session.handle, connect, connect, idle, idle);
    state_->timeouts_set_for = options.idle_timeout_seconds;
  }
  // The scheme is part of the key, so http and https on the same host and port do not share a
  // connection handle.
  const std::string origin = url->scheme + "://" + url->host + ":" + std::to_string(url->port);
  if (!state_->connection.handle || state_->origin != origin) {
    // Assigning to the bare handle does not close the old one, so it is closed by hand first.
    if (state_->connection.handle) WinHttpCloseHandle(state_->connection.handle);
    state_->connection.handle = WinHttpConnect(state_->session.handle, Wide(url->host).c_str(),
                                               static_cast<INTERNET_PORT>(url->port), 0);
    // After a failed connect the origin is cleared along with the handle, and the next call tries
    // again.
    state_->origin = state_->connection.handle ? origin : std::string();
    if (!state_->connection.handle) return Failed(GetLastError());
  }
  // WinHttpConnect was told only host and port; the secure flag here is what makes the request use
  // TLS. The path already carries the query.
  THandle handle(WinHttpOpenRequest(state_->connection.handle, Wide(request.method).c_str(),
                                    Wide(url->path).c_str(), nullptr, WINHTTP_NO_REFERER,
                                    WINHTTP_DEFAULT_ACCEPT_TYPES,
                                    url->scheme == "https" ? WINHTTP_FLAG_SECURE : 0));
  if (!handle.handle) return Failed(GetLastError());
  // The request's own time-outs too: not every WinHTTP passes the session's on to its requests.
  {
    const int connect = options.connect_timeout_seconds * 1000;
    const int idle = options.idle_timeout_seconds * 1000;
    WinHttpSetTimeouts(handle.handle, connect, connect, idle, idle);
    DWORD wait = static_cast<DWORD>(idle);  // for the status line and headers
    WinHttpSetOption(handle.handle, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &wait, sizeof wait);
  }
  DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;  // the session follows redirects itself
  WinHttpSetOption(handle.handle, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
  DWORD logon = WINHTTP_AUTOLOGON_SECURITY_LEVEL_HIGH;  // never the Windows log-on's own
  WinHttpSetOption(handle.handle, WINHTTP_OPTION_AUTOLOGON_POLICY, &logon, sizeof logon);

  std::wstring headers;
  for (const auto& header : request.headers)
    headers += Wide(header.name + ": " + header.value + "\r\n");
  if (state_->decompresses) headers += L"Accept-Encoding: gzip, deflate\r\n";
  if (!headers.empty() &&
      !WinHttpAddRequestHeaders(handle.handle, headers.c_str(), static_cast<DWORD>(headers.size()),
                                WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE))
    return Failed(GetLastError());

  const std::wstring user = Wide(options.user);
  // This wide copy of the password is wiped on each way out below; a new return needs the same
  // step.
  std::wstring password = Wide(options.password);
  DWORD scheme = 0;
  if (exchange.auth == THttpAuth::kBasic) scheme = WINHTTP_AUTH_SCHEME_BASIC;
  // Basic goes with the first request; Digest needs the server's challenge first.
  if (scheme && !WinHttpSetCredentials(handle.handle, WINHTTP_AUTH_TARGET_SERVER, scheme,
                                       user.c_str(), password.c_str(), nullptr)) {
    SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
    return Failed(GetLastError());
  }

  THttpResponse response;
  // The second round happens only for Digest after a 401. It reuses the request handle, which
  // holds the server's challenge and the headers added above.
  for (int round = 0; round < 2; ++round) {
    void* body =
        request.body.empty() ? WINHTTP_NO_REQUEST_DATA : const_cast<char*>(request.body.data());
    const DWORD length = static_cast<DWORD>(request.body.size());
    if (!WinHttpSendRequest(handle.handle, WINHTTP_NO_ADDITIONAL_HEADERS, 0, body, length, length,
                            0) ||
        !WinHttpReceiveResponse(handle.handle, nullptr)) {
      // Saved before the clean-up, so that the reported code is the one of the failed call.
      const DWORD code = GetLastError();
      SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
      return Failed(code);
    }
    DWORD status = 0;
    DWORD size = sizeof status;
    WinHttpQueryHeaders(handle.handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                        WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
    response.status = static_cast<int>(status);
    response.headers = ReadHeaders(handle.handle);
    // Without this the second round's body would be added behind the 401 page of the first.
    response.body.clear();
    // The body is read to its end even for a 401, since the request handle may be sent again
    // afterwards.
    for (;;) {
      DWORD available = 0;
      if (!WinHttpQueryDataAvailable(handle.handle, &available)) {
        const DWORD code = GetLastError();
        SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
        return Failed(code);
      }
      if (available == 0) break;
      const size_t at = response.body.size();
      // Room is made for what is announced, then cut to what arrived: with 300 bytes held, 500
      // available and 480 read, the body ends at 780.
      response.body.resize(at + available);
      DWORD read = 0;
      if (!WinHttpReadData(handle.handle, response.body.data() + at, available, &read)) {
        const DWORD code = GetLastError();
        SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
        return Failed(code);
      }
      response.body.resize(at + read);
    }
    // A 401 in the second round means the credentials were not accepted, and it goes to the caller
    // instead of starting another try.
    if (status != 401 || exchange.auth != THttpAuth::kDigest || round == 1) break;
    DWORD supported = 0, first = 0, target = 0;
    // The schemes can be asked for only after the 401 has been received. If Digest is not among
    // them or the credentials cannot be set, the caller gets the 401 as it is.
    if (!WinHttpQueryAuthSchemes(handle.handle, &supported, &first, &target) ||
        !(supported & WINHTTP_AUTH_SCHEME_DIGEST) ||
        !WinHttpSetCredentials(handle.handle, WINHTTP_AUTH_TARGET_SERVER,
                               WINHTTP_AUTH_SCHEME_DIGEST, user.c_str(), password.c_str(), nullptr))
      break;
  }
  SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
  return response;
}

}  // namespace linnet::platform
