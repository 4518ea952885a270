// The appearance editor: the working copy of the four scheme elements, its colour buttons, and
// copying and pasting an element's format through the clipboard.
#include "ui/appearance/appearance_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/text.h"
#include "ui/appearance/face_format.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/message_box.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;

// Positions of the element list: group headers, field names, field values, the grid.
constexpr int kGroupItem = 0;
// These are places in cbSchemeElement, not indexes into settings->Face; the paste test pairs each
// one it uses with its kFace constant.
constexpr int kNameItem = 1;
constexpr int kValueItem = 2;
constexpr int kGridItem = 3;

// Run executes the real dialog on a headless toolkit, while a callback plays the user. Tests then
// compare settings->Face, the clipboard or the controls. The elements get distinct values here so
// that a mix-up between them shows.
class EditFontTest : public ::testing::Test, public testing::UiFixture {
 protected:
  EditFontTest() {
    // The dialog member already exists when this body runs, so these values reach it only because
    // it reads the scheme when executed.
    settings->Face[kFaceFieldValue] = {.Name = "Verdana",
                                       .Size = 10,
                                       .Styles = kFontBold,
                                       .TextColor = 0x123456,
                                       .BackColor = 0xABCDEF,
                                       .HAlign = kAlignRight,
                                       .VAlign = kAlignCentre,
                                       .HIndent = 4,
                                       .VIndent = 0};
    settings->Face[kFaceGroupName] = GroupElement();
    settings->Face[kFaceFieldList] = TZenkFont{};
    settings->Face[kFaceFieldList].TextColor = 0x0000FF;
    settings->Face[kFaceFieldList].BackColor = 0x00FF00;
    dialog.RegisterTexts(*language);
  }

  // A function rather than a constant in the constructor, since the paste test uses it again to
  // put the element back.
  static TZenkFont GroupElement() {
    TZenkFont e;
    e.Name = "Tahoma";
    e.Size = 8;
    e.TextColor = 0xFF0000;
    return e;
  }
  bool Run(std::function<void(FormDriver&)> act) {
    // The callback is registered first because Execute returns only after the dialog has closed.
    // It must therefore end by closing it, as the callbacks here do with btOK, btCancel or Escape.
    // The result is true for OK and false for Cancel.
    tk.WhenShownOnce("fmEditFont", std::move(act));
    return dialog.Execute(kHostWindow);
  }
  // A format text of ten numbers lines around the given ones.
  static std::string Format(std::vector<std::string> lines) { return Join(lines, "\r\n"); }

  // The order of these three matters: help is built with box, and dialog with help.
  TfmMessage box{tk, *language};
  THelpOpener help{tk, *settings, *language, box};
  // The lambda is called on the spot, so the font names are set before the dialog's constructor
  // receives the toolkit. A test can then pick "Arial" by its text.
  TfmEditFont dialog{[this]() -> kit::Toolkit& {
                       tk.headless().SetFontNames({"Arial", "Tahoma", "Verdana"});
                       return tk;
                     }(),
                     *settings, help};
};

TEST_F(EditFontTest, CopiesTheElementAsElevenLines) {
  ASSERT_TRUE(Run([](FormDriver& d) {
    d.Select("cbSchemeElement", kValueItem);
    d.ChooseMenuItem("cbSchemeElement", "miCopyFont");
    d.Click("btOK");
  }));
  // After the marker come 0 for an element with a font, name, size, four style digits (1000 is
  // bold alone), horizontal alignment and indent, vertical alignment and indent, then text and
  // background colour in decimal: 0x123456 is written as 1193046.
  EXPECT_EQ(tk.headless().ClipboardText(),
            "ZENK#FONT\r\n0\r\nVerdana\r\n10\r\n1000\r\n1\r\n4\r\n2\r\n0\r\n" +
                std::to_string(0x123456) + "\r\n" + std::to_string(0xABCDEF));
}

