// Painting the contact grid, its pointer handling, row activation and the cell hints.
#include <algorithm>

#include "settings/settings.h"
#include "ui/kit/hint.h"
#include "ui/kit/toolkit.h"
#include "ui/view_contact/contact_grid.h"
#include "ui/view_contact/hint_window.h"

namespace linnet {

namespace {

kit::Color ToColor(int color) { return static_cast<kit::Color>(color); }

// Where text of `size` goes between `low` and `high` for an alignment.
int Position(int low, int high, int alignment, int size, int indent) {
  // This serves both axes: in a vertical alignment kAlignLeft means the low edge and kAlignRight
  // the high one. With low 0, high 100, size 40 and indent 5, left gives 6 and right gives 56;
  // centred text starts at 30 and takes no indent.
  switch (alignment) {
    case kAlignLeft:
      return low + indent + 1;
    case kAlignRight:
      return high - size - indent + 1;
    default:
      return low + (high - low - size + 1) / 2;
  }
}

int TextIndent(const TZenkFont& element) {
  return element.HAlign == kAlignLeft || element.HAlign == kAlignRight ? element.HIndent : 0;
}

}  // namespace

// A header's text lies across both columns, so each column paints the same left cell and
// DrawOneCell finds one text position for both. Column 0 widens its right side by `extend`, column
// 1 moves its left side back by `shift`. With columns of 100 and 200 pixels, both halves align the
// text between 1 and 299.
void TViewContactGrid::DrawCell(kit::Canvas& canvas, int col, int row, const kit::Rect& rect) {
  // The control keeps one row even when rows_ is empty, and a collapsed row has height 0; neither
  // has anything to paint.
  if (rows_.empty() || row < 0 || row >= RowCount() || grid_.RowHeight(row) == 0) return;
  const TFieldRow& entry = rows_[row];
  if (!entry.Left) return;
  if (col == 0) {
    const int extend = entry.Left->Kind == kCellHeader ? grid_.ColWidth(1) - 1 : 0;
    DrawOneCell(canvas, *entry.Left, rect, 0, extend, col, row);
  } else if (entry.Left->Kind == kCellHeader) {
    DrawOneCell(canvas, *entry.Left, rect, grid_.ColWidth(0), 0, col, row);
  } else if (entry.Right) {
    DrawOneCell(canvas, *entry.Right, rect, 0, 0, col, row);
  }
}

void TViewContactGrid::DrawOneCell(kit::Canvas& canvas, const TGridCell& cell, kit::Rect rect,
                                   int shift, int extend, int col, int row) {
  if (cell.Kind == kCellFiller) {
    canvas.brush.color = grid_.GetColor();
    canvas.FillRect(rect);
    DrawPhoto(canvas);
    return;
  }
  const bool selected = sel_start_ <= row && row <= sel_end_;
  const bool last_row = row == LastVisibleRow();
  const bool last_col = col == grid_.ColCount() - 1;
  const int element_index = cell.Kind == kCellHeader ? kFaceGroupName
                            : cell.Kind == kCellName ? kFaceFieldName
                                                     : kFaceFieldValue;
  const TZenkFont& element = Element(element_index);
  canvas.brush.color =
      ToColor(selected ? DarkenColor(element.BackColor, kSelectedShade) : element.BackColor);
  canvas.FillRect(rect);

  // A cell draws its left and top lines, and its neighbours' lines close it off. The last column
  // and the last visible row have no such neighbour, so they give up one pixel for a right or
  // bottom line.
  canvas.pen.color = ToColor(Element(kFaceFieldList).TextColor);
  if (last_col) rect.right -= 1;
  if (last_row) rect.bottom -= 1;
  // The second half of a header gets no left line, which would cut through its text. Column 0
  // moves rect.left past its own line, so shift loses 1 here to keep both halves on the same text
  // origin.
  if (shift > 0) {
    canvas.MoveTo(rect.left, rect.top);
    canvas.LineTo(rect.right, rect.top);
    shift -= 1;
  } else {
    canvas.MoveTo(rect.left, rect.bottom);
    canvas.LineTo(rect.left, rect.top);
    canvas.LineTo(rect.right, rect.top);
    rect.left += 1;
  }
  if (last_col) {
    canvas.MoveTo(rect.right, rect.top);
    canvas.LineTo(rect.right, rect.bottom + 1);
  }
  if (last_row) {
    // rect.left may already lie past the left line, so the bottom line starts one pixel further
    // left to meet it.
    canvas.MoveTo(rect.left - 1, rect.bottom);
    canvas.LineTo(rect.right + 1, rect.bottom);
  }
  rect.top += 1;

  // A row one pixel high has room for its line but not for text.
  if (grid_.RowHeight(row) != 1) {
    canvas.font = ElementFont(element);
    if (selected) canvas.font.color = ToColor(DarkenColor(element.TextColor, kSelectedShade));
    int indent = TextIndent(element);
    // Leaves room for the triangle drawn below, whose points reach 13 pixels into the cell.
    if (cell.Kind == kCellHeader && element.HAlign == kAlignLeft) indent += 16;
    const kit::Size size = canvas.TextExtent(cell.Text);
    const int x = Position(rect.left - shift, rect.right + extend, element.HAlign, size.width,
                           element.HAlign == kAlignCentre ? 0 : indent);
    const int y = Position(rect.top, rect.bottom, element.VAlign, size.height,
                           element.VAlign == kAlignCentre ? 0 : element.VIndent);
    canvas.TextRect(rect, x, y, cell.Text);
  }

  if (cell.Kind == kCellHeader && col == 0) {
    const int color = Element(kFaceGroupName).TextColor;
    // MouseMove sets hot_row_, so the triangle lights up just where a single click toggles the
    // group.
    canvas.brush.color = ToColor(row == hot_row_ ? LightenColor(color, 128) : color);
    canvas.pen.color = canvas.brush.color;
    const int l = rect.left;
    const int t = rect.top;
    if (cell.Collapsed) {
      canvas.Polygon({{l + 2, t + 1}, {l + 8, t + 7}, {l + 2, t + 13}});
    } else {
      canvas.Polygon({{l + 1, t + 4}, {l + 7, t + 10}, {l + 13, t + 4}});
    }
  }
  // Every cell draws the photo and its button over itself: the picture lies over whatever rows
  // are under the top-right corner, and a hidden photo leaves no filler row to carry its button.
  DrawPhoto(canvas);
}

// Works in client coordinates, not those of the cell being painted, so the result is the same
// whichever cell calls it. With the photo hidden the button is still drawn, as it is the way to
// bring the photo back.
void TViewContactGrid::DrawPhoto(kit::Canvas& canvas) {
  if (!photo_) return;
  const int w = grid_.ClientWidth();
  if (photo_visible_) canvas.Draw(w - photo_->Width(), 0, *photo_);
  const int color = Element(kFaceGroupName).TextColor;
  canvas.brush.color =
      ToColor(photo_button_ != TPhotoButton::kAway ? LightenColor(color, 160) : color);
  canvas.pen.color = canvas.brush.color;
  // Both triangles fill half of the box from w - 19 to w - 3 across and 2 to 18 down. MouseMove
  // tests the same numbers, so they have to change together.
  if (photo_visible_) {
    canvas.Polygon({{w - 19, 18}, {w - 3, 18}, {w - 19, 2}});
  } else {
    canvas.Polygon({{w - 3, 2}, {w - 3, 18}, {w - 19, 2}});
  }
}

// Goes by last_mouse_, so the mouse handlers store the pointer before they call this. In a client
// area 300 wide, a photo of 100 by 120 covers x 200 to 299 and y 0 to 119.
bool TViewContactGrid::IsOverPhoto() const {
  if (!photo_ || !photo_visible_) return false;
  const int w = grid_.ClientWidth();
  const kit::Point p = last_mouse_;
  return p.x >= w - photo_->Width() && p.x <= w - 1 && p.y >= 0 && p.y <= photo_->Height() - 1;
}

// Returns true only for a field row, after copying its value and origin to active_. On false,
// active_ keeps what an earlier call put there.
bool TViewContactGrid::ActivateRow(int /*col*/, int row, TRowAction action) {
  if (rows_.empty() || row < 0 || row >= RowCount() || !rows_[row].Left) return false;
  const bool over_photo = IsOverPhoto();
  // IsOverPhoto is false for a hidden photo although its button still works, so the button's state
  // is tested as well.
  const bool away = photo_button_ == TPhotoButton::kAway;
  if (!over_photo && away) focus_row_ = row;
  const TGridCell& left = *rows_[row].Left;
  if (left.Kind == kCellHeader && !over_photo && away &&
      (action == TRowAction::kDoubleClick || (action == TRowAction::kClick && row == hot_row_))) {
    // kSelectedRow stands for sel_start_, not for `row`: this relies on the header having been
    // selected first, as MouseDown does.
    SetGroupState(TGroupChange::kToggle, kSelectedRow);
    LayoutColumns();
    grid_.Invalidate();
  }
  // The click may arrive before or after the release. kPressed covers the first case; MouseUp
  // turns it into photo_clicked_ for the second.
  if (action == TRowAction::kClick && (photo_button_ == TPhotoButton::kPressed || photo_clicked_)) {
    photo_visible_ = !photo_visible_;
    grid_.Invalidate();
  }
  photo_clicked_ = false;
  if (left.Kind != kCellName) return false;
  active_.Value = rows_[row].Right ? rows_[row].Right->Text : std::string();
  active_.Source = left.Source;
  active_.Code = left.Code;
  active_.Part = left.Part;
  active_.ValueRowId = left.ValueRowId;
  active_.FieldId = left.FieldId;
  return true;
}

bool TViewContactGrid::GetCellHint(int col, int row, TUCHintInfo& hint) const {
  if (row < 0 || row >= RowCount() || !rows_[row].Left) return false;
  const TFieldRow& entry = rows_[row];
  const TZenkFont* element = nullptr;
  std::string text;
  int available = 0;
  if (entry.Left->Kind == kCellHeader) {
    text = entry.Left->Text;
    element = &Element(kFaceGroupName);
    available = grid_.ColWidth(0) + grid_.ColWidth(1);
  } else if (col == 0 && entry.Left->Kind == kCellName) {
    text = entry.Left->Text;
    element = &Element(kFaceFieldName);
    available = grid_.ColWidth(0);
  } else if (col == 1 && entry.Right && entry.Right->Kind == kCellValue) {
    text = entry.Right->Text;
    element = &Element(kFaceFieldValue);
    available = grid_.ColWidth(1);
  } else {
    return false;
  }
  const int width =
      grid_.toolkit().TextExtent(ElementFont(*element), text).width + TextIndent(*element);
  // Text that fits needs no hint, and `hint` is then left untouched. In a column of 100 pixels,
  // text of 98 including its indent gets none, while text of 99 does.
  if (width + 1 < available) return false;
  // Points into settings_.Face and not to a copy, so the settings must outlive the hint.
  hint.Font = element;
  hint.Text = text;
  kit::Rect cell = grid_.CellRect(entry.Left->Kind == kCellHeader ? 0 : col, row);
  if (entry.Left->Kind == kCellHeader) cell.right += grid_.ColWidth(1);
  const kit::Point top_left = grid_.ClientToScreen({cell.left, cell.top});
  hint.Left = top_left.x;
  hint.Top = top_left.y;
  hint.Right = top_left.x + cell.Width();
  hint.Bottom = top_left.y + cell.Height();
  return true;
}

void TViewContactGrid::MouseDown(kit::MouseButton, kit::ShiftState, kit::Point at) {
  last_mouse_ = at;
  photo_clicked_ = false;
  if (!IsOverPhoto() && photo_button_ == TPhotoButton::kAway) {
    int col = 0;
    int row = 0;
    if (grid_.MouseToCell(at, col, row)) {
      SelectRow(row, true);
      drag_anchor_ = row;
    }
  }
  // A press counts only after a move over the button, since MouseMove is what takes the state out
  // of kAway.
  if (photo_button_ != TPhotoButton::kAway) photo_button_ = TPhotoButton::kPressed;
  kit::HintManager& hints = grid_.toolkit().hints();
  hints.SetEnabled(false);
  hints.SetEnabled(true);
}

void TViewContactGrid::MouseMove(kit::ShiftState shift, kit::Point at) {
  last_mouse_ = at;
  int col = 0;
  int row = 0;
  kit::HintManager& hints = grid_.toolkit().hints();
  if (!grid_.MouseToCell(at, col, row)) {
    hints.Cancel();
    return;
  }
  if (col != hint_col_ || row != hint_row_) {
    if ((shift & kit::kLeftButton) && !IsOverPhoto()) {
      // The control moves its own range only after this handler, so the range is taken from
      // the row where the button went down.
      SetSelection(drag_anchor_, row);
      // Moves just the focus; selecting here would shrink the dragged range to one row.
      SelectRow(row, false);
    }
    hints.Cancel();
    grid_.SetHint("IS");
  }
  hint_col_ = col;
  hint_row_ = row;
  hot_row_ = IsHeader(row) && at.x <= 16 ? row : -1;
  if (photo_) {
    const int w = grid_.ClientWidth();
    const bool outside = at.x < w - 19 || at.x > w - 3 || at.y < 2 || at.y > 18;
    // Leaving the box drops a press, so a release outside does not toggle the photo. Moving about
    // inside it keeps kPressed.
    if (outside) {
      photo_button_ = TPhotoButton::kAway;
    } else if (photo_button_ == TPhotoButton::kAway) {
      photo_button_ = TPhotoButton::kOver;
    }
  }
  grid_.Invalidate();
}

void TViewContactGrid::MouseUp() {
  // Has to read the press before the next line turns it into kOver.
  photo_clicked_ = photo_button_ == TPhotoButton::kPressed;
  if (photo_button_ != TPhotoButton::kAway) photo_button_ = TPhotoButton::kOver;
}

// No MouseMove follows once the pointer is gone, so the hover states it set are cleared here.
void TViewContactGrid::PointerLeft() {
  hot_row_ = -1;
  photo_button_ = TPhotoButton::kAway;
}

}  // namespace linnet
