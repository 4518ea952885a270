// Editing a contact on each of the host's ways - a content column, the view window, the edit
// dialog - with the module's own path model behind the contact editor.
#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"
#include "ui/edit_contact/edit_contact_dialog.h"
#include "ui/kit/headless/form_driver.h"
#include "ui/kit/headless/headless_toolkit.h"
#include "ui/view_contact/contact_grid.h"
#include "ui/view_contact/view_contact_window.h"

namespace linnet::testing {
namespace {

using Names = std::vector<std::string>;

class ContactEditing : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    TPhoneRec anna;
    anna.FirstName = "Anna";
    anna.LastName = "Smith";
    anna_ = Book().AddItem({kNoItem, kRootId, "\\Work\\Anna Smith", kAttrNormal, 0, 0}, &anna).ID;
    ASSERT_GT(anna_, 0);
    jones_ = AddContact("\\Work\\Anna Jones");  // named by hand
  }

  int Execute(const std::string& remote, const std::string& verb) {
    std::u16string r = Utf8ToUtf16(remote);
    std::u16string v = Utf8ToUtf16(verb);
    return FsExecuteFileW(7, r.data(), v.data());
  }
  int SetColumn(const std::string& path, int index, const std::string& text) {
    std::u16string wide_path = Utf8ToUtf16(path);
    std::u16string value = Utf8ToUtf16(text);
    return FsContentSetValueW(wide_path.data(), index, 0, host::ft_stringw, value.data(), 0);
  }
  kit::HeadlessToolkit& Toolkit() {
    return dynamic_cast<kit::HeadlessToolkit&>(*Module()->Toolkit);
  }
  // Double-clicks the value of `column` in the view window; false when it shows no such row.
  bool DoubleClickValue(kit::FormDriver& d, int column) {
    TfmShowItem& window = *Module()->fmShowItem;
    const TViewContactGrid& grid = *window.Grid();
    for (int row = 0; row < grid.RowCount(); ++row) {
      const TGridCell& name = *grid.Rows()[row].Left;
      if (name.Kind != kCellName || name.Code != column) continue;
      const kit::Rect cell = window.dgrContact->CellRect(1, row);
      d.DoubleClickAt("dgrContact", {cell.left + 5, cell.top + 5});
      return true;
    }
    return false;
  }
  // Opens the contact in the view window and types `text` into the value of `column`.
  void EditInViewWindow(const std::string& remote, int column, const std::string& text) {
    Toolkit().WhenShownOnce("fmShowItem", [&](kit::FormDriver& d) {
      if (DoubleClickValue(d, column)) {
        d.Type("edFieldEdit", text);
        d.PressKeyOn("edFieldEdit", kit::kKeyReturn);
      }
      d.PressEscape();
    });
    Execute(remote, "open");
  }
  void ExpectNothingRenamed() {
    EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Anna Smith");
    EXPECT_EQ(Book().ItemPath(jones_), "\\Work\\Anna Jones");
  }

  int anna_ = kNoItem;
  int jones_ = kNoItem;
};

constexpr char kTaken[] =
    "Cannot copy/rename \"Phonebook:\\Work\\Anna Smith\" to \"Phonebook:\\Work\\Anna Jones\". "
    "An item with the same name already exists.";

TEST_F(ContactEditing, ANewFullNameTakenByAnotherContactIsRefusedAlikeOnEveryPath) {
  EXPECT_EQ(SetColumn("\\Work\\Anna Smith.vcf", 4, "Jones"), 0);
  EXPECT_EQ(TakeMessages(), Names{kTaken});
  ExpectNothingRenamed();

  Book().SetContactText(anna_, kColLastName, "Smith");
  EditInViewWindow("\\Work\\Anna Smith.vcf", kColLastName, "Jones");
  EXPECT_EQ(TakeMessages(), Names{kTaken});
  EXPECT_EQ(Book().GetContactColumn(anna_, kColLastName)->Text, "Jones");  // the value is stored
  ExpectNothingRenamed();

  // The edit dialog names the contact by its full name, so its file name is taken too; it
  // stores nothing then.
  Book().SetContactText(anna_, kColLastName, "Smith");
  Host().answers.push_back("set ledLastNameSummary Jones\nclick btOk\n");
  Execute("\\Work\\Anna Smith.vcf", "properties");
  EXPECT_EQ(
      TakeMessages(),
      (Names{"",
             "Cannot copy/rename \"\\Work\\Anna Smith.vcf\" to "
             "\"Phonebook:\\Work\\Anna Jones.vcf\". An item with the same name already exists."}));
  EXPECT_EQ(Book().GetContactColumn(anna_, kColLastName)->Text, "Smith");
  ExpectNothingRenamed();
}