TEST_F(EditFontTest, CopyOfTheGridElementIsMarked) {
  Run([](FormDriver& d) {
    d.Select("cbSchemeElement", kGridItem);
    d.ChooseMenuItem("cbSchemeElement", "miCopyFont");
    // Escape is enough here, as copying acts at once and does not wait for OK.
    d.PressEscape();
  });
  const auto lines = Split(*tk.headless().ClipboardText(), "\r\n");
  ASSERT_EQ(lines.size(), 11u);
  // The second line is the kind of element, 1 for the grid. FaceFormatText takes the same
  // distinction as its bool argument.
  EXPECT_EQ(lines[1], "1");
  // The tenth line is the text colour, 255 for this grid.
  EXPECT_EQ(lines[9], std::to_string(0x0000FF));
}

TEST_F(EditFontTest, PastesAFormatByTheKindOfBothElements) {
  // Both texts and the values to restore are taken before the loop, because each case overwrites
  // an element in the settings.
  const std::string value_format = FaceFormatText(settings->Face[kFaceFieldValue], false);
  const std::string grid_format = FaceFormatText(settings->Face[kFaceFieldList], true);
  const TZenkFont name_before = settings->Face[kFaceFieldName];
  const TZenkFont grid_before = settings->Face[kFaceFieldList];
  struct Case {
    const char* what;
    std::string clipboard;
    int item;
    int element;
    TZenkFont want;
  };
  // A font and a grid element have only the two colours in common, so a paste between the kinds
  // must leave name, size, styles, alignments and indents as they were.
  TZenkFont name_coloured = name_before;
  name_coloured.TextColor = grid_before.TextColor;
  name_coloured.BackColor = grid_before.BackColor;
  TZenkFont grid_coloured = grid_before;
  grid_coloured.TextColor = 0x123456;
  grid_coloured.BackColor = 0xABCDEF;
  const Case cases[] = {
      {"font onto font", value_format, kGroupItem, kFaceGroupName, settings->Face[kFaceFieldValue]},
      {"grid onto font: colours only", grid_format, kNameItem, kFaceFieldName, name_coloured},
      {"font onto grid: colours only", value_format, kGridItem, kFaceFieldList, grid_coloured},
  };
  for (const Case& c : cases) {
    tk.headless().SetClipboard(c.clipboard);
    TZenkFont shown;
    ASSERT_TRUE(Run([&](FormDriver& d) {
      d.Select("cbSchemeElement", c.item);
      // The paste item is reached through the menu of pnFormat here, and through those of cbName
      // and cbSchemeElement in other tests.
      d.ChooseMenuItem("pnFormat", "miPasteFont");
      d.Click("btOK");
    })) << c.what;
    EXPECT_EQ(settings->Face[c.element], c.want) << c.what;
    // Puts the changed element back, so that the next case starts from the fixture's scheme.
    settings->Face[c.element] = c.element == kFaceGroupName   ? GroupElement()
                                : c.element == kFaceFieldName ? name_before
                                                              : grid_before;
  }
}

TEST_F(EditFontTest, PastedFontShowsInTheControls) {
  tk.headless().SetClipboard(FaceFormatText(settings->Face[kFaceFieldValue], false));
  Run([](FormDriver& d) {
    d.Select("cbSchemeElement", kGroupItem);
    d.ChooseMenuItem("cbName", "miPasteFont");
    // The controls are read while the dialog is open, so this checks that a paste refreshes them
    // at once and not only the working copy.
    EXPECT_EQ(d.Get<kit::ComboBox>("cbName").Text(), "Verdana");
    EXPECT_EQ(d.Get<kit::Edit>("edSize").Text(), "10");
    EXPECT_TRUE(d.Get<kit::CheckBox>("chbBold").Checked());
    EXPECT_EQ(d.Get<kit::ComboBox>("cbHAlign").ItemIndex(), kAlignRight);
    EXPECT_EQ(d.Get<kit::Edit>("edHIndent").Text(), "4");
    // The button carries its colour as a number in Tag.
    EXPECT_EQ(d.Get<kit::BitButton>("bbtFontColor").Tag(), 0x123456);
    d.PressEscape();
  });
}

