// The full-name format dialog: the live sample, the placeholder, bracket and default buttons,
// the checks on OK, and texts that follow the language.
#include "ui/options/full_name_format_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/settings.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/message_box.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;

// Translates just a few texts. The sample's first name becomes "Hans" but no last name is given,
// so "%F %L" yields "Hans Smith" after the change of language.
const char kGerman[] =
    "[LangFileInfo]\r\nLangNameEng=German\r\nLangName=Deutsch\r\nLangID=407\r\n"
    "[EditFormats]\r\n3=Format des vollen Namens\r\n2_1=Hans\r\n"
    "[Dialog]\r\n2=Gut\r\n";

class FormatDialogTest : public ::testing::Test, public testing::UiFixture {
 protected:
  // The German file is present from the start but not active. Tests see English texts until they
  // apply the other language.
  FormatDialogTest() : UiFixture({{"german.lng", kGerman}}) { dialog.RegisterTexts(*language); }

  kit::LabeledEdit& Edit() { return *dialog.ledFullNameFormat; }
  std::string Sample() const { return dialog.pnFullNameSample->Caption(); }
  // Plays the user's selection in the format edit.
  void SelectInEdit(int start, int length) { Edit().UserSelectionChanged(start, length); }

  // The order matters: help refers to box, and dialog refers to both.
  TfmMessage box{tk, *language};
  THelpOpener help{tk, *settings, *language, box};
  TfmFormat dialog{tk, *language, *settings, box, help};
};

TEST_F(FormatDialogTest, SampleFollowsTheTypedFormat) {
  // Set to differ from the format passed to Execute, so the empty case below can show which one is
  // used: "%L %F" gives "Smith John".
  settings->Formats.FullName = "%L %F";
  // The square brackets group a placeholder with its separators and do not appear in the sample:
  // "[ (%N)]" becomes " (Johnny-3)". The first row joins "Mr.", " John", " III", " Smith" and ",
  // Dr.".
  const struct {
    std::string format;
    std::string sample;
  } cases[] = {
      {"%P[ %F][ %M][ %L][, %S]", "Mr. John III Smith, Dr."},
      {"%N", "Johnny-3"},
      {"%L, %F[ (%N)]", "Smith, John (Johnny-3)"},
      {"", "Smith John"},  // an empty format shows the stored one
  };
  tk.WhenShownOnce("fmFormat", [&](FormDriver& d) {
    EXPECT_TRUE(Edit().Focused());
    // The sample is already filled on opening, from the format passed to Execute and not from the
    // stored one.
    EXPECT_EQ(Sample(), "Mr. John III Smith, Dr.");
    for (const auto& c : cases) {
      d.Type("ledFullNameFormat", c.format);
      EXPECT_EQ(Sample(), c.sample) << c.format;
    }
    d.PressEscape();
  });
  EXPECT_EQ(dialog.Execute(kHostWindow, std::string(TFormats::DefaultFullName)), std::nullopt);
}

TEST_F(FormatDialogTest, PlaceholderButtonsReplaceTheSelectionOrInsertAtTheCaret) {
  // The caret ends behind what was inserted. In the first row it stands between two spaces at 3,
  // and "%M" moves it to 5. Enclosing the selected "%M" at 3 gives four characters and caret 7.
  // With nothing selected "[]" is inserted at 2 and the caret goes behind both brackets, to 4.
  const struct {
    std::string text;
    int start, length;
    const char* button;
    std::string want;
    int caret;
  } cases[] = {
      {"%F  %L", 3, 0, "btFormatM", "%F %M %L", 5},
      {"%F %L", 3, 2, "btFormatN", "%F %N", 5},
      {"", 0, 0, "btFormatP", "%P", 2},
      {"%F %M %L", 3, 2, "btSquare", "%F [%M] %L", 7},
      {"%F %L", 2, 0, "btSquare", "%F[] %L", 4},
  };
  tk.WhenShownOnce("fmFormat", [&](FormDriver& d) {
    for (const auto& c : cases) {
      d.Type("ledFullNameFormat", c.text);
      SelectInEdit(c.start, c.length);
      d.Click(c.button);
      EXPECT_EQ(Edit().Text(), c.want) << c.button;
      EXPECT_EQ(Edit().SelStart(), c.caret) << c.button;
      EXPECT_EQ(Edit().SelLength(), 0) << c.button;
      EXPECT_TRUE(Edit().Focused()) << c.button;
    }
    // The last row left "%F[] %L" in the edit. The empty brackets add nothing to the sample,
    // though they stay in the returned format.
    EXPECT_EQ(Sample(), "John Smith") << "the sample follows the inserted text";
    d.Click("btOk");
  });
  EXPECT_EQ(dialog.Execute(kHostWindow, ""), "%F[] %L");
}

TEST_F(FormatDialogTest, DefaultButtonRestoresTheDefaultFormat) {
  tk.WhenShownOnce("fmFormat", [&](FormDriver& d) {
    // Focus starts on Cancel so that the check below proves the default button moves it to the
    // edit. Enter must then accept the format, not cancel.
    d.Focus("btCancel");
    d.Click("bbtFullNameFormatDefault");
    EXPECT_TRUE(Edit().Focused());
    EXPECT_EQ(Sample(), "Mr. John III Smith, Dr.");
    d.PressEnter();
  });
  EXPECT_EQ(dialog.Execute(kHostWindow, "%N"), "%P[ %F][ %M][ %L][, %S]");
}

