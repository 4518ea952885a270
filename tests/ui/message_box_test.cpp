// The plugin's message box: button layout, wrapping, placement, the Esc rules, the caption.
#include "ui/dialogs/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <tuple>

#include <optional>
#include <string>
#include <vector>

#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;

// Expectations about an open box live in a handler registered with `tk` for the form name
// "fmMessage". ShowMessageBox then runs that handler and returns once it has clicked a button,
// pressed a key or closed the window, so the handler has to be registered first and has to end the
// showing. Tests that show the one `box` several times also check that nothing of a call is left
// over for the next. The pixel values rest on a text width of 6 a character and a line height of
// 13.
class MessageBoxTest : public ::testing::Test, public testing::UiFixture {
 protected:
  TfmMessage box{tk, *language};
};

TEST_F(MessageBoxTest, YesAndNoSitOneStepApartInARowAtTheBottomRight) {
  std::vector<std::string> seen;
  tk.WhenShown("fmMessage", [&](FormDriver& d) {
    auto& yes = d.Get<kit::Button>("btYes");
    auto& no = d.Get<kit::Button>("btNo");
    EXPECT_TRUE(yes.Default());
    EXPECT_FALSE(no.Default());
    EXPECT_EQ(yes.Width(), 100);
    EXPECT_EQ(no.Left() - yes.Left(), 108);
    EXPECT_EQ(no.Right() - yes.Left(), 208);  // the row
    // "Save?" is 30 pixels: the box gets the row's width plus 8 on each side, and the row goes
    // to its right edge.
    EXPECT_EQ(box.lbMessage->GetAlignment(), kit::Alignment::Left);
    // The row is 100 + 8 + 100 = 208 wide and the box 208 + 16 = 224. A row that ends at 224
    // starts at 16, so the spare 16 pixels are all on its left.
    EXPECT_EQ(yes.Left(), 16);
    EXPECT_EQ(no.Right(), box.lbMessage->Right());
    EXPECT_EQ(box.ClientWidth(), 224);
    EXPECT_EQ(box.ClientHeight(), yes.Bottom());
    // The captions are copied out as strings because the button objects are gone once the call
    // returns, as the FindControl check below shows.
    seen = {yes.Caption(), no.Caption()};
    d.Click("btNo");
  });
  EXPECT_EQ(
      box.ShowMessageBox(kHostWindow, "Save?", TMessageKind::Confirmation, kMbYes | kMbNo, kMbYes),
      kit::mrNo);
  EXPECT_EQ(seen, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(box.FindControl("btYes"), nullptr) << "the buttons of a call are released";
}

TEST_F(MessageBoxTest, ButtonsComeInTheirFixedOrderWithTheirResults) {
  // The flags are combined out of order on purpose: the row must follow the order of `want`, not
  // the order in which a caller names the buttons.
  const TMessageButtons all =
      kMbAbort | kMbIgnore | kMbCancel | kMbOK | kMbNo | kMbYesToAll | kMbYes;
  const std::vector<std::pair<std::string, kit::ModalResult>> want{
      {"btYes", kit::mrYes},    {"btYesToAll", kit::mrYesToAll}, {"btNo", kit::mrNo},
      {"btOK", kit::mrOk},      {"btCancel", kit::mrCancel},     {"btIgnore", kit::mrIgnore},
      {"btAbort", kit::mrAbort}};
  // Seven showings of the same box, one for each button pressed. The positions are checked anew
  // each time, at 0, 108, 216 and so on up to 648 from btYes.
  for (size_t pressed = 0; pressed < want.size(); ++pressed) {
    tk.WhenShownOnce("fmMessage", [&](FormDriver& d) {
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(d.Get<kit::Button>(want[i].first).Left() - d.Get<kit::Button>("btYes").Left(),
                  static_cast<int>(108 * i))
            << want[i].first;
      }
      d.Click(want[pressed].first);
    });
    EXPECT_EQ(box.ShowMessageBox(kHostWindow, "Which?", TMessageKind::Custom, all, kMbOK),
              want[pressed].second)
        << want[pressed].first;
  }
  // Seven buttons take 108 * 7 - 8 = 748 pixels, and 16 more make 764. That is beyond the wrap
  // limit of half the owner less 16, so the row's need wins over the limit. The label outlives the
  // call, unlike the buttons, and can be read here.
  EXPECT_EQ(box.lbMessage->Width(), 108 * 7 - 8 + 16);
}

