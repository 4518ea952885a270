// The contact grid: rows of each group, collapsing, selection, activation, hints and painting.
#include "ui/view_contact/contact_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/ui/test_jpeg.h"
#include "tests/ui/ui_fixture.h"
#include "ui/kit/headless/form_driver.h"
#include "ui/kit/kit.h"
#include "ui/view_contact/hint_window.h"
#include "vcard/base64.h"

namespace linnet {
namespace {

using testing::UiFixture;

// A custom value of row 5; a date value has a date when `date` is not 0.
TUserFieldValue Custom(int field, int type, const std::string& text, double date = 0) {
  TUserFieldValue value;
  value.ID = 5;
  value.PropertyID = field;
  value.Type = type;
  value.Text = text;
  value.Date = date;
  // HasDate follows from the number, so a date field without a date is made by leaving `date` out.
  value.HasDate = date != 0;
  return value;
}

class GridForm : public kit::Form {
 public:
  explicit GridForm(kit::Toolkit& tk) : Form(tk, "fmGrid") {
    grid = Add<kit::DrawGrid>("dgrContact", {.width = 300, .height = 200});
    // Without a border the cells start at the control's corner, which the mouse and painting tests
    // count their coordinates from.
    grid->SetBorderStyle(kit::BorderStyle::None);
  }
  kit::DrawGrid* grid;
};

// Most tests fill a contact, call BuildRows and compare the grid's rows with what the control was
// told: row count, heights, column widths. The members are built in the order of their use: the
// book from the fixture's settings, the grid last from all the others.
class ContactGridTest : public ::testing::Test {
 protected:
  ContactGridTest()
      : book(fx.dir.Path("Linnet.db"), fx.settings.get(), fx.language.get()),
        form(fx.tk),
        grid(*form.grid, *fx.settings, *fx.language, book) {
    form.Show();
  }

  // Left texts (headers and names) of the rows, "-" for a filler.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TFieldRow& row : grid.Rows())
      names.push_back(row.Left->Kind == kCellFiller ? "-" : row.Left->Text);
    return names;
  }
  // The first row of the field at or after row `from`.
  int RowOfCode(int code, int part, int from = 0) const {
    // Only name rows count, never headers or fillers. `part` tells the pieces of one field apart,
    // and `from` lets a caller skip the summary, which can repeat a field of a later group. The
    // result is -1 when there is no such row.
    for (int r = from; r < grid.RowCount(); ++r) {
      const TGridCell& left = *grid.Rows()[r].Left;
      if (left.Kind == kCellName && left.Code == code && left.Part == part) return r;
    }
    return -1;
  }
  std::string ValueOf(int code, int part) const {
    const int row = RowOfCode(code, part);
    return row < 0 ? "<none>" : grid.Rows()[row].Right->Text;
  }
  // The value of the first row computed from other fields of `source`.
  std::string ValueOf(TRowSource source) const {
    for (int r = 0; r < grid.RowCount(); ++r) {
      // Rows such as "Full name" or "Phone (all)" are put together from other fields, so they are
      // found by their source and not by a column code.
      const TGridCell& left = *grid.Rows()[r].Left;
      if (left.Kind == kCellName && left.Source == source) return grid.Rows()[r].Right->Text;
    }
    return "<none>";
  }

  UiFixture fx;
  TPhoneBook book;
  GridForm form;
  TViewContactGrid grid;
};

TEST_F(ContactGridTest, FirstNameOnlyShowsSummaryAndContactPerson) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  grid.BuildRows(contact, true);
  // Groups without a value get no header, so one first name makes four rows.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Summary", "Full name", "Contact person", "First name"}));
  EXPECT_EQ(form.grid->RowCount(), 4);
  EXPECT_EQ(ValueOf(TRowSource::kFullName), "Anna");
  EXPECT_EQ(grid.Rows()[0].Left->Key, "Summary");
  // A header runs over both columns and has no right cell, so Right must be checked before use on
  // rows that may be headers.
  EXPECT_EQ(grid.Rows()[0].Right, nullptr);
  EXPECT_EQ(grid.SelStart(), 0);
  EXPECT_EQ(grid.SelEnd(), 0);
}

