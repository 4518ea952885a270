#include "vcard/property_names.h"

#include <algorithm>
#include <array>
#include <span>

namespace linnet {
namespace {

constexpr std::array<std::string_view, 18> kMapped = {
    "ADR",  "BDAY", "BEGIN", "EMAIL",  "END", "FN",  "LABEL", "N",   "NICKNAME",
    "NOTE", "ORG",  "PHOTO", "PRODID", "REV", "TEL", "TITLE", "URL", "VERSION"};

// The standard properties of vCard 2.1, 3.0 (RFC 2426) and 4.0 (RFC 6350) that have no field.
// Each must be known by name: a line that starts with an unknown name would be glued to the
// value before it.
constexpr std::array<std::string_view, 27> kUnused = {
    "AGENT",       "ANNIVERSARY", "CALADRURI", "CALURI", "CATEGORIES", "CLASS",   "CLIENTPIDMAP",
    "FBURL",       "GENDER",      "GEO",       "IMPP",   "KEY",        "KIND",    "LANG",
    "LOGO",        "MAILER",      "MEMBER",    "NAME",   "PROFILE",    "RELATED", "ROLE",
    "SORT-STRING", "SOUND",       "SOURCE",    "TZ",     "UID",        "XML"};

// The lexer asks this for every line: the first letter and the length rule out nearly every
// name before any text is compared.
bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [name](std::string_view known) {
    return known.size() == name.size() && known[0] == name[0] && known == name;
  });
}

}  // namespace

TPropertyKind PropertyKind(std::string_view name) {
  if (name.empty()) return TPropertyKind::kUnknown;
  if (name.size() > 2 && name[0] == 'X' && name[1] == '-') return TPropertyKind::kExtension;
  if (Contains(kMapped, name)) return TPropertyKind::kMapped;
  if (Contains(kUnused, name)) return TPropertyKind::kUnused;
  return TPropertyKind::kUnknown;
}

}  // namespace linnet
