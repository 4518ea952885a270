// carddav_check: the sync's platform services and CardDAV requests against a server, one step a
// line, in a form that is the same on Linux (libcurl, expat, the credentials file) and on
// Windows (WinHTTP, XmlLite, the Credential Manager), so that a test can compare the two.
//
//   carddav_check SERVER_URL [USER]
//   carddav_check store SERVER_URL USER      only puts the password into the credential store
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: carddav_check [store] SERVER_URL [USER]\n");
    return 2;
  }
  if (std::string(argv[1]) == "store" && argc == 4) {
    const char* password = std::getenv("LINNET_CHECK_PASSWORD");
    const auto stored = platform::WriteCredential(platform::CredentialTarget(argv[2], argv[3]),
                                                  argv[3], password ? password : "");
    Expect(stored.ok, "credential stored", stored.error);
    return stored.ok ? 0 : 1;
  }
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
