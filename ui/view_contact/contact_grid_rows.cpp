// Building the rows of a contact, collapsing groups, and the selection and navigation rules.
#include <algorithm>

#include "base/text.h"
#include "platform/date_format.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/edit_contact.h"
#include "store/contact_fields.h"
#include "store/contact_name.h"
#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "ui/kit/toolkit.h"
#include "ui/view_contact/contact_grid.h"
#include "ui/view_contact/hint_window.h"
#include "vcard/base64.h"

namespace linnet {

namespace {

bool Blank(std::string_view text) { return Trim(text).empty(); }

}  // namespace

TViewContactGrid::TViewContactGrid(kit::DrawGrid& grid, TSettings& settings,
                                   const TLanguage& language, const TPhoneBook& book)
    : short_date(platform::FormatShortDate),
      grid_(grid),
      settings_(settings),
      language_(language),
      book_(book) {
  // The cells draw their own lines, so the control adds none and row heights are pixel heights.
  grid_.SetGridLineWidth(0);
  grid_.SetColCount(2);
  grid_.SetDefaultRowHeight(min_row_height_);
  grid_.SetRangeSelect(true);
  grid_.SetDefaultDrawing(false);
  grid_.on_mouse_down = [this](kit::MouseButton b, kit::ShiftState s, kit::Point at) {
    MouseDown(b, s, at);
  };
  grid_.on_mouse_move = [this](kit::ShiftState s, kit::Point at) { MouseMove(s, at); };
  grid_.on_mouse_up = [this](kit::MouseButton, kit::ShiftState, kit::Point) { MouseUp(); };
}

// The handlers capture this object, and the grid is referenced, not owned, so they are removed
// before the object goes.
TViewContactGrid::~TViewContactGrid() {
  grid_.on_mouse_down = nullptr;
  grid_.on_mouse_move = nullptr;
  grid_.on_mouse_up = nullptr;
}

const TZenkFont& TViewContactGrid::Element(int index) const { return settings_.Face[index]; }

std::string TViewContactGrid::FieldName(const TTextKey& key) const { return language_.Text(key); }

std::string TViewContactGrid::FieldName(const TTextKey& key, int type_word) const {
  return FieldName(key) + " (" + language_.TypeWords()[type_word] + ")";
}

bool TViewContactGrid::IsFiller(int row) const {
  return row >= 0 && row < RowCount() && rows_[row].Left && rows_[row].Left->Kind == kCellFiller;
}

bool TViewContactGrid::IsHeader(int row) const {
  return row >= 0 && row < RowCount() && rows_[row].Left && rows_[row].Left->Kind == kCellHeader;
}

// Expects at least three pieces: the encoding, the type and the data. The first two are compared
// exactly, so lower case is refused. The old photo goes first, so that an early return cannot
// leave the previous contact's picture in place.
void TViewContactGrid::LoadPhoto(const std::string& packed) {
  photo_.reset();
  if (packed.empty()) return;
  const std::vector<std::string> pieces = SplitPieces(packed);
  if (pieces.size() <= 2 || (pieces[0] != "B" && pieces[0] != "BASE64")) return;
  if (pieces[1] != "JPEG") return;
  auto bitmap = std::make_unique<kit::Bitmap>(grid_.toolkit());
  // A picture that cannot be decoded leaves the contact without one.
  if (bitmap->LoadJpeg(Base64Decode(pieces[2])) && !bitmap->Empty()) photo_ = std::move(bitmap);
}

// The order matters. BuildGroups measures the names, so LayoutColumns comes after it; the control
// needs the new row count before heights are set; FitPhotoRows adds up the heights that collapsing
// has left. rows_ is cleared here without saving which groups are collapsed: ClearRows does that,
// and has to run first for the user's changes to be kept.
void TViewContactGrid::BuildRows(const TPhoneRec& contact, bool select_first_row) {
  row_height_ = grid_.toolkit()
                    .TextExtent(kit::Font{Element(kFaceFieldName).Name,
                                          Element(kFaceFieldName).Size, kit::kBold},
                                "Q@")
                    .height +
                2;
  // New rows are the grid's usual 16 pixels high (at the display's resolution), or as high as
  // the names' text needs when that is more.
  grid_.SetDefaultRowHeight(std::max(min_row_height_, row_height_));
  // AddGroup raises this but does not lower it, so it starts at zero for each contact.
  name_width_ = 0;
  contact_id_ = contact.StructureID;
  rows_.clear();
  LoadPhoto(contact.Photo);
  BuildGroups(contact);
  if (rows_.empty()) AddFillerRow();
  SyncRowCount();
  // Heights of an earlier contact (collapsed groups) must not carry over to this one.
  for (int row = 0; row < RowCount(); ++row) grid_.SetRowHeight(row, grid_.DefaultRowHeight());
  // AddGroup has copied the saved state to the header, but the rows below it are still at full
  // height. kCollapse is used because a toggle would flip that state to open. SetGroupState may
  // append filler rows, so RowCount() is read again on each pass.
  for (int row = 0; row < RowCount(); ++row) {
    if (!IsHeader(row)) continue;
    const TGridCell& header = *rows_[row].Left;
    if (header.Key.empty()) continue;
    const auto entry = settings_.ViewCollapsedGroups.find(header.Key);
    if (entry != settings_.ViewCollapsedGroups.end() && header.Collapsed)
      SetGroupState(TGroupChange::kCollapse, row);
  }
  LayoutColumns();
  FitPhotoRows();
  // Does nothing when row 0 is a filler, as for a contact without any values.
  if (select_first_row) SelectRow(0, true);
  grid_.Invalidate();
}

TFieldRowParams TViewContactGrid::StoredRow(const TPhoneRec& c, int column, int piece) const {
  // The column must be one that FieldOfColumn knows, as its result is dereferenced at once. Column
  // and piece stay with the row, so that ActivateRow can tell later which stored value was
  // activated.
  const TContactField& field = *FieldOfColumn(column);
  return {FieldName(FieldLabel(field, piece)), FieldText(c, field, piece), TRowSource::kColumn,
          column, piece};
}

// Rows are listed here whether or not they hold a value; AddGroup drops the blank ones, and the
// whole group if none is left. The one `rows` list is reused, so it has to be cleared after each
// group.
void TViewContactGrid::BuildGroups(const TPhoneRec& c) {
  std::vector<TFieldRowParams> rows;
  // Summary.
  rows.push_back({FieldName(kEditContactFullName), ContactFullName(settings_, c),
                  TRowSource::kFullName, kNoColumn, 0});
  rows.push_back(StoredRow(c, kColPost, kWholeColumn));
  rows.push_back(StoredRow(c, kColCompany, kWholeColumn));
  rows.push_back(StoredRow(c, kColCity, kPieceWork));
  // Replaces the label StoredRow chose, so that the summary row names its place too.
  rows.back().Name = FieldName(kEditContactLocality, kTypeWork);
  rows.push_back({FieldName(kEditContactPhone, kTypeAll), JoinPlacePieces(c.Phone),
                  TRowSource::kAllPhones, kNoColumn, 0});
  rows.push_back({FieldName(kEditContactMobilePhone, kTypeAll), JoinPlacePieces(c.PhoneMobile),
                  TRowSource::kAllMobiles, kNoColumn, 0});
  rows.push_back(StoredRow(c, kColEmail, kPiecePreferred));
  rows.back().Name = FieldName(kEditContactEmail, kTypePreferred);
  const std::string all_emails = JoinPlacePieces(c.Email);
  rows.push_back(
      {FieldName(kEditContactEmail, kTypeAll), all_emails, TRowSource::kAllEmails, kNoColumn, 0});
  all_emails_ = Split(all_emails, ",");
  rows.push_back(StoredRow(c, kColNote, kWholeColumn));
  // Puts the note on one line for the cell. Just the pairs of carriage return and line feed become
  // spaces.
  rows.back().Value = ReplaceAll(c.Note, "\r\n", " ");
  AddGroup(language_.Text(kEditContactPageSummary), "Summary", rows);
  rows.clear();

  // Contact person.
  for (int column :
       {kColPrefix, kColFirstName, kColMiddleName, kColLastName, kColSuffix, kColNickname})
    rows.push_back(StoredRow(c, column, kWholeColumn));
  if (c.HasBirthDay) {
    rows.push_back(StoredRow(c, kColBirthDay, kWholeColumn));
    rows.back().Value = short_date(c.BirthDay);
  }
  AddCustomRows(c.CustomPerson, rows);
  AddGroup(language_.Text(kEditContactPageContactPerson), "Contact person", rows);
  rows.clear();

  // Ties a place's piece number to its heading, group key and custom values. The key is fixed text
  // and not a translation, so a group's collapsed state survives a change of language.
  struct Place {
    int piece;
    TTextKey text;
    const char* key;
    const std::vector<TUserFieldValue>* custom;
  };
  const Place places[] = {{kPieceWork, kEditContactPageWork, "Work", &c.CustomWork},
                          {kPieceHome, kEditContactPagePersonal, "Personal", &c.CustomHome},
                          {kPieceOther, kEditContactPageOther, "Other", &c.CustomOther}};
  const bool code_first = settings_.Display.ShowPostalCodeBeforeRegion;
  for (const Place& place : places) {
    const int p = place.piece;
    if (p == kPieceWork) {
      rows.push_back(StoredRow(c, kColPost, kWholeColumn));
      rows.push_back(StoredRow(c, kColCompany, kWholeColumn));
      rows.push_back(StoredRow(c, kColDepartment, kPieceDepartment));
      rows.push_back(StoredRow(c, kColDepartment, kPieceOffice));
    }
    // The setting swaps just these two rows; the other columns keep their order.
    const int before = code_first ? kColPostalCode : kColRegion;
    const int after = code_first ? kColRegion : kColPostalCode;
    for (int column :
         std::initializer_list<int>{kColPhone, kColPhoneMobile, kColPhoneFax, kColEmail,
                                    kColWebPage, kColAddress, kColCity, before, after, kColCountry})
      rows.push_back(StoredRow(c, column, p));
    AddCustomRows(*place.custom, rows);
    AddGroup(language_.Text(place.text), place.key, rows);
    rows.clear();
  }
}

// Values that are neither text nor a date, and dates that are not set, get no row. Blank text
// passes here and is dropped by AddGroup.
void TViewContactGrid::AddCustomRows(const std::vector<TUserFieldValue>& values,
                                     std::vector<TFieldRowParams>& rows) const {
  for (const TUserFieldValue& value : values) {
    std::string text;
    if (value.Type == kFieldText) {
      text = value.Text;
    } else if (value.Type == kFieldDate && value.HasDate) {
      text = short_date(value.Date);
    } else {
      continue;
    }
    // A value whose field is not found in the book is still shown, with an empty name.
    const auto* field = book_.FindUserField(&TUserFieldProperty::ID, value.PropertyID);
    rows.push_back({field ? field->Name : std::string(), text, TRowSource::kCustom, kNoColumn, 0,
                    value.ID, value.PropertyID});
  }
}

// The header goes in first and is taken out again if no row followed it, so an empty group leaves
// no trace in rows_. A row's origin is kept on its name cell and the value cell holds just the
// text, which is why ActivateRow reads both.
void TViewContactGrid::AddGroup(const std::string& text, const std::string& key,
                                const std::vector<TFieldRowParams>& rows) {
  auto header = std::make_unique<TGridCell>();
  header->Kind = kCellHeader;
  header->Text = text;
  header->Key = key;
  // try_emplace keeps a saved state and enters `false`, an open group, for a key it has not met
  // before. That entry is the one BuildRows and ClearRows look up later.
  header->Collapsed = settings_.ViewCollapsedGroups.try_emplace(key, false).first->second;
  const size_t header_index = rows_.size();
  rows_.push_back({std::move(header), nullptr});

  const kit::Font name_font = ElementFont(Element(kFaceFieldName));
  bool added = false;
  for (const TFieldRowParams& params : rows) {
    if (Blank(params.Value)) continue;
    auto name = std::make_unique<TGridCell>();
    name->Kind = kCellName;
    name->Text = params.Name;
    name->Source = params.Source;
    name->Code = params.Code;
    name->Part = params.Part;
    name->ValueRowId = params.ValueRowId;
    name->FieldId = params.FieldId;
    const int width = grid_.toolkit().TextExtent(name_font, params.Name).width;
    // The widest name sets the column, up to half the client width, so that values keep their
    // share. In a client area of 300, names of 90 and then 180 give 90 and then 150.
    name_width_ = std::min(grid_.ClientWidth() / 2, std::max(name_width_, width));
    auto value = std::make_unique<TGridCell>();
    value->Kind = kCellValue;
    value->Text = params.Value;
    rows_.push_back({std::move(name), std::move(value)});
    added = true;
  }
  if (!added) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(header_index));
}

