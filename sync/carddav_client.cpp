/*
 * Speaks CardDAV to one address book: it describes the collection, lists its cards, and fetches,
 * writes and deletes them. Each request goes out through Send, and OutcomeOf turns the answer into
 * a status and an error text; an XML body is parsed only after that outcome is good. Both ways of
 * listing end in ListingOf. Hrefs are compared through HrefKey, because a server may spell the
 * same path differently from one answer to the next. Sync tokens and ETags are handed to the
 * caller and not kept here.
 */
#include "sync/carddav_client.h"

#include <cstdint>
#include <unordered_set>

#include "base/text.h"
#include "platform/url.h"

namespace linnet::sync {
namespace {

using platform::THttpHeader;
using platform::THttpResponse;

constexpr const char* kXmlType = "application/xml; charset=utf-8";
constexpr const char* kPrologue = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Servers may name a card by a full address or by its path. The first is cut down to the path; a
// text that does not parse as an address is returned unchanged.
std::string PathOf(std::string_view href) {
  if (const auto url = platform::ParseUrl(href)) return url->path;
  return std::string(href);
}

std::string StatusMeaning(int status) {
  switch (status) {
    case 400:
      return "the server refused the request as malformed";
    case 401:
      return "the server refused the user name or password";
    case 403:
      return "the server does not allow this";
    case 404:
      return "the server has no such address book or card";
    case 405:
      return "the server does not allow this request here";
    case 409:
      return "the server reports a conflict";
    case 412:
      return "the card was changed on the server since it was read";
    case 413:
      return "the card is too large for the server";
    case 415:
      return "the server does not take this kind of card";
    case 423:
      return "the address book is locked on the server";
    case 507:
      return "the server has no room left";
    default:
      break;
  }
  // Comes after the switch, so 507 keeps its own text and the other codes from 500 up share this
  // one.
  if (status >= 500) return "the server failed";
  return "the server refused the request";
}

// The ETag a server gave, as it gave it (quotes included: If-Match wants them back so).
std::string EtagOf(const TDavResponse& response) { return response.Text(kDav, "getetag"); }

}  // namespace

TDavOutcome OutcomeOf(const THttpResponse& response) {
  TDavOutcome outcome;
  // Without an answer there is no HTTP status to explain, so the transport's own error text is
  // used.
  if (!response.Answered()) {
    outcome.error = response.error_text;
    return outcome;
  }
  outcome.status = response.status;
  // The whole 2xx range passes: 207, the usual answer to the XML requests, gives 2, while 304
  // gives 3 and is an error.
  if (response.status / 100 != 2)
    outcome.error =
        StatusMeaning(response.status) + " (HTTP " + std::to_string(response.status) + ")";
  return outcome;
}

std::string HrefKey(std::string_view href) { return platform::DecodePercent(PathOf(href)); }

bool SameHref(std::string_view a, std::string_view b) { return HrefKey(a) == HrefKey(b); }

TCardDavClient::TCardDavClient(platform::THttpSession& session, std::string collection_url)
    : session_(session), collection_url_(std::move(collection_url)) {
  // A relative href replaces what follows the last "/" of the base: "x.vcf" against "/ab" would
  // give "/x.vcf", against "/ab/" it gives "/ab/x.vcf". NewHref also appends its name straight to
  // the path, so the path is taken after this step.
  if (!collection_url_.empty() && collection_url_.back() != '/') collection_url_ += '/';
  collection_path_ = PathOf(collection_url_);
}

std::string TCardDavClient::UrlOf(std::string_view href) const {
  // An href that cannot be resolved is used as it stands, and the request then fails or not by
  // itself.
  return platform::ResolveUrl(collection_url_, href).value_or(std::string(href));
}

std::string TCardDavClient::NewHref(std::string_view uid) const {
  // A UID of plain characters names its card; any other (a "/", a space, letters beyond ASCII,
  // which some servers refuse or take apart in a path) gives a name made of its hash, the same
  // one every time, so that a card uploaded before is found at its place again.
  constexpr size_t kLongest = 120;
  // The length counts bytes, and exactly 120 still passes. An empty UID is hashed like an
  // unsuitable one.
  bool plain = !uid.empty() && uid.size() <= kLongest;
  for (const unsigned char c : uid)
    plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '@');
  // The result is a path, as hrefs in server answers mostly are; UrlOf makes the full address when
  // the card is sent.
  if (plain) return collection_path_ + std::string(uid) + ".vcf";
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : uid) hash = (hash ^ c) * 1099511628211ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = "linnet-";
  for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(hash >> shift) & 15];
  return collection_path_ + name + ".vcf";
}