// Placeholders are case-sensitive: "Dear %f" is refused just like an empty format, while "Dear %F"
// passes.
TEST_F(FormatDialogTest, FormatWithoutPlaceholderIsRefused) {
  int messages = 0;
  tk.WhenShown("fmMessage", [&](FormDriver& d) {
    ++messages;
    EXPECT_EQ(d.form().MessageText(),
              "The full name format must contain at least one special character.");
    // The message belongs to the dialog, not to the host window behind it.
    EXPECT_EQ(d.form().OwnerWindow(), dialog.Handle());
    d.PressEnter();
  });
  tk.WhenShownOnce("fmFormat", [&](FormDriver& d) {
    d.Type("ledFullNameFormat", "");
    d.Click("btOk");
    EXPECT_TRUE(d.IsShowing());
    d.Type("ledFullNameFormat", "Dear %f");
    d.Click("btOk");
    EXPECT_TRUE(d.IsShowing());
    EXPECT_TRUE(Edit().Focused());
    d.Type("ledFullNameFormat", "Dear %F");
    d.Click("btOk");
  });
  EXPECT_EQ(dialog.Execute(kHostWindow, "%F"), "Dear %F");
  // One message for each of the two refusals. The accepted format contains %F, so it raises no
  // question either.
  EXPECT_EQ(messages, 2);
}

TEST_F(FormatDialogTest, FormatWithoutFirstOrLastNameNeedsConfirmation) {
  std::string question;
  // One-time scripts for the same form are used up in the order they were registered: the first
  // question is answered with No, the second with Yes.
  tk.WhenShownOnce("fmMessage", [&](FormDriver& d) {
    question = d.form().MessageText();
    EXPECT_TRUE(d.Get<kit::Button>("btYes").Default());
    d.Click("btNo");
  });
  tk.WhenShownOnce("fmMessage", [](FormDriver& d) { d.Click("btYes"); });
  tk.WhenShownOnce("fmFormat", [&](FormDriver& d) {
    // Has placeholders, so it passes the check for at least one, but neither %F nor %L, which
    // leads to the question.
    d.Type("ledFullNameFormat", "%P %M");
    d.Click("btOk");
    EXPECT_TRUE(d.IsShowing()) << "No returns to editing";
    EXPECT_EQ(Edit().Text(), "%P %M");
    d.Click("btOk");
    EXPECT_FALSE(d.IsShowing());
  });
  EXPECT_EQ(dialog.Execute(kHostWindow, "%F"), "%P %M");
  EXPECT_EQ(question,
            "A full name format without any of the special characters %F %L is not "
            "recommended.\nSave the format?");
}

TEST_F(FormatDialogTest, EscapeCancelsAndFlushesTheKeysFromTheEdit) {
  // Taken before the dialog runs so that the test measures the increase alone. Escape must add
  // exactly one flush.
  const int flushed = tk.headless().FlushCount();
  tk.WhenShownOnce("fmFormat", [](FormDriver& d) {
    d.Type("ledFullNameFormat", "%N");
    d.PressEscape();
  });
  EXPECT_EQ(dialog.Execute(kHostWindow, "%F"), std::nullopt);
  EXPECT_EQ(tk.headless().FlushCount(), flushed + 1);
}

TEST_F(FormatDialogTest, TextsComeFromTheLanguageAndFollowItsChange) {
  EXPECT_EQ(dialog.Caption(), "Full name format");
  EXPECT_EQ(Edit().EditLabel().Caption(), "Full name format");
  EXPECT_EQ(dialog.lbFullNameSample->Caption(), "Full name sample");
  EXPECT_EQ(dialog.btSquare->Hint(), "Enclose in [square brackets]");
  EXPECT_EQ(dialog.bbtFullNameFormatDefault->Hint(), "Default");
  // The array order is part of the check: index 0 is %P and index 5 the nickname button.
  EXPECT_EQ(dialog.btPlaceholders[0]->Caption(), "%P");
  EXPECT_EQ(dialog.btPlaceholders[0]->Hint(), "Title (Prefix)");
  EXPECT_EQ(dialog.btPlaceholders[5]->Hint(), "Nickname");
  EXPECT_EQ(dialog.btPlaceholders[5]->Left(), 140);
  EXPECT_EQ(dialog.btOk->Caption(), "OK");

  // The texts are registered once, in the constructor. Applying another language must update the
  // existing dialog without a second registration. The display name combines the file's
  // LangNameEng and LangName.
  language->ApplyDisplayName("German (Deutsch)");
  EXPECT_EQ(dialog.Caption(), "Format des vollen Namens");
  EXPECT_EQ(dialog.btOk->Caption(), "Gut");
  EXPECT_EQ(dialog.SampleName("%F %L"), "Hans Smith");
}

TEST_F(FormatDialogTest, F1OpensTheFormatHelpPage) {
  // The help page is written after the opener was constructed, so its presence has to be checked
  // when help is requested. Without the page a message would appear and no process would start.
  dir.Write("Help/English.html", "<html>");
  tk.WhenShownOnce("fmFormat", [](FormDriver& d) {
    d.PressKey(kit::kKeyF1);
    d.PressEscape();
  });
  dialog.Execute(kHostWindow, "%F");
  ASSERT_EQ(tk.shell().StartedProcesses().size(), 1u);
  // Checks the anchor alone, because the program at the front of the command depends on the
  // registered browser.
  EXPECT_NE(tk.shell().StartedProcesses()[0].find("#format"), std::string::npos);
}

// The buttons take over the size of the font but keep their own typeface, so "Tahoma" must not
// reach them.
TEST_F(FormatDialogTest, PlaceholderButtonsFollowTheDisplayFontsSize) {
  dialog.SetFont(kit::Font{.name = "Tahoma", .size = 11});
  for (const kit::Button* button : dialog.btPlaceholders) {
    EXPECT_EQ(button->GetFont().size, 11) << button->Name();
    EXPECT_EQ(button->GetFont().name, "MS Sans Serif") << button->Name();
  }
}

}  // namespace
}  // namespace linnet