TEST_F(MessageBoxTest, LongTextWrapsToHalfTheOwnerLessTwoBorders) {
  tk.SetWindowRect(0x600, kit::Rect{0, 0, 400, 300});  // half: 200
  // Twelve words of four letters: 30 characters (180 pixels) fit on a line of 184 pixels, so
  // the words go six to a line.
  const std::string text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll";
  tk.WhenShown("fmMessage", [&](FormDriver& d) {
    EXPECT_EQ(box.lbMessage->Caption(),
              "aaaa bbbb cccc dddd eeee ffff\r\ngggg hhhh iiii jjjj kkkk llll");
    // MessageText gives the text as the caller passed it, while the label's caption holds the
    // inserted line breaks. Code that wants the message itself must not take it from the label.
    EXPECT_EQ(box.MessageText(), text);
    // A wrapped label keeps the full line width of 200 - 16 = 184, although its longer line needs
    // less.
    EXPECT_EQ(box.lbMessage->Width(), 184);
    EXPECT_EQ(box.lbMessage->Height(), 2 * 13);
    EXPECT_EQ(box.ClientWidth(), 184);
    // The OK button at the right, under the text.
    EXPECT_EQ(d.Get<kit::Button>("btOK").Left(), 184 - 100);
    d.Click("btOK");
  });
  EXPECT_EQ(box.ShowMessageBox(0x600, text, TMessageKind::Custom, kMbOK, kMbOK), kit::mrOk);
}

TEST_F(MessageBoxTest, WrapWidthIsRoundedHalfToEven) {
  // 31 characters: 186 pixels, one line at a width of 186, two below it.
  const std::string text = "aaaaaaaaaaaaaaa bbbbbbbbbbbbbbb";
  // Half of 401 is 200.5 and goes down to 200, giving 184; half of 403 is 201.5 and goes up to
  // 202, giving 186. Always rounding up would give 185 for 401, and cutting off the fraction would
  // give 185 for 403. An owner of 402 has no fraction and gives 201 - 16 = 185.
  for (auto [owner_width, want, lines] :
       {std::tuple{401, 184, 2}, std::tuple{403, 186, 1}, std::tuple{402, 185, 2}}) {
    tk.SetWindowRect(0x600, kit::Rect{0, 0, owner_width, 300});
    tk.WhenShownOnce("fmMessage", [&, want = want, lines = lines](FormDriver& d) {
      EXPECT_EQ(box.lbMessage->Width(), want) << owner_width;
      EXPECT_EQ(box.lbMessage->Height(), lines * 13) << owner_width;
      d.Click("btOK");
    });
    box.ShowMessageBox(0x600, text, TMessageKind::Custom, kMbOK, kMbOK);
  }
}

TEST_F(MessageBoxTest, APathIsNeverBrokenAndAWordLongerThanTheLineIsShownWhole) {
  tk.SetWindowRect(0x600, kit::Rect{0, 0, 400, 300});  // lines of 184 - 44 pixels beside the icon
  const std::string path = "Phonebook:\\Work-2024\\anna-maria-smith-lindqvist.vcf";  // 300
  tk.WhenShown("fmMessage", [&](FormDriver& d) {
    // The lines have 184 - 44 = 140 pixels, room for 23 characters. Breaks come at spaces only:
    // neither the backslashes nor the hyphens of the path split it, so it gets a line of its own.
    EXPECT_EQ(box.lbMessage->Caption(), "Cannot copy\r\n" + path + "\r\nto the folder.");
    // The label grows past its 140 pixels to hold the path, and the box grows with it, so the wrap
    // width is a target and not an upper bound.
    EXPECT_EQ(box.lbMessage->Width(), 6 * static_cast<int>(path.size()));
    EXPECT_EQ(box.ClientWidth(), box.lbMessage->Right());
    d.Click("btOK");
  });
  box.ShowMessageBox(0x600, "Cannot copy " + path + " to the folder.", TMessageKind::Error, kMbOK,
                     kMbOK);
}