// Does not look at the status; each caller passes the response to OutcomeOf.
THttpResponse TCardDavClient::Send(const std::string& method, const std::string& url,
                                   std::vector<THttpHeader> headers, std::string body) {
  platform::THttpRequest request;
  request.method = method;
  request.url = url;
  request.headers = std::move(headers);
  request.body = std::move(body);
  return session_.Send(request);
}

TCollectionInfo TCardDavClient::Describe(bool with_tags) {
  TCollectionInfo info;
  const std::string body =
      std::string(kPrologue) +
      "<D:propfind xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\" "
      "xmlns:CS=\"http://calendarserver.org/ns/\"><D:prop>"
      "<D:resourcetype/><D:displayname/>" +
      std::string(with_tags ? "<CS:getctag/><D:sync-token/>" : "") +
      "<D:supported-report-set/><C:supported-address-data/></D:prop></D:propfind>";
  // Depth 0 asks about the collection itself and leaves its cards out of the answer.
  const auto response =
      Send("PROPFIND", collection_url_, {{"Depth", "0"}, {"Content-Type", kXmlType}}, body);
  info.outcome = OutcomeOf(response);
  if (!info.outcome.ok()) return info;
  const auto status = ParseMultistatus(response.body);
  // The HTTP status was good here, so an unreadable body or an answer without a response element
  // has to be turned into an error by hand. It also makes front() below valid.
  if (!status.Read() || status.responses.empty()) {
    info.outcome.error =
        status.Read() ? "the server said nothing of the address book" : status.error;
    return info;
  }
  // The first response is the fallback for a server that names the collection by another path.
  // `own` points into `status`, which therefore has to live until the end of the method.
  const TDavResponse* own = &status.responses.front();
  for (const auto& r : status.responses)
    if (SameHref(r.href, collection_path_)) own = &r;
  info.is_address_book = own->IsA(kCardDav, "addressbook");
  info.display_name = own->Text(kDav, "displayname");
  info.ctag = own->Text(kCalendarServer, "getctag");
  info.sync_token = own->Text(kDav, "sync-token");
  if (const auto* reports = own->Prop(kDav, "supported-report-set")) {
    // The regular nesting is supported-report, report, then the report's name. The flags are only
    // ever set to true, so this loop and the next cannot undo each other.
    for (const auto* supported : reports->Children(kDav, "supported-report"))
      for (const auto* report : supported->Children(kDav, "report")) {
        if (report->Child(kDav, "sync-collection")) info.offers_sync_collection = true;
        if (report->Child(kCardDav, "addressbook-multiget")) info.offers_multiget = true;
      }
    // Some servers leave out the report element and name the report directly.
    for (const auto* supported : reports->Children(kDav, "supported-report")) {
      if (supported->Child(kDav, "sync-collection")) info.offers_sync_collection = true;
      if (supported->Child(kCardDav, "addressbook-multiget")) info.offers_multiget = true;
    }
  }
  if (const auto* data = own->Prop(kCardDav, "supported-address-data")) {
    for (const auto& type : data->children) {
      // An attribute that is left out has these defaults: an entry with only version "4.0" counts
      // as text/vcard 4.0, and one with no attributes as 3.0.
      std::string content_type = "text/vcard", version = "3.0";
      for (const auto& [name, value] : type.attributes) {
        if (name == "content-type") content_type = AsciiLower(value);
        if (name == "version") version = value;
      }
      // Other formats, such as a JSON form of the card, are passed over. If nothing is left, the
      // list stays empty and UploadVersion chooses 3.0.
      if (content_type == "text/vcard") info.vcard_versions.push_back(version);
    }
  }
  return info;
}

