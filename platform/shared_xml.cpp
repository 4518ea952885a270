/*
 * Finds the direct children of an XML element by namespace and name, either the first match or all
 * in order; the pointers lead into the element's own `children` and last no longer than its
 * entries.
 */
#include "platform/xml.h"

namespace linnet::platform {

const TXmlElement* TXmlElement::Child(std::string_view child_ns, std::string_view child) const {
  for (const auto& element : children)
    if (element.name == child && element.ns == child_ns) return &element;
  return nullptr;
}

std::vector<const TXmlElement*> TXmlElement::Children(std::string_view child_ns,
                                                      std::string_view child) const {
  std::vector<const TXmlElement*> found;
  for (const auto& element : children)
    if (element.name == child && element.ns == child_ns) found.push_back(&element);
  return found;
}

}  // namespace linnet::platform