TEST_F(MessageBoxTest, TheKindsIconStandsBesideTheTextAndAboveTheButtons) {
  struct Case {
    TMessageKind kind;
    kit::SystemIconKind icon;
  };
  // Custom comes last, after four kinds with an icon, so its case also shows that the icon of the
  // preceding call is hidden again.
  const Case cases[] = {
      {TMessageKind::Confirmation, kit::SystemIconKind::Question},
      {TMessageKind::Warning, kit::SystemIconKind::Warning},
      {TMessageKind::Error, kit::SystemIconKind::Error},
      {TMessageKind::Information, kit::SystemIconKind::Information},
      {TMessageKind::Custom, kit::SystemIconKind::None},
  };
  for (const Case& c : cases) {
    tk.WhenShownOnce("fmMessage", [&](FormDriver& d) {
      const kit::SystemIcon& icon = *box.imgMessageKind;
      EXPECT_EQ(icon.Icon(), c.icon);
      const auto& ok = d.Get<kit::Button>("btOK");
      if (c.icon == kit::SystemIconKind::None) {
        EXPECT_FALSE(icon.Visible());
        // A hidden icon takes no room: the text moves from 44 back to 0, and the buttons follow
        // the text at 13 + 8 = 21 and not the icon at 40.
        EXPECT_EQ(box.lbMessage->Left(), 0);
        EXPECT_EQ(ok.Top(), box.lbMessage->Bottom() + 8);
      } else {
        // 32 pixels at the top left, the text 12 pixels to its right; one line of text is
        // lower than the icon, so the buttons go 8 pixels below the icon.
        EXPECT_TRUE(icon.Visible());
        EXPECT_EQ(icon.BoundsRect(), kit::Rect::FromSize(0, 0, 32, 32));
        EXPECT_EQ(box.lbMessage->Left(), 44);
        EXPECT_EQ(ok.Top(), 40);
      }
      d.Click("btOK");
    });
    box.ShowMessageBox(kHostWindow, "Saved.", c.kind, kMbOK, kMbOK);
  }
}

TEST_F(MessageBoxTest, ShortTextGivesABoxJustWideEnoughForTheButtons) {
  tk.WhenShown("fmMessage", [&](FormDriver& d) {
    EXPECT_FALSE(box.lbMessage->WordWrap());
    // Icon, gap and "Hi" need 32 + 12 + 12 = 56 pixels, less than the 116 of the single button
    // with its margins, so the button decides the width.
    EXPECT_EQ(box.ClientWidth(), 100 + 16);
    d.Click("btOK");
  });
  box.ShowMessageBox(kHostWindow, "Hi", TMessageKind::Information, kMbOK, kMbOK);
}

TEST_F(MessageBoxTest, IsCentredOverTheOwnerAndCaptionedWithTheProgramName) {
  tk.WhenShown("fmMessage", [&](FormDriver& d) {
    EXPECT_EQ(box.Caption(), "Linnet - Message");
    // The owner's rectangle runs from 100 to 900 across and from 100 to 700 down. Adding both
    // edges before subtracting the box's size and halving puts the two centres together.
    EXPECT_EQ(box.Left(), (100 + 900 - box.Width()) / 2);
    EXPECT_EQ(box.Top(), (100 + 700 - box.Height()) / 2);
    d.Click("btOK");
  });
  box.ShowMessageBox(kHostWindow, "Done.", TMessageKind::Information, kMbOK, kMbOK);
  // The toolkit's record of the showing is read after the box has closed, so it does not depend on
  // controls that the call has released.
  ASSERT_EQ(tk.ShownForms().size(), 1u);
  EXPECT_EQ(tk.ShownForms()[0].text, "Done.");
  EXPECT_NE(tk.ShownForms()[0].description.find("button btOK OK\n"), std::string::npos);
}