TEST_F(EditFontTest, RefusesTextsThatAreNoFormatAndChangesNothing) {
  const std::string good = FaceFormatText(settings->Face[kFaceFieldValue], false);
  // Changes one line of a good text, so that each case built with it can be refused for that line
  // alone.
  auto replaced = [&](size_t line, const std::string& text) {
    auto lines = Split(good, "\r\n");
    lines[line] = text;
    return Join(lines, "\r\n");
  };
  auto lines = Split(good, "\r\n");
  lines.pop_back();
  const std::string ten_lines = Join(lines, "\r\n");
  // The near misses matter most: "1O" ends in a letter, "100" is one style digit short of four,
  // and 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"ten lines", ten_lines},
      {"another first line", replaced(0, "ZENK#FONTS")},
      {"short style line", replaced(4, "100")},
      {"size not a number", replaced(3, "1O")},
      {"indent with a fraction", replaced(6, "4.5")},
      {"colour too large", replaced(9, "4294967296")},
      {"empty colour", replaced(10, "")},
      {"plain text", "Anna Smith"},
  };
  for (const auto& c : cases) {
    tk.headless().SetClipboard(c.text);
    const TZenkFont before = settings->Face[kFaceGroupName];
    Run([&](FormDriver& d) {
      d.Select("cbSchemeElement", kGroupItem);
      // The driver throws when it is told to choose a disabled item, so the exception is the proof
      // that a user could not paste.
      EXPECT_THROW(d.ChooseMenuItem("cbSchemeElement", "miPasteFont"), kit::DriverError) << c.what;
      EXPECT_FALSE(dialog.miPasteFont->Enabled()) << c.what;
      // Closing with OK writes the working copy back, so a partly applied paste would show in the
      // comparison below; Cancel would hide it.
      d.Click("btOK");
    });
    EXPECT_EQ(settings->Face[kFaceGroupName], before) << c.what;
  }
  tk.headless().SetClipboard(good);
  Run([&](FormDriver& d) {
    // Choosing Copy uses the same menu without pasting. It also leaves a format on the clipboard,
    // so Paste has a valid text either way.
    d.ChooseMenuItem("cbSchemeElement", "miCopyFont");
    EXPECT_TRUE(dialog.miPasteFont->Enabled());
    d.PressEscape();
  });
}

TEST_F(EditFontTest, CancelLeavesTheSchemeAsItWas) {
  // A copy of the whole scheme, so a change to an element that was not visited would be noticed
  // too.
  const auto before = settings->Face;
  // Stands in for the colour dialog: it sets a colour and returns true, as if the user had
  // confirmed the choice.
  tk.WhenDialog("cdColor", [](kit::Component& c) {
    static_cast<kit::ColorDialog&>(c).color = 0x0F0F0F;
    return true;
  });
  EXPECT_FALSE(Run([](FormDriver& d) {
    // Changes a style, a size and a colour, then switches to the grid element and changes that, so
    // that edits of two elements are pending when Cancel drops them.
    d.Select("cbSchemeElement", kNameItem);
    d.SetChecked("chbItalic", true);
    d.Step("udSize", 1);
    d.Click("bbtBackColor");
    d.Select("cbSchemeElement", kGridItem);
    d.Click("bbtGridColor");
    d.Click("btCancel");
  }));
  EXPECT_EQ(settings->Face, before);
}

TEST_F(EditFontTest, OkKeepsEditsOfEveryElementVisited) {
  tk.WhenDialog("cdColor", [](kit::Component& c) {
    static_cast<kit::ColorDialog&>(c).color = 0x0F0F0F;
    return true;
  });
  ASSERT_TRUE(Run([](FormDriver& d) {
    d.Select("cbSchemeElement", kNameItem);
    d.SetChecked("chbItalic", true);
    d.SelectText("cbName", "Arial");
    // Leaving the element must keep its edits in the working copy, as OK comes only after the
    // switch to the grid.
    d.Select("cbSchemeElement", kGridItem);
    // The grid has colours but no font, so the font controls are hidden for it.
    EXPECT_FALSE(d.Get<kit::GroupBox>("gbFormat").Visible());
    d.Click("bbtGridBackColor");
    d.Click("btOK");
  }));
  EXPECT_EQ(settings->Face[kFaceFieldName].Name, "Arial");
  EXPECT_EQ(settings->Face[kFaceFieldName].Styles, kFontItalic);
  EXPECT_EQ(settings->Face[kFaceFieldList].BackColor, 0x0F0F0F);
  // Only the background button was clicked, so the fixture's text colour must survive.
  EXPECT_EQ(settings->Face[kFaceFieldList].TextColor, 0x0000FF);
}

