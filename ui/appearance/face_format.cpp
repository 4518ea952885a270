/*
 * Turns a scheme element into clipboard text and reads such a text back. Both directions go by
 * line position alone, so a line added or moved in FaceFormatText needs the same change in the
 * indexes of ParseFaceFormat.
 */
#include "ui/appearance/face_format.h"

#include <limits>
#include <vector>

#include "base/text.h"
#include "settings/value_encoding.h"

namespace linnet {
namespace {

// A minimum, not an exact count: further lines, such as the empty one after a closing line break,
// are ignored.
constexpr size_t kLineCount = 11;
constexpr size_t kStyleLine = 4;

std::optional<int> IntegerLine(const std::string& line) {
  const std::optional<long long> value = ParseInteger(line);
  // Checked before narrowing, so that 2147483648 is refused instead of turning into a negative
  // number.
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

std::string FaceFormatText(const TZenkFont& element, bool grid) {
  const std::vector<std::string> lines = {std::string(kFaceFormatMark),
                                          grid ? "1" : "0",
                                          element.Name,
                                          std::to_string(element.Size),
                                          StyleText(element.Styles),
                                          std::to_string(element.HAlign),
                                          std::to_string(element.HIndent),
                                          std::to_string(element.VAlign),
                                          std::to_string(element.VIndent),
                                          std::to_string(element.TextColor),
                                          std::to_string(element.BackColor)};
  return Join(lines, "\r\n");
}

std::optional<TPastedFaceFormat> ParseFaceFormat(std::string_view text) {
  const std::vector<std::string> lines = Split(text, "\r\n");
  // The count is tested first, since the indexes that follow rely on it.
  if (lines.size() < kLineCount || lines[0] != kFaceFormatMark || lines[kStyleLine].size() < 4)
    return std::nullopt;
  int numbers[kLineCount] = {};
  // Each number is kept under its own line index, so numbers[5] comes from lines[5].
  for (size_t i : {3, 5, 6, 7, 8, 9, 10}) {
    const std::optional<int> value = IntegerLine(lines[i]);
    if (!value) return std::nullopt;
    numbers[i] = *value;
  }
  TPastedFaceFormat pasted;
  // Anything but "0" counts as the grid, and then only the colours are pasted.
  pasted.Grid = lines[1] != "0";
  TZenkFont& e = pasted.Element;
  e.Name = lines[2];
  e.Size = numbers[3];
  e.Styles = ParseStyleText(lines[kStyleLine]);
  e.HAlign = numbers[5];
  e.HIndent = numbers[6];
  e.VAlign = numbers[7];
  e.VIndent = numbers[8];
  e.TextColor = numbers[9];
  e.BackColor = numbers[10];
  return pasted;
}

}  // namespace linnet