TCardListing TCardDavClient::ListingOf(const THttpResponse& response, bool from_sync_report) {
  TCardListing listing;
  listing.outcome = OutcomeOf(response);
  if (!listing.outcome.ok()) return listing;
  auto status = ParseMultistatus(response.body);
  if (!status.Read()) {
    listing.outcome.error = status.error;
    return listing;
  }
  listing.sync_token = std::move(status.sync_token);
  for (auto& r : status.responses) {
    // An answer of depth 1 also names the collection itself and may name collections inside it;
    // without this line they would be taken for cards.
    if (SameHref(r.href, collection_path_) || r.IsA(kDav, "collection")) continue;
    // A 404 means removed in either kind of listing. In a sync report another 4xx counts too if no
    // property came with it: 410 / 100 is 4, so such an entry goes to `removed`.
    if (r.status == 404 || (from_sync_report && r.found.empty() && r.status / 100 == 4)) {
      listing.removed.push_back(std::move(r.href));
      continue;
    }
    // An empty type is let through, because ListChanges does not ask for it. Comparing only the
    // start accepts parameters, as in "text/vcard; charset=utf-8".
    const std::string type = AsciiLower(r.Text(kDav, "getcontenttype"));
    if (!type.empty() && !StartsWith(type, "text/vcard") && !StartsWith(type, "text/x-vcard"))
      continue;
    // `data` stays nullopt unless the answer carried the card, so a card that was not sent is told
    // from an empty one.
    TCardRef ref{std::move(r.href), EtagOf(r), std::nullopt};
    if (const auto* data = r.Prop(kCardDav, "address-data")) ref.data = data->text;
    listing.cards.push_back(std::move(ref));
  }
  return listing;
}

TCardListing TCardDavClient::ListByPropfind() {
  // The content type and resource type are asked for so that ListingOf can leave out collections
  // and files that are no cards.
  const std::string body = std::string(kPrologue) +
                           "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:getetag/>"
                           "<D:getcontenttype/><D:resourcetype/></D:prop></D:propfind>";
  return ListingOf(
      Send("PROPFIND", collection_url_, {{"Depth", "1"}, {"Content-Type", kXmlType}}, body), false);
}

// An empty token asks for a first synchronization, which lists every card. A later token brings
// only what changed or was removed since it was given.
TCardListing TCardDavClient::ListChanges(const std::string& token, bool with_cards) {
  const std::string body =
      std::string(kPrologue) +
      "<D:sync-collection xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
      "<D:sync-token>" +
      XmlEscape(token) + "</D:sync-token><D:sync-level>1</D:sync-level><D:prop><D:getetag/>" +
      (with_cards ? "<C:address-data/>" : "") + "</D:prop></D:sync-collection>";
  const auto response =
      Send("REPORT", collection_url_, {{"Depth", "1"}, {"Content-Type", kXmlType}}, body);
  TCardListing listing = ListingOf(response, true);
  // An unknown or expired token is refused with 403 or 409 (valid-sync-token); some servers
  // answer 400, 412 or even 500. Without a token there is nothing to fall back from.
  const int status = listing.outcome.status;
  // Set in addition to the error in the outcome, which stays; the caller can tell from the flag
  // that a listing without the token is worth trying.
  listing.token_refused =
      !token.empty() && response.Answered() &&
      (status == 400 || status == 403 || status == 409 || status == 412 || status == 500);
  return listing;
}