TEST_F(MessageBoxTest, EscapeAnswersByTheButtonsShown) {
  struct Case {
    TMessageButtons buttons;
    std::optional<kit::ModalResult> on_escape;  // nothing: Esc leaves the box open
  };
  // Where several buttons could answer Esc, the cases fix the precedence: No and Ignore each go
  // before Cancel, and Cancel goes before OK. Yes and Abort do not answer it, so a box with just
  // one of them, or with no buttons, stays open.
  const Case cases[] = {
      {kMbYes | kMbNo | kMbCancel, kit::mrNo},
      {kMbOK, kit::mrOk},
      {kMbYes | kMbNo, kit::mrNo},
      {kMbYes, std::nullopt},
      {kMbOK | kMbCancel, kit::mrCancel},
      {kMbYes | kMbYesToAll | kMbNo | kMbCancel, kit::mrNo},
      {kMbIgnore | kMbAbort, kit::mrIgnore},
      {kMbCancel | kMbIgnore, kit::mrIgnore},
      {kMbAbort, std::nullopt},
      {0, std::nullopt},
  };
  for (const Case& c : cases) {
    bool open_after_escape = false;
    tk.WhenShownOnce("fmMessage", [&](FormDriver& d) {
      d.PressEscape();
      open_after_escape = d.IsShowing();
      // A box that ignores Esc has to be closed another way, or ShowMessageBox would not return.
      // Closing the window gives mrCancel even where no Cancel button is shown.
      if (open_after_escape) d.CloseWindow();
    });
    // kMbYes is named as the default even for sets without a Yes button, and the expected answers
    // hold all the same.
    const kit::ModalResult result =
        box.ShowMessageBox(kHostWindow, "?", TMessageKind::Confirmation, c.buttons, kMbYes);
    const int set = c.buttons;
    if (c.on_escape) {
      EXPECT_FALSE(open_after_escape) << set;
      EXPECT_EQ(result, *c.on_escape) << set;
    } else {
      EXPECT_TRUE(open_after_escape) << set;
      EXPECT_EQ(result, kit::mrCancel) << "the close button: " << set;
    }
  }
}