TEST_F(ContactGridTest, ContactWithoutValuesIsOneFillerRow) {
  TPhoneRec contact;
  // A value of nothing but spaces counts as empty, so the contact shows no row at all.
  contact.Note = "  ";
  grid.BuildRows(contact, true);
  EXPECT_EQ(Names(), (std::vector<std::string>{"-"}));
  EXPECT_EQ(form.grid->RowCount(), 1);
  // The filler does not count as a visible row.
  EXPECT_EQ(grid.LastVisibleRow(), -1);
}

TEST_F(ContactGridTest, SummaryJoinsPiecesAndFlattensTheNote) {
  struct Case {
    std::string phone, mobile, email, note;
    std::string all_phones, all_mobiles, all_emails, preferred, shown_note;
  };
  // Pieces are separated by "|". The summary trims them and leaves out empty ones and repeats:
  // "a@x| b@y |c@z|b@y" becomes "a@x, b@y, c@z". The fourth piece, part 3, is also shown in a row
  // of its own. A line break in the note becomes one space.
  const Case cases[] = {
      {"1|2", "", "a@x| b@y |c@z|b@y", "a\r\nb", "1, 2", "<none>", "a@x, b@y, c@z", "b@y", "a b"},
      {"|2", "||7", "", "one", "2", "7", "<none>", "<none>", "one"},
  };
  for (const Case& c : cases) {
    TPhoneRec contact;
    contact.LastName = "Smith";
    contact.Phone = c.phone;
    contact.PhoneMobile = c.mobile;
    contact.Email = c.email;
    contact.Note = c.note;
    grid.BuildRows(contact, true);
    SCOPED_TRACE(c.phone);
    EXPECT_EQ(ValueOf(TRowSource::kAllPhones), c.all_phones);
    EXPECT_EQ(ValueOf(TRowSource::kAllMobiles), c.all_mobiles);
    EXPECT_EQ(ValueOf(TRowSource::kAllEmails), c.all_emails);
    EXPECT_EQ(ValueOf(kColEmail, 3), c.preferred);
    EXPECT_EQ(ValueOf(kColNote, -1), c.shown_note);
  }
  // Looks at the last case, which has no e-mail: the list then holds one empty string and is not
  // itself empty.
  EXPECT_TRUE(grid.AllEmails().size() == 1 && grid.AllEmails()[0].empty());
}

TEST_F(ContactGridTest, AllEmailsKeepTheUntrimmedPieces) {
  TPhoneRec contact;
  contact.Email = "a@x|b@y||";
  grid.BuildRows(contact, false);
  // The two empty pieces at the end are dropped. The second address comes with a leading space
  // that the contact's text does not have, so a user of this list has to expect spaces.
  EXPECT_EQ(grid.AllEmails(), (std::vector<std::string>{"a@x", " b@y"}));
}

TEST_F(ContactGridTest, PostalCodeFollowsLocalityOrRegion) {
  TPhoneRec contact;
  contact.City = "Town|Home town";
  contact.Region = "Reg|Home reg";
  contact.PostalCode = "111|222";
  for (bool before : {true, false}) {
    // The setting is read when the rows are built, so each pass builds them again.
    fx.settings->Display.ShowPostalCodeBeforeRegion = before;
    grid.BuildRows(contact, false);
    // Row 0 is the summary header and row 1 its locality, so the work group starts at row 2. The
    // search for the city below therefore begins at row 3; from row 0 it would find the summary's
    // copy.
    ASSERT_EQ(Names()[2], "Work");  // after the summary's locality
    for (int part : {0, 1}) {
      const int postal = RowOfCode(kColPostalCode, part);
      const int city = RowOfCode(kColCity, part, 3);
      const int region = RowOfCode(kColRegion, part);
      ASSERT_GE(postal, 0);
      // With the setting on the order is city, postal code, region; with it off it is city,
      // region, postal code.
      EXPECT_EQ(postal, before ? city + 1 : region + 1) << before << part;
      EXPECT_EQ(region, before ? postal + 1 : city + 1);
    }
  }
  EXPECT_EQ(Names()[0], "Summary");
  // The search from row 0 stops at the summary's row.
  EXPECT_EQ(ValueOf(kColCity, 0), "Town");  // the summary's work locality comes first
}