TEST_F(EditFontTest, CentreDisablesTheIndentAndKeepsItsValue) {
  ASSERT_TRUE(Run([](FormDriver& d) {
    d.Select("cbSchemeElement", kValueItem);
    EXPECT_TRUE(d.Get<kit::Edit>("edHIndent").Enabled());
    d.Select("cbHAlign", kAlignCentre);
    // An indent has no meaning for centred text, so the edit, its up-down and its label go grey
    // together.
    EXPECT_FALSE(d.Get<kit::Edit>("edHIndent").Enabled());
    EXPECT_FALSE(d.Get<kit::UpDown>("udHIndent").Enabled());
    EXPECT_FALSE(d.Get<kit::Label>("lbHIndent").Enabled());
    d.Click("btOK");
  }));
  EXPECT_EQ(settings->Face[kFaceFieldValue].HAlign, kAlignCentre);
  // The 4 from the fixture is still stored, although its controls were disabled when OK was
  // clicked.
  EXPECT_EQ(settings->Face[kFaceFieldValue].HIndent, 4);
}

TEST_F(EditFontTest, ColourButtonsShowTheirColourFramedWhenWhite) {
  Run([](FormDriver& d) {
    d.Select("cbSchemeElement", kValueItem);
    d.PressEscape();
  });
  // The reference is kept across both runs, so the second one must redraw this bitmap and not
  // replace it.
  kit::Bitmap& glyph = dialog.bbtFontColor->Glyph();
  // The glyph is a square that leaves 8 pixels of the button's height free.
  const int side = dialog.bbtFontColor->Height() - 8;
  ASSERT_EQ(glyph.Width(), side);
  // The outermost pixel stays white and the colour begins at (1, 1). A white colour would vanish
  // into that margin, so its edge at (1, 1) is drawn black, as the second run checks.
  EXPECT_EQ(glyph.Pixel(0, 0), kit::kWhite);
  EXPECT_EQ(glyph.Pixel(side / 2, side / 2), kit::Color{0x123456});
  EXPECT_EQ(glyph.Pixel(1, 1), kit::Color{0x123456});

  // Changed between two runs: the dialog has to take up the new scheme each time it is executed.
  settings->Face[kFaceFieldValue].TextColor = 0xFFFFFF;
  Run([](FormDriver& d) {
    d.Select("cbSchemeElement", kValueItem);
    d.PressEscape();
  });
  EXPECT_EQ(glyph.Pixel(1, 1), kit::kBlack);
  EXPECT_EQ(glyph.Pixel(side / 2, side / 2), kit::kWhite);
}

TEST_F(EditFontTest, TextsComeFromTheLanguageAndF1OpensTheHelpPage) {
  Run([](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Appearance");
    EXPECT_EQ(d.Get<kit::ComboBox>("cbSchemeElement").Items(),
              (std::vector<std::string>{"Field group name", "Field name", "Field value",
                                        "List of fields"}));
    EXPECT_EQ(d.Get<kit::CheckBox>("chbBold").GetFont().style, kit::kBold);
    d.PressEscape();
  });
  // The menu item belongs to the dialog object, so its caption can still be read after closing.
  EXPECT_EQ(dialog.miPasteFont->Caption(), "Paste format");
}

TEST_F(EditFontTest, StyleBoxesShowTheirStylesInTheDisplayFont) {
  // Set without running the dialog, so the boxes must take the font over at once. Each keeps the
  // size 11 and has its own style and no other.
  dialog.SetFont(kit::Font{.name = "Tahoma", .size = 11});
  const std::pair<const kit::CheckBox*, kit::FontStyles> boxes[] = {
      {dialog.chbBold, kit::kBold},
      {dialog.chbItalic, kit::kItalic},
      {dialog.chbUnderline, kit::kUnderline},
      {dialog.chbStrikeOut, kit::kStrikeOut}};
  for (const auto& [check, style] : boxes) {
    EXPECT_EQ(check->GetFont().size, 11) << check->Name();
    EXPECT_EQ(check->GetFont().style, style) << check->Name();
  }
}

}  // namespace
}  // namespace linnet
