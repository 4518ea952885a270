// The CardDAV requests of one address-book collection (RFC 6352, RFC 6578, RFC 4918): what the
// collection is, the list of its cards with their ETags (sync-collection or PROPFIND), the cards
// themselves (addressbook-multiget, GET), and the conditional writes (PUT with If-Match or
// If-None-Match: *, DELETE with If-Match).
//
// Every call is one request (redirects and an authentication round aside) on the session it is
// given; none retries. Hrefs are kept as the server wrote them (server-relative paths, escaped);
// SameHref compares two spellings of one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "sync/multistatus.h"

namespace linnet::sync {

// How a request went: answered with a success status, or why not (transport or status).
struct TDavOutcome {
  int status = 0;     // the HTTP status; 0 when no answer came
  std::string error;  // empty when it went well
  bool ok() const { return error.empty(); }
};

struct TCollectionInfo {
  TDavOutcome outcome;
  bool is_address_book = false;
  std::string display_name;
  std::string ctag;        // getctag (calendarserver), when the server keeps one
  std::string sync_token;  // the current one, when the server offers sync-collection
  bool offers_sync_collection = false;
  bool offers_multiget = false;
  // The vCard versions the collection takes ("3.0", "4.0"); empty when it does not say.
  std::vector<std::string> vcard_versions;
};

struct TCardRef {
  std::string href;
  std::string etag;  // may be empty where a server lists a card without one
  // The card itself, where the list was asked for it and the server gave it.
  std::optional<std::string> data;
};

struct TCardListing {
  TDavOutcome outcome;
  std::vector<TCardRef> cards;       // present, with their ETags
  std::vector<std::string> removed;  // sync-collection: gone since the token
  std::string sync_token;            // sync-collection: the new token
  // sync-collection refused the token (expired, unknown): list everything anew.
  bool token_refused = false;
};

struct TCard {
  std::string href;
  std::string etag;
  std::string data;  // the vCard text as the server keeps it
};

struct TCardBatch {
  TDavOutcome outcome;
  std::vector<TCard> cards;
  std::vector<std::string> missing;  // hrefs the server answered without a card
};

struct TWriteResult {
  TDavOutcome outcome;
  std::string href;  // where the card now is (a server may choose its own place: Location)
  std::string etag;  // the new ETag, when the server gave one
  // 412: the card was changed (or made, or removed) by someone else since its ETag.
  bool precondition_failed = false;
};

// The path of an href (or of an address) with its escapes decoded: two spellings of one card
// give one key. SameHref compares by it.
std::string HrefKey(std::string_view href);
bool SameHref(std::string_view a, std::string_view b);

class TCardDavClient {
 public:
  TCardDavClient(platform::THttpSession& session, std::string collection_url);

  const std::string& CollectionUrl() const { return collection_url_; }
  // The address of a card of this collection.
  std::string UrlOf(std::string_view href) const;
  // A new card's href: the collection's path, `uid` and ".vcf" where the UID holds only letters,
  // digits, "-", "_", ".", "@" (and is not too long); else a name made of the UID's hash.
  std::string NewHref(std::string_view uid) const;

  // `with_tags`: also the CTag and the current sync token, which servers compute from every card
  // (Radicale takes a third of a second for 10,000); what the collection is costs it nothing.
  TCollectionInfo Describe(bool with_tags = true);
  // Depth-1 PROPFIND of getetag: every card with its ETag.
  TCardListing ListByPropfind();
  // sync-collection from `token` (empty: the first, every card listed); `with_cards` asks for
  // the cards themselves too (one request instead of a list and its multigets; a server may
  // leave them out).
  TCardListing ListChanges(const std::string& token, bool with_cards = false);
  TCardBatch Multiget(const std::vector<std::string>& hrefs);
  TCardBatch Get(const std::string& href);
  // `etag` given: If-Match it (a change); nullopt: If-None-Match: * (a new card).
  TWriteResult Put(const std::string& href, const std::string& vcard,
                   const std::optional<std::string>& etag);
  TWriteResult Delete(const std::string& href, const std::string& etag);

 private:
  platform::THttpResponse Send(const std::string& method, const std::string& url,
                               std::vector<platform::THttpHeader> headers, std::string body);
  TCardListing ListingOf(const platform::THttpResponse& response, bool from_sync_report);

  platform::THttpSession& session_;
  std::string collection_url_;
  std::string collection_path_;
};

// The outcome of an answer: ok for 2xx, else the status's meaning (or the transport's error).
TDavOutcome OutcomeOf(const platform::THttpResponse& response);

}  // namespace linnet::sync