// The question about a card that meets a contact: its three answers before Skip and Cancel, a
// check box between the text and the buttons whose state the caller gets back, and the box
// without it again afterwards.
TEST_F(MessageBoxTest, ACheckBoxSitsBetweenTheTextAndTheButtonsAndGivesItsStateBack) {
  const TMessageButtons buttons = kMbUpdate | kMbReplace | kMbKeepBoth | kMbSkip | kMbCancel;
  for (const auto& [press, want] : std::vector<std::pair<std::string, kit::ModalResult>>{
           {"btUpdate", mrUpdate}, {"btReplace", mrReplace}, {"btKeepBoth", mrKeepBoth}}) {
    tk.WhenShownOnce("fmMessage", [&](FormDriver& d) {
      auto& check = d.Get<kit::CheckBox>("chbForAll");
      EXPECT_FALSE(check.Checked());
      EXPECT_EQ(check.Caption(), "Do the same for the other such cards of the file");
      // Below the text and the kind's icon, at the text's left.
      EXPECT_EQ(check.Top(), std::max(box.lbMessage->Bottom(), box.imgMessageKind->Bottom()) + 8);
      EXPECT_EQ(check.Left(), box.lbMessage->Left());
      EXPECT_EQ(d.Get<kit::Button>("btUpdate").Top(), check.Bottom() + 8);
      EXPECT_EQ(d.Get<kit::Button>("btReplace").Left() - d.Get<kit::Button>("btUpdate").Left(),
                108);
      EXPECT_EQ(d.Get<kit::Button>("btSkip").Caption(), "Skip");
      EXPECT_EQ(d.Get<kit::Button>("btCancel").Left() - d.Get<kit::Button>("btSkip").Left(), 108)
          << "Skip before Cancel";
      EXPECT_TRUE(d.Get<kit::Button>("btKeepBoth").Default());
      EXPECT_EQ(box.ClientHeight(), d.Get<kit::Button>("btUpdate").Bottom());
      d.SetChecked("chbForAll", true);
      d.Click(press);
    });
    // The flag works both ways: its value sets the tick when the box opens, and the tick is
    // written back to it when the call ends. Starting from false shows that the true below came
    // from the user's tick.
    bool for_all = false;
    EXPECT_EQ(box.ShowMessageBox(kHostWindow, "Same person?", TMessageKind::Confirmation, buttons,
                                 kMbKeepBoth, language->Text(kDialogForAll), for_all),
              want);
    EXPECT_TRUE(for_all) << press;
  }
  EXPECT_EQ(box.FindControl("chbForAll"), nullptr);
  // Esc skips the card.
  tk.WhenShownOnce("fmMessage", [](FormDriver& d) { d.PressEscape(); });
  // Starting from true covers the other direction, and also that leaving by Esc does not clear the
  // flag.
  bool for_all = true;
  EXPECT_EQ(box.ShowMessageBox(kHostWindow, "?", TMessageKind::Confirmation, buttons, kMbUpdate,
                               "all", for_all),
            kit::mrIgnore);
  EXPECT_TRUE(for_all) << "it started ticked";
  // A box without one has none.
  tk.WhenShownOnce("fmMessage", [&](FormDriver& d) {
    EXPECT_EQ(box.FindControl("chbForAll"), nullptr);
    d.Click("btOK");
  });
  box.ShowMessageBox(kHostWindow, "?", TMessageKind::Information, kMbOK, kMbOK);
}

TEST_F(MessageBoxTest, EnterPressesTheDefaultButtonWhichHasTheFocus) {
  tk.WhenShown("fmMessage", [](FormDriver& d) {
    // No has the focus although Yes stands first in the row: the focus follows the default
    // argument, not the button order. Enter therefore gives the answer the caller marked as
    // default.
    EXPECT_TRUE(d.Get<kit::Button>("btNo").Focused());
    d.PressEnter();
  });
  EXPECT_EQ(box.ShowMessageBox(kHostWindow, "Overwrite?", TMessageKind::Confirmation,
                               kMbYes | kMbNo, kMbNo),
            kit::mrNo);
}

TEST_F(MessageBoxTest, ButtonCaptionsFollowTheLanguage) {
  const std::string german =
      "[LangFileInfo]\r\nLangNameEng=German\r\nLangName=Deutsch\r\nLangID=407\r\n"
      "[Dialog]\r\n0=Ja\r\n1=Nein\r\n[Message]\r\n0=%0 - Meldung\r\n";
  // This second fixture has a toolkit and language of its own. The box and the handler must both
  // use `fixture.tk`; a handler registered with the test's own `tk` would not see this box.
  testing::UiFixture fixture({{"german.lng", german}});
  fixture.language->ApplyDisplayName("German (Deutsch)");
  TfmMessage german_box(fixture.tk, *fixture.language);
  fixture.tk.WhenShown("fmMessage", [&](FormDriver& d) {
    EXPECT_EQ(d.Get<kit::Button>("btYes").Caption(), "Ja");
    EXPECT_EQ(d.Get<kit::Button>("btNo").Caption(), "Nein");
    // The translated pattern is "%0 - Meldung", and the program name takes the place of %0.
    EXPECT_EQ(german_box.Caption(), "Linnet - Meldung");
    d.Click("btYes");
  });
  EXPECT_EQ(german_box.ShowMessageBox(0, "?", TMessageKind::Confirmation, kMbYes | kMbNo, kMbNo),
            kit::mrYes);
}

}  // namespace
}  // namespace linnet