TEST_F(ContactEditing, AFreeFullNameIsTakenOnEveryPath) {
  EXPECT_EQ(SetColumn("\\Work\\Anna Smith.vcf", 4, "Brown"), 0);
  EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Anna Brown");
  EditInViewWindow("\\Work\\Anna Brown.vcf", kColLastName, "Green");
  EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Anna Green");
  Host().answers.push_back("set ledLastNameSummary White\nclick btOk\n");
  Execute("\\Work\\Anna Green.vcf", "properties");
  EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Anna White");
  EXPECT_EQ(TakeMessages(), Names{""});  // the edit dialog, and no message
}

TEST_F(ContactEditing, ANameWithACharacterNamesCannotHoldIsRefusedByThePathModel) {
  EditInViewWindow("\\Work\\Anna Smith.vcf", kColLastName, "S/M");
  EXPECT_EQ(TakeMessages(), Names{"Cannot copy/rename to \"Anna S/M\". The new name contains "
                                  "characters that are not allowed: /|<>\"?:*"});
  ExpectNothingRenamed();
}

TEST_F(ContactEditing, AFullNameWindowsKeepsForItselfIsRefusedWithTheUnallowedMessage) {
  EXPECT_EQ(SetColumn("\\Work\\Anna Smith.vcf", 4, "Smith."), 0);
  EXPECT_EQ(TakeMessages(), Names{"Cannot copy/rename to \"Anna Smith.\". The new name contains "
                                  "characters that are not allowed: /|<>\"?:*"});
  ExpectNothingRenamed();
  Book().SetContactText(anna_, kColFirstName, "");
  EXPECT_EQ(SetColumn("\\Work\\Anna Smith.vcf", 4, "Con"), 0);
  EXPECT_EQ(TakeMessages(), Names{"Cannot copy/rename to \"Con\". The new name contains characters "
                                  "that are not allowed: /|<>\"?:*"});
  ExpectNothingRenamed();
}

TEST_F(ContactEditing, AFullNameEndingInABlankNamesTheContactWithoutIt) {
  Module()->Settings->Formats.FullName = "%F %L";
  EXPECT_EQ(SetColumn("\\Work\\Anna Smith.vcf", 4, ""), 0);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Anna");
  // A file name typed with blanks at its end is the name without them, as the host's are.
  Host().answers.push_back("set chbFileNameByFullName 0\nset ledFileName Ann  \nclick btOk\n");
  Execute("\\Work\\Anna.vcf", "properties");
  EXPECT_EQ(TakeMessages(), Names{""});
  EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Ann");
  Host().answers.push_back("set ledFileName Ann.\nclick btOk\n");
  Execute("\\Work\\Ann.vcf", "properties");
  EXPECT_EQ(TakeMessages(), (Names{"",
                                   "Cannot copy/rename to \"Ann.\". The new name contains "
                                   "characters that are not allowed: /|<>\"?:*"}));
  EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Ann");
}

// The view window hands a note of several lines to the edit dialog, which opens on the note page
// and stores what it changed through the module's editor.
TEST_F(ContactEditing, TheViewWindowOpensTheEditDialogOnTheNotePageAndStoresItsChange) {
  Book().SetContactText(anna_, kColNote, "first\r\nsecond");
  Module()->Settings->State.EditPage = kEditPageSummary;
  int opened_on = -1;
  Toolkit().WhenShownOnce("fmEditItem", [&](kit::FormDriver& d) {
    opened_on = Module()->fmEditItem->pcContact->ActivePageIndex();
    if (opened_on != kEditPageNote) return d.PressEscape();  // the note cannot be reached
    d.Type("mmNote", "third");
    d.Click("btOk");
  });
  bool found = false;
  Toolkit().WhenShownOnce("fmShowItem", [&](kit::FormDriver& d) {
    found = DoubleClickValue(d, kColNote);
    d.PressEscape();
  });
  Execute("\\Work\\Anna Smith.vcf", "open");
  ASSERT_TRUE(found);
  EXPECT_EQ(opened_on, kEditPageNote);
  EXPECT_EQ(Book().GetContactColumn(anna_, kColNote)->Text, "third");
  EXPECT_EQ(Book().ItemPath(anna_), "\\Work\\Anna Smith");
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace linnet::testing
