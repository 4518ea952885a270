// The view-contact window: links, inline edits stored through the phone book, keys, placement
// and the grid's hints.
#include "ui/view_contact/view_contact_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/editing/recording_host.h"
#include "tests/ui/test_jpeg.h"
#include "tests/ui/ui_fixture.h"
#include "ui/kit/headless/form_driver.h"
#include "ui/view_contact/contact_grid.h"
#include "vcard/base64.h"

namespace linnet {
namespace {

using testing::UiFixture;

// Joins one phone book, kept under the fixture's directory, with one window over it. A test stores
// a contact, scripts the showing, then checks what the book, the shell and the host recorded. The
// window serves every showing of a test and keeps its ContactId after closing, which Stored()
// relies on.
class ShowItemTest : public ::testing::Test {
 protected:
  ShowItemTest()
      : book(fx.dir.Path("Linnet.db"), fx.settings.get(), fx.language.get()),
        host(book),
        editor(book, *fx.settings, *fx.language, host),
        window(fx.tk, *fx.settings, *fx.language, editor, nullptr, UiFixture::kHostWindow) {}

  // Stores the contact at `path` (a contact named Anna Smith follows its full name there).
  std::string Store(const TPhoneRec& contact, const std::string& path = "\\Anna Smith") {
    TItemProperties item;
    item.Name = path;
    item.Type = kAttrNormal;
    EXPECT_GT(book.AddItem(item, &contact).ID, 0);
    return item.Name;
  }
  // Reads the contact back from the book by the window's ContactId, so it needs a showing before
  // it. Going by ID and not by path, it still finds the contact after an edit has renamed it.
  TPhoneRec Stored() {
    TPhoneRec contact;
    EXPECT_TRUE(book.ReadContact(window.ContactId, contact, true));
    return contact;
  }
  // Runs `play` inside the showing of the contact at `path`; closes with Esc afterwards.
  kit::ModalResult Show(const std::string& path, std::function<void(kit::FormDriver&)> play) {
    // The script has to be queued before ViewContact, which returns only when the window closes;
    // `play` therefore runs in the middle of that call, while the captured references are still
    // valid.
    fx.tk.WhenShownOnce("fmShowItem", [&](kit::FormDriver& d) {
      // `play` may leave an inline editor open, and Esc then closes only the editor. That is why
      // Esc is repeated until the window itself is gone.
      play(d);
      while (d.IsShowing()) d.PressEscape();
    });
    return window.ViewContact(path);
  }
  TViewContactGrid& grid() { return *window.Grid(); }
  // The first field row whose name cell `matches`.
  int RowWhere(const std::function<bool(const TGridCell&)>& matches, const std::string& what) {
    for (int r = 0; r < grid().RowCount(); ++r) {
      const TGridCell& left = *grid().Rows()[r].Left;
      if (left.Kind == kCellName && matches(left)) return r;
    }
    // A missing row is recorded as a failure; returning 0 lets the script run on to its end, where
    // the window is closed.
    ADD_FAILURE() << "no row " << what;
    return 0;
  }
  // `part` is the zero-based piece of a packed column, such as 0 for the first e-mail address, or
  // one of the kPiece constants. Columns edited as one value, such as the post or a name part, are
  // looked up with -1.
  int RowOf(int code, int part) {
    return RowWhere([&](const TGridCell& c) { return c.Code == code && c.Part == part; },
                    std::to_string(code) + "/" + std::to_string(part));
  }
  int RowOf(TRowSource source) {
    return RowWhere([&](const TGridCell& c) { return c.Source == source; }, "computed");
  }
  // Column 0 holds the names and column 1 the values. Five pixels in from the corner keeps the
  // point off the cell's edge.
  kit::Point CellPoint(int col, int row) {
    const kit::Rect r = window.dgrContact->CellRect(col, row);
    return {r.left + 5, r.top + 5};
  }
  std::vector<std::string> Opened() {
    std::vector<std::string> targets;
    for (const auto& [target, params] : fx.tk.shell().OpenedDocuments()) targets.push_back(target);
    return targets;
  }