TEST_F(ContactGridTest, WordedNamesAndGroupsOfWorkPersonalOther) {
  TPhoneRec contact;
  contact.Phone = "1|2|3";
  // As the store reads it: the column "Sales|Room 4" in two members.
  contact.Department = "Sales";
  contact.Office = "Room 4";
  grid.BuildRows(contact, false);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Summary", "Phone (all)", "Work", "Department", "Office",
                                      "Phone", "Personal", "Phone", "Other", "Phone"}));
  // The office is part 1 of the department's column code and has no code of its own.
  EXPECT_EQ(ValueOf(kColDepartment, 1), "Room 4");
  EXPECT_EQ(ValueOf(kColPhone, 2), "3");
}

TEST_F(ContactGridTest, CustomValuesNeedTextOrADate) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  // Field 2 has only spaces and field 3 no date, so fields 1 and 4 are the two that get a row.
  contact.CustomPerson = {Custom(1, kFieldText, "Blue"), Custom(2, kFieldText, "   "),
                          Custom(3, kFieldDate, ""), Custom(4, kFieldDate, "", 45000)};
  grid.BuildRows(contact, false);
  std::vector<std::string> values;
  for (const TFieldRow& row : grid.Rows()) {
    if (row.Left->Kind == kCellName && row.Left->Source == TRowSource::kCustom) {
      values.push_back(row.Right->Text);
      // The row remembers the ID of its stored value, which is the 5 that Custom gives, as well as
      // the ID of the field.
      EXPECT_EQ(row.Left->ValueRowId, 5);
      EXPECT_EQ(row.Left->Text,
                book.FindUserField(&TUserFieldProperty::ID, row.Left->FieldId)->Name);
    }
  }
  EXPECT_EQ(values, (std::vector<std::string>{"Blue", grid.short_date(45000)}));
}

TEST_F(ContactGridTest, DatesAreShownInTheSystemsShortDateFormat) {
  const char* saved = std::getenv("LINNET_SHORT_DATE");
  // Copied at once, because setenv may make the pointer from getenv invalid.
  const std::string saved_value = saved ? saved : "";
  setenv("LINNET_SHORT_DATE", "dd.MM.yyyy", 1);
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.HasBirthDay = true;
  contact.BirthDay = 29285.75;  // 5 March 1980, 18:00
  contact.CustomPerson = {Custom(4, kFieldDate, "", 45000)};
  grid.BuildRows(contact, false);
  std::vector<std::string> dates;
  for (const TFieldRow& row : grid.Rows()) {
    if (row.Left->Kind == kCellName &&
        (row.Left->Code == kColBirthDay || row.Left->Source == TRowSource::kCustom))
      dates.push_back(row.Right->Text);
  }
  // Put back before the check, with a variable that was not set before removed again instead of
  // left empty.
  if (saved) {
    setenv("LINNET_SHORT_DATE", saved_value.c_str(), 1);
  } else {
    unsetenv("LINNET_SHORT_DATE");
  }
  // The time of day, .75 in the birthday, is dropped. The custom date goes through the same
  // format.
  EXPECT_EQ(dates, (std::vector<std::string>{"05.03.1980", "15.03.2023"}));
}

TEST_F(ContactGridTest, CollapseStateComesFromTheSettingsAndGoesBack) {
  fx.settings->ViewCollapsedGroups["Contact person"] = true;
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  grid.BuildRows(contact, true);
  ASSERT_EQ(Names()[2], "Contact person");
  EXPECT_TRUE(grid.Rows()[2].Left->Collapsed);
  // Rows of a collapsed group stay in Rows() with height 0, so row numbers do not change when a
  // group is opened or closed.
  EXPECT_EQ(form.grid->RowHeight(3), 0);
  EXPECT_EQ(form.grid->RowHeight(4), 0);
  // The header of the collapsed group is still visible, the rows under it are not.
  EXPECT_EQ(grid.LastVisibleRow(), 2);
  EXPECT_EQ(fx.settings->ViewCollapsedGroups.count("Summary"), 1u);  // added as expanded

  grid.SetGroupState(TGroupChange::kExpand, 2);
  grid.SetGroupState(TGroupChange::kCollapse, 0);
  grid.ClearRows();
  EXPECT_FALSE(fx.settings->ViewCollapsedGroups["Contact person"]);
  EXPECT_TRUE(fx.settings->ViewCollapsedGroups["Summary"]);
  // The control keeps one row while Rows() is empty, so its row count must not be used to index
  // Rows().
  EXPECT_EQ(form.grid->RowCount(), 1);
  EXPECT_TRUE(grid.Rows().empty());
}

