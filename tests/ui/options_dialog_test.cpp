// The configuration dialog: settings in and out, the language page (applied at once, undone by
// Cancel), the custom-fields working copy stored on OK, the host's replies and the help pages.
#include "ui/options/options_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "options_windows.h"
#include "settings/language.h"

namespace linnet {
namespace {

using kit::FormDriver;
using Names = std::vector<std::string>;

// Minimal translation file. The names in the first section give the list entry "German (Deutsch)",
// and Author and Version fill the first two information rows. In [Options], key 4 translates the
// language page and key 1 the display page. Changing a value here breaks the tests that compare
// these texts.
const char kGerman[] =
    "[LangFileInfo]\r\nLangNameEng=German\r\nLangName=Deutsch\r\nLangID=407\r\n"
    "Author=Anna Schmidt\r\nVersion=1.2\r\n"
    "[Options]\r\n4=Sprache\r\n1=Anzeige\r\n";

// The order of the bases matters: OptionsWindows builds its phone book and windows from the
// settings, language and toolkit of UiFixture, so UiFixture has to be constructed first. The
// dialog is a member of this class, so it comes after both bases and is destroyed before the
// windows it was given. Each test works on a fresh fixture: a script passed to Run() drives one
// showing of the dialog, then the test body looks at settings, book and language to see what was
// kept.
class MainOptionsTest : public ::testing::Test,
                        public testing::UiFixture,
                        public testing::OptionsWindows {
 protected:
  // When the body runs, the dialog member already exists. The body supplies what the dialog needs
  // before its first showing: registered texts, the contact editor and the language list, which is
  // filled from the result of applying the startup language.
  MainOptionsTest()
      : UiFixture({{"german.lng", kGerman}}), OptionsWindows(static_cast<UiFixture&>(*this)) {
    dir.Write("Help/English.html", "<html>");
    format.RegisterTexts(*language);
    edit_font.RegisterTexts(*language);
    edit_user_field.RegisterTexts(*language);
    options.RegisterTexts(*language);
    options.SetContactEditor(&editor);
    options.FillLanguageList(language->ApplyStartupLanguage());
    // Answers every message box of a test, unlike the one-time handlers. A box with a btYes is a
    // question and follows answer_yes as it stands when the box opens, so a script can change the
    // answer between two clicks; a box without one is closed with btOK. The texts are kept so that
    // tests can also check that no box appeared.
    tk.WhenShown("fmMessage", [this](FormDriver& d) {
      messages.push_back(d.form().MessageText());
      d.Click(d.form().FindControl("btYes") ? (answer_yes ? "btYes" : "btNo") : "btOK");
    });
  }

  // The script has to be registered before ShowModal(), which runs it while the dialog is open. It
  // serves one showing, so each Run() brings its own, and it should end with an action that closes
  // the dialog. A failing ASSERT_ inside a script leaves just the script, not the test around it.
  kit::ModalResult Run(std::function<void(FormDriver&)> act) {
    tk.WhenShownOnce("fmMainOptions", std::move(act));
    return options.ShowModal();
  }
  // Names in the order of the book's own field list, to be compared with ListNames(), which reads
  // the rows on screen. Between an edit and OK the two may differ.
  Names StoredNames() {
    Names names;
    for (const auto& f : book.UserFields()) names.push_back(f.Name);
    return names;
  }
  static Names ListNames(FormDriver& d) {
    Names names;
    for (const auto& item : d.Get<kit::ListView>("lvUserFields").Items())
      names.push_back(item.caption);
    return names;
  }
  // Gives each new contact one value of the field, so count is also the number of values a
  // deletion has to report. The field must exist: the result of the lookup is dereferenced, and an
  // unknown name yields a null pointer. The contacts are numbered to keep their paths distinct.
  void AddContactsWithValue(const std::string& field, int count) {
    for (int i = 0; i < count; ++i) {
      TPhoneRec contact;
      TUserFieldValue value;
      value.PropertyID = book.FindUserField(&TUserFieldProperty::Name, field)->ID;
      value.Text = "value " + std::to_string(i);
      contact.CustomWork.push_back(value);
      TItemProperties item;
      item.Name = "\\Contact " + std::to_string(i);
      item.Type = kAttrNormal;
      ASSERT_GT(book.AddItem(item, &contact).ID, 0);
    }
  }

  // Initialised after the base classes, so Windows() can already hand out the members of
  // OptionsWindows.
  TfmMainOptions options{tk, *settings, *language, Windows()};
  Names messages;
  bool answer_yes = true;
};

// Loads the controls with settings that mostly differ from what a new fixture has, then presses OK
// untouched. A control that is not filled from its setting, or is written back through a wrong
// mapping, shows up as a changed value.
TEST_F(MainOptionsTest, OkAtOnceLeavesEverySettingAsItWas) {
  settings->Display.Font = {.Name = "Verdana", .Size = 11, .Styles = kFontItalic};
  settings->Display.ShowExt = false;
  settings->Display.ContactExtension = "";
  settings->Display.ShowServiceItemSendMail = false;
  settings->Export.ExportNProperty = false;
  settings->Export.ExportNMergeNames = true;
  settings->Export.ExportDateFormat = TExportDateFormat::kExtended;
  settings->Export.ExportVCardVersion = TVCardVersion::k40;
  settings->Export.ImportNameSource = TImportNameSource::kVCardProperties;
  settings->Export.ImportWithoutEncodingAsUTF8 = TUtf8WithoutCharset::kAlways;
  settings->Export.ImportUnusedFields = false;
  settings->Formats.FullName = "%L, %F";
  settings->State.ConfigPage = kPageImport;
  settings->State.UserFieldsColWidths = {50, 60, 70, 80};
  // Copies, not references: OK writes to the same settings and the same field list, and a
  // reference would compare the result with itself.
  const TDisplay display = settings->Display;
  const TExport exported = settings->Export;
  const std::vector<TUserFieldProperty> fields = book.UserFields();

  // The script selects no page, so the saved page must come back as it was too.
  EXPECT_EQ(Run([](FormDriver& d) { d.Click("btOk"); }), kit::mrOk);
  EXPECT_EQ(settings->Display.Font, display.Font);
  EXPECT_EQ(settings->Display.ShowExt, display.ShowExt);
  EXPECT_EQ(settings->Display.ContactExtension, "");
  EXPECT_EQ(settings->Display.ShowServiceItemSendMail, false);
  EXPECT_EQ(settings->Display.ShowServiceItemConfig, true);
  EXPECT_EQ(settings->Export.ExportNProperty, exported.ExportNProperty);
  EXPECT_EQ(settings->Export.ExportNMergeNames, exported.ExportNMergeNames);
  EXPECT_EQ(settings->Export.ExportDateFormat, TExportDateFormat::kExtended);
  EXPECT_EQ(settings->Export.ExportVCardVersion, TVCardVersion::k40);
  EXPECT_EQ(settings->Export.ImportNameSource, TImportNameSource::kVCardProperties);
  EXPECT_EQ(settings->Export.ImportWithoutEncodingAsUTF8, TUtf8WithoutCharset::kAlways);
  EXPECT_EQ(settings->Export.ImportUnusedFields, false);
  EXPECT_EQ(settings->Formats.FullName, "%L, %F");
  EXPECT_EQ(settings->State.ConfigPage, kPageImport);
  EXPECT_EQ(settings->State.UserFieldsColWidths, (std::vector<int>{50, 60, 70, 80}));
  EXPECT_EQ(settings->Program.Language, "");
  ASSERT_EQ(book.UserFields().size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(book.UserFields()[i].ID, fields[i].ID);
    EXPECT_EQ(book.UserFields()[i].Name, fields[i].Name);
  }
}

TEST_F(MainOptionsTest, ControlsChangeTheirSettingsOnOk) {
  Run([](FormDriver& d) {
    d.Select("lbxOptionsPages", kPageDisplay);
    d.SetChecked("chbShowExt", false);
    d.SetChecked("chbShowServiceItemCreate", false);
    d.Select("lbxOptionsPages", kPageExport);
    d.SetChecked("chbExportNProperty", false);
    // Merging names depends on exporting the N property: with that box cleared the dependent one
    // is disabled. The script therefore checks the first box again before it sets the second.
    EXPECT_FALSE(d.Get<kit::CheckBox>("chbExportNMergeNames").Enabled());
    d.SetChecked("chbExportNProperty", true);
    d.SetChecked("chbExportNMergeNames", true);
    // The radio groups are mapped by position: index 1 is kExtended here, index 1 of the vCard
    // group is k30, and index 0 of the encoding group is kNever. Reordering the entries of a group
    // would break these expectations.
    d.Select("rgExportDateFormat", 1);
    EXPECT_EQ(d.Get<kit::RadioGroup>("rgExportVCardVersion").ItemIndex(), 0);
    d.Select("rgExportVCardVersion", 1);
    d.Select("lbxOptionsPages", kPageImport);
    d.Select("rgWithoutEncodingAsUTF8", 0);
    d.SetChecked("chbImportUnusedFields", false);
    d.Click("btOk");
  });
  EXPECT_FALSE(settings->Display.ShowExt);
  EXPECT_EQ(settings->Display.ContactExtension, "");
  EXPECT_FALSE(settings->Display.ShowServiceItemCreate);
  EXPECT_TRUE(settings->Export.ExportNMergeNames);
  EXPECT_EQ(settings->Export.ExportDateFormat, TExportDateFormat::kExtended);
  EXPECT_EQ(settings->Export.ExportVCardVersion, TVCardVersion::k30);
  EXPECT_EQ(settings->Export.ImportWithoutEncodingAsUTF8, TUtf8WithoutCharset::kNever);
  EXPECT_FALSE(settings->Export.ImportUnusedFields);
  // The page stored is the one selected last, although the script went through two others before
  // it.
  EXPECT_EQ(settings->State.ConfigPage, kPageImport);
}

TEST_F(MainOptionsTest, CancelLeavesTheSettingsAndTheFontAlone) {
  // Returning true stands for accepting the font dialog. The handler stays registered, so the
  // second run below gets the same font without setting it up again.
  tk.WhenDialog("fdMain", [](kit::Component& c) {
    static_cast<kit::FontDialog&>(c).font = kit::Font{.name = "Arial", .size = 14};
    return true;
  });
  Run([](FormDriver& d) {
    d.Click("btChangeFont");
    // The chosen font is shown on the dialog at once, before OK; Escape therefore has to put the
    // old face back as well as leave the setting alone.
    EXPECT_EQ(d.form().GetFont().name, "Arial");
    d.SetChecked("chbShowExt", false);
    d.PressEscape();
  });
  EXPECT_TRUE(settings->Display.ShowExt);
  EXPECT_EQ(settings->Display.Font.Name, "Tahoma");
  EXPECT_EQ(options.GetFont().name, "Tahoma");
  EXPECT_EQ(format.GetFont().name, "Tahoma");

  Run([](FormDriver& d) {
    d.Click("btChangeFont");
    d.Click("btOk");
  });
  EXPECT_EQ(settings->Display.Font.Name, "Arial");
  EXPECT_EQ(settings->Display.Font.Size, 14);
  // After OK the new face also reaches the other windows, here the appearance editor.
  EXPECT_EQ(edit_font.GetFont().name, "Arial");
}

TEST_F(MainOptionsTest, ChosenLanguageAppliesAtOnceAndCancelRestoresThePrevious) {
  const std::string german = "German (Deutsch)";
  // Both ways out, the Cancel button and closing the window, have to undo the language. The second
  // pass also shows that the first left a clean start: the edit button is disabled again when the
  // dialog opens.
  for (bool close_button : {false, true}) {
    Run([&](FormDriver& d) {
      d.Select("lbxOptionsPages", kPageLanguage);
      // Built-in English has no file that could be edited, so the button is enabled only after a
      // translation is chosen.
      EXPECT_FALSE(d.Get<kit::Button>("btEditLang").Enabled());
      d.SelectText("cbLanguage", german);
      EXPECT_EQ(language->Text("Options", "4"), "Sprache");
      EXPECT_EQ(d.Get<kit::Label>("lbLangInfoValue0").Caption(), "Anna Schmidt");
      EXPECT_TRUE(d.Get<kit::Button>("btEditLang").Enabled());
      if (close_button) {
        d.CloseWindow();
      } else {
        d.Click("btCancel");
      }
    });
    // An empty Current() means built-in English. Language object, setting and combo box are
    // checked separately because each could be left behind on German by itself.
    EXPECT_FALSE(language->Current().has_value()) << close_button;
    EXPECT_EQ(language->Text("Options", "4"), "Language");
    EXPECT_EQ(settings->Program.Language, "");
    EXPECT_EQ(options.cbLanguage->ItemIndex(), 0);
    EXPECT_EQ(options.cbLanguage->Item(0), "English (built-in)");
    EXPECT_EQ(options.cbLanguage->Text(), "English (built-in)");
  }
  Run([&](FormDriver& d) {
    d.SelectText("cbLanguage", german);
    d.Click("btOk");
  });
  ASSERT_TRUE(language->Current().has_value());
  // The setting keeps the bare file name, while LanguageFileName holds the full path.
  EXPECT_EQ(settings->Program.Language, "german.lng");
  EXPECT_EQ(settings->Files.LanguageFileName, dir.Path("Language/german.lng"));
  // Cancel now goes back to German, the language the dialog opened with.
  Run([this](FormDriver& d) {
    d.Select("cbLanguage", 0);
    EXPECT_FALSE(language->Current().has_value());
    d.PressEscape();
  });
  EXPECT_TRUE(language->Current().has_value());
  EXPECT_EQ(settings->Program.Language, "german.lng");
}

TEST_F(MainOptionsTest, LanguagePageEntryNamesTheTranslationAndEnglish) {
  Run([](FormDriver& d) {
    EXPECT_EQ(d.Get<kit::ListBox>("lbxOptionsPages").Item(kPageLanguage), "Language");
    d.Select("lbxOptionsPages", kPageLanguage);
    d.SelectText("cbLanguage", "German (Deutsch)");
    // Under a translation the language entry carries its English name in brackets, in the list and
    // as the group's caption. Other pages show the translated text alone, as "Anzeige" does. In
    // English the name is not doubled.
    EXPECT_EQ(d.Get<kit::ListBox>("lbxOptionsPages").Item(kPageLanguage), "Sprache (Language)");
    EXPECT_EQ(d.Get<kit::GroupBox>("gbLanguage").Caption(), "Sprache (Language)");
    EXPECT_EQ(d.Get<kit::ListBox>("lbxOptionsPages").Item(kPageDisplay), "Anzeige");
    d.PressEscape();
  });
}

TEST_F(MainOptionsTest, EditButtonOpensTheLanguageFileInTheTextEditor) {
  Run([](FormDriver& d) {
    d.Select("lbxOptionsPages", kPageLanguage);
    d.SelectText("cbLanguage", "German (Deutsch)");
    d.Click("btEditLang");
    d.PressEscape();
  });
  // Escape takes back the language but not the editor, which was started at the click.
  ASSERT_EQ(tk.shell().StartedProcesses().size(), 1u);
  EXPECT_EQ(tk.shell().StartedProcesses()[0],
            "\"notepad.exe\" \"" + dir.Path("Language/german.lng") + "\"");
}

TEST_F(MainOptionsTest, OpensOnTheSavedPageAndHelpNamesThePage) {
  const struct {
    int saved;
    // A saved page outside the valid range, below as with -1 or above as with 9, opens the display
    // page.
    int shown;
  } pages[] = {{kPageUserFields, kPageUserFields}, {-1, kPageDisplay}, {9, kPageDisplay}};
  for (const auto& p : pages) {
    settings->State.ConfigPage = p.saved;
    Run([&](FormDriver& d) {
      EXPECT_EQ(d.Get<kit::ListBox>("lbxOptionsPages").ItemIndex(), p.shown) << p.saved;
      EXPECT_TRUE(d.Get<kit::ListBox>("lbxOptionsPages").Focused());
      EXPECT_EQ(d.Get<kit::Panel>("opnUserFields").Visible(), p.shown == kPageUserFields);
      EXPECT_EQ(d.Get<kit::Panel>("opnDisplay").Visible(), p.shown == kPageDisplay);
      d.PressEscape();
    });
  }
  // Indexed by page number, so the entries must follow the order of the page constants; positions
  // 1 and 2 share one help section. A new page needs an entry here: a missing one would be a null
  // pointer, which cannot be appended to the string below.
  const char* anchors[kPageCount] = {"config_display",       "config_export_import",
                                     "config_export_import", "config_custom_fields",
                                     "config_language",      "config",
                                     "config_sync"};
  Run([&](FormDriver& d) {
    for (int page = 0; page < kPageCount; ++page) {
      d.Select("lbxOptionsPages", page);
      d.PressKey(kit::kKeyF1);
      // Keeps back() from being called on an empty list if F1 started nothing.
      ASSERT_FALSE(tk.shell().StartedProcesses().empty());
      EXPECT_NE(tk.shell().StartedProcesses().back().find(std::string("#") + anchors[page]),
                std::string::npos)
          << tk.shell().StartedProcesses().back();
    }
    d.PressEscape();
  });
}

TEST_F(MainOptionsTest, DeletingAFieldAsksOnlyWhenValuesAreStored) {
  settings->State.ConfigPage = kPageUserFields;
  // Five values for one field and none for the other, so the two deletions take different paths.
  AddContactsWithValue("Skype", 5);
  Run([this](FormDriver& d) {
    auto& list = d.Get<kit::ListView>("lvUserFields");
    d.Select("lvUserFields", list.IndexOfCaption("ICQ"));
    d.Click("bbtItemDelete");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(list.IndexOfCaption("ICQ"), -1);

    // Looked up after the first deletion, which may have moved the rows up.
    const int skype = list.IndexOfCaption("Skype");
    d.Select("lvUserFields", skype);
    answer_yes = false;
    d.Click("bbtItemDelete");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("deletes 5 value"), std::string::npos) << messages[0];
    EXPECT_EQ(list.IndexOfCaption("Skype"), skype);

    answer_yes = true;
    d.Click("bbtItemDelete");
    EXPECT_EQ(list.IndexOfCaption("Skype"), -1);
    EXPECT_EQ(list.ItemIndex(), skype);  // the next row takes the place
    EXPECT_GT(book.FindUserField(&TUserFieldProperty::Name, "Skype")->ID, 0);  // nothing stored yet
    d.Click("btOk");
  });
  EXPECT_EQ(book.FindUserField(&TUserFieldProperty::Name, "Skype"), nullptr);
  EXPECT_EQ(book.FindUserField(&TUserFieldProperty::Name, "ICQ"), nullptr);
  // Two fields are gone from the 15 the new book starts with.
  EXPECT_EQ(book.UserFields().size(), 13u);
}

TEST_F(MainOptionsTest, ColumnClicksSortAscendingThenDescendingIgnoringCase) {
  settings->State.ConfigPage = kPageUserFields;
  // In plain byte order a lower-case "a" (97) comes after "Z" (90), so this name would sort behind
  // every capitalised one. It can be first only if case is ignored. Saving and loading again makes
  // it an ordinary stored field before the dialog opens.
  TUserFieldProperty lower;
  lower.State = kFieldNew;
  lower.Name = "aardvark";
  lower.FieldOrder = 100;
  book.UserFields().push_back(lower);
  book.SaveUserFields(false);
  book.LoadUserFields();
  Names ascending = StoredNames();
  std::sort(ascending.begin(), ascending.end(), [](const std::string& a, const std::string& b) {
    return AsciiLower(a) < AsciiLower(b);
  });
  const Names descending(ascending.rbegin(), ascending.rend());
  Run([&](FormDriver& d) {
    d.ClickColumn("lvUserFields", 0);
    EXPECT_EQ(ListNames(d), ascending);
    EXPECT_EQ(ListNames(d).front(), "aardvark");
    // A second click on the same column turns the order round.
    d.ClickColumn("lvUserFields", 0);
    EXPECT_EQ(ListNames(d), descending);
    EXPECT_TRUE(options.OrderChanged());
    d.Click("btOk");
  });
  // Sorting is more than a view: OK stores the fields in the order shown.
  EXPECT_EQ(StoredNames(), descending);
}

TEST_F(MainOptionsTest, AddedFieldIsStoredAtItsPlaceOnlyOnOk) {
  settings->State.ConfigPage = kPageUserFields;
  const Names before = StoredNames();
  // The new row takes the index of the selected one and pushes it down, so adding with row 2
  // selected puts "Pager" at index 2. Both runs use the same steps and differ only in how the
  // dialog is left.
  auto add = [](FormDriver& d) {
    d.Select("lvUserFields", 2);
    d.Click("bbtItemAdd");
    EXPECT_EQ(d.Get<kit::ListView>("lvUserFields").ItemIndex(), 2);
    EXPECT_EQ(d.Get<kit::ListView>("lvUserFields").Item(2).caption, "Pager");
  };
  tk.WhenShown("fmEditUserField", [](FormDriver& d) {
    d.Type("ledUserFieldName", "Pager");
    d.Type("ledUserFieldVCardAttr", "PAGER");
    d.Click("btOk");
  });
  Run([&](FormDriver& d) {
    add(d);
    d.PressEscape();
  });
  EXPECT_EQ(StoredNames(), before);
  Run([&](FormDriver& d) {
    add(d);
    EXPECT_EQ(options.RowRecord(2).State, kFieldNew);
    d.Click("btOk");
  });
  Names want = before;
  want.insert(want.begin() + 2, "Pager");
  EXPECT_EQ(StoredNames(), want);
  // The attribute was typed as "PAGER" and is stored with the prefix "X-". Finding the field by
  // name and then by the ID of that result also checks that the stored ID leads back to it.
  EXPECT_EQ(book.FindUserField(&TUserFieldProperty::ID,
                               book.FindUserField(&TUserFieldProperty::Name, "Pager")->ID)
                ->vCardAttr,
            "X-PAGER");
}

TEST_F(MainOptionsTest, EditAndMoveChangeTheWorkingRows) {
  settings->State.ConfigPage = kPageUserFields;
  tk.WhenShown("fmEditUserField", [](FormDriver& d) {
    d.Type("ledUserFieldName", "Skype name");
    d.Click("btOk");
  });
  const Names before = StoredNames();
  Run([&](FormDriver& d) {
    auto& list = d.Get<kit::ListView>("lvUserFields");
    const int skype = list.IndexOfCaption("Skype");
    d.Select("lvUserFields", skype);
    // Space on the list opens the definition of the selected row, as the edit button does.
    d.PressKeyOn("lvUserFields", kit::kKeySpace);
    EXPECT_EQ(list.Item(skype).caption, "Skype name");
    EXPECT_EQ(options.RowRecord(skype).State, kFieldChanged);
    d.Select("lvUserFields", 0);
    // Moving up at the top must not mark the order as changed. Moving down then swaps rows 0 and
    // 1, and the selection follows the moved row to index 1.
    d.Click("bbtItemUp");  // nothing above the first row
    EXPECT_FALSE(options.OrderChanged());
    d.Click("bbtItemDown");
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.Item(1).caption, before[0]);
    EXPECT_TRUE(options.OrderChanged());
    d.Click("btOk");
  });
  Names want = before;
  std::swap(want[0], want[1]);
  // The rename changes the name in place, so it can be applied to the expected list after the swap
  // without touching the order.
  std::replace(want.begin(), want.end(), std::string("Skype"), std::string("Skype name"));
  EXPECT_EQ(StoredNames(), want);
}