  // Members are built in this order: the book needs the settings and language of `fx`, the host
  // needs the book, the editor needs the host, and the window needs the editor. They are destroyed
  // in reverse, the window first.
  UiFixture fx;
  TPhoneBook book;
  testing::RecordingHost host;
  TContactEditor editor;
  TfmShowItem window;
};

TEST_F(ShowItemTest, NameOfAnAddressOpensItsLinkAndTheValueAnEditor) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  contact.Email = "anna@work.org|anna@home.org";
  contact.WebPage = "ftp://files.org";
  const std::string path = Store(contact);
  EXPECT_EQ(Show(path,
                 [&](kit::FormDriver& d) {
                   // Column 0 of a row follows its link; column 1 opens the editor, which gets the
                   // first address alone and not the whole packed column.
                   const int mail = RowOf(kColEmail, 0);
                   d.DoubleClickAt("dgrContact", CellPoint(0, mail));
                   EXPECT_FALSE(window.edFieldEdit->Visible());
                   d.DoubleClickAt("dgrContact", CellPoint(1, mail));
                   EXPECT_TRUE(window.edFieldEdit->Visible());
                   EXPECT_EQ(window.edFieldEdit->Text(), "anna@work.org");
                   d.PressEscape();  // closes only the editor
                   EXPECT_FALSE(window.edFieldEdit->Visible());
                   EXPECT_TRUE(d.IsShowing());
                   d.DoubleClickAt("dgrContact", CellPoint(0, RowOf(kColWebPage, 0)));
                   d.DoubleClickAt("dgrContact", CellPoint(0, RowOf(TRowSource::kAllEmails)));
                 }),
            kit::mrOk);
  // One entry for each double click in column 0, in click order. The ftp address keeps its own
  // scheme, and the computed row joins both addresses with a comma in a single mailto link.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"mailto:anna@work.org", "ftp://files.org",
                                                "mailto:anna@work.org,anna@home.org"}));
  EXPECT_TRUE(fx.tk.shell().StartedProcesses().empty());
}

TEST_F(ShowItemTest, ClickOnThePhotoButtonShowsAndHidesThePhoto) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  // A photo is stored as text: an encoding word, a format word and the encoded JPEG, with '|'
  // between them.
  contact.Photo = "BASE64|JPEG|" + Base64Encode(testing::GreyJpeg(40, 60));
  const std::string path = Store(contact);
  std::vector<bool> shown;
  Show(path, [&](kit::FormDriver& d) {
    const kit::Point button{window.dgrContact->ClientWidth() - 10, 8};
    ASSERT_FALSE(grid().PhotoVisible()) << "a new window starts without the photo";
    // The pointer comes to the button; each click delivers down, up and then the click.
    d.MouseMove("dgrContact", button);
    d.ClickAt("dgrContact", button);
    shown.push_back(grid().PhotoVisible());
    d.ClickAt("dgrContact", button);
    shown.push_back(grid().PhotoVisible());
    // Elsewhere a click selects a row and leaves the photo alone.
    d.MouseMove("dgrContact", CellPoint(0, 1));
    d.ClickAt("dgrContact", CellPoint(0, 1));
    shown.push_back(grid().PhotoVisible());
    EXPECT_EQ(grid().SelStart(), 1);
  });
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(grid().Photo(), nullptr) << "the decoded photo goes with the window";
}

