// The edit-contact dialog: creating and editing a contact as a user would, the pages kept in
// step, the checks on OK in their order, the "..." editors, layout and placement.
#include "ui/edit_contact/edit_contact_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "store/contact_fields.h"
#include "store/phone_book.h"
#include "tests/ui/ui_fixture.h"
#include "ui/custom_fields/field_value_dialog.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/multi_value_editor.h"

namespace linnet {
namespace {

using kit::FormDriver;
using Texts = std::vector<std::string>;

// Holds just the keys that TextsFollowTheAppliedLanguage checks. The two names in the first
// section make up the display name "German (Deutsch)" by which that test applies the language.
const char kGerman[] =
    "[LangFileInfo]\r\nLangNameEng=German\r\nLangName=Deutsch\r\nLangID=407\r\n"
    "[EditContact]\r\n3_6=Telefon\r\n4_5=Arbeit\r\n6=Privat\r\n11=Spezialeditor\r\n"
    "[Options]\r\n6=Eigene Felder\r\n"
    "[Dialog]\r\n2=Gut\r\n";

// Each test gets its own dialog, but a test may show it several times through Run, so values left
// from one showing are there at the next unless the mode clears them.
class EditItemTest : public ::testing::Test, public testing::UiFixture {
 protected:
  // The language file goes to the base class, so it is in place before the members that use
  // `language` are built. Messages are recorded and then closed with Enter, that is, with their
  // default button.
  EditItemTest() : UiFixture({{"german.lng", kGerman}}) {
    input.RegisterTexts(*language);
    multi.RegisterTexts(*language);
    values.RegisterTexts(*language);
    dialog.AdjustToFont();
    dialog.RegisterTexts(*language);
    tk.WhenShown("fmMessage", [this](FormDriver& d) {
      messages.push_back(d.form().MessageText());
      d.PressEnter();
    });
  }

  // Shows the dialog in `mode`, plays `act` and returns the result; a dialog still open after
  // `act` is cancelled.
  kit::ModalResult Run(int mode, std::function<void(FormDriver&)> act) {
    // ShowModal would not return while the dialog is open, hence the Esc at the end. A test that
    // wants mrOk must click OK in `act`; after a refused OK the dialog is still showing and this
    // Esc cancels it.
    dialog.SetMode(mode);
    tk.WhenShownOnce("fmEditItem", [&](FormDriver& d) {
      act(d);
      if (d.IsShowing()) d.PressEscape();
    });
    return dialog.ShowModal();
  }
  // A contact with a name, for the checks that come after the name check.
  void TypeName(FormDriver& d) { d.Type("ledFirstNameSummary", "Anna"); }
  // Finds the page whose scroll box is the direct parent of the control, and gives -1 if there is
  // none. With it a test can name an edit without stating its page.
  int PageOf(const kit::Control& control) const {
    for (size_t i = 0; i < dialog.TabInfos.size(); ++i)
      if (dialog.TabInfos[i].Box == control.parent()) return static_cast<int>(i);
    return -1;
  }

