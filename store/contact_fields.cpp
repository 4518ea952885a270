/*
 * Reads and writes a contact's text fields through the rows of kContactFields, so a function here
 * branches on a field's kind and not on its column. StoredText and SetStoredText handle the form a
 * column holds, FieldText and SetFieldText one piece of it. All four test for the department
 * first, as it is the one kind kept in two text members. For the content columns the table is
 * turned round once, at compile time, and ContentSourceOf looks up the result.
 */
#include "store/contact_fields.h"

#include <utility>

#include "settings/language.h"

namespace linnet {
namespace {

// The content columns are the host's contact fields, named in the language's field names; the
// two columns of bound folders among them come from no field.
constexpr int kContentColumnCount = kContentFieldCount;

// Content column -> where its value comes from, filled from the field table once.
constexpr std::array<TContentSource, kContentColumnCount> BuildContentSources() {
  std::array<TContentSource, kContentColumnCount> sources{};
  for (const TContactField& field : kContactFields) {
    for (int piece = 0; piece < 4; ++piece) {
      const int content = field.Content[static_cast<size_t>(piece)];
      if (content == kNoContentColumn) continue;
      const bool whole = field.Kind == TFieldKind::kText || field.Kind == TFieldKind::kDate;
      // Phone lists 13, 18 and 23, so content column 18 gets Phone with piece 1. The note is one
      // unpacked text, so column 49 gets kWholeColumn and not piece 0. If two rows named the same
      // content column, the later one would silently win.
      sources[static_cast<size_t>(content)] = {&field, whole ? kWholeColumn : piece, false};
    }
    if (field.JoinedContent != kNoContentColumn)
      sources[static_cast<size_t>(field.JoinedContent)] = {&field, kWholeColumn, true};
  }
  return sources;
}

// Because this is evaluated at compile time, a content number past the end of the array stops the
// build.
constexpr std::array<TContentSource, kContentColumnCount> kContentSources = BuildContentSources();

}  // namespace

const TContactField* FieldOfColumn(int column) {
  if (column < 0 || column >= kPhoneBookColumnCount) return nullptr;
  // Indexing by column number relies on the rows being in column order, which the static_assert in
  // the header enforces.
  return &kContactFields[static_cast<size_t>(column)];
}

bool IsTextField(const TContactField& field) {
  switch (field.Kind) {
    case TFieldKind::kText:
    case TFieldKind::kMultiValue:
    case TFieldKind::kAddress:
    case TFieldKind::kDepartment:
      return true;
    case TFieldKind::kKey:
    case TFieldKind::kDate:
    case TFieldKind::kFlag:
      return false;
  }
  // The switch has no default label, so a compiler can warn when a new kind lacks a case; this
  // return covers a value outside the enumerators.
  return false;
}

int PieceCount(const TContactField& field) {
  switch (field.Kind) {
    case TFieldKind::kMultiValue:
      return 4;
    case TFieldKind::kAddress:
      return 3;
    case TFieldKind::kDepartment:
      return 2;
    case TFieldKind::kKey:
    case TFieldKind::kText:
    case TFieldKind::kDate:
    case TFieldKind::kFlag:
      return 0;
  }
  return 0;
}

std::string StoredText(const TPhoneRec& contact, const TContactField& field) {
  if (field.Kind == TFieldKind::kDepartment)
    return PackDepartment(contact.*field.Text, contact.*field.Second);
  // Has to come before the member access: the rows of keys, dates and flags leave Text null, and
  // reading through a null member pointer is undefined.
  if (!IsTextField(field)) return {};
  return contact.*field.Text;
}

void SetStoredText(TPhoneRec& contact, const TContactField& field, std::string_view text) {
  if (field.Kind == TFieldKind::kDepartment) {
    contact.*field.Text = PackedPiece(text, kPieceDepartment);
    contact.*field.Second = PackedPiece(text, kPieceOffice);
  } else if (IsTextField(field)) {
    contact.*field.Text = std::string(text);
  }
}

std::string FieldText(const TPhoneRec& contact, const TContactField& field, int piece) {
  if (field.Kind == TFieldKind::kDepartment)
    return piece == kPieceOffice ? contact.*field.Second : contact.*field.Text;
  if (!IsTextField(field)) return {};
  if (piece == kWholeColumn) return contact.*field.Text;
  return PackedPiece(contact.*field.Text, piece);
}

void SetFieldText(TPhoneRec& contact, const TContactField& field, int piece, std::string text) {
  if (field.Kind == TFieldKind::kDepartment) {
    // Any piece but kPieceOffice goes to the department, kWholeColumn included, so setting the
    // whole value leaves the office as it was.
    contact.*(piece == kPieceOffice ? field.Second : field.Text) = std::move(text);
  } else if (!IsTextField(field)) {
    return;
  } else if (piece == kWholeColumn) {
    contact.*field.Text = std::move(text);
  } else {
    contact.*field.Text = ReplacePiece(contact.*field.Text, piece, text);
  }
}

const TTextKey& FieldLabel(const TContactField& field, int piece) {
  return field.Kind == TFieldKind::kDepartment && piece == kPieceOffice ? field.SecondLabel
                                                                        : field.Label;
}

std::optional<int> NamePartOfColumn(int column) {
  const TContactField* field = FieldOfColumn(column);
  // kNone is -1, which must not reach a caller as a position, so it becomes nullopt here.
  if (!field || field->NamePart == TNamePart::kNone) return std::nullopt;
  return static_cast<int>(field->NamePart);
}

std::optional<TContentSource> ContentSourceOf(int content_column) {
  if (content_column < 0 || content_column >= kContentColumnCount) return std::nullopt;
  const TContentSource& source = kContentSources[static_cast<size_t>(content_column)];
  // Content columns 0 and 1 are in range, but no row names them, so their entries keep the null
  // Field they started with.
  if (!source.Field) return std::nullopt;
  return source;
}

}  // namespace linnet