TEST_F(ContactGridTest, CollapseTwiceStaysToggleTwiceRestores) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  grid.BuildRows(contact, true);
  const int h = grid.RowHeight();
  EXPECT_EQ(h, 15);                        // bold "Q@" in 8 points: 13, plus 2
  EXPECT_EQ(form.grid->RowHeight(4), 16);  // new rows take the control's default height
  // Selects the group's header, since kSelectedRow applies the changes below to the selected row.
  grid.SetSelection(2, -1);
  grid.SetGroupState(TGroupChange::kCollapse, TViewContactGrid::kSelectedRow);
  grid.SetGroupState(TGroupChange::kCollapse, TViewContactGrid::kSelectedRow);
  EXPECT_TRUE(grid.Rows()[2].Left->Collapsed);
  // The flag is set on the rows of the group too, not just on its header.
  EXPECT_TRUE(grid.Rows()[3].Left->Collapsed);
  EXPECT_EQ(form.grid->RowHeight(3), 0);
  EXPECT_EQ(form.grid->RowHeight(4), 0);
  grid.SetGroupState(TGroupChange::kToggle, TViewContactGrid::kSelectedRow);
  EXPECT_FALSE(grid.Rows()[2].Left->Collapsed);
  EXPECT_FALSE(grid.Rows()[4].Left->Collapsed);
  // A reopened row gets the grid's own height of 15, not the 16 that it was built with.
  EXPECT_EQ(form.grid->RowHeight(3), h);
  EXPECT_EQ(form.grid->RowHeight(4), h);
  grid.SetGroupState(TGroupChange::kToggle, TViewContactGrid::kSelectedRow);
  grid.SetGroupState(TGroupChange::kToggle, TViewContactGrid::kSelectedRow);
  EXPECT_FALSE(grid.Rows()[2].Left->Collapsed);
  EXPECT_EQ(form.grid->RowHeight(4), h);
  // Expanding an open group again gives the last visible row one pixel more (its bottom line).
  grid.SetGroupState(TGroupChange::kExpand, TViewContactGrid::kSelectedRow);
  EXPECT_EQ(form.grid->RowHeight(3), h);
  EXPECT_EQ(form.grid->RowHeight(4), h + 1);
  // Row 3 is a name row. Only headers carry a group, so the call leaves even the extra pixel
  // alone.
  grid.SetGroupState(TGroupChange::kCollapse, 3);  // not a header: nothing
  EXPECT_EQ(form.grid->RowHeight(4), h + 1);
}

TEST_F(ContactGridTest, WideNamesMakeTheFirstColumnHalfTheClientPlusEight) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  grid.BuildRows(contact, false);
  // "First name": 10 characters of 6 pixels.
  EXPECT_EQ(grid.NameWidth(), 60);
  // The measured 60 pixels and a margin of 8; the second column takes the rest of the client
  // width.
  EXPECT_EQ(form.grid->ColWidth(0), 68);
  EXPECT_EQ(form.grid->ColWidth(1), form.grid->ClientWidth() - 68);
}

TEST_F(ContactGridTest, NarrowGridCapsTheNameColumnAtHalf) {
  form.grid->SetWidth(100);
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Nickname = "An";
  grid.BuildRows(contact, false);
  // "First name" needs 60 pixels, but half of 100 is 50. The margin of 8 is added after the cap.
  EXPECT_EQ(grid.NameWidth(), 50);
  EXPECT_EQ(form.grid->ColWidth(0), 58);
}

TEST_F(ContactGridTest, SelectionSkipsFillersAndKeepsItsOrder) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  grid.BuildRows(contact, true);
  // Given from bottom to top, the range is stored with its smaller row first.
  grid.SetSelection(4, 1);
  EXPECT_EQ(grid.SelStart(), 1);
  EXPECT_EQ(grid.SelEnd(), 4);
  EXPECT_TRUE(grid.HasRangeSelection());
  grid.SetSelection(9, -1);  // outside: nothing
  EXPECT_EQ(grid.SelStart(), 1);
  // With false only the start and the focus move, and the end stays at 4; with true the selection
  // shrinks to the one row.
  grid.SelectRow(3, false);
  EXPECT_EQ(grid.FocusRow(), 3);
  EXPECT_EQ(grid.SelEnd(), 4);
  grid.SelectRow(3, true);
  EXPECT_FALSE(grid.HasRangeSelection());

  TPhoneRec empty;
  grid.BuildRows(empty, false);
  grid.SelectRow(0, true);  // the filler cannot be selected
  // The refused call leaves the selection as it was before the rows were rebuilt, at row 3.
  EXPECT_EQ(grid.SelStart(), 3);
}