void TViewContactGrid::AddFillerRow() {
  // Both cells keep the kind a new TGridCell has. The right one is there so that DrawCell fills
  // column 1 as well.
  auto left = std::make_unique<TGridCell>();
  auto right = std::make_unique<TGridCell>();
  rows_.push_back({std::move(left), std::move(right)});
}

// The control keeps one row when rows_ is empty, so its row count and RowCount() can differ.
void TViewContactGrid::SyncRowCount() { grid_.SetRowCount(std::max(1, RowCount())); }

// Adds fillers until the rows are at least as high as the photo. Three rows of 16 pixels make 48,
// so a photo of 120 needs five more, which gives 128. Fillers are not taken away when a group
// opens again; they stay until the rows are cleared.
void TViewContactGrid::FitPhotoRows() {
  if (photo_) {
    while (RowsHeight(0, -1) < photo_->Height()) {
      AddFillerRow();
      // RowsHeight adds up the control's rows, not rows_, so without this the sum would not grow
      // and the loop would not end.
      SyncRowCount();
    }
  }
  SyncRowCount();
}

// Saves the collapsed states while the header cells still exist. A key missing from the settings
// is passed over, but AddGroup has entered those of the groups shown.
void TViewContactGrid::ClearRows() {
  for (const TFieldRow& row : rows_) {
    if (!row.Left || row.Left->Kind != kCellHeader || row.Left->Key.empty()) continue;
    auto entry = settings_.ViewCollapsedGroups.find(row.Left->Key);
    if (entry != settings_.ViewCollapsedGroups.end()) entry->second = row.Left->Collapsed;
  }
  rows_.clear();
  // A decoded photo holds up to 16 MB: it goes with the rows, not with the next contact shown.
  photo_.reset();
  grid_.SetRowCount(1);
}