TEST_F(ShowItemTest, OpenAndEditKeysOnTheSelectedRow) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Post = "Engineer";
  contact.Phone = "+1 555";
  Show(Store(contact), [&](kit::FormDriver& d) {
    const int phone = RowOf(kColPhone, 0);
    window.Grid()->SelectRow(phone, true);
    d.PressKeyOn("dgrContact", kit::kKeyF3);
    // F3 follows the selected row's link and F2 edits its value. The post has no link, so F3 there
    // must open neither a document nor the editor.
    const int post = RowOf(kColPost, -1);
    window.Grid()->SelectRow(post, true);
    d.PressKeyOn("dgrContact", kit::kKeyF3);
    EXPECT_FALSE(window.edFieldEdit->Visible());
    d.PressKeyOn("dgrContact", kit::kKeyF2);
    EXPECT_TRUE(window.edFieldEdit->Visible());
    EXPECT_EQ(window.edFieldEdit->Text(), "Engineer");
    d.Type("edFieldEdit", "Chief");
    d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
    EXPECT_FALSE(window.edFieldEdit->Visible());
    EXPECT_TRUE(d.IsShowing());
  });
  EXPECT_EQ(Opened(), (std::vector<std::string>{"callto:+1%20555"}));
  EXPECT_EQ(Stored().Post, "Chief");
}

TEST_F(ShowItemTest, PreferredAddressIsChosenFromAllAddresses) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  // The last of the four pieces is no fourth address but a copy of the preferred one, here the
  // second. Choosing another preferred address rewrites this piece alone.
  contact.Email = "a@w.org|b@h.org|c@o.org|b@h.org";
  Show(Store(contact), [&](kit::FormDriver& d) {
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColEmail, kPiecePreferred)));
    ASSERT_TRUE(window.cbFieldEdit->Visible());
    EXPECT_TRUE(window.cbFieldEdit->DroppedDown());
    EXPECT_EQ(window.cbFieldEdit->Items(),
              (std::vector<std::string>{"a@w.org", "b@h.org", "c@o.org"}));
    EXPECT_EQ(window.cbFieldEdit->Text(), "b@h.org");
    d.SelectText("cbFieldEdit", "c@o.org");
    d.PressKeyOn("cbFieldEdit", kit::kKeyReturn);
  });
  EXPECT_EQ(Stored().Email, "a@w.org|b@h.org|c@o.org|c@o.org");
}

TEST_F(ShowItemTest, EditingThePreferredAddressClearsThePreference) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Email = "a@w.org|b@h.org||a@w.org";
  contact.Phone = "1|2";
  Show(Store(contact), [&](kit::FormDriver& d) {
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColEmail, 0)));
    d.Type("edFieldEdit", "new@w.org");
    d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
    // Another piece keeps the rest of the column.
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColPhone, 1)));
    d.Type("edFieldEdit", "22");
    d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
  });
  // The preferred piece matched the old first address, so the edit empties it. Its '|' stays, and
  // the column still has four pieces: the new address, the second one, and two empty ones.
  EXPECT_EQ(Stored().Email, "new@w.org|b@h.org||");
  EXPECT_EQ(Stored().Phone, "1|22");
}

TEST_F(ShowItemTest, ClearingTheOnlyNamePartIsRefused) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Post = "Engineer";
  Show(Store(contact), [&](kit::FormDriver& d) {
    // With no other name part filled in, an empty first name would leave the contact without a
    // name. The old value is kept, yet the editor closes as it does after an accepted edit.
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColFirstName, -1)));
    d.Type("edFieldEdit", "");
    d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
    EXPECT_FALSE(window.edFieldEdit->Visible());
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColPost, -1)));
    d.Type("edFieldEdit", "");  // not a name part: cleared
    d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
  });
  EXPECT_EQ(Stored().FirstName, "Anna");
  EXPECT_EQ(Stored().Post, "");
}