TEST_F(ContactGridTest, DraggingThePointerExtendsTheSelection) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  grid.BuildRows(contact, true);
  kit::FormDriver d(form);
  // Rows as built are 16 pixels high, so y = 18 lies in row 1 and y = 50 in row 3.
  d.MouseDown("dgrContact", {150, 16 + 2});
  EXPECT_EQ(grid.SelStart(), 1);
  EXPECT_EQ(grid.SelEnd(), 1);
  d.MouseMove("dgrContact", {150, 3 * 16 + 2}, kit::kLeftButton);
  d.MouseUp("dgrContact", {150, 3 * 16 + 2});
  EXPECT_EQ(grid.SelStart(), 1);
  EXPECT_EQ(grid.SelEnd(), 3);
  EXPECT_EQ(grid.FocusRow(), 3);
  // Without the button the pointer only moves.
  d.MouseMove("dgrContact", {150, 4 * 16 + 2});
  EXPECT_EQ(grid.SelEnd(), 3);
}

TEST_F(ContactGridTest, NavigationPrimitivesWalkVisibleRows) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  contact.Nickname = "An";
  grid.BuildRows(contact, true);
  // Summary, Full name, Contact person, First name, Last name, Nickname.
  grid.SetGroupState(TGroupChange::kCollapse, 0);
  // The first argument chooses the direction, true being upwards. Row 1 is hidden, so 0 and 2 are
  // neighbours; at the last row the answer is that row itself.
  EXPECT_EQ(grid.NextVisibleRow(false, true, 0), 2);
  EXPECT_EQ(grid.NextVisibleRow(true, true, 2), 0);
  EXPECT_EQ(grid.NextVisibleRow(false, true, 5), 5);
  // An end of -1 means up to the last row. Six rows with one at height 0 make 80 pixels.
  EXPECT_EQ(grid.RowsHeight(0, -1), 5 * 16);
  // Rows 0, 1 and 2 take 16 + 0 + 16 = 32 pixels. Distances beyond either end stop at the first or
  // last row.
  EXPECT_EQ(grid.RowAtDistance(0, 32), 2);  // row 1 is collapsed
  EXPECT_EQ(grid.RowAtDistance(5, -1000), 0);
  EXPECT_EQ(grid.RowAtDistance(0, 1000), 5);
  EXPECT_EQ(grid.LastFullyVisibleRow(), 5);
  // Rows are now 15 or 16 pixels high, so 37 pixels hold two of them in full but not three.
  form.grid->SetHeight(37);
  grid.SetGroupState(TGroupChange::kExpand, 0);
  EXPECT_EQ(grid.LastFullyVisibleRow(), 1);
  // Scrolls just far enough for row 4 to be the last one fully visible, and selects it.
  grid.ScrollToRow(4, false, TScrollSelection::kScrolledRow);
  EXPECT_EQ(grid.SelStart(), 4);
  EXPECT_EQ(grid.FocusRow(), 4);
  EXPECT_EQ(grid.LastFullyVisibleRow(), 4);
  // Scrolling and selecting are separate: the view returns to the top while row 4 stays selected.
  grid.ScrollToRow(0, false, TScrollSelection::kKeepSelection);
  EXPECT_EQ(form.grid->TopRow(), 0);
  EXPECT_EQ(grid.SelStart(), 4);
  // A page down: the row scrolled to goes to the top, the row it lands on is selected.
  grid.ScrollToRowSelecting(3, true, 5);
  EXPECT_EQ(form.grid->TopRow(), 3);
  EXPECT_EQ(grid.SelStart(), 5);
  EXPECT_EQ(grid.FocusRow(), 5);
  // No row to scroll to: nothing is selected either.
  grid.ScrollToRowSelecting(99, true, 1);
  EXPECT_EQ(form.grid->TopRow(), 3);
  EXPECT_EQ(grid.SelStart(), 5);
}