TEST_F(MainOptionsTest, FullNameFormatIsTakenTrimmedOnOkAndRenamesTheContacts) {
  TPhoneRec anna;
  anna.FirstName = "Anna";
  anna.LastName = "Smith";
  const int id = book.AddItem({kNoItem, kRootId, "\\Anna Smith", kAttrNormal, 0, 0}, &anna).ID;
  tk.WhenShown("fmFormat", [](FormDriver& d) {
    d.Type("ledFullNameFormat", "  %L, %F  ");
    d.Click("btOk");
  });
  Run([](FormDriver& d) {
    d.Click("btFullNameFormat");
    // The format window was closed with its own OK, yet the new format is dropped, because the
    // configuration dialog itself is cancelled.
    d.PressEscape();
  });
  EXPECT_EQ(settings->Formats.FullName, std::string(TFormats::DefaultFullName));
  Run([](FormDriver& d) {
    d.Click("btFullNameFormat");
    d.Click("btOk");
  });
  // The blanks around the typed text are gone. With %L as last name and %F as first name, the
  // contact's path changes from "\Anna Smith" to "\Smith, Anna".
  EXPECT_EQ(settings->Formats.FullName, "%L, %F");
  EXPECT_EQ(book.ItemPath(id), "\\Smith, Anna");
}