// What of a hostile value reaches the shell: nothing that could end the handler's quoted "%1".
TEST_F(ShowItemTest, LinksOfHostileValuesReachTheShellEncoded) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  // A quote becomes %22 and a space %20, so `a" /c` turns into `a%22%20/c`. The letters ö and ü
  // become the percent codes of their UTF-8 bytes, %C3%B6 and %C3%BC.
  contact.Email = "a\" /c calc@x.org|jörg@bü.de";
  contact.WebPage = "example.org/a \"b\"";
  contact.Phone = "+1 555 \"0\"";
  Show(Store(contact), [&](kit::FormDriver& d) {
    d.DoubleClickAt("dgrContact", CellPoint(0, RowOf(kColEmail, 0)));
    d.DoubleClickAt("dgrContact", CellPoint(0, RowOf(TRowSource::kAllEmails)));
    d.DoubleClickAt("dgrContact", CellPoint(0, RowOf(kColWebPage, 0)));
    d.DoubleClickAt("dgrContact", CellPoint(0, RowOf(kColPhone, 0)));
  });
  // The computed row encodes each address and joins them with a bare comma. The web address was
  // stored without a scheme and gets http.
  EXPECT_EQ(Opened(), (std::vector<std::string>{
                          "mailto:a%22%20/c%20calc@x.org",
                          "mailto:a%22%20/c%20calc@x.org,j%C3%B6rg@b%C3%BC.de",
                          "http://example.org/a%20%22b%22",
                          "callto:+1%20555%20%220%22",
                      }));
  EXPECT_TRUE(fx.tk.shell().StartedProcesses().empty());
}

// The department column holds the department and the office; the window shows both as the store
// reads them, and an edit of the office keeps the department.
TEST_F(ShowItemTest, ShowsAndEditsTheOfficeOfAStoredContact) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Department = "Sales";
  contact.Office = "Room 4";
  Show(Store(contact), [&](kit::FormDriver& d) {
    // Both rows carry kColDepartment and differ only in the piece, so the edit must rewrite one
    // piece of the column and leave the other as it was.
    const int office = RowOf(kColDepartment, kPieceOffice);
    EXPECT_EQ(grid().Rows()[office].Left->Text, "Office");
    EXPECT_EQ(grid().Rows()[office].Right->Text, "Room 4");
    EXPECT_EQ(grid().Rows()[RowOf(kColDepartment, kPieceDepartment)].Right->Text, "Sales");
    d.DoubleClickAt("dgrContact", CellPoint(1, office));
    EXPECT_EQ(window.edFieldEdit->Text(), "Room 4");
    d.Type("edFieldEdit", "Room 5");
    d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
  });
  EXPECT_EQ(Stored().Department, "Sales");
  EXPECT_EQ(Stored().Office, "Room 5");
}

TEST_F(ShowItemTest, NewLastNameRenamesAContactThatFollowsItsFullNameUnlessTheNameIsTaken) {
  TPhoneRec other;
  other.LastName = "Other";
  // This contact occupies the path of Anna Brown although its last name is Other: what blocks the
  // second rename is the path, not a last name. The ID is kept to show afterwards that the path
  // still leads here.
  const int brown = book.ResolvePath(Store(other, "\\Anna Brown"));
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  Show(Store(contact), [&](kit::FormDriver& d) {
    // Jones is free, so the item is renamed without a message. Brown is taken, so the second turn
    // leaves the path at Anna Jones and reports through the host, and both turns expect the same
    // ItemPath.
    for (const char* last : {"Jones", "Brown"}) {
      d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColLastName, -1)));
      d.Type("edFieldEdit", last);
      d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
      // The edit button finds the contact under the name it has.
      EXPECT_EQ(window.ItemPath, "\\Anna Jones") << last;
    }
  });
  EXPECT_EQ(host.Take(), (std::vector<std::string>{
                             "Cannot copy/rename \"Phonebook:\\Anna Jones\" to \"Phonebook:\\Anna "
                             "Brown\". An item with the same name already exists."}));
  EXPECT_EQ(Stored().LastName, "Brown");  // the value is kept, the name is not taken
  EXPECT_EQ(book.ResolvePath("\\Anna Jones"), window.ContactId);
  EXPECT_EQ(book.ResolvePath("\\Anna Brown"), brown);
}