TEST_F(ContactGridTest, ActivatingANameRowTellsItsFieldAndAHeaderToggles) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Email = "a@x|b@y";
  grid.BuildRows(contact, true);
  const int work_mail = RowOfCode(kColEmail, 0);
  // Rules out both -1 for a missing row and 0, the summary's header.
  ASSERT_GT(work_mail, 0);
  // The result is true when a field was activated, and Active() then describes it. Headers and
  // rows outside the grid give false.
  EXPECT_TRUE(grid.ActivateRow(0, work_mail, TRowAction::kDoubleClick));
  EXPECT_EQ(grid.Active().Value, "a@x");
  EXPECT_EQ(grid.Active().Code, kColEmail);
  EXPECT_EQ(grid.Active().Part, 0);
  EXPECT_EQ(grid.FocusRow(), work_mail);

  EXPECT_FALSE(
      grid.ActivateRow(1, 0, TRowAction::kClick));  // a click on a header away from its triangle
  EXPECT_FALSE(grid.Rows()[0].Left->Collapsed);
  EXPECT_FALSE(grid.ActivateRow(1, 0, TRowAction::kDoubleClick));  // double click toggles
  EXPECT_TRUE(grid.Rows()[0].Left->Collapsed);
  kit::FormDriver d(form);
  // A click toggles a header only while HotRow names it, and moving the pointer sets that, so the
  // move has to come before the click.
  d.MouseMove("dgrContact", {5, 3});  // the pointer over the header's triangle
  ASSERT_EQ(grid.HotRow(), 0);
  grid.ActivateRow(0, 0, TRowAction::kClick);  // a click on the triangle toggles too
  EXPECT_FALSE(grid.Rows()[0].Left->Collapsed);
  EXPECT_FALSE(grid.ActivateRow(0, 99, TRowAction::kDoubleClick));
}

TEST_F(ContactGridTest, HintsOnlyForTextThatDoesNotFit) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  // 60 characters of 6 pixels need 360, more than the whole grid of 300.
  contact.Note = std::string(60, 'n');
  grid.BuildRows(contact, true);
  TUCHintInfo hint;
  EXPECT_FALSE(grid.GetCellHint(1, 1, hint));  // "Anna" fits
  const int note = RowOfCode(kColNote, -1);
  ASSERT_TRUE(grid.GetCellHint(1, note, hint));
  EXPECT_EQ(hint.Text, contact.Note);
  // The hint points at the font in the settings and does not copy it, so it must not outlive them.
  EXPECT_EQ(hint.Font, &fx.settings->Face[kFaceFieldValue]);
  const kit::Rect cell = form.grid->CellRect(1, note);
  // The hint is placed in screen coordinates and covers the cell exactly, so its text appears
  // where the cut-off text stands.
  const kit::Point origin = form.grid->ClientToScreen({cell.left, cell.top});
  EXPECT_EQ(hint.Left, origin.x);
  EXPECT_EQ(hint.Top, origin.y);
  EXPECT_EQ(hint.Right - hint.Left, cell.Width());

  form.grid->SetWidth(40);
  // Shares the new width between the columns, against which the hint measures the text.
  grid.LayoutColumns();
  ASSERT_TRUE(grid.GetCellHint(1, 0, hint));  // the header runs over both columns
  EXPECT_EQ(hint.Text, "Summary");
  EXPECT_EQ(hint.Right - hint.Left, form.grid->ColWidth(0) + form.grid->ColWidth(1));
}

TEST_F(ContactGridTest, MovingThePointerMarksHotTrianglesAndGridHints) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  grid.BuildRows(contact, true);
  kit::FormDriver d(form);
  d.MouseMove("dgrContact", {150, 16 + 3});
  d.MouseMove("dgrContact", {5, 3});
  EXPECT_EQ(grid.HotRow(), 0);
  EXPECT_EQ(form.grid->Hint(), "IS");
  // Still on the header, but right of its triangle, so the mark goes away.
  d.MouseMove("dgrContact", {30, 3});
  EXPECT_EQ(grid.HotRow(), -1);
  d.MouseMove("dgrContact", {150, grid.RowHeight() + 3});
  EXPECT_EQ(grid.HintCol(), 1);
  EXPECT_EQ(grid.HintRow(), 1);
}

