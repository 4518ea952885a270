// Reading XML documents (the WebDAV answers of a CardDAV server) into a small tree of elements
// with their namespaces resolved. The system's parser reads (expat on Linux, XmlLite on
// Windows); a document type declaration is refused, so no entity is ever expanded or fetched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linnet::platform {

struct TXmlElement {
  std::string ns;    // the namespace URI ("DAV:", "urn:ietf:params:xml:ns:carddav"), or empty
  std::string name;  // the local name, without prefix
  std::vector<std::pair<std::string, std::string>> attributes;  // local name, value
  std::string text;  // the element's own character data, joined (children's text not included)
  std::vector<TXmlElement> children;

  // The first child of that namespace and local name, or null.
  const TXmlElement* Child(std::string_view ns, std::string_view name) const;
  // Every child of that namespace and local name, in document order.
  std::vector<const TXmlElement*> Children(std::string_view ns, std::string_view name) const;
};

struct TXmlResult {
  std::optional<TXmlElement> root;  // nullopt when the text is not well-formed XML
  std::string error;                // why not (with the line where the parser tells it)
};

TXmlResult ParseXml(std::string_view text);

}  // namespace linnet::platform