void TViewContactGrid::LayoutColumns() {
  grid_.SetColCount(2);
  // With names 90 wide and a line_width_ of 1, column 0 gets 98 and, in a client area of 300,
  // column 1 gets the other 202. This has to run again when name_width_ or the client width
  // changes.
  const int first = name_width_ + line_width_ + 7;
  grid_.SetColWidth(0, first);
  grid_.SetColWidth(1, grid_.ClientWidth() - first);
}

// Moves the focus and, with `select`, cuts the selection down to this row. For a filler or a row
// out of range both stay as they were.
void TViewContactGrid::SelectRow(int row, bool select) {
  if (row < 0 || row >= RowCount() || IsFiller(row)) return;
  focus_row_ = row;
  if (select) SetSelection(row, row);
}

// Takes the ends in either order: a drag from row 5 up to row 2 gives 2 to 5. A `b` of -1 means
// row `a` alone. Any other `b` that is out of range or a filler keeps the old sel_end_, which the
// swap then puts in order with `a`.
void TViewContactGrid::SetSelection(int a, int b) {
  if (a < 0 || a >= RowCount() || IsFiller(a)) return;
  sel_start_ = a;
  if (b == -1) {
    sel_end_ = a;
  } else if (b >= 0 && b < RowCount() && !IsFiller(b)) {
    sel_end_ = b;
  }
  if (sel_start_ > sel_end_) std::swap(sel_start_, sel_end_);
  grid_.Invalidate();
}