// Paints the grid and returns the operations of one cell's rectangle and after.
TEST_F(ContactGridTest, PaintsTrianglesLinesAndSelectionShading) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  grid.BuildRows(contact, true);
  fx.settings->ViewCollapsedGroups.clear();
  // The control paints cells through this callback, so without it the grid's drawing would not
  // appear among the recorded operations.
  form.grid->on_draw_cell = [this](kit::Canvas& c, int col, int row, const kit::Rect& r,
                                   kit::DrawCellState) { grid.DrawCell(c, col, row, r); };
  kit::FormDriver d(form);
  const auto ops = d.Paint("dgrContact");
  const TSettings& s = *fx.settings;
  const int h = 16;  // rows as built keep the control's default height
  const int w0 = form.grid->ColWidth(0);
  using Op = kit::headless::CanvasOp;

  // The first header is selected: its fill is 32 darker per channel.
  auto fill = std::find_if(ops.begin(), ops.end(), [](const Op& op) {
    return op.kind == Op::Kind::FillRect && op.rect.left == 0 && op.rect.top == 0;
  });
  ASSERT_NE(fill, ops.end());
  EXPECT_EQ(fill->brush.color,
            static_cast<kit::Color>(DarkenColor(s.Face[kFaceGroupName].BackColor, 32)));
  EXPECT_EQ(fill->rect, (kit::Rect{0, 0, w0, h}));
  // Unselected name cell of row 1 keeps its own background.
  auto fill1 = std::find_if(ops.begin(), ops.end(), [h](const Op& op) {
    return op.kind == Op::Kind::FillRect && op.rect.left == 0 && op.rect.top == h;
  });
  ASSERT_NE(fill1, ops.end());
  EXPECT_EQ(fill1->brush.color, static_cast<kit::Color>(s.Face[kFaceFieldName].BackColor));

  // Triangles: both groups expanded, pointing down from (left + 1, top + 4) inside the lines.
  std::vector<std::vector<kit::Point>> triangles;
  for (const Op& op : ops)
    if (op.kind == Op::Kind::Polygon) triangles.push_back(op.points);
  // One triangle for each header; a contact without a photo has no button that would add a
  // polygon.
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_EQ(triangles[0], (std::vector<kit::Point>{{2, 5}, {8, 11}, {14, 5}}));
  EXPECT_EQ(triangles[1],
            (std::vector<kit::Point>{{2, 2 * h + 5}, {8, 2 * h + 11}, {14, 2 * h + 5}}));

  // Grid lines in the list element's text colour: the left and top edges of a cell.
  const kit::Color line = static_cast<kit::Color>(s.Face[kFaceFieldList].TextColor);
  // The direction counts: a line recorded from its other end would not match.
  auto has_line = [&](kit::Point from, kit::Point to) {
    return std::any_of(ops.begin(), ops.end(), [&](const Op& op) {
      return op.kind == Op::Kind::Line && op.pen.color == line && op.points[0] == from &&
             op.points[1] == to;
    });
  };
  EXPECT_TRUE(has_line({0, h}, {0, 0}));
  EXPECT_TRUE(has_line({0, 0}, {w0, 0}));
  // The second half of a header gets only a top line; the last column a right edge.
  const int right = form.grid->ClientWidth() - 1;
  EXPECT_TRUE(has_line({w0, 0}, {right, 0}));
  EXPECT_TRUE(has_line({right, 0}, {right, h + 1}));
  // The last visible row (3) closes the grid with a bottom line.
  EXPECT_TRUE(has_line({0, 4 * h - 1}, {w0 + 1, 4 * h - 1}));

  // Collapsing the second group turns its triangle to the right.
  grid.SetGroupState(TGroupChange::kCollapse, 2);
  const auto ops2 = d.Paint("dgrContact");
  std::vector<kit::Point> last;
  for (const Op& op : ops2)
    if (op.kind == Op::Kind::Polygon) last = op.points;
  // Row 2 still starts at 32, so the points are (3, 34), (9, 40) and (3, 46). The loop keeps the
  // last polygon, as the second header is painted after the first.
  EXPECT_EQ(last, (std::vector<kit::Point>{{3, 2 * h + 2}, {9, 2 * h + 8}, {3, 2 * h + 14}}));
}