TEST_F(ShowItemTest, TheSeparatorOfPiecesIsRefusedInAPiece) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Phone = "1|2|3";
  Show(Store(contact), [&](kit::FormDriver& d) {
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColPhone, 1)));
    // Stored as typed, "4|5" would turn three phone pieces into four and shift the last one, so
    // the whole edit is refused.
    d.Type("edFieldEdit", "4|5");
    d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
  });
  EXPECT_EQ(host.Take(),
            std::vector<std::string>{"The character '|' is not allowed in contact fields."});
  EXPECT_EQ(Stored().Phone, "1|2|3");
}

TEST_F(ShowItemTest, BirthdayIsEditedWithTheDatePicker) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.HasBirthDay = true;
  contact.BirthDay = 30000;
  Show(Store(contact), [&](kit::FormDriver& d) {
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColBirthDay, -1)));
    ASSERT_TRUE(window.dtpFieldEdit->Visible());
    EXPECT_EQ(window.dtpFieldEdit->Date(), 30000);
    d.SetDate("dtpFieldEdit", 31000);
    d.PressKeyOn("dtpFieldEdit", kit::kKeyReturn);
  });
  EXPECT_TRUE(Stored().HasBirthDay);
  EXPECT_EQ(Stored().BirthDay, 31000);
}

TEST_F(ShowItemTest, ArrowKeysMoveAndShiftExtendsTheSelection) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  contact.Nickname = "An";
  Show(Store(contact), [&](kit::FormDriver& d) {
    // Summary, Full name, Contact person, First name, Last name, Nickname.
    TViewContactGrid& g = grid();
    d.PressKeyOn("dgrContact", kit::kKeyDown);
    EXPECT_EQ(g.SelStart(), 1);
    // Row 1 is the anchor: two steps with Shift give the range 1 to 3, one step back gives 1 to 2,
    // and the focus row is the end that moves.
    d.PressKeyOn("dgrContact", kit::kKeyDown, kit::kShift);
    d.PressKeyOn("dgrContact", kit::kKeyDown, kit::kShift);
    EXPECT_EQ(g.SelStart(), 1);
    EXPECT_EQ(g.SelEnd(), 3);
    EXPECT_EQ(g.FocusRow(), 3);
    d.PressKeyOn("dgrContact", kit::kKeyUp, kit::kShift);
    EXPECT_EQ(g.SelEnd(), 2);
    d.PressKeyOn("dgrContact", kit::kKeyF2);  // a range: nothing to edit
    EXPECT_FALSE(window.edFieldEdit->Visible());
    d.PressKeyOn("dgrContact", kit::kKeyDown);  // a range: only the focus row stays
    EXPECT_EQ(g.SelStart(), 2);
    EXPECT_EQ(g.SelEnd(), 2);
    // Row 2 is the header "Contact person". Collapsed, it hides rows 3 to 5, so End stops at 2;
    // once Right has opened it again, End reaches row 5, the nickname.
    d.PressKeyOn("dgrContact", kit::kKeyLeft);  // collapses the group of the selected header
    EXPECT_TRUE(g.Rows()[2].Left->Collapsed);
    d.PressKeyOn("dgrContact", kit::kKeyEnd);
    EXPECT_EQ(g.SelStart(), 2);  // every row below is hidden
    d.PressKeyOn("dgrContact", kit::kKeyRight);
    d.PressKeyOn("dgrContact", kit::kKeyEnd);
    EXPECT_EQ(g.SelStart(), 5);
    d.PressKeyOn("dgrContact", kit::kKeyHome);
    EXPECT_EQ(g.SelStart(), 0);
  });
}

