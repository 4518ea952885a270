/*
 * Turns a dotted version text into four numbers, orders two such versions, and builds the name of
 * a backup file from the stored version and a time.
 */
#include "store/schema_version.h"

#include <cstdint>
#include <optional>

#include "base/ole_date.h"
#include "base/text.h"
#include "settings/path_names.h"

namespace linnet {
namespace {

std::optional<int> AsNumber(std::string_view piece) {
  const auto value = ParseInteger(piece);
  // A value outside the int range counts as no number, so the cast below cannot change it.
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

SchemaVersion ParseVersion(std::string_view text) {
  SchemaVersion version{0, 0, 0, 0};
  const std::vector<std::string> pieces = Split(text, ".");
  for (size_t i = 0; i < pieces.size() && i < version.size(); ++i) {
    const std::string& piece = pieces[i];
    if (const auto number = AsNumber(piece)) {
      version[i] = *number;
    } else if (piece.size() > 1) {
      // "0 beta 0" leaves "00", which reads as 0. "3000000000" is too large on both tries, so its
      // place stays 0.
      std::string digits;
      for (char c : piece)
        if (c >= '0' && c <= '9') digits += c;
      if (const auto kept = AsNumber(digits)) version[i] = *kept;
    }
  }
  return version;
}

int CompareVersion(const SchemaVersion& a, const SchemaVersion& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] < b[i]) return 1;
    if (a[i] > b[i]) return -1;
  }
  return 0;
}

std::string BackupFileName(const std::string& database_file, const SchemaVersion& stored,
                           double local_time) {
  std::string name = ChangeFileExtension(database_file, "-");
  for (int part : stored) name += std::to_string(part);
  return name + "-" + FormatStamp(local_time) + ".dbbak";
}

}  // namespace linnet
