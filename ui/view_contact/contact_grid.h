// The grid of the view-contact window: one contact as groups of rows (a field name and its
// value) under collapsible headers, the contact's photo in the top-right corner with a button
// that shows or hides it, a row selection of its own, the navigation primitives the window's
// key and mouse handlers call, and the owner-drawn hints of cells whose text does not fit.
//
// The grid control has two columns and no default drawing: every pixel of a cell is painted by
// DrawCell. Row i of the control always shows Rows[i].
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/font.h"
#include "store/packed_fields.h"
#include "store/phone_rec.h"
#include "ui/kit/bitmap.h"
#include "ui/kit/draw_grid.h"

namespace linnet {

class TLanguage;
class TPhoneBook;
class TSettings;
struct TTextKey;
struct TUCHintInfo;

// Cell kinds.
inline constexpr int kCellHeader = 0;
inline constexpr int kCellName = 1;
inline constexpr int kCellValue = 2;
inline constexpr int kCellFiller = 3;

// What a field row shows: a stored field (its PhoneBook column and piece, store/contact_fields.h),
// a value computed from several fields, or a custom value.
enum class TRowSource {
  kColumn,
  kFullName,
  kAllEmails,
  kAllMobiles,
  kAllPhones,
  kCustom,
};
// The rows computed from others, which cannot be edited in place.
inline bool IsComputedRow(TRowSource source) {
  return source != TRowSource::kColumn && source != TRowSource::kCustom;
}
// The Code of a row that shows no PhoneBook column.
inline constexpr int kNoColumn = -1;

// What the user did to a row; the grid and the window act on it by these.
enum class TRowAction {
  kDoubleClick,
  kClick,
  kEditKey,  // F2: edit the value
  kOpenKey,  // F3: open the link of the row
};

// How SetGroupState changes a group.
enum class TGroupChange { kToggle, kCollapse, kExpand };

// Where the pointer is to the photo's button.
enum class TPhotoButton { kAway, kOver, kPressed };

// What ScrollToRow selects besides scrolling.
enum class TScrollSelection {
  kScrolledRow,    // the row scrolled to becomes the focused and selected one
  kKeepSelection,  // focus and selection stay as they are
};

// One row before it becomes cells.
struct TFieldRowParams {
  std::string Name;
  std::string Value;
  TRowSource Source = TRowSource::kColumn;
  int Code = kNoColumn;  // kColumn: the PhoneBook column
  int Part =
      kWholeColumn;  // else the packed piece (kPieceWork ..., kPieceDepartment, kPieceOffice)
  int ValueRowId = 0;
  int FieldId = 0;
};

struct TGridCell {
  int Kind = kCellFiller;
  std::string Text;
  std::string Key;  // header: the group key
  TRowSource Source = TRowSource::kColumn;
  int Code = kNoColumn;
  int Part = kWholeColumn;
  int ValueRowId = 0;
  int FieldId = 0;
  bool Collapsed = false;  // header: the group; name cell: hidden by its group
};

// What a field row holds, as the grid hands it to the window when the user acts on it.
struct TActiveRow {
  std::string Value;
  TRowSource Source = TRowSource::kColumn;
  int Code = kNoColumn;
  int Part = kWholeColumn;
  int ValueRowId = 0;
  int FieldId = 0;
};

struct TFieldRow {
  std::unique_ptr<TGridCell> Left;   // header, name or filler cell
  std::unique_ptr<TGridCell> Right;  // value or filler cell; none on a header row
};

class TViewContactGrid {
 public:
  // Takes over the control's mouse-down, mouse-move and mouse-up events and hides the photo.
  TViewContactGrid(kit::DrawGrid& grid, TSettings& settings, const TLanguage& language,
                   const TPhoneBook& book);
  ~TViewContactGrid();
  TViewContactGrid(const TViewContactGrid&) = delete;
  TViewContactGrid& operator=(const TViewContactGrid&) = delete;

  // Formats dates of the rows (the birthday, date custom values); the system's short date
  // format (platform/date_format.h) by default.
  std::function<std::string(double)> short_date;

  void BuildRows(const TPhoneRec& contact, bool select_first_row);
  // Stores every group's collapse state in the settings and leaves one empty row.
  void ClearRows();
  void DrawCell(kit::Canvas& canvas, int col, int row, const kit::Rect& rect);
  void LayoutColumns();

