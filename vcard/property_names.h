// The vCard property names this program knows, and which of them fill contact fields.
#pragma once

#include <string_view>

namespace linnet {

enum class TPropertyKind {
  kUnknown,    // not a property name: a line that starts with it continues the previous property
  kMapped,     // fills contact fields (N, TEL, ADR ...)
  kUnused,     // standard property without a field: kept as an unused field and written back
  kExtension,  // "X-" property: a custom field value
};

// `name` in upper case, without a group prefix.
TPropertyKind PropertyKind(std::string_view name);

inline bool IsPropertyName(std::string_view name) {
  return PropertyKind(name) != TPropertyKind::kUnknown;
}

}  // namespace linnet
