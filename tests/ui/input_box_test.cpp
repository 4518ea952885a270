// The plugin's input box: trimming, refusing blank text, Esc.
#include "ui/dialogs/input_box.h"

#include <gtest/gtest.h>

#include <string>

#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;

// The box needs its texts registered before it is shown, which the constructor does for all the
// tests.
class InputBoxTest : public ::testing::Test, public testing::UiFixture {
 protected:
  InputBoxTest() { box.RegisterTexts(*language); }
  TfmInputBox box{tk};
};

TEST_F(InputBoxTest, ShowsThePromptAndTheValueSelected) {
  tk.WhenShown("fmInputBox", [&](FormDriver& d) {
    EXPECT_EQ(box.Caption(), "Linnet");
    EXPECT_EQ(box.ledInputText->EditLabel().Caption(), "Value");
    EXPECT_TRUE(box.ledInputText->Focused());
    // The whole old value is selected, so typing replaces it.
    EXPECT_EQ(box.ledInputText->SelText(), "old value");
    EXPECT_EQ(d.Get<kit::Button>("btOK").Caption(), "OK");
    EXPECT_EQ(d.Get<kit::Button>("btCancel").Caption(), "Cancel");
    d.PressEnter();
  });
  std::string value = "old value";
  EXPECT_EQ(box.InputText(kHostWindow, "Value", value), kit::mrOk);
  // The value comes back unchanged when it is accepted without editing.
  EXPECT_EQ(value, "old value");
}

TEST_F(InputBoxTest, RefusesBlankTextAndTrimsWhatItAccepts) {
  tk.WhenShown("fmInputBox", [](FormDriver& d) {
    // The trim happens before the check: three spaces become an empty text, which is refused, and
    // the box stays open with the focus back in the edit.
    d.Type("ledInputText", "   ");
    d.Click("btOK");
    EXPECT_TRUE(d.IsShowing());
    EXPECT_EQ(d.Get<kit::LabeledEdit>("ledInputText").Text(), "") << "the edit shows the trim";
    EXPECT_TRUE(d.Get<kit::LabeledEdit>("ledInputText").Focused());
    d.Type("ledInputText", "  +49 30 123  ");
    d.PressEnter();
    EXPECT_FALSE(d.IsShowing());
  });
  std::string value;
  EXPECT_EQ(box.InputText(kHostWindow, "Phone", value), kit::mrOk);
  EXPECT_EQ(value, "+49 30 123");
}

TEST_F(InputBoxTest, EscapeCancelsKeepsTheValueAndFlushesTheKeysFromTheEdit) {
  // Counted beforehand so that the final check sees just the one flush caused by Escape.
  const int flushed_before = tk.headless().FlushCount();
  tk.WhenShown("fmInputBox", [](FormDriver& d) {
    d.Type("ledInputText", "changed");
    d.PressEscape();  // the edit has the focus
  });
  std::string value = "kept";
  EXPECT_EQ(box.InputText(kHostWindow, "Phone", value), kit::mrCancel);
  // The typed "changed" must not reach the caller's string, because cancelling leaves it
  // untouched.
  EXPECT_EQ(value, "kept");
  EXPECT_EQ(tk.headless().FlushCount(), flushed_before + 1);
}

TEST_F(InputBoxTest, IsCentredOverItsOwner) {
  tk.WhenShown("fmInputBox", [&](FormDriver& d) {
    // The owner spans 100 to 900 across and 100 to 700 down. Adding both edges, subtracting the
    // box's own size and halving gives the centred position.
    EXPECT_EQ(box.Left(), (100 + 900 - box.Width()) / 2);
    EXPECT_EQ(box.Top(), (100 + 700 - box.Height()) / 2);
    EXPECT_EQ(box.OwnerWindow(), kHostWindow);
    d.PressEscape();
  });
  std::string value;
  box.InputText(kHostWindow, "Phone", value);
  // The owner is set for the duration of one call, so it has to be reset even when the box is
  // cancelled.
  EXPECT_EQ(box.OwnerWindow(), 0u) << "the box belongs to its start-up owner again";
}

}  // namespace
}  // namespace linnet
