// The packing of contact fields into single text columns, the one place that knows it.
//
//  - Multi-value fields (phones, mobiles, faxes, e-mails, web pages, text custom values):
//    "work|home|other|preferred"; the first three pieces hold any number of values joined by
//    ", ", the fourth the preferred value. Missing trailing pieces are empty.
//  - Address parts: "work|home|other", one value per piece.
//  - Department: "Department|Office".
//  - Photo: "encoding|type|data" (data is Base64 without line breaks); fewer than three pieces
//    is no photo.
// "|" never occurs inside a value (the vCard import turns it into "_").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {

inline constexpr char kPieceSeparator = '|';

// Positions of the pieces.
inline constexpr int kPieceWork = 0;
inline constexpr int kPieceHome = 1;
inline constexpr int kPieceOther = 2;
inline constexpr int kPiecePreferred = 3;
// The Department column packs the department and the office: "department|office".
inline constexpr int kPieceDepartment = 0;
inline constexpr int kPieceOffice = 1;
// No piece: the column as a whole.
inline constexpr int kWholeColumn = -1;

// Every piece, empty ones kept; "" gives one empty piece.
std::vector<std::string> SplitPieces(std::string_view packed);
// Piece n, or "" when the text has fewer pieces.
std::string PackedPiece(std::string_view packed, int n);

// The values of one piece: split at ",", each trimmed; empty values are left out.
std::vector<std::string> SplitValues(std::string_view piece);
// Values joined by ", ".
std::string JoinValues(const std::vector<std::string>& values);
// The work, home and other pieces of a packed column, each trimmed, the empty ones left out,
// appended to `values`: what a column shows as one text ("all phones").
void AppendPlacePieces(std::string_view packed, std::vector<std::string>& values);
// Those pieces joined by ", ".
std::string JoinPlacePieces(std::string_view packed);

struct TMultiValue {
  std::vector<std::string> Work, Home, Other;
  std::string Preferred;

  // The list of a piece position (kPieceWork ... kPieceOther).
  std::vector<std::string>& List(int piece);
  const std::vector<std::string>& List(int piece) const;
  bool Empty() const { return Work.empty() && Home.empty() && Other.empty() && Preferred.empty(); }
  bool operator==(const TMultiValue&) const = default;
};

TMultiValue UnpackMultiValue(std::string_view packed);
// All four pieces ("A, C|B||B"); "" when there is no value at all.
std::string PackMultiValue(const TMultiValue& value);
// Whether `value` is the preferred one: equal to it after trimming both.
bool IsPreferredValue(std::string_view value, std::string_view preferred);
// Whether one of the values of the work, home and other pieces (the first three of `pieces`)
// is the preferred one.
bool HoldsPreferredValue(const std::vector<std::string>& pieces, std::string_view preferred);
// `packed` with piece `piece` replaced by `text`, every other piece kept as stored (missing ones
// added empty); "" when no piece holds anything. Replacing a work, home or other piece empties
// the preferred piece once its value is none of the values any more.
std::string ReplacePiece(std::string_view packed, int piece, std::string_view text);

struct TAddressPieces {
  std::string Work, Home, Other;
  bool operator==(const TAddressPieces&) const = default;
};
TAddressPieces UnpackAddress(std::string_view packed);
std::string PackAddress(const TAddressPieces& pieces);  // always three pieces: "w|h|o"

// "Department|Office".
std::string PackDepartment(std::string_view department, std::string_view office);

struct TPhoto {
  std::string Encoding;   // as imported: "BASE64", "B"
  std::string ImageType;  // "JPEG", "PNG", "GIF"
  std::string Data;       // Base64 without line breaks
  bool operator==(const TPhoto&) const = default;
};
std::optional<TPhoto> UnpackPhoto(std::string_view packed);
std::string PackPhoto(const TPhoto& photo);

}  // namespace linnet
