// The WebDAV multistatus answer (RFC 4918) of PROPFIND and REPORT, as the sync reads it: one
// response per resource, with the properties the server found for it and the status of a
// resource that is gone (a sync-collection's removed member), and the new sync token.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml.h"

namespace linnet::sync {

inline constexpr std::string_view kDav = "DAV:";
inline constexpr std::string_view kCardDav = "urn:ietf:params:xml:ns:carddav";
inline constexpr std::string_view kCalendarServer = "http://calendarserver.org/ns/";

struct TDavResponse {
  std::string href;  // as the server wrote it (usually a path, percent-encoded)
  // The response's own status: a removed member of sync-collection says 404 here. 0 when the
  // response gave its properties instead.
  int status = 0;
  std::vector<platform::TXmlElement> found;  // the properties of its 200 propstats

  const platform::TXmlElement* Prop(std::string_view ns, std::string_view name) const;
  // The property's text, trimmed; empty when not found.
  std::string Text(std::string_view ns, std::string_view name) const;
  // The href elements inside the property (current-user-principal, addressbook-home-set).
  std::vector<std::string> Hrefs(std::string_view ns, std::string_view name) const;
  // Whether resourcetype holds that element (DAV: collection, CardDAV addressbook).
  bool IsA(std::string_view ns, std::string_view name) const;
};

struct TMultistatus {
  std::vector<TDavResponse> responses;
  std::string sync_token;  // of a sync-collection report
  std::string error;       // not a multistatus document: why
  bool Read() const { return error.empty(); }
};

TMultistatus ParseMultistatus(std::string_view body);

// The code of a status line ("HTTP/1.1 404 Not Found" gives 404); 0 when there is none.
int StatusCodeOf(std::string_view line);

// Text as XML character data ("&", "<", ">", quotes escaped).
std::string XmlEscape(std::string_view text);

}  // namespace linnet::sync
