// carddav_check: the sync's platform services and CardDAV requests against a server, one step a
// line, in a form that is the same on Linux (libcurl, expat, the credentials file) and on
// Windows (WinHTTP, XmlLite, the Credential Manager), so that a test can compare the two.
//
//   carddav_check SERVER_URL [USER]
//   carddav_check store SERVER_URL USER      only puts the password into the credential store
//   carddav_check holds SERVER_URL USER      whether the store holds the password (prints
//                                            "same", "other" or "none"; never the password)
//   carddav_check forget SERVER_URL USER     removes the account's credential
//   carddav_check http BASE_URL [TLS_URL]    the HTTP service against tests/platform's test server
//                                            (redirects, Basic, Digest, gzip, time-out, plain http;
//                                            at TLS_URL its https with a certificate of nobody's)
//
// The password, when USER is given, comes from the environment variable LINNET_CHECK_PASSWORD:
// it is put into the credential store, read back from there for the requests and removed at the
// end; it is never printed. The check writes into the first address book discovery finds (a
// test's own, on a test's own server) and leaves it as it found it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/credentials.h"
#include "platform/http.h"
#include "sync/carddav_client.h"
#include "sync/discovery.h"

namespace {

using namespace linnet;

int failures = 0;

void Line(const std::string& text) { std::printf("%s\n", text.c_str()); }

void Expect(bool good, const std::string& what, const std::string& detail = {}) {
  Line(what + (good ? ": ok" : ": FAILED " + detail));
  if (!good) ++failures;
}

std::string Card(const std::string& name) {
  return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:carddav-check-1\r\nFN:" + name + "\r\nN:" + name +
         ";;;;\r\nEMAIL;TYPE=INTERNET:check@example.com\r\nEND:VCARD\r\n";
}

// The HTTP service as the platform's tests check it on Linux, for the stack of each platform.
int CheckHttp(const std::string& base, const std::string& tls) {
  auto get = [](platform::THttpSession& session, const std::string& url,
                const std::string& method = "GET") {
    platform::THttpRequest request;
    request.method = method;
    request.url = url;
    return session.Send(request);
  };
  platform::THttpSession plain({});
  for (const int status : {301, 302, 303, 307, 308}) {
    const auto r =
        get(plain, base + "/redirect/" + std::to_string(status) + "?to=/echo", "PROPFIND");
    const std::string method = r.body.substr(0, r.body.find(' '));
    Expect(r.status == 200 && r.redirects == 1 && method == (status == 303 ? "GET" : "PROPFIND"),
           "redirect " + std::to_string(status), r.error_text);
  }
  Expect(get(plain, base + "/loop").error == platform::THttpError::kTooManyRedirects,
         "a redirect loop ends");
  Expect(get(plain, base + "/redirect/301?to=http://dav.example.com/").error ==
             platform::THttpError::kPlainHttpRefused,
         "a redirect to plain http elsewhere refused");
  platform::THttpOptions account;
  account.user = "anna";
  account.password = "s3cret";
  platform::THttpSession basic(account);
  const auto b = get(basic, base + "/basic");
  Expect(b.status == 200 && b.exchanges == 1, "Basic with the first request", b.error_text);
  // Digest is the stack's: libcurl and the WinHTTP of Windows answer it, Wine's does not.
  platform::THttpSession digest(account);
  const auto d = get(digest, base + "/digest");
  if (d.status == 200 && d.body == "hello digest anna")
    Line("Digest: answered");
  else
    Line("Digest: not answered by this stack (HTTP " + std::to_string(d.status) + ")");
  const auto z = get(plain, base + "/gzip");
  Expect(z.status == 200 && z.body.size() == 2000 * 34, "gzip decoded (or not asked for)",
         z.error_text);
  platform::THttpOptions quick;
  quick.idle_timeout_seconds = 1;
  platform::THttpSession slow(quick);
  const auto late = get(slow, base + "/slow");
  Expect(late.error == platform::THttpError::kTimeout, "time-out",
         late.error_text + " (HTTP " + std::to_string(late.status) + ")");
  platform::THttpOptions short_wait;
  short_wait.connect_timeout_seconds = 2;
  platform::THttpSession nowhere(short_wait);
  const auto gone = get(nowhere, "http://127.0.0.1:1/");
  Expect(gone.error == platform::THttpError::kCannotConnect, "a server that is not there",
         gone.error_text);
  if (!tls.empty()) {
    const auto refused = get(basic, tls + "/echo");
    Expect(refused.error == platform::THttpError::kTls, "a certificate signed by nobody refused",
           refused.error_text);
  }
  Line(failures ? "FAILED" : "done");
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: carddav_check [store] SERVER_URL [USER]\n");
    return 2;
  }
  if (std::string(argv[1]) == "http" && (argc == 3 || argc == 4))
    return CheckHttp(argv[2], argc == 4 ? argv[3] : "");
  if (std::string(argv[1]) == "store" && argc == 4) {
    const char* password = std::getenv("LINNET_CHECK_PASSWORD");
    const auto stored = platform::WriteCredential(platform::CredentialTarget(argv[2], argv[3]),
                                                  argv[3], password ? password : "");
    Expect(stored.ok, "credential stored", stored.error);
    return stored.ok ? 0 : 1;
  }
  if (std::string(argv[1]) == "holds" && argc == 4) {
    const char* password = std::getenv("LINNET_CHECK_PASSWORD");
    const auto stored = platform::ReadCredential(platform::CredentialTarget(argv[2], argv[3]));
    std::printf("%s\n", !stored.password                           ? "none"
                        : password && *stored.password == password ? "same"
                                                                   : "other");
    return stored.ok ? 0 : 1;
  }
  if (std::string(argv[1]) == "forget" && argc == 4)
    return platform::DeleteCredential(platform::CredentialTarget(argv[2], argv[3])).ok ? 0 : 1;
  const std::string server = argv[1];
  platform::THttpOptions options;
  std::string target;
  if (argc > 2) {
    options.user = argv[2];
    const char* password = std::getenv("LINNET_CHECK_PASSWORD");
    target = platform::CredentialTarget(server, options.user);
    const auto stored = platform::WriteCredential(target, options.user, password ? password : "");
    Expect(stored.ok, "credential stored", stored.error);
    const auto read = platform::ReadCredential(target);
    Expect(read.ok && read.password.has_value(), "credential read", read.error);
    options.password = read.password.value_or("");
  }
  platform::THttpSession session(options);
  const auto found = sync::Discover(session, server);
  Expect(found.ok(), "discovery", found.error);
  if (!found.ok()) return 1;
  Line("address books: " + std::to_string(found.books.size()));
  for (const auto& book : found.books) Line("  " + book.display_name);
  const auto& book = found.books.front();
  sync::TCardDavClient client(session, book.url);
  const auto info = client.Describe();
  Expect(info.outcome.ok() && info.is_address_book && info.offers_sync_collection &&
             info.offers_multiget,
         "describe", info.outcome.error);
  const std::string token = client.ListChanges("").sync_token;
  const std::string href = client.NewHref("carddav-check-1");
  const auto made = client.Put(href, Card("Zoë Check"), std::nullopt);
  Expect(made.outcome.ok(), "put new", made.outcome.error);
  Expect(client.Put(href, Card("Other"), std::nullopt).precondition_failed,
         "put new over an existing card refused");
  const auto listed = client.ListChanges(token);
  Expect(listed.outcome.ok() && listed.cards.size() == 1, "changes list the new card",
         listed.outcome.error);
  const std::string etag = listed.cards.empty() ? std::string() : listed.cards[0].etag;
  const auto fetched = client.Multiget({href});
  Expect(fetched.cards.size() == 1 &&
             fetched.cards[0].data.find("FN:Zo\xC3\xAB Check") != std::string::npos,
         "multiget", fetched.outcome.error);
  const auto got = client.Get(href);
  Expect(got.cards.size() == 1 && got.cards[0].data.find("check@example.com") != std::string::npos,
         "get", got.outcome.error);
  const auto changed = client.Put(href, Card("Zoë Changed"), etag);
  Expect(changed.outcome.ok(), "put with If-Match", changed.outcome.error);
  Expect(client.Put(href, Card("Lost"), etag).precondition_failed, "put with a stale ETag refused");
  Expect(client.Delete(href, etag).precondition_failed, "delete with a stale ETag refused");
  const std::string current = client.ListByPropfind().cards.size() == 1
                                  ? client.ListByPropfind().cards[0].etag
                                  : std::string();
  Expect(client.Delete(href, current).outcome.ok(), "delete");
  const auto after = client.ListChanges(token);
  Expect(after.outcome.ok() && after.cards.empty(), "nothing left since the first token");
  if (!target.empty()) {
    const auto removed = platform::DeleteCredential(target);
    Expect(removed.ok && !platform::ReadCredential(target).password, "credential removed",
           removed.error);
  }
  Line(failures ? "FAILED" : "done");
  return failures ? 1 : 0;
}