// Each href asked for ends up in `cards` or in `missing` once the answer has been read; after a
// failed outcome both are empty. An empty list still sends a request.
TCardBatch TCardDavClient::Multiget(const std::vector<std::string>& hrefs) {
  TCardBatch batch;
  std::string body = std::string(kPrologue) +
                     "<C:addressbook-multiget xmlns:D=\"DAV:\" "
                     "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><D:prop><D:getetag/>"
                     "<C:address-data/></D:prop>";
  // Escaped because an href may hold "&", which would make the request malformed XML.
  for (const auto& href : hrefs) body += "<D:href>" + XmlEscape(href) + "</D:href>";
  body += "</C:addressbook-multiget>";
  const auto response =
      Send("REPORT", collection_url_, {{"Depth", "1"}, {"Content-Type", kXmlType}}, body);
  batch.outcome = OutcomeOf(response);
  if (!batch.outcome.ok()) return batch;
  auto status = ParseMultistatus(response.body);
  if (!status.Read()) {
    batch.outcome.error = status.error;
    return batch;
  }
  for (auto& r : status.responses) {
    const auto* data = r.Prop(kCardDav, "address-data");
    // An entry without card text is of no use even when its own status is good, so it counts as
    // missing.
    if (!data || r.status / 100 == 4) {
      batch.missing.push_back(std::move(r.href));
      continue;
    }
    std::string etag = EtagOf(r);
    batch.cards.push_back({std::move(r.href), std::move(etag), data->text});
  }
  // A card the answer does not name at all is missing too.
  std::unordered_set<std::string> named;
  for (const auto& card : batch.cards) named.insert(HrefKey(card.href));
  for (const auto& gone : batch.missing) named.insert(HrefKey(gone));
  for (const auto& href : hrefs)
    if (!named.contains(HrefKey(href))) batch.missing.push_back(href);
  return batch;
}

TCardBatch TCardDavClient::Get(const std::string& href) {
  TCardBatch batch;
  const auto response = Send("GET", UrlOf(href), {{"Accept", "text/vcard"}}, {});
  batch.outcome = OutcomeOf(response);
  // A card that is gone is a result here and no failure: the error text is cleared, the status
  // stays 404 and the href is reported as missing, as Multiget does.
  if (response.Answered() && response.status == 404) {
    batch.outcome.error.clear();
    batch.missing.push_back(href);
  } else if (batch.outcome.ok()) {
    // The href is kept as the caller gave it. The ETag is empty when the server sent none.
    batch.cards.push_back({href, response.Header("ETag").value_or(""), response.body});
  }
  return batch;
}

TWriteResult TCardDavClient::Put(const std::string& href, const std::string& vcard,
                                 const std::optional<std::string>& etag) {
  TWriteResult result;
  std::vector<THttpHeader> headers = {{"Content-Type", "text/vcard; charset=utf-8"}};
  // With an ETag the server replaces the card only if it is still that version. Without one, "*"
  // lets it only create: a card already at this address makes it answer 412, and nothing is
  // overwritten.
  if (etag)
    headers.push_back({"If-Match", *etag});
  else
    headers.push_back({"If-None-Match", "*"});
  const auto response = Send("PUT", UrlOf(href), std::move(headers), vcard);
  result.outcome = OutcomeOf(response);
  // Kept apart from the other errors so that the caller can treat a card changed or created
  // meanwhile as a conflict.
  result.precondition_failed = response.Answered() && response.status == 412;
  result.href = href;
  // The server may store the card at another place than asked. Location can be relative, so it is
  // resolved against the request's address and then cut down to a path like other hrefs.
  if (const auto location = response.Header("Location"))
    result.href = PathOf(platform::ResolveUrl(UrlOf(href), *location).value_or(*location));
  // Empty when the server does not send one, which it may do when it stored the card in altered
  // form; the ETag then has to be read separately.
  result.etag = response.Header("ETag").value_or("");
  return result;
}

TWriteResult TCardDavClient::Delete(const std::string& href, const std::string& etag) {
  TWriteResult result;
  std::vector<THttpHeader> headers;
  // Without an ETag the delete is unconditional and also removes a card that was changed since it
  // was read.
  if (!etag.empty()) headers.push_back({"If-Match", etag});
  const auto response = Send("DELETE", UrlOf(href), std::move(headers), {});
  // Unlike in Get, a 404 stays an error here; a caller to whom an already removed card is good
  // enough has to look at the status.
  result.outcome = OutcomeOf(response);
  result.precondition_failed = response.Answered() && response.status == 412;
  result.href = href;
  return result;
}

}  // namespace linnet::sync