TEST_F(ContactGridTest, JpegPhotoAddsFillerRowsAndItsButton) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  // The photo's text has three parts: encoding, picture type and data.
  contact.Photo = "BASE64|JPEG|" + Base64Encode(testing::GreyJpeg(40, 100));
  grid.BuildRows(contact, true);
  ASSERT_NE(grid.Photo(), nullptr);
  EXPECT_EQ(grid.Photo()->Width(), 40);
  // Four rows of 16 and fillers up to the photo's height of 100.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Summary", "Full name", "Contact person",
                                               "First name", "-", "-", "-"}));
  // Four rows make 64 pixels, and three fillers bring that to 112. Without the last one it would
  // be 96, less than the photo needs, so no filler is superfluous.
  EXPECT_GE(grid.RowsHeight(0, -1), 100);
  EXPECT_LT(grid.RowsHeight(0, grid.RowCount() - 2), 100);
  // The room is reserved from the start, but the photo itself stays hidden until its button is
  // clicked.
  EXPECT_FALSE(grid.PhotoVisible());

  form.grid->on_draw_cell = [this](kit::Canvas& c, int col, int row, const kit::Rect& r,
                                   kit::DrawCellState) { grid.DrawCell(c, col, row, r); };
  kit::FormDriver d(form);
  const int w = form.grid->ClientWidth();
  auto button = [&] {
    std::vector<kit::Point> last;
    // Header triangles lie within the first 14 pixels, so x > 100 leaves only the photo button in
    // the right corner. Each call paints again and sees the current state.
    for (const auto& op : d.Paint("dgrContact"))
      if (op.kind == kit::headless::CanvasOp::Kind::Polygon && op.points[0].x > 100)
        last = op.points;
    return last;
  };
  EXPECT_EQ(button(), (std::vector<kit::Point>{{w - 3, 2}, {w - 3, 18}, {w - 19, 2}}));
  // Pressing the button shows the photo: down, up, then the click (which comes after the up,
  // as both backends deliver it).
  d.MouseMove("dgrContact", {w - 10, 5});
  EXPECT_EQ(grid.PhotoButton(), TPhotoButton::kOver);
  d.MouseDown("dgrContact", {w - 10, 5});
  EXPECT_EQ(grid.PhotoButton(), TPhotoButton::kPressed);
  d.MouseUp("dgrContact", {w - 10, 5});
  EXPECT_EQ(grid.PhotoButton(), TPhotoButton::kOver);
  // Releasing the mouse only ends the pressed state; the click that follows shows the photo.
  EXPECT_FALSE(grid.PhotoVisible());
  grid.ActivateRow(1, 0, TRowAction::kClick);
  EXPECT_TRUE(grid.PhotoVisible());
  EXPECT_EQ(grid.PhotoButton(), TPhotoButton::kOver);
  // The triangle now points to the other corner of the same 16 pixel square, which shows that the
  // next click hides the photo.
  EXPECT_EQ(button(), (std::vector<kit::Point>{{w - 19, 18}, {w - 3, 18}, {w - 19, 2}}));
  // The pointer has not moved: the photo has appeared under it.
  EXPECT_TRUE(grid.IsOverPhoto());
  // A click on the photo does not move the selection.
  d.MouseMove("dgrContact", {w - 30, 40});
  d.MouseDown("dgrContact", {w - 30, 40});
  // y = 40 lies in row 2, which the press would have selected if the photo did not cover it.
  EXPECT_EQ(grid.SelStart(), 0);
}

TEST_F(ContactGridTest, PhotosOtherThanReadableJpegShowNothing) {
  // Among the cases are readable JPEG data labelled PNG, the same kind of data under the unknown
  // encoding X, and a text with no data part at all.
  for (const std::string& photo :
       {"BASE64|PNG|" + Base64Encode(testing::GreyJpeg(4, 4)),
        std::string("B|JPEG|bm90IGEgcGljdHVyZQ=="),
        std::string("X|JPEG|") + Base64Encode(testing::GreyJpeg(4, 4)), std::string("B|JPEG")}) {
    TPhoneRec contact;
    contact.FirstName = "Anna";
    contact.Photo = photo;
    grid.BuildRows(contact, true);
    EXPECT_EQ(grid.Photo(), nullptr) << photo;
    // No filler rows are added either, so the grid looks as it does for a contact without a photo.
    EXPECT_EQ(grid.RowCount(), 4);
  }
}

}  // namespace
}  // namespace linnet