// Lets the selected row differ from the one scrolled to. ScrollToRow is told to keep the
// selection, or it would replace the one made here; a negative selected_row changes none.
void TViewContactGrid::ScrollToRowSelecting(int row, bool to_top, int selected_row) {
  if (row < 0 || row >= RowCount() || IsFiller(row)) return;
  if (selected_row >= 0) SelectRow(selected_row, true);
  ScrollToRow(row, to_top, TScrollSelection::kKeepSelection);
}

void TViewContactGrid::ScrollToRow(int row, bool to_top, TScrollSelection selection) {
  if (row < 0 || row >= RowCount() || IsFiller(row)) return;
  if (selection == TScrollSelection::kScrolledRow) SelectRow(row, true);
  const int last = LastFullyVisibleRow();
  if (row < grid_.TopRow()) {
    grid_.SetTopRow(row);
  } else if (row > last) {
    // Moves the top down by the height from `last` to `row`, both included. With rows of 16, top
    // row 0, `last` 9 and `row` 12, that is 64 pixels, so row 3 becomes the top and rows 3 to 12
    // are in view.
    grid_.SetTopRow(RowAtDistance(grid_.TopRow(), RowsHeight(last, row)));
  }
  if (to_top) grid_.SetTopRow(row);
}

// A row that ends exactly at the client height still counts. With 100 pixels and rows of 16, six
// rows make 96 and the seventh 112, so the result is TopRow() + 5.
int TViewContactGrid::LastFullyVisibleRow() const {
  int sum = 0;
  for (int r = grid_.TopRow(); r < grid_.RowCount(); ++r) {
    sum += grid_.RowHeight(r);
    if (sum > grid_.ClientHeight()) return std::max(0, r - 1);
  }
  return grid_.RowCount() - 1;
}