  void SelectRow(int row, bool select);
  void SetSelection(int a, int b);
  bool HasRangeSelection() const { return sel_start_ != sel_end_; }
  // Scrolls `row` into view (to the top when `to_top`); nothing for a row that is not shown.
  void ScrollToRow(int row, bool to_top, TScrollSelection selection);
  // The same, selecting `selected_row` (the row a page up or down lands on).
  void ScrollToRowSelecting(int row, bool to_top, int selected_row);
  int LastFullyVisibleRow() const;
  int RowsHeight(int first, int last) const;
  int RowAtDistance(int start, int distance) const;
  // Changes the group whose header is at `row` (kSelectedRow: SelStart()).
  static constexpr int kSelectedRow = -1;
  void SetGroupState(TGroupChange change, int row);
  int LastVisibleRow() const;
  int NextVisibleRow(bool upwards, bool skip, int start) const;
  // True for a field row, which Active() then describes.
  bool ActivateRow(int col, int row, TRowAction action);
  bool GetCellHint(int col, int row, TUCHintInfo& hint) const;
  bool IsOverPhoto() const;

  int RowCount() const { return static_cast<int>(rows_.size()); }
  bool IsFiller(int row) const;
  bool IsHeader(int row) const;
  const kit::Bitmap* Photo() const { return photo_.get(); }
  // The pointer's place at the last mouse event on the control, client coordinates.
  kit::Point MousePos() const { return last_mouse_; }

  // What the grid shows and its state, as the window and the tests read them; the grid alone
  // changes them, through the operations above and the control's events. Row i of the control
  // shows Rows()[i].
  const std::vector<TFieldRow>& Rows() const { return rows_; }
  int NameWidth() const { return name_width_; }
  int RowHeight() const { return row_height_; }
  // New rows are at least this high: the design's 16 pixels at the display's resolution (the
  // window sets it before it builds the rows).
  int MinRowHeight() const { return min_row_height_; }
  void SetMinRowHeight(int height) { min_row_height_ = height; }
  int SelStart() const { return sel_start_; }
  int SelEnd() const { return sel_end_; }
  int FocusRow() const { return focus_row_; }
  // The cell whose hint is asked for next (set as the pointer moves).
  int HintCol() const { return hint_col_; }
  int HintRow() const { return hint_row_; }
  int ContactId() const { return contact_id_; }
  // The contact's e-mail addresses, the choices of its preferred one.
  const std::vector<std::string>& AllEmails() const { return all_emails_; }
  int HotRow() const { return hot_row_; }
  TPhotoButton PhotoButton() const { return photo_button_; }
  // Shown or not; kept for as long as the window exists (the module's life), never saved.
  bool PhotoVisible() const { return photo_visible_; }
  // The field row the last ActivateRow that returned true acted on.
  const TActiveRow& Active() const { return active_; }
  // The pointer left the control: no row is hot and the photo's button is up.
  void PointerLeft();

  kit::DrawGrid& Grid() const { return grid_; }

 private:
  void LoadPhoto(const std::string& packed);
  void BuildGroups(const TPhoneRec& contact);
  void AddGroup(const std::string& text, const std::string& key,
                const std::vector<TFieldRowParams>& rows);
  void AddCustomRows(const std::vector<TUserFieldValue>& values,
                     std::vector<TFieldRowParams>& rows) const;
  void AddFillerRow();
  // The row of one stored field (kWholeColumn or a piece), named by the field's label.
  TFieldRowParams StoredRow(const TPhoneRec& contact, int column, int piece) const;
  void FitPhotoRows();
  void SyncRowCount();
  void DrawOneCell(kit::Canvas& canvas, const TGridCell& cell, kit::Rect rect, int shift,
                   int extend, int col, int row);
  void DrawPhoto(kit::Canvas& canvas);
  const TZenkFont& Element(int index) const;
  std::string FieldName(const TTextKey& key) const;
  std::string FieldName(const TTextKey& key, int type_word) const;

  void MouseDown(kit::MouseButton button, kit::ShiftState shift, kit::Point at);
  void MouseMove(kit::ShiftState shift, kit::Point at);
  void MouseUp();

  kit::DrawGrid& grid_;
  TSettings& settings_;
  const TLanguage& language_;
  const TPhoneBook& book_;
  std::unique_ptr<kit::Bitmap> photo_;
  kit::Point last_mouse_{-1, -1};
  std::vector<TFieldRow> rows_;
  int name_width_ = 0;
  int line_width_ = 1;
  int row_height_ = 16;
  int min_row_height_ = 16;
  int sel_start_ = 0;
  int sel_end_ = 0;
  int focus_row_ = 0;
  int hint_col_ = 0;
  int hint_row_ = 0;
  int contact_id_ = -1;
  std::vector<std::string> all_emails_;
  int hot_row_ = -1;
  TPhotoButton photo_button_ = TPhotoButton::kAway;
  bool photo_visible_ = false;
  TActiveRow active_;
  int drag_anchor_ = 0;
  // The photo button went down and came up over itself: the click that follows toggles the
  // photo (the click comes after the button is up, when PhotoButton is back at kOver).
  bool photo_clicked_ = false;
};

// Colour of the grid's cells when selected: each channel 32 darker.
inline constexpr int kSelectedShade = 32;

}  // namespace linnet
