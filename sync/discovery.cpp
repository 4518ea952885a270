/*
 * Walks from one server address to the address books behind it by a chain of PROPFIND requests.
 * Discover drives the chain: an answer either yields books, which CollectBooks adds to the result,
 * or an href that becomes the address of the next request. Hrefs in an answer are resolved against
 * the address that answered, not the one asked, so a redirect does not lead the next step astray.
 * A failed request ends the walk through Fail, which sets the error text and the failure code
 * together.
 */
#include "sync/discovery.h"

#include "base/text.h"
#include "platform/url.h"
#include "sync/carddav_client.h"
#include "sync/multistatus.h"

namespace linnet::sync {
namespace {

using platform::THttpResponse;

// The answer is kept beside its parsed body: its URL is the base for the hrefs, and its error and
// status explain a failure.
struct TFound {
  THttpResponse response;
  TMultistatus status;
};

// Adds one to `requests` whether or not an answer came. Only a 207 body is parsed; for anything
// else the status carries an error, and its responses stay empty, so loops over them find nothing.
TFound Propfind(platform::THttpSession& session, const std::string& url, const char* depth,
                const std::string& props, int& requests) {
  platform::THttpRequest request;
  request.method = "PROPFIND";
  request.url = url;
  request.headers = {{"Depth", depth}, {"Content-Type", "application/xml; charset=utf-8"}};
  request.body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<D:propfind xmlns:D=\"DAV:\" "
      "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><D:prop>" +
      props + "</D:prop></D:propfind>";
  TFound found;
  found.response = session.Send(request);
  ++requests;
  if (found.response.Answered() && found.response.status == 207)
    found.status = ParseMultistatus(found.response.body);
  else
    found.status.error = "no multistatus";
  return found;
}

// "/dav/ann/My%20Friends/" gives "My Friends". Decoding comes after the cut, so an escaped slash
// inside the segment does not split it. A path of "/" alone gives an empty name.
std::string LastSegment(const std::string& url) {
  std::string path = platform::ParseUrl(url) ? platform::ParseUrl(url)->path : url;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return platform::DecodePercent(path.substr(path.rfind('/') + 1));
}

// The first href of `property` in any response, resolved against the address that answered.
std::string HrefOf(const TFound& found, std::string_view ns, std::string_view property) {
  for (const auto& r : found.status.responses)
    for (const auto& href : r.Hrefs(ns, property))
      if (auto url = platform::ResolveUrl(found.response.url, href)) return *url;
  return {};
}

// Address books among the responses (a depth-1 listing of a home, or the address itself).
void CollectBooks(const TFound& found, TDiscovery& discovery) {
  for (const auto& r : found.status.responses) {
    // A depth-1 listing also holds the home collection itself and may hold other kinds of
    // collection; the resource type keeps them out.
    if (!r.IsA(kCardDav, "addressbook")) continue;
    const auto url = platform::ResolveUrl(found.response.url, r.href);
    if (!url) continue;
    bool known = false;
    // The same book can turn up in more than one home or in another spelling; SameHref compares
    // with the escapes decoded, so it is listed once.
    for (const auto& book : discovery.books) known = known || SameHref(book.url, *url);
    if (known) continue;
    std::string name = r.Text(kDav, "displayname");
    discovery.books.push_back({*url, name.empty() ? LastSegment(*url) : name});
  }
}

// `url` is the address named in the error text, which need not be the one that was asked. With no
// answer, the status stays 0 and the transport's own text is the error.
void Fail(TDiscovery& discovery, const TFound& found, const std::string& url) {
  discovery.failure = FailureOf(found.response);
  if (!found.response.Answered()) {
    discovery.error = found.response.error_text;
    return;
  }
  discovery.status = found.response.status;
  if (found.response.status == 401)
    discovery.error = "the server refused the user name or password";
  else
    discovery.error =
        url + " is not a CardDAV server (HTTP " + std::to_string(found.response.status) + ")";
}

}  // namespace

TDiscoveryFailure FailureOf(const platform::THttpResponse& response) {
  using platform::THttpError;
  switch (response.error) {
    case THttpError::kNone:
      // Reached for any answered status, so a 404, or a 207 whose body could not be read, counts
      // as not CardDAV.
      return response.status == 401 ? TDiscoveryFailure::kWrongPassword
                                    : TDiscoveryFailure::kNotCardDav;
    case THttpError::kBadUrl:
      return TDiscoveryFailure::kBadAddress;
    case THttpError::kPlainHttpRefused:
      return TDiscoveryFailure::kPlainHttp;
    case THttpError::kCannotResolve:
      return TDiscoveryFailure::kNoSuchHost;
    case THttpError::kCannotConnect:
    case THttpError::kTimeout:
      return TDiscoveryFailure::kCannotConnect;
    case THttpError::kTls:
      return TDiscoveryFailure::kCertificate;
    case THttpError::kTooManyRedirects:
    case THttpError::kOther:
      break;
  }
  return TDiscoveryFailure::kOther;
}

TDiscovery Discover(platform::THttpSession& session, const std::string& server_url) {
  TDiscovery discovery;
  // Checked before anything is sent, so `requests` stays 0. A refused address that still parses is
  // reported as plain http, one that does not as a bad address.
  if (const auto refusal = platform::THttpSession::RefusalOf(server_url)) {
    discovery.error = *refusal;
    discovery.failure = platform::ParseUrl(server_url) ? TDiscoveryFailure::kPlainHttp
                                                       : TDiscoveryFailure::kBadAddress;
    return discovery;
  }
  const std::string props =
      "<D:resourcetype/><D:displayname/><D:current-user-principal/><C:addressbook-home-set/>";
  // The address as given: an address book, a home of address books, or a way to the principal.
  TFound given = Propfind(session, server_url, "0", props, discovery.requests);
  if (!given.response.Answered()) {
    Fail(discovery, given, server_url);
    return discovery;
  }
  // A refused login ends the search here, while another status such as 404 goes on to the
  // well-known path.
  if (given.response.status == 401) {
    Fail(discovery, given, server_url);
    return discovery;
  }
  CollectBooks(given, discovery);
  // The address was itself a book: one request was enough, and the principal and home addresses
  // stay empty.
  if (!discovery.books.empty()) return discovery;

  std::string principal = HrefOf(given, kDav, "current-user-principal");
  if (principal.empty()) {
    // The leading slash makes this resolve from the root of the host, whatever path the user
    // typed.
    const std::string well_known =
        platform::ResolveUrl(server_url, "/.well-known/carddav").value_or(server_url);
    TFound known = Propfind(session, well_known, "0", props, discovery.requests);
    if (!known.status.Read()) {
      // The error names the address the user typed, not the well-known one they never saw.
      Fail(discovery, known, server_url);
      return discovery;
    }
    principal = HrefOf(known, kDav, "current-user-principal");
    // An answer that names no principal still tells where the redirects led, and that address is
    // taken as the principal.
    if (principal.empty()) principal = known.response.url;
  }
  discovery.principal_url = principal;
  TFound home_set = Propfind(session, principal, "0", props, discovery.requests);
  // A principal may name several homes, so all that resolve are kept. With one home the search
  // takes three requests, or four when it went by the well-known path.
  for (const auto& r : home_set.status.responses)
    for (const auto& href : r.Hrefs(kCardDav, "addressbook-home-set"))
      if (auto url = platform::ResolveUrl(home_set.response.url, href))
        discovery.home_urls.push_back(*url);
  if (discovery.home_urls.empty()) {
    if (!home_set.status.Read()) {
      Fail(discovery, home_set, principal);
      return discovery;
    }
    discovery.home_urls.push_back(principal);  // some servers keep the books in the principal
  }
  for (const auto& home : discovery.home_urls) {
    TFound listing =
        Propfind(session, home, "1", "<D:resourcetype/><D:displayname/>", discovery.requests);
    // One unreadable home fails the whole discovery: books from earlier homes stay in the list,
    // but ok() is false.
    if (!listing.status.Read()) {
      Fail(discovery, listing, home);
      return discovery;
    }
    CollectBooks(listing, discovery);
  }
  if (discovery.books.empty()) {
    discovery.error = "the account has no address book on the server";
    discovery.failure = TDiscoveryFailure::kNoAddressBook;
  }
  return discovery;
}

}  // namespace linnet::sync