TEST_F(ShowItemTest, PagesAndTheWheelScrollTheGrid) {
  TPhoneRec contact;
  contact.Prefix = "Dr.";
  contact.FirstName = "Anna";
  contact.MiddleName = "B.";
  contact.LastName = "Smith";
  contact.Suffix = "Jr.";
  contact.Nickname = "An";
  contact.Post = "Engineer";
  contact.Company = "Acme";
  Show(Store(contact), [&](kit::FormDriver& d) {
    // Of the height, 100 pixels are left for the grid: 6 rows of 16 take 96, and 4 remain for the
    // frame.
    window.SetClientSize(397, 60 + 100);  // a grid of six rows of 16 (and its frame)
    TViewContactGrid& g = grid();
    ASSERT_EQ(g.RowCount(), 14);
    // A page moves by the visible rows less one, 6 - 1 = 5, so the old bottom row becomes the top
    // one. From row 0 the selection and the top row both go to 5, and Page Up brings both back to
    // 0.
    d.PressKeyOn("dgrContact", kit::kKeyPageDown);
    EXPECT_EQ(g.SelStart(), 5);
    EXPECT_EQ(g.FocusRow(), 5);
    EXPECT_EQ(window.dgrContact->TopRow(), 5);
    d.PressKeyOn("dgrContact", kit::kKeyPageUp);
    EXPECT_EQ(g.SelStart(), 0);
    EXPECT_EQ(window.dgrContact->TopRow(), 0);
    // The wheel scrolls without moving the selection.
    d.Wheel("dgrContact", -120, {50, 50});
    EXPECT_GT(window.dgrContact->TopRow(), 0);
    EXPECT_EQ(g.SelStart(), 0);
    d.Wheel("dgrContact", 120, {50, 50});
    d.Wheel("dgrContact", 120, {50, 50});
    EXPECT_EQ(window.dgrContact->TopRow(), 0);
  });
}

TEST_F(ShowItemTest, PlacementIsSavedAndRestored) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  const std::string path = Store(contact);
  // Stored bounds are taken back only after the first run, so the flag is cleared before the
  // showing.
  fx.settings->State.FirstRun = false;
  fx.settings->State.ViewContactWindow = {10, 20, 510, 620, false};
  Show(path, [&](kit::FormDriver&) {
    EXPECT_EQ(window.NormalBounds(), (kit::Rect{10, 20, 510, 620}));
    // SetBounds takes a width and a height while the stored state holds edges: top 40 and height
    // 560 give the stored bottom of 600.
    window.SetBounds(30, 40, 450, 560);
  });
  EXPECT_EQ(fx.settings->State.ViewContactWindow.Left, 30);
  EXPECT_EQ(fx.settings->State.ViewContactWindow.Bottom, 600);
  EXPECT_FALSE(fx.settings->State.ViewContactWindow.Maximized);
  EXPECT_TRUE(grid().Rows().empty());  // rows are cleared between showings
}

struct EditCall {
  std::string path;
  int page;
  bool operator==(const EditCall&) const = default;
};

TEST_F(ShowItemTest, EditButtonAndF4OpenTheEditDialogAndReloadWhatItStored) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.LastName = "Smith";
  contact.StrByFullName = false;
  const std::string path = Store(contact);
  std::vector<EditCall> calls;
  // Set before the showing, since without a hook the button stays off. It runs for the button and
  // again for F4; the second time it renames the item to the name it already has, which must give
  // kOk too.
  window.on_edit_contact = [&](const std::string& at, int page) {
    calls.push_back({at, page});
    // What the dialog would do: change a value and the item's name.
    EXPECT_TRUE(book.SetContactText(window.ContactId, kColPost, "Pilot"));
    EXPECT_EQ(book.RenameItem(window.ContactId, "Anna S"), StoreResult::kOk);
  };
  Show(path, [&](kit::FormDriver& d) {
    EXPECT_TRUE(window.btEditContact->Enabled());
    d.Click("btEditContact");
    EXPECT_EQ(window.ItemPath, "\\Anna S");
    EXPECT_EQ(grid().Rows()[RowOf(kColPost, -1)].Right->Text, "Pilot");
    d.PressKey(kit::kKeyF4);
    EXPECT_TRUE(d.IsShowing());
  });
  // The first call gets the path the contact was stored under and the second the new one, so the
  // window must have taken over the rename in between.
  EXPECT_EQ(calls, (std::vector<EditCall>{{path, TfmShowItem::kEditNoStartPage},
                                          {"\\Anna S", TfmShowItem::kEditNoStartPage}}));
}