TEST_F(MainOptionsTest, AppearanceButtonOpensTheEditorAndReportsItsOk) {
  int repaints = 0;
  options.on_face_changed = [&] { ++repaints; };
  tk.WhenShownOnce("fmEditFont", [](FormDriver& d) { d.PressEscape(); });
  Run([](FormDriver& d) {
    d.Click("btAppearance");
    d.PressEscape();
  });
  EXPECT_EQ(repaints, 0);
  // The editor's button is btOK, while the configuration dialog's is btOk; the names are not
  // interchangeable. The callback fires on the editor's OK even though the dialog around it is
  // then cancelled, so the count is 1.
  tk.WhenShownOnce("fmEditFont", [](FormDriver& d) { d.Click("btOK"); });
  Run([](FormDriver& d) {
    d.Click("btAppearance");
    d.PressEscape();
  });
  EXPECT_EQ(repaints, 1);
}

}  // namespace
}  // namespace linnet

namespace linnet {
namespace {

TEST_F(MainOptionsTest, EditWithoutASelectedRowAddsOne) {
  settings->State.ConfigPage = kPageUserFields;
  tk.WhenShown("fmEditUserField", [](FormDriver& d) {
    EXPECT_EQ(d.Get<kit::LabeledEdit>("ledUserFieldName").Text(), "");
    d.Type("ledUserFieldName", "Pager");
    d.Click("btOk");
  });
  Run([](FormDriver& d) {
    auto& list = d.Get<kit::ListView>("lvUserFields");
    const int count = list.Count();
    // With no row selected, Edit acts as Add: the definition window opens with an empty name, and
    // the new row goes to the end, at the index that equals the old count.
    list.UserSelect(-1);  // a click below the last row
    d.Click("bbtItemEdit");
    EXPECT_EQ(list.Count(), count + 1);
    EXPECT_EQ(list.Item(list.ItemIndex()).caption, "Pager");
    EXPECT_EQ(list.ItemIndex(), count);  // at the end: no row was selected
    d.PressEscape();
  });
}

TEST_F(MainOptionsTest, AboutPageShowsNoLinkThatTheProductDoesNotHave) {
  Run([](FormDriver& d) {
    d.Select("lbxOptionsPages", kPageAbout);
    EXPECT_EQ(d.Get<kit::Label>("lbProgramName").Caption(), "Linnet " + ProgramVersionText());
    EXPECT_EQ(d.form().Caption(), "Linnet " + ProgramVersionText() + " - Configuration");
    // The product has no web page and no support address of its own yet.
    EXPECT_FALSE(d.Get<kit::Panel>("pnWebpage").Visible());
    EXPECT_FALSE(d.Get<kit::Panel>("pnEmail").Visible());
    d.PressEscape();
  });
}

TEST_F(MainOptionsTest, LanguageInfoShowsOnlyTheRowsWithAValueOneBelowTheOther) {
  Run([](FormDriver& d) {
    d.Select("lbxOptionsPages", kPageLanguage);
    // Built-in English has no file to tell about.
    for (int i = 0; i < 4; ++i)
      EXPECT_FALSE(d.Get<kit::Label>("lbLangInfoCaption" + std::to_string(i)).Visible()) << i;
    d.SelectText("cbLanguage", "German (Deutsch)");
    // The file names an author and a version, no address and no further information.
    const auto& author = d.Get<kit::Label>("lbLangInfoCaption0");
    const auto& version = d.Get<kit::Label>("lbLangInfoCaption1");
    EXPECT_EQ(author.Caption(), "Author:");
    EXPECT_TRUE(author.Visible());
    EXPECT_TRUE(version.Visible());
    // A value label stands level with its caption, and the second row lies below the first. Rows 2
    // and 3 have nothing to show and stay hidden.
    EXPECT_EQ(d.Get<kit::Label>("lbLangInfoValue1").Top(), version.Top());
    EXPECT_GT(version.Top(), author.Top());
    EXPECT_FALSE(d.Get<kit::Label>("lbLangInfoCaption2").Visible());
    EXPECT_FALSE(d.Get<kit::Label>("lbLangInfoValue3").Visible());
    d.PressEscape();
  });
}

TEST_F(MainOptionsTest, AboutPageSaysWhereThePhoneBookAndItsBackupsAre) {
  const std::string folder = settings->Files.DataFolder;
  // With an empty folder the expected backup text would end in "in " and no longer show that the
  // folder is named.
  ASSERT_FALSE(folder.empty());
  Run([&](FormDriver& d) {
    d.Select("lbxOptionsPages", kPageAbout);
    EXPECT_EQ(d.Get<kit::Label>("lbPhoneBookFile").Caption(),
              "Phone book: " + settings->Files.DatabaseFileName);
    EXPECT_EQ(d.Get<kit::Label>("lbBackupFiles").Caption(),
              "Backups made before an upgrade of an older phone book: Linnet-*.dbbak in " + folder);
    d.PressEscape();
  });
}

}  // namespace
}  // namespace linnet