// `last` is included, and -1 stands for the control's last row. Collapsed rows add nothing.
int TViewContactGrid::RowsHeight(int first, int last) const {
  if (last == -1) last = grid_.RowCount() - 1;
  int sum = 0;
  for (int r = std::max(0, first); r <= last && r < grid_.RowCount(); ++r)
    sum += grid_.RowHeight(r);
  return sum;
}

// The sign of `distance` picks the direction. The start row's own height counts, so a distance of
// 0 gives `start` back. When the rows run out first, the result is the first or last row.
int TViewContactGrid::RowAtDistance(int start, int distance) const {
  const int count = grid_.RowCount();
  const int step = distance >= 0 ? 1 : -1;
  const int target = distance >= 0 ? distance : -distance;
  int sum = 0;
  for (int r = start; r >= 0 && r < count; r += step) {
    sum += grid_.RowHeight(r);
    if (sum >= target) return r;
  }
  return step > 0 ? count - 1 : 0;
}

// Changes the rows from the header down to the next header. A collapsed row stays in rows_ and in
// the control with height 0, so row numbers do not shift. Calls for a row that is not a header are
// ignored.
void TViewContactGrid::SetGroupState(TGroupChange change, int row) {
  if (row == kSelectedRow) row = sel_start_;
  if (!IsHeader(row)) return;
  const int last_visible = LastVisibleRow();
  for (int r = row + 1; r < RowCount(); ++r) {
    TGridCell* left = rows_[r].Left.get();
    if (!left || left->Kind == kCellHeader) break;
    const int height = grid_.RowHeight(r);
    const bool toggle = change == TGroupChange::kToggle;
    if (change == TGroupChange::kExpand || (toggle && height < 2)) {
      // DrawOneCell takes one pixel off the last visible row for its bottom line; the extra pixel
      // makes up for it.
      grid_.SetRowHeight(r, row_height_ + (r == last_visible ? 1 : 0));
      left->Collapsed = false;
    } else if ((change == TGroupChange::kCollapse || (toggle && height > 1)) &&
               left->Kind != kCellFiller) {
      // Fillers after the last group do not get here, as they hold the space under the photo.
      grid_.SetRowHeight(r, 0);
      left->Collapsed = true;
    }
  }
  TGridCell& header = *rows_[row].Left;
  header.Collapsed =
      change == TGroupChange::kToggle ? !header.Collapsed : change == TGroupChange::kCollapse;
  // Collapsing shortens the rows, so the photo may now need more fillers.
  FitPhotoRows();
}

// Collapsed rows and fillers do not count, so the bottom line is drawn under the last row with
// content. Gives -1 when there is none.
int TViewContactGrid::LastVisibleRow() const {
  for (int r = RowCount() - 1; r >= 0; --r) {
    if (grid_.RowHeight(r) > 1 && !IsFiller(r)) return r;
  }
  return -1;
}

// With `skip` the search begins one row past `start`, so from an open row 0 over collapsed rows 1
// and 2 it goes down to row 3. If nothing visible lies that way, `start` comes back and the caller
// stays where it was.
int TViewContactGrid::NextVisibleRow(bool upwards, bool skip, int start) const {
  if (start == -1) start = focus_row_;
  const int last = RowCount() - 1;
  int r = start;
  if (skip) r = upwards ? std::max(0, start - 1) : std::min(last, start + 1);
  const int step = upwards ? -1 : 1;
  for (; r >= 0 && r <= last; r += step) {
    if (grid_.RowHeight(r) > 1 && !IsFiller(r)) return r;
  }
  return start;
}

}  // namespace linnet