TEST_F(ShowItemTest, NoteOfSeveralLinesOpensTheEditDialogOnItsNotePage) {
  // A line break with or without a carriage return makes a note one of several lines; a double
  // click on its name or its value then opens the dialog. A note of one line is edited in place.
  struct Case {
    const char* note;
    int col;
    bool dialog;  // else the inline editor
  } cases[] = {{"first\r\nsecond", 1, true}, {"first\nsecond", 0, true}, {"one line", 1, false}};
  for (const auto& [note, col, dialog] : cases) {
    TPhoneRec contact;
    contact.FirstName = "Anna";
    contact.Note = note;
    const std::string path = Store(contact);
    std::vector<EditCall> calls;
    // The hook refers to this turn's `calls`, so it is set anew each time; one left from an
    // earlier turn would write to a vector that is gone.
    window.on_edit_contact = [&](const std::string& at, int page) {
      calls.push_back({at, page});
      EXPECT_TRUE(book.SetContactText(window.ContactId, kColNote, "edited"));
    };
    Show(path, [&](kit::FormDriver& d) {
      d.DoubleClickAt("dgrContact", CellPoint(col, RowOf(kColNote, -1)));
      EXPECT_EQ(window.edFieldEdit->Visible(), !dialog) << note;
      if (dialog) {
        EXPECT_EQ(grid().Rows()[RowOf(kColNote, -1)].Right->Text, "edited");
      }
    });
    const std::vector<EditCall> want =
        dialog ? std::vector<EditCall>{{path, TfmShowItem::kEditNotePage}}
               : std::vector<EditCall>{};
    EXPECT_EQ(calls, want) << note;
    // Frees the path, under which the next turn stores its contact again.
    EXPECT_TRUE(book.DeleteItem(path));
  }
}

TEST_F(ShowItemTest, WithoutTheEditHookTheEditButtonStaysOffAndANoteOfSeveralLinesStaysPut) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Note = "first\r\nsecond";
  Show(Store(contact), [&](kit::FormDriver& d) {
    EXPECT_FALSE(window.btEditContact->Enabled());
    // Without a hook there is no dialog to open, and the inline editor must not step in for a note
    // of several lines: the double click changes nothing.
    d.DoubleClickAt("dgrContact", CellPoint(1, RowOf(kColNote, -1)));
    EXPECT_FALSE(window.edFieldEdit->Visible());
    EXPECT_TRUE(d.IsShowing());
  });
  EXPECT_EQ(Stored().Note, "first\r\nsecond");
}

TEST_F(ShowItemTest, EditButtonStaysOffAndMissingContactsAreNotShown) {
  EXPECT_EQ(window.ViewContact("\\Nobody"), kit::mrCancel);
  TPhoneRec contact;
  contact.FirstName = "Anna";
  Show(Store(contact), [&](kit::FormDriver& d) {
    // The driver throws DriverError when told to click a disabled control, so the throw shows that
    // the button is off. F4 raises no error and must simply have no effect.
    EXPECT_THROW(d.Click("btEditContact"), kit::DriverError);
    d.PressKey(kit::kKeyF4);
    EXPECT_TRUE(d.IsShowing());
    EXPECT_EQ(window.Caption(), "View contact");
    EXPECT_EQ(window.dgrContact->GetColor(),
              static_cast<kit::Color>(fx.settings->Face[kFaceFieldList].BackColor));
    EXPECT_EQ(window.edFieldEdit->GetFont().style, fx.settings->Face[kFaceFieldValue].Styles);
  });
}