  // Each object takes references to those declared above it, so the order must stay.
  TPhoneBook book{dir.Path("Linnet.db"), settings.get(), language.get()};
  TfmMessage box{tk, *language};
  TfmInputBox input{tk};
  THelpOpener help{tk, *settings, *language, box};
  TfmEditMultiField multi{tk, *language, input, help};
  TfmEditUserFieldValue values{tk, *language, book, box, multi, help};
  TfmEditItem dialog{tk, *settings, *language, book, box, multi, values, &help, kHostWindow};
  Texts messages;
};

TEST_F(EditItemTest, CreatesAContactTypedOnTheSummaryPage) {
  const auto result = Run(kEditItemCreate, [&](FormDriver& d) {
    EXPECT_EQ(dialog.Caption(), "Create new contact");
    EXPECT_EQ(dialog.IconResource(), 1001);
    EXPECT_EQ(dialog.pcContact->ActivePageIndex(), kEditPageSummary);
    EXPECT_TRUE(dialog.chbFileNameByFullName->Checked());
    // While the box is ticked the file name is made from the full name, so its edit cannot be
    // typed in.
    EXPECT_FALSE(dialog.ledFileName->Enabled());
    EXPECT_FALSE(dialog.dtpBirthday->Checked());

    d.Type("ledFirstNameSummary", "Anna");
    d.Type("ledLastNameSummary", "Smith");
    // Typing on the summary page reaches the twin edit at once, and the full name and file name
    // are rebuilt from it, all before any edit is left.
    EXPECT_EQ(dialog.ledFirstName->Text(), "Anna");
    EXPECT_EQ(dialog.ledLastName->Text(), "Smith");
    EXPECT_EQ(dialog.ledFullName->Text(), "Anna Smith");
    EXPECT_EQ(dialog.ledFullNameSummary->Text(), "Anna Smith");
    EXPECT_EQ(dialog.ledFileName->Text(), "Anna Smith");

    d.Type("ledPostSummary", "Engineer");
    d.Type("ledPhoneWorkSummary", "+1 555");
    d.Type("ledEmailHomeSummary", "anna@home.org");
    // The list of preferred addresses is rebuilt when an e-mail edit loses the focus. Without this
    // step the next selection would find no entry.
    d.Focus("ledCompanySummary");  // leaving the e-mail edit
    EXPECT_EQ(dialog.Places[1].Email->Text(), "anna@home.org");
    d.SelectText("cbEmailPref", "anna@home.org");
    d.Type("mmNoteSummary", "  first line\r\nsecond  ");
    // Both notes hold the text exactly as typed; the outer blanks are trimmed only in the contact
    // that OK fills.
    EXPECT_EQ(dialog.mmNote->Text(), "  first line\r\nsecond  ");
    d.Click("btOk");
  });
  EXPECT_EQ(result, kit::mrOk);
  // The streamed message is evaluated only when the check fails, and then the list is not empty,
  // so front() has an element.
  EXPECT_TRUE(messages.empty()) << messages.front();
  const TPhoneRec& c = dialog.Contact;
  EXPECT_EQ(dialog.FileName(), "Anna Smith");
  EXPECT_TRUE(c.StrByFullName);
  EXPECT_EQ(c.FirstName, "Anna");
  EXPECT_EQ(c.LastName, "Smith");
  EXPECT_EQ(c.Post, "Engineer");
  // The pieces stand in the order work, home, other, with an optional fourth for the preferred
  // value. The phone has only a work piece; the e-mail has an empty work piece, the home address,
  // an empty other piece and the preferred address.
  EXPECT_EQ(c.Phone, "+1 555||");
  EXPECT_EQ(c.Email, "|anna@home.org||anna@home.org");
  EXPECT_EQ(c.Note, "first line\r\nsecond");
  EXPECT_FALSE(c.HasBirthDay);
}

TEST_F(EditItemTest, EditsAnExistingContactOnItsStartPage) {
  TPhoneRec& c = dialog.Contact;
  c.ID = 7;
  c.StructureID = 9;
  c.StrByFullName = false;
  c.FirstName = "Anna";
  c.LastName = "Smith";
  c.Prefix = "Dr.";
  c.Post = "Chief";
  // The fourth piece, "+1 3", is the preferred number and repeats one of the two home numbers. A
  // piece may hold several values separated by commas.
  c.Phone = "+1 1|+1 2, +1 3|+1 4|+1 3";
  c.Email = "a@work.org|a@home.org, b@home.org|o@x.org|b@home.org";
  c.City = "Berlin|Hamburg|";
  c.HasBirthDay = true;
  c.BirthDay = 30000;
  c.Note = "note";
  // The photo, the unused fields and the two IDs are not touched by any step below, so they must
  // come back from OK unchanged.
  c.Photo = "b|JPEG|AAAA";
  c.UnusedFields.emplace("X-FOO", ":bar");
  dialog.ItemName = "Anna S";
  // Edit mode opens on the page stored here. Create mode opens on the summary page instead, as a
  // later test shows.
  settings->State.EditPage = kEditPageHome;

  const auto result = Run(kEditItemEdit, [&](FormDriver& d) {
    EXPECT_EQ(dialog.Caption(), "Edit contact");
    EXPECT_EQ(dialog.IconResource(), 1002);
    EXPECT_EQ(dialog.pcContact->ActivePageIndex(), kEditPageHome);
    EXPECT_FALSE(dialog.chbFileNameByFullName->Checked());
    EXPECT_TRUE(dialog.ledFileName->Enabled());
    EXPECT_EQ(dialog.ledFileName->Text(), "Anna S");
    EXPECT_EQ(dialog.ledFullName->Text(), "Dr. Anna Smith");
    EXPECT_EQ(dialog.ledFullNameSummary->Text(), "Dr. Anna Smith");
    EXPECT_EQ(dialog.ledPhoneHomeSummary->Text(), "+1 2, +1 3");
    EXPECT_EQ(dialog.Places[2].Phone->Text(), "+1 4");
    EXPECT_EQ(dialog.ledCityWorkSummary->Text(), "Berlin");
    EXPECT_EQ(dialog.Places[1].City->Text(), "Hamburg");
    EXPECT_EQ(dialog.cbEmailPref->Items(),
              (Texts{"a@home.org", "a@work.org", "b@home.org", "o@x.org"}));
    EXPECT_EQ(dialog.cbEmailPref->Text(), "b@home.org");
    EXPECT_TRUE(dialog.dtpBirthday->Checked());
    EXPECT_DOUBLE_EQ(dialog.dtpBirthday->Date(), 30000);
    EXPECT_EQ(dialog.mmNoteSummary->Text(), "note");

    // Type replaces the old text, so only the middle piece changes: "Berlin|Hamburg|" becomes
    // "Berlin|Bremen|".
    d.Type("ledCityHome", "Bremen");
    d.Type("ledFileName", "Anna Smith");
    d.Select("pcContact", kEditPagePerson);
    // The date stays the same and only its tick is removed, which must be enough to clear
    // HasBirthDay.
    d.SetDate("dtpBirthday", 30000, false);
    d.Select("pcContact", kEditPageHome);
    d.Click("btOk");
  });
  EXPECT_EQ(result, kit::mrOk);
  EXPECT_EQ(dialog.FileName(), "Anna Smith");
  EXPECT_EQ(c.City, "Berlin|Bremen|");
  EXPECT_EQ(c.Phone, "+1 1|+1 2, +1 3|+1 4|+1 3") << "the preferred phone is still a value";
  EXPECT_EQ(c.Email, "a@work.org|a@home.org, b@home.org|o@x.org|b@home.org");
  EXPECT_FALSE(c.HasBirthDay);
  EXPECT_FALSE(c.StrByFullName);
  EXPECT_EQ(c.Photo, "b|JPEG|AAAA");
  EXPECT_EQ(c.UnusedFields.size(), 1u);
  EXPECT_EQ(c.ID, 7);
  EXPECT_EQ(c.StructureID, 9);
  EXPECT_EQ(settings->State.EditPage, kEditPageHome);
}

// Each edit of the work, personal and other pages shows the piece of its own column (the edits
// are named after the columns), and OK gives each column back as it was.
TEST_F(EditItemTest, EveryPlaceEditShowsAndReturnsThePieceOfItsOwnColumn) {
  const char* const columns[] = {"Phone",   "PhoneMobile", "PhoneFax", "Email",      "WebPage",
                                 "Address", "City",        "Region",   "PostalCode", "Country"};
  const char* const places[] = {"Work", "Home", "Other"};
  TPhoneRec& c = dialog.Contact;
  c.FirstName = "Anna";
  std::map<std::string, std::string> stored;
  for (const char* column : columns) {
    // Every piece is different, for example "CityW|CityH|CityO", so an edit bound to the wrong
    // column or place shows a wrong text.
    std::string packed = std::string(column) + "W|" + column + "H|" + column + "O";
    // The e-mail column also gets a preferred address, equal to the home piece so that it is found
    // in the list of addresses.
    if (std::string_view(column) == "Email") packed += "|EmailH";
    stored[column] = packed;
    for (const TContactField& field : kContactFields) {
      // The dot binds tighter than the member-pointer operator, so this writes the contact's
      // member that field.Text points to.
      if (PhoneBookColumnName(field.Column) == column) c.*field.Text = packed;
    }
  }
  dialog.ItemName = "Anna";
  const auto result = Run(kEditItemEdit, [&](FormDriver& d) {
    for (const char* column : columns) {
      for (const char* place : places) {
        const kit::Control* edit = dialog.FindControl(std::string("led") + column + place);
        // A failed ASSERT leaves only this lambda. Run then cancels the dialog, and the check for
        // mrOk below fails as well.
        ASSERT_NE(edit, nullptr) << column << place;
        // The first letter of the place, W, H or O, is the letter that ends its piece.
        EXPECT_EQ(edit->Text(), std::string(column) + place[0]) << column << place;
      }
    }
    d.Click("btOk");
  });
  EXPECT_EQ(result, kit::mrOk);
  for (const TContactField& field : kContactFields) {
    const auto it = stored.find(std::string(PhoneBookColumnName(field.Column)));
    // Fields whose columns are not in the table above were not filled and are skipped.
    if (it != stored.end()) {
      EXPECT_EQ(c.*field.Text, it->second) << it->first;
    }
  }
}

TEST_F(EditItemTest, ANewContactAfterAnEditedOneStartsEmpty) {
  dialog.Contact.FirstName = "Anna";
  dialog.Contact.Photo = "b|JPEG|AAAA";
  dialog.Contact.UnusedFields.emplace("X-FOO", ":bar");
  // A value in a custom list, the photo, the unused fields and the modification flag have no name
  // edit to reset, so each must be cleared separately when a new contact is started.
  dialog.Contact.CustomWork.push_back(
      {.PropertyID = book.FindUserField(&TUserFieldProperty::Name, "ICQ")->ID,
       .Group = kGroupWork,
       .Text = "123"});
  dialog.Contact.HasDateTimeMod = true;
  dialog.ItemName = "Anna";
  // The cancelled showing loads Anna into the controls, which gives the next showing something to
  // clear.
  Run(kEditItemEdit, [](FormDriver& d) { d.PressEscape(); });
  settings->State.EditPage = kEditPageWork;
  const auto result = Run(kEditItemCreate, [&](FormDriver& d) {
    EXPECT_EQ(dialog.pcContact->ActivePageIndex(), kEditPageSummary);
    EXPECT_EQ(dialog.ledFirstName->Text(), "");
    EXPECT_EQ(dialog.TabInfos[kEditPageWork].List->Count(), 0);
    d.Type("ledLastNameSummary", "Brown");
    d.Click("btOk");
  });
  ASSERT_EQ(result, kit::mrOk);
  EXPECT_EQ(dialog.Contact.LastName, "Brown");
  EXPECT_EQ(dialog.Contact.FirstName, "");
  EXPECT_EQ(dialog.Contact.Photo, "");
  EXPECT_TRUE(dialog.Contact.UnusedFields.empty());
  EXPECT_TRUE(dialog.Contact.CustomWork.empty());
  EXPECT_FALSE(dialog.Contact.HasDateTimeMod);
  EXPECT_EQ(settings->State.EditPage, kEditPageWork) << "create mode keeps the start page";
}

TEST_F(EditItemTest, OkRefusesAContactWithoutANameOnTheContactPersonPage) {
  Run(kEditItemCreate, [&](FormDriver& d) {
    // Three blanks do not count as a first name, and neither the nickname nor the suffix typed
    // below makes up for it.
    d.Type("ledFirstNameSummary", "   ");
    d.Select("pcContact", kEditPagePerson);
    d.Type("ledNickName", "Annie");
    d.Type("ledSuffix", "Jr.");
    // Leaves the page of the names, so the checks below show that OK itself goes back there and
    // focuses the first name.
    d.Select("pcContact", kEditPageWork);
    d.Click("btOk");
    EXPECT_TRUE(d.IsShowing());
    EXPECT_EQ(dialog.pcContact->ActivePageIndex(), kEditPagePerson);
    EXPECT_TRUE(dialog.ledFirstName->Focused());
  });
  EXPECT_EQ(messages, (Texts{"Enter at least one name on the \"Contact person\" page."}));
}

TEST_F(EditItemTest, OkChecksTheFileName) {
  const std::string forbidden =
      "The characters \\/|<>\"?:* are not allowed in a contact's file name.";
  struct Case {
    bool by_full_name;
    std::string first_name, file_name, message;
  };
  const Case cases[] = {
      {false, "Anna", "   ", "Enter the contact's file name."},
      {false, "Anna", "Anna/Smith", forbidden},
      {false, "Anna", "a:b", forbidden},
      {true, "A*B", "", forbidden},
      {true, "", "", "Enter the contact's file name."},  // the prefix alone: no full name
  };
  // The same dialog serves all cases; create mode empties it each time and the messages are
  // cleared so each case sees its own.
  for (const Case& c : cases) {
    messages.clear();
    Run(kEditItemCreate, [&](FormDriver& d) {
      // Set before the names are typed, so they are put together with this format. In the last
      // case "%F" has no first name to show, while the middle name "X" still satisfies the name
      // check; the result is a contact with a name but an empty file name.
      settings->Formats.FullName = c.first_name.empty() ? "%F" : "%F[ %L]";
      d.Select("pcContact", kEditPagePerson);
      d.Type("ledFirstName", c.first_name);
      if (c.first_name.empty()) d.Type("ledMiddleName", "X");
      d.SetChecked("chbFileNameByFullName", c.by_full_name);
      // The edit accepts typing only while the box is unticked, so the box is set first.
      if (!c.by_full_name) d.Type("ledFileName", c.file_name);
      d.Click("btOk");
      EXPECT_TRUE(d.IsShowing()) << c.file_name;
      // With the box ticked the file name edit is disabled and cannot take the focus, so only the
      // message is checked.
      if (!c.by_full_name) {
        EXPECT_TRUE(dialog.ledFileName->Focused()) << c.file_name;
      }
    });
    EXPECT_EQ(messages, (Texts{c.message})) << c.first_name << " / " << c.file_name;
  }
  settings->Formats.FullName = std::string(TFormats::DefaultFullName);
}

// The search for a symbol begins on the page in view, goes on to the later pages and then starts
// over. From the home page, with bars on work and other, it finds the other page. From the other
// page, with bars on work and home, it wraps round and finds work first.
TEST_F(EditItemTest, FieldSymbolSearchStartsOnTheShownPageAndWraps) {
  struct Case {
    int shown_page;
    std::vector<std::pair<std::string, std::string>> typed;
    int found_page;
    std::string found_edit, message;
  };
  const std::string bar = "The character '|' is not allowed in contact fields.";
  const std::string semicolon = "The character ';' is not allowed in contact fields.";
  // The summary page's twins are left out: leaving an edit copies its text there.
  const Case cases[] = {
      {kEditPageSummary, {{"ledPhoneFaxHome", "1|2"}}, kEditPageHome, "ledPhoneFaxHome", bar},
      {kEditPageHome,
       {{"ledOffice", "a|b"}, {"ledWebPageOther", "x|y"}},
       kEditPageOther,
       "ledWebPageOther",
       bar},
      {kEditPageOther,
       {{"ledOffice", "a|b"}, {"ledPhoneFaxHome", "x|y"}},
       kEditPageWork,
       "ledOffice",
       bar},
      {kEditPageNote,
       {{"ledPostalCodeWork", "1;2"}},
       kEditPageWork,
       "ledPostalCodeWork",
       semicolon},
      // A bar anywhere comes before a semicolon on the shown page.
      {kEditPageSummary,
       {{"ledPostSummary", "a;b"}, {"ledWebPageOther", "w|x"}},
       kEditPageOther,
       "ledWebPageOther",
       bar},
  };

  for (const Case& c : cases) {
    messages.clear();
    Run(kEditItemCreate, [&](FormDriver& d) {
      TypeName(d);
      for (const auto& [edit, text] : c.typed) {
        // Each edit is typed in on its own page; the page that should be in view for OK is chosen
        // only after all the typing.
        d.Select("pcContact", PageOf(d.Find(edit)));
        d.Type(edit, text);
      }
      d.Select("pcContact", c.shown_page);
      d.Click("btOk");
      EXPECT_TRUE(d.IsShowing());
      EXPECT_EQ(dialog.pcContact->ActivePageIndex(), c.found_page) << c.found_edit;
      EXPECT_TRUE(d.Find(c.found_edit).Focused()) << c.found_edit;
    });
    // One message per OK: the search ends at the first symbol found, even when a second edit holds
    // one too.
    EXPECT_EQ(messages, (Texts{c.message})) << c.found_edit;
  }
}

TEST_F(EditItemTest, PreferredListFollowsTheEmailEditsWhenLeft) {
  Run(kEditItemCreate, [&](FormDriver& d) {
    d.Select("pcContact", kEditPageWork);
    // The comma at the end must not produce an empty entry in the list, yet the text itself keeps
    // it, in the twin edit as well.
    d.Type("ledEmailWork", "a@x.org, b@y.org,");
    EXPECT_EQ(dialog.cbEmailPref->Count(), 0) << "only leaving the edit rebuilds the list";
    d.Focus("ledWebPageWork");
    EXPECT_EQ(dialog.cbEmailPref->Items(), (Texts{"a@x.org", "b@y.org"}));
    EXPECT_EQ(dialog.ledEmailWorkSummary->Text(), "a@x.org, b@y.org,");
    d.Select("pcContact", kEditPageSummary);
    d.SelectText("cbEmailPref", "b@y.org");
    d.Type("ledEmailWorkSummary", "a@x.org, c@z.org");
    d.Focus("ledPostSummary");
    EXPECT_EQ(dialog.cbEmailPref->Items(), (Texts{"a@x.org", "c@z.org"}));
    EXPECT_EQ(dialog.cbEmailPref->ItemIndex(), -1) << "the chosen address is gone";
    EXPECT_EQ(dialog.Places[0].Email->Text(), "a@x.org, c@z.org");
    d.SelectText("cbEmailPref", "c@z.org");
    d.Select("pcContact", kEditPageOther);
    d.Type("ledEmailOther", "d@w.org");
    d.Focus("ledWebPageOther");
    EXPECT_EQ(dialog.cbEmailPref->Text(), "c@z.org") << "still there: still chosen";
  });
}

TEST_F(EditItemTest, SpecialEditorIsCaptionedWithThePagesTypeWord) {
  std::vector<std::string> captions;
  // Serves the first two openings. The third is taken by the one-time handler registered further
  // down, which goes before this one, so three captions are recorded in all.
  tk.WhenShown("fmEditMultiField", [&](FormDriver& d) {
    captions.push_back(d.form().Caption());
    d.Click("btOk");
  });
  // Answers the input box that the add button of the special editor opens.
  tk.WhenShown("fmInputBox", [](FormDriver& d) {
    d.Type("ledInputText", "+49 1");
    d.PressEnter();
  });
  Run(kEditItemCreate, [&](FormDriver& d) {
    d.Click("btPhoneWorkSummary");
    d.Select("pcContact", kEditPageHome);
    d.Type("ledPhoneHome", "+1 2");
    d.Click("btPhoneHome");
    d.Select("pcContact", kEditPageOther);
    tk.WhenShownOnce("fmEditMultiField", [&](FormDriver& e) {
      captions.push_back(e.form().Caption());
      // The input box opens and is answered within this click, so the new value is in the list
      // when OK is clicked.
      e.Click("bbtItemAdd");
      e.Click("btOk");
    });
    d.Click("btEmailOther");
    EXPECT_EQ(dialog.Places[2].Email->Text(), "+49 1");
    EXPECT_EQ(dialog.cbEmailPref->Items(), (Texts{"+49 1"})) << "the exit handler ran";
    EXPECT_EQ(dialog.Places[1].Phone->Text(), "+1 2");
    EXPECT_EQ(dialog.ledPhoneHomeSummary->Text(), "+1 2") << "the twin followed";
  });
  EXPECT_EQ(captions, (Texts{"Phone (work)", "Phone (home)", "E-mail (other)"}));
}

TEST_F(EditItemTest, SwapNotesAndFileNameCheckBoxKeepThePagesInStep) {
  const auto result = Run(kEditItemCreate, [&](FormDriver& d) {
    d.Select("pcContact", kEditPagePerson);
    d.Type("ledFirstName", "Smith");
    d.Type("ledLastName", "Anna");
    d.Click("bbtSwapNames");
    EXPECT_EQ(dialog.ledFirstNameSummary->Text(), "Anna");
    EXPECT_EQ(dialog.ledLastNameSummary->Text(), "Smith");
    EXPECT_EQ(dialog.ledFileName->Text(), "Anna Smith");
    d.SetChecked("chbFileNameByFullName", false);
    // Unticking enables the edit and also moves the focus to it, so that the user can type a name
    // straight away.
    EXPECT_TRUE(dialog.ledFileName->Focused());
    d.Type("ledFileName", "Custom");
    d.Type("ledPrefix", "Dr.");
    EXPECT_EQ(dialog.ledFileName->Text(), "Custom") << "unticked: the name no longer follows";
    EXPECT_EQ(dialog.ledFullNameSummary->Text(), "Dr. Anna Smith");
    d.SetChecked("chbFileNameByFullName", true);
    // Ticking the box again drops "Custom" and takes the full name as it is now, with the prefix
    // that was typed in the meantime.
    EXPECT_EQ(dialog.ledFileName->Text(), "Dr. Anna Smith");
    d.Select("pcContact", kEditPageNote);
    d.Type("mmNote", "from the note page");
    EXPECT_EQ(dialog.mmNoteSummary->Text(), "from the note page");
    d.Click("btOk");
  });
  EXPECT_EQ(result, kit::mrOk);
  EXPECT_EQ(dialog.FileName(), "Dr. Anna Smith");
  EXPECT_EQ(dialog.Contact.Note, "from the note page");
}

TEST_F(EditItemTest, PagesAreLaidOutByTheControlsTags) {
  dialog.PlacePostalCodeBeforeRegion();
  Run(kEditItemCreate, [&](FormDriver& d) {
    for (int page : {kEditPageSummary, kEditPagePerson, kEditPageWork, kEditPageHome}) {
      d.Select("pcContact", page);
      const kit::ScrollBox& page_box = *dialog.TabInfos[static_cast<size_t>(page)].Box;
      const int w = page_box.ClientWidth();
      // Half the width after a margin of 4 on both sides and a gap of 8 in the middle. With w =
      // 500, h is 242: the left column runs from 4 to 246 and the right one from 254 to 496.
      const int h = (w - 16) / 2;
      SCOPED_TRACE(page);
      if (page == kEditPageSummary) {
        EXPECT_EQ(dialog.ledFirstNameSummary->Width(), h);
        EXPECT_EQ(dialog.ledLastNameSummary->Left(), h + 12);
        EXPECT_EQ(dialog.ledFullNameSummary->Width(), w - 8);
        // An edit with a "..." button is 22 pixels narrower than its column, and the button starts
        // exactly where the edit ends: 4 + (h - 22).
        EXPECT_EQ(dialog.ledPhoneWorkSummary->Width(), h - 22);
        EXPECT_EQ(d.Find("btPhoneWorkSummary").Left(), h - 22 + 4);
        EXPECT_EQ(d.Find("btEmailWorkSummary").Left(), h + 12 + h - 22);
        EXPECT_GE(dialog.mmNoteSummary->Height(), 40);
        EXPECT_EQ(page_box.VertRange(), dialog.mmNoteSummary->Bottom() + 4);
      } else if (page == kEditPagePerson) {
        const int s = dialog.bbtSwapNames->Width();
        // The swap button sits between the two names, and both give way to it. With s = 24 the
        // first name ends at h - 6, the button runs from h - 4 to h + 20 and the last name starts
        // at h + 22, a gap of 2 on either side.
        EXPECT_EQ(dialog.ledFirstName->Width(), h + 2 - s / 2);
        EXPECT_EQ(dialog.ledLastName->Left(), h + 12 + s / 2 - 2);
        EXPECT_EQ(dialog.bbtSwapNames->Left(), h + 12 - s / 2 - 4);
        const kit::ListView& list = *dialog.TabInfos[kEditPagePerson].List;
        EXPECT_GE(list.Height(), 112);
        // Its two columns fill it inside its frame (no rows, so no scroll bar): no stub.
        EXPECT_EQ(list.ColumnWidth(0) + list.ColumnWidth(1), list.Width() - 4);
        EXPECT_EQ(page_box.VertRange(), list.Bottom() + 4);
      } else {
        // The work, home and other pages follow one another, so the distance from the work page is
        // the index into Places.
        const kit::LabeledEdit& phone = *dialog.Places[page - kEditPageWork].Phone;
        // The width is rounded down to an even number, which costs at most one pixel: with w = 501
        // there is room for 471 and the edit gets 470.
        EXPECT_EQ(phone.Width() % 2, 0);
        EXPECT_LE(w - 22 - 8 - phone.Width(), 1);
        EXPECT_EQ(d.Find(page == kEditPageWork ? "btPhoneWork" : "btPhoneHome").Height(),
                  phone.Height());
      }
    }
    // Postal code before region: the postal code in the locality's row, the region below.
    EXPECT_EQ(dialog.Places[0].PostalCode->Top(), 272);
    EXPECT_EQ(dialog.Places[0].Region->Top(), 312);
    EXPECT_EQ(dialog.Places[1].PostalCode->Top(), 192);
    EXPECT_EQ(dialog.Places[1].Region->Top(), 232);
    EXPECT_EQ(dialog.Places[1].Region->Left(), 4);
    EXPECT_EQ(dialog.Places[1].PostalCode->Left(), dialog.Places[1].Country->Left());
  });
}

TEST_F(EditItemTest, AdjustToFontMakesPageLabelsBoldAndButtonsAsHighAsAnEdit) {
  dialog.SetFont(kit::Font{.name = "Arial", .size = 12});
  dialog.AdjustToFont();
  // Measured after the adjustment, since the height of an edit depends on the font. The buttons
  // are compared with this value and not with a fixed number.
  const int edit_height = dialog.ledEmailWorkSummary->Height();
  EXPECT_TRUE(dialog.ledPhoneWorkSummary->EditLabel().GetFont().style & kit::kBold);
  EXPECT_EQ(dialog.ledPhoneWorkSummary->EditLabel().GetFont().size, 12);
  EXPECT_TRUE(dialog.lbBirthday->GetFont().style & kit::kBold);
  EXPECT_FALSE(dialog.ledFileName->EditLabel().GetFont().style & kit::kBold);
  EXPECT_EQ(dialog.FindControl("btPhoneMobileWork")->Height(), edit_height);
  EXPECT_EQ(dialog.bbtSwapNames->Height(), edit_height);
  EXPECT_EQ(dialog.FindControl("btPhoneWork")->Height(), edit_height);
  // These counts change when an edit with a "..." button or a pair of twin edits is added or
  // removed.
  EXPECT_EQ(dialog.ButtonEdits.size(), 21u);
  EXPECT_EQ(dialog.MirrorEdits.size(), 18u);
  EXPECT_EQ(dialog.FindControl("btPhoneFaxOther")->Hint(), "Open in special editor");
  EXPECT_EQ(dialog.bbtSwapNames->Hint(), "Swap fields “First name” and “Last name”");
  EXPECT_EQ(dialog.lbEmailPref->Caption(), "E-mail (preferred)");
  EXPECT_EQ(dialog.ledCityWorkSummary->EditLabel().Caption(), "Locality (work)");
  EXPECT_EQ(dialog.tshNote->Caption(), "Note");
}

TEST_F(EditItemTest, ALargerFontMovesTheRowsApartSoNoLabelIsCovered) {
  // The constructor has already adjusted the dialog once, so this is the position at the design
  // font.
  const int design_top = dialog.ledPhoneHomeSummary->Top();
  dialog.SetFont(kit::Font{.name = "Tahoma", .size = 14});
  dialog.AdjustToFont();
  const int spaced_top = dialog.ledPhoneHomeSummary->Top();
  EXPECT_GT(spaced_top, design_top);
  // Every label clear of the control of the row above it and of its own edit.
  const auto bottom = [](const kit::Control& c) { return c.Top() + c.Height(); };
  EXPECT_LE(bottom(*dialog.cbEmailPref), dialog.ledEmailWorkSummary->EditLabel().Top());
  EXPECT_LE(bottom(*dialog.ledPostSummary), dialog.ledCompanySummary->EditLabel().Top());
  // Checks the other side of the gap as well: moving the rows apart does not help if a label
  // reaches down into its own edit.
  for (kit::LabeledEdit* edit :
       {dialog.ledFirstNameSummary, dialog.ledEmailHomeSummary, dialog.ledPhoneHomeSummary})
    EXPECT_LE(bottom(edit->EditLabel()), edit->Top()) << edit->Name();
  EXPECT_LE(bottom(*dialog.lbEmailPref), dialog.cbEmailPref->Top());
  // Positions come from the design each time: the same font twice gives the same place, and
  // the design font gives the design back.
  dialog.AdjustToFont();
  // Were the shift added to the current position, the second adjustment would move the row further
  // down.
  EXPECT_EQ(dialog.ledPhoneHomeSummary->Top(), spaced_top);
  dialog.SetFont(kit::Font{.name = "Tahoma", .size = 8});
  dialog.AdjustToFont();
  EXPECT_EQ(dialog.ledPhoneHomeSummary->Top(), design_top);
}

TEST_F(EditItemTest, PostalCodeBeforeRegionSurvivesAnotherFontAndTheSameFontAgain) {
  dialog.PlacePostalCodeBeforeRegion();
  // The configuration dialog's OK gives the dialog its font again and adjusts it: the address
  // edits keep the order, on every page, at any font.
  for (int size : {8, 11, 8}) {
    dialog.SetFont(kit::Font{.name = "Tahoma", .size = size});
    dialog.AdjustToFont();
    for (const auto& p : dialog.Places) {
      SCOPED_TRACE(size);
      EXPECT_EQ(p.PostalCode->Top(), p.City->Top());
      // The layout goes by the tags, so the tag has to change along with the position when the two
      // edits trade places.
      EXPECT_EQ(p.PostalCode->Tag(), 2);
      EXPECT_EQ(p.Region->Top(), p.Country->Top());
      EXPECT_EQ(p.Region->Left(), p.City->Left());
      // Without this check the equalities above would also hold if both rows had collapsed into
      // one.
      EXPECT_GT(p.Country->Top(), p.City->Top());
    }
  }
}

TEST_F(EditItemTest, AFocusedFieldIsScrolledIntoView) {
  dialog.SetFont(kit::Font{.name = "Tahoma", .size = 14});
  dialog.AdjustToFont();
  Run(kEditItemCreate, [&](FormDriver& d) {
    // Done while the dialog is shown, so that its opening placement does not undo it.
    dialog.SetClientHeight(320);  // the pages no longer fit
    const kit::ScrollBox& page_box = *dialog.sbxOther;
    // Top and Bottom are compared as places on the whole page, with the visible part running from
    // ScrollPos to ScrollPos plus the client height.
    const auto in_view = [&page_box](const kit::Control& c) {
      return c.Top() >= page_box.ScrollPos() &&
             c.Bottom() <= page_box.ScrollPos() + page_box.ClientHeight();
    };
    d.Select("pcContact", kEditPagePerson);
    // OK checks the name before it looks for symbols, so without a name it would stop on the
    // contact-person page.
    d.Type("ledFirstName", "Anna");
    d.Select("pcContact", kEditPageOther);
    d.Type("ledPhoneOther", "1|2");
    d.Scroll("sbxOther", 1000);
    // If the page did not scroll, the phone would be in view from the beginning and the checks
    // after OK would prove nothing.
    ASSERT_GT(page_box.ScrollPos(), 0);
    EXPECT_FALSE(in_view(*dialog.Places[2].Phone));
    d.Select("pcContact", kEditPageSummary);
    // OK finds the bar on the page of other addresses, shows it and focuses the phone there,
    // which comes into view.
    tk.WhenShownOnce("fmMessage", [](FormDriver& m) { m.PressEnter(); });
    d.Click("btOk");
    EXPECT_TRUE(dialog.Places[2].Phone->Focused());
    EXPECT_TRUE(in_view(*dialog.Places[2].Phone));
    // So does the last field of the page when the user moves there.
    d.Focus("ledCountryOther");
    EXPECT_TRUE(in_view(*dialog.Places[2].Country));
    d.PressEscape();
  });
}

TEST_F(EditItemTest, KeepsItsPlacementAndEscCancels) {
  settings->State.FirstRun = false;
  // Left, top, right, bottom and the maximized flag, as the check on the normal bounds inside the
  // dialog shows.
  settings->State.EditContactWindow = {50, 60, 550, 700, false};
  Run(kEditItemCreate, [&](FormDriver& d) {
    EXPECT_EQ(dialog.NormalBounds(), (kit::Rect{50, 60, 550, 700}));
    d.Type("ledFirstNameSummary", "Anna");
    d.PressEscape();
    EXPECT_FALSE(d.IsShowing());
  });
  // Taken from the toolkit's record of shown forms; the last entry is the dialog that Esc has just
  // closed.
  EXPECT_EQ(tk.ShownForms().back().result, kit::mrCancel);
  EXPECT_GT(tk.headless().FlushCount(), 0) << "Esc in an edit drops waiting keys";
  EXPECT_EQ(settings->State.EditContactWindow.Left, 50);
  Run(kEditItemCreate, [&](FormDriver& d) {
    // Moves the dialog and then cancels it: the placement is saved on cancel too, not just on OK.
    dialog.SetNormalBounds({10, 20, 510, 720});
    d.PressEscape();
  });
  EXPECT_EQ(settings->State.EditContactWindow.Left, 10);
  EXPECT_EQ(settings->State.EditContactWindow.Bottom, 720);
  EXPECT_FALSE(settings->State.EditContactWindow.Maximized);
}

TEST_F(EditItemTest, TextsFollowTheAppliedLanguage) {
  language->ApplyDisplayName("German (Deutsch)");
  // The caption is put together from two translated words, 3_6 and 4_5. The texts change while the
  // dialog exists, with no new registration, because the constructor registered it with this
  // language object.
  EXPECT_EQ(dialog.ledPhoneWorkSummary->EditLabel().Caption(), "Telefon (Arbeit)");
  EXPECT_EQ(dialog.Places[1].Phone->EditLabel().Caption(), "Telefon");
  EXPECT_EQ(dialog.tshHome->Caption(), "Privat");
  EXPECT_EQ(dialog.btOk->Caption(), "Gut");
  EXPECT_EQ(dialog.FindControl("btPhoneHome")->Hint(), "Spezialeditor");
  EXPECT_EQ(dialog.TabInfos[kEditPageWork].ExpandButton->Caption(), "Eigene Felder");
  language->ApplyDisplayName("");
  EXPECT_EQ(dialog.btOk->Caption(), "OK");
}

TEST_F(EditItemTest, EscClosesTheDroppedDownListFirstAndF1OpensHelp) {
  // Gives F1 a help page to open in the test's own directory.
  dir.Write("Help/English.html", "<html>");
  Run(kEditItemCreate, [&](FormDriver& d) {
    d.Type("ledEmailWorkSummary", "a@x.org");
    d.Focus("cbEmailPref");
    dialog.cbEmailPref->UserDroppedDown(true);
    // The open list takes this Esc, so the dialog must still be showing afterwards; a second one,
    // sent by Run, closes it.
    d.PressEscape();
    EXPECT_TRUE(d.IsShowing());
    d.PressKey(kit::kKeyF1);
    EXPECT_TRUE(d.IsShowing());
  });
  ASSERT_EQ(tk.shell().StartedProcesses().size(), 1u);
  // Only the anchor for this dialog is looked for, since the rest of the command contains the path
  // of the test directory.
  EXPECT_NE(tk.shell().StartedProcesses()[0].find("#edit_contact"), std::string::npos);
}

}  // namespace
}  // namespace linnet
