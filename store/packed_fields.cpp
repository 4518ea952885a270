/*
 * Converts between packed text columns and their pieces. Reading cuts a column at kPieceSeparator
 * and, for multi-value fields, cuts the place pieces again into trimmed values; writing joins them
 * back in the same order. The separator is not escaped, so values must be free of it for a column
 * to read back as it was written.
 */
#include "store/packed_fields.h"

#include <utility>

#include "base/text.h"

namespace linnet {

std::vector<std::string> SplitPieces(std::string_view packed) {
  return Split(packed, std::string_view(&kPieceSeparator, 1));
}

std::string PackedPiece(std::string_view packed, int n) {
  if (n < 0) return {};
  size_t start = 0;
  // Each pass steps past one separator: for n = 2 in "a|b|c", start goes 0, 2, 4. Running out of
  // separators means the piece is missing.
  for (int i = 0; i < n; ++i) {
    const size_t at = packed.find(kPieceSeparator, start);
    if (at == std::string_view::npos) return {};
    start = at + 1;
  }
  const size_t end = packed.find(kPieceSeparator, start);
  return std::string(packed.substr(start, end == std::string_view::npos ? end : end - start));
}

std::vector<std::string> SplitValues(std::string_view piece) {
  std::vector<std::string> values;
  for (const std::string& value : Split(piece, ",")) {
    const std::string_view trimmed = Trim(value);
    if (!trimmed.empty()) values.emplace_back(trimmed);
  }
  return values;
}

std::string JoinValues(const std::vector<std::string>& values) { return Join(values, ", "); }

void AppendPlacePieces(std::string_view packed, std::vector<std::string>& values) {
  for (int piece = kPieceWork; piece <= kPieceOther; ++piece) {
    // A piece is taken whole, so "A, C" is appended as one entry, where SplitValues would give
    // two.
    std::string value(Trim(PackedPiece(packed, piece)));
    if (!value.empty()) values.push_back(std::move(value));
  }
}

std::string JoinPlacePieces(std::string_view packed) {
  std::vector<std::string> values;
  AppendPlacePieces(packed, values);
  return JoinValues(values);
}

std::vector<std::string>& TMultiValue::List(int piece) {
  switch (piece) {
    case kPieceHome:
      return Home;
    case kPieceOther:
      return Other;
    default:
      return Work;
  }
}

const std::vector<std::string>& TMultiValue::List(int piece) const {
  // The cast only lets both overloads share one switch; the other overload picks a member and
  // changes nothing.
  return const_cast<TMultiValue*>(this)->List(piece);
}

TMultiValue UnpackMultiValue(std::string_view packed) {
  const std::vector<std::string> pieces = SplitPieces(packed);
  TMultiValue value;
  for (int piece = kPieceWork; piece <= kPieceOther; ++piece)
    if (static_cast<size_t>(piece) < pieces.size()) value.List(piece) = SplitValues(pieces[piece]);
  // The preferred piece is trimmed but not split at commas. "A, C|B||B" gives Work {A, C}, Home
  // {B}, an empty Other and Preferred "B".
  if (pieces.size() > kPiecePreferred) value.Preferred = std::string(Trim(pieces[kPiecePreferred]));
  return value;
}

std::string PackMultiValue(const TMultiValue& value) {
  if (value.Empty()) return {};
  return JoinValues(value.Work) + kPieceSeparator + JoinValues(value.Home) + kPieceSeparator +
         JoinValues(value.Other) + kPieceSeparator + value.Preferred;
}

bool IsPreferredValue(std::string_view value, std::string_view preferred) {
  const std::string_view wanted = Trim(preferred);
  // A blank preferred value matches nothing, not even a blank value.
  return !wanted.empty() && Trim(value) == wanted;
}

bool HoldsPreferredValue(const std::vector<std::string>& pieces, std::string_view preferred) {
  for (size_t piece = kPieceWork; piece <= kPieceOther && piece < pieces.size(); ++piece)
    for (const std::string& value : SplitValues(pieces[piece]))
      if (IsPreferredValue(value, preferred)) return true;
  return false;
}

std::string ReplacePiece(std::string_view packed, int piece, std::string_view text) {
  std::vector<std::string> pieces = SplitPieces(packed);
  if (pieces.size() <= static_cast<size_t>(piece)) pieces.resize(piece + 1);
  pieces[piece] = text;
  // Replacing home by "C" in "A|B||B" leaves B in no place piece, so the result is "A|C||".
  // Replacing the preferred piece itself skips this check and stores the text as given.
  if (piece < kPiecePreferred && pieces.size() > kPiecePreferred &&
      !HoldsPreferredValue(pieces, pieces[kPiecePreferred]))
    pieces[kPiecePreferred].clear();
  // One non-empty piece is enough to keep all separators; a column of separators alone becomes "".
  for (const std::string& p : pieces)
    if (!p.empty()) return Join(pieces, std::string_view(&kPieceSeparator, 1));
  return {};
}

TAddressPieces UnpackAddress(std::string_view packed) {
  // Pieces are taken as stored, without trimming, and missing ones come back empty: "w" fills Work
  // alone and packs again as "w||".
  return {PackedPiece(packed, kPieceWork), PackedPiece(packed, kPieceHome),
          PackedPiece(packed, kPieceOther)};
}

std::string PackAddress(const TAddressPieces& pieces) {
  return pieces.Work + kPieceSeparator + pieces.Home + kPieceSeparator + pieces.Other;
}

std::string PackDepartment(std::string_view department, std::string_view office) {
  std::string packed(department);
  packed += kPieceSeparator;
  packed += office;
  return packed;
}

std::optional<TPhoto> UnpackPhoto(std::string_view packed) {
  const std::vector<std::string> pieces = SplitPieces(packed);
  // Pieces after the third are ignored, and empty ones still count, so "||" gives a TPhoto with
  // three empty members.
  if (pieces.size() < 3) return std::nullopt;
  return TPhoto{pieces[0], pieces[1], pieces[2]};
}

std::string PackPhoto(const TPhoto& photo) {
  return photo.Encoding + kPieceSeparator + photo.ImageType + kPieceSeparator + photo.Data;
}

}  // namespace linnet
