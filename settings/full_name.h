// The full-name format: builds a contact's full name (and other texts) from the six name parts.
//
// A format holds the placeholders %F first name, %M middle name, %L last name, %P prefix,
// %S suffix and %N nickname (capital letters only), optional groups in square brackets, and the
// escapes "%%", "%[" and "%]". A group vanishes when it holds placeholders and all of them are
// empty; "%" before any other character gives that character. The result is trimmed.
//   "%P[ %F][ %M][ %L][, %S]" with Mr., John, -, Smith, -  gives "Mr. John Smith"
//
// Name values are inserted as they are: a "%" inside a name is never read as a placeholder sign,
// whether the placeholder stands inside or outside a group.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace linnet {

class TSettings;

// The six name parts by position (kNameFirst ... kNameNickname, settings/settings.h).
using TNameParts = std::array<std::string_view, 6>;

// Expands `format` (it must not be empty to mean anything; an empty format gives "").
std::string ExpandNameFormat(const TNameParts& parts, std::string_view format);

// BuildName's `omitted_part` when every part counts.
inline constexpr int kNoPartOmitted = -1;

// The name built from the six parts with `format`, or with the settings' full-name format when
// `format` is empty. `omitted_part` (a position 0 to 5, or kNoPartOmitted) is taken as empty.
std::string BuildName(const TSettings& settings, std::string_view first, std::string_view middle,
                      std::string_view last, std::string_view prefix, std::string_view suffix,
                      std::string_view nickname, int omitted_part, std::string_view format);

// The checks a new full-name format must pass before it is accepted.
enum class TFullNameFormatCheck {
  kAccepted,
  kNoPlaceholder,      // refused: no %F, %M, %L, %P, %S or %N (message 29)
  kNoFirstOrLastName,  // to be confirmed by the user: neither %F nor %L (message 30)
};
TFullNameFormatCheck CheckFullNameFormat(std::string_view format);

}  // namespace linnet
