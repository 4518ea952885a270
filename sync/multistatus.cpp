/*
 * Turns the XML body of a WebDAV answer into plain structs and answers lookups on them.
 * ParseMultistatus moves the property elements out of the parsed tree into the response they
 * belong to, and Prop searches that list; Text, Hrefs and IsA all go through Prop, so they agree
 * on which element counts. StatusCodeOf reads the status of a response as well as that of a
 * propstat.
 */
#include "sync/multistatus.h"

#include "base/text.h"

namespace linnet::sync {

using platform::TXmlElement;

// The first match wins. The pointer leads into `found`, so it holds only while the response lives
// and that vector is unchanged.
const TXmlElement* TDavResponse::Prop(std::string_view ns, std::string_view name) const {
  for (const auto& element : found)
    if (element.ns == ns && element.name == name) return &element;
  return nullptr;
}

std::string TDavResponse::Text(std::string_view ns, std::string_view name) const {
  const TXmlElement* element = Prop(ns, name);
  return element ? std::string(Trim(element->text)) : std::string();
}

std::vector<std::string> TDavResponse::Hrefs(std::string_view ns, std::string_view name) const {
  std::vector<std::string> hrefs;
  if (const TXmlElement* element = Prop(ns, name))
    for (const auto* link : element->Children(kDav, "href"))
      if (const auto text = Trim(link->text); !text.empty()) hrefs.emplace_back(text);
  return hrefs;
}

bool TDavResponse::IsA(std::string_view ns, std::string_view name) const {
  const TXmlElement* type = Prop(kDav, "resourcetype");
  return type && type->Child(ns, name) != nullptr;
}

// Only the second word counts; a number outside 100 to 999 gives 0, the same as no status.
int StatusCodeOf(std::string_view line) {
  const auto words = Split(Trim(line), " ");
  if (words.size() < 2) return 0;
  const auto code = ParseInteger(words[1]);
  return code && *code >= 100 && *code <= 999 ? static_cast<int>(*code) : 0;
}

TMultistatus ParseMultistatus(std::string_view body) {
  TMultistatus result;
  auto parsed = platform::ParseXml(body);
  if (!parsed.root) {
    result.error = "the server's answer is not XML: " + parsed.error;
    return result;
  }
  TXmlElement& root = *parsed.root;
  if (root.ns != kDav || root.name != "multistatus") {
    result.error = "the server's answer is not a WebDAV multistatus";
    return result;
  }
  for (auto& element : root.children) {
    if (element.ns == kDav && element.name == "sync-token") {
      result.sync_token = std::string(Trim(element.text));
      continue;
    }
    if (element.ns != kDav || element.name != "response") continue;
    TDavResponse response;
    for (auto& part : element.children) {
      if (part.ns != kDav) continue;
      // The first href with text stays; later ones are ignored.
      if (part.name == "href" && response.href.empty()) {
        response.href = std::string(Trim(part.text));
      } else if (part.name == "status") {
        response.status = StatusCodeOf(part.text);
      } else if (part.name == "propstat") {
        const TXmlElement* status = part.Child(kDav, "status");
        // Dividing by 100 keeps the class of the code: 200 gives 2 and is taken, 404 gives 4 and
        // is skipped, as is an unreadable status (0). A propstat without a status element is
        // taken.
        if (status && StatusCodeOf(status->text) / 100 != 2) continue;
        for (auto& prop : part.children)
          if (prop.ns == kDav && prop.name == "prop")
            for (auto& value : prop.children) response.found.push_back(std::move(value));
      }
    }
    // Without an href nothing ties the properties to a resource, so the response is dropped.
    if (!response.href.empty()) result.responses.push_back(std::move(response));
  }
  return result;
}

std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each input character is looked at once, so the ampersands of the added entities are not
  // escaped again.
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace linnet::sync