TEST_F(ShowItemTest, AppearanceButtonAppliesTheNewSchemeOnlyAfterOk) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  const std::string path = Store(contact);
  EXPECT_EQ(window.ViewContact(path), kit::mrOk);  // no hook: the button stays off
  EXPECT_FALSE(window.btAppearance->Enabled());
  bool accept = false;
  int calls = 0;
  window.on_change_appearance = [&](kit::WindowHandle owner) {
    EXPECT_EQ(owner, window.Handle());
    ++calls;
    // The settings change on both calls, even the one that returns false. The window must
    // therefore restyle itself on the hook's answer, not because the settings differ from what it
    // shows.
    fx.settings->Face[kFaceFieldList].BackColor = 0x123456;
    fx.settings->Face[kFaceFieldValue].Styles = 1;
    return accept;
  };
  const kit::Color before = window.dgrContact->GetColor();
  Show(path, [&](kit::FormDriver& d) {
    d.Click("btAppearance");  // cancelled: the window keeps what it shows
    EXPECT_EQ(window.dgrContact->GetColor(), before);
    accept = true;
    d.Click("btAppearance");
    EXPECT_EQ(window.dgrContact->GetColor(), static_cast<kit::Color>(0x123456));
    EXPECT_EQ(window.edFieldEdit->GetFont().style, 1);
  });
  EXPECT_EQ(calls, 2);
}

TEST_F(ShowItemTest, GridHintsCarryTheCellOnlyWhenTheTextDoesNotFit) {
  TPhoneRec contact;
  contact.FirstName = "Anna";
  contact.Note = std::string(80, 'n');
  Show(Store(contact), [&](kit::FormDriver& d) {
    kit::HintManager& hints = fx.tk.hints();
    const int note = RowOf(kColNote, -1);
    d.MouseMove("dgrContact", CellPoint(1, note));
    // The control's own hint is a fixed text; the cell's text travels in the window's HintInfo, to
    // which the handler points info.data.
    EXPECT_EQ(window.dgrContact->Hint(), "IS");
    std::string text = "IS";
    bool can_show = true;
    kit::HintInfo info;
    info.control = window.dgrContact;
    // The handler is called directly to see what it fills in. `can_show` goes in as true, and is
    // set to true again before the second call, so that the false expected there can only come
    // from the handler.
    hints.on_show_hint(text, can_show, info);
    EXPECT_TRUE(can_show);
    EXPECT_TRUE(window.HintInfo.Active);
    EXPECT_EQ(window.HintInfo.Text, contact.Note);
    EXPECT_EQ(info.data, &window.HintInfo);
    EXPECT_EQ(info.hint_pos, (kit::Point{window.HintInfo.Left + 2, window.HintInfo.Top + 1}));

    // Resting on the cell shows the hint over it: one word of 80 bold characters (7 pixels
    // each) plus 4, plus the value element's indent of 2, one line of 13; the window is 4
    // higher, for its frame.
    // The grid takes its hint text on entering the cell; the next move within it starts the
    // hint's pause.
    kit::Point inside = CellPoint(1, note);
    inside.x += 1;
    d.MouseMove("dgrContact", inside);
    fx.tk.AdvanceTime(150);
    ASSERT_TRUE(hints.Showing());
    EXPECT_EQ(hints.ShownRect(),
              kit::Rect::FromSize(window.HintInfo.Left + 2, window.HintInfo.Top + 1, 566, 13 + 4));

    d.MouseMove("dgrContact", CellPoint(1, 1));  // "Anna" fits
    can_show = true;
    hints.on_show_hint(text, can_show, info);
    EXPECT_FALSE(can_show);
  });
}

}  // namespace
}  // namespace linnet
