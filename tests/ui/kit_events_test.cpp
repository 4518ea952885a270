// The shared dispatch path: modal results, dialog keys, key preview, focus order and the events
// of programmatic and user changes, driven through the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/kit.h"

namespace linnet::kit {
namespace {

// A small dialog: two edits, a memo, a combo box, a check box, OK (default) and Cancel.
class TestDialog : public Form {
 public:
  // Controls are created in tab order, and the focus tests depend on it: moving an Add call
  // changes where Tab goes. The label is in the sequence but does not take the focus.
  explicit TestDialog(Toolkit& tk) : Form(tk, "fmTest") {
    SetCaption("Test");
    edFirst = Add<Edit>("edFirst", {.left = 8, .top = 8});
    edSecond = Add<Edit>("edSecond", {.left = 8, .top = 36});
    mmNote = Add<Memo>("mmNote", {.left = 8, .top = 64});
    cbChoice = Add<ComboBox>("cbChoice", {.left = 8, .top = 160});
    cbChoice->SetItems({"one", "two"});
    chbFlag = Add<CheckBox>("chbFlag", {.left = 8, .top = 190});
    lbInfo = Add<Label>("lbInfo", {.left = 8, .top = 210});
    btOK = Add<Button>("btOK", {.left = 8, .top = 230});
    btOK->SetDefault(true);
    btOK->SetModalResult(mrOk);
    btCancel = Add<Button>("btCancel", {.left = 90, .top = 230});
    btCancel->SetCancel(true);
    btCancel->SetModalResult(mrCancel);
  }
  // Handed back by Add and not deleted here, so that tests can reach the controls without looking
  // them up by name.
  Edit* edFirst;
  Edit* edSecond;
  Memo* mmNote;
  ComboBox* cbChoice;
  CheckBox* chbFlag;
  Label* lbInfo;
  Button* btOK;
  Button* btCancel;
};

// The script runs inside ShowModal. The click already ends the showing as the driver sees it,
// before ShowModal returns the button's result.
TEST(KitModal, ButtonWithModalResultEndsTheShowing) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  tk.WhenShown("fmTest", [](FormDriver& d) {
    EXPECT_TRUE(d.IsShowing());
    d.Click("btOK");
    EXPECT_FALSE(d.IsShowing());
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_FALSE(form.IsShowing());
}

TEST(KitModal, ClickHandlerCanKeepTheFormOpen) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  int clicks = 0;
  form.btOK->on_click = [&] {
    // Works because the button's result is in place before on_click runs; set afterwards, it would
    // overwrite the mrNone and close the form. The second click leaves the result alone, so mrOk
    // comes through.
    if (++clicks == 1) form.SetModalResult(mrNone);  // refuse the first time
  };
  tk.WhenShown("fmTest", [](FormDriver& d) {
    d.Click("btOK");
    EXPECT_TRUE(d.IsShowing());
    d.Click("btOK");
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(clicks, 2);
}

// The query is asked on each attempt to close, and on_close runs just for the attempt that is
// allowed: two clicks on Cancel, one close.
TEST(KitModal, CloseQueryCanRefuseAndCloseHandlerRuns) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  bool allow = false;
  int closes = 0;
  // Reads allow through the reference at the time of asking, which lets the script change the
  // answer between the two clicks.
  form.on_close_query = [&](bool& can_close) { can_close = allow; };
  form.on_close = [&](CloseAction&) { ++closes; };
  tk.WhenShown("fmTest", [&](FormDriver& d) {
    d.Click("btCancel");
    EXPECT_TRUE(d.IsShowing());
    allow = true;
    d.Click("btCancel");
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(closes, 1);
}

// The memo has to come first, since Enter in the edit closes the form and leaves nothing to test
// afterwards.
TEST(KitKeys, EnterClicksTheDefaultButtonUnlessTheControlWantsIt) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  std::vector<std::string> seen;
  tk.WhenShown("fmTest", [&](FormDriver& d) {
    d.Focus("mmNote");
    d.PressEnter();  // a memo keeps Enter for its new line
    seen.push_back(d.IsShowing() ? "memo kept it" : "closed");
    d.Focus("edFirst");
    d.PressEnter();
    seen.push_back(d.IsShowing() ? "open" : "closed");
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(seen, (std::vector<std::string>{"memo kept it", "closed"}));
}

// A focused button takes Enter ahead of the default one, so the result is mrCancel although btOK
// is the default.
TEST(KitKeys, EnterOnAFocusedButtonClicksThatButton) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  tk.WhenShown("fmTest", [](FormDriver& d) { d.PressKeyOn("btCancel", kKeyReturn); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(KitKeys, EscapeClicksTheCancelButtonButNotWhileAListIsDroppedDown) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  tk.WhenShown("fmTest", [&](FormDriver& d) {
    d.Focus("cbChoice");
    // The list is opened and closed from code, so each Esc meets a known state: with the list down
    // the form must stay, with the list up Esc reaches btCancel.
    form.cbChoice->SetDroppedDown(true);
    d.PressEscape();
    EXPECT_TRUE(d.IsShowing());
    form.cbChoice->SetDroppedDown(false);
    d.PressEscape();
    EXPECT_FALSE(d.IsShowing());
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(KitKeys, KeyPreviewSeesKeysFirstAndCanConsumeThem) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  std::vector<std::string> order;
  // The key comes by reference, and setting it to 0 consumes it: later handlers and the cancel
  // button do not get it.
  form.on_key_down = [&](int& key, ShiftState) {
    order.push_back("form " + std::to_string(key));
    if (key == kKeyEscape) key = 0;  // the form keeps Esc for itself
  };
  form.edFirst->on_key_down = [&](int& key, ShiftState) {
    order.push_back("edit " + std::to_string(key));
  };
  tk.WhenShown("fmTest", [&](FormDriver& d) {
    d.Focus("edFirst");
    // Without preview F1 goes straight to the edit. With preview the form sees it first and the
    // edit second, while Esc stops at the form, which gives the four entries expected below.
    d.PressKey(kKeyF1);
    form.SetKeyPreview(true);
    d.PressKey(kKeyF1);
    d.PressEscape();
    EXPECT_TRUE(d.IsShowing());  // Esc never reached the cancel button
    d.Click("btOK");
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(order, (std::vector<std::string>{"edit 112", "form 112", "edit 112", "form 27"}));
}

// Esc works through a cancel button, and this form has none. Closing the window needs no button
// and still gives mrCancel.
TEST(KitKeys, EscapeWithoutCancelButtonDoesNothingUntilTheWindowIsClosed) {
  HeadlessToolkit tk;
  Form form(tk, "fmPlain");
  form.Add<Edit>("edText");
  tk.WhenShown("fmPlain", [](FormDriver& d) {
    d.PressEscape();
    EXPECT_TRUE(d.IsShowing());
    d.CloseWindow();  // the system close button
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(KitFocus, TabFollowsCreationOrderSkippingWhatCannotTakeTheFocus) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  // One control is disabled and one hidden, the two states that take a control out of the tab
  // order.
  form.edSecond->SetEnabled(false);
  form.cbChoice->SetVisible(false);
  std::vector<std::string> trail;
  // The pointer is captured by value because c changes with each turn of the loop; trail is
  // captured by reference so all handlers write to one list.
  for (Control* c : form.AllControls()) {
    c->on_enter = [&trail, c] { trail.push_back("enter " + c->Name()); };
    c->on_exit = [&trail, c] { trail.push_back("exit " + c->Name()); };
  }
  tk.WhenShown("fmTest", [](FormDriver& d) {
    // Showing puts the focus on edFirst. Tab passes the disabled edSecond and reaches mmNote, the
    // next Tab passes the hidden cbChoice and reaches chbFlag, and Shift+Tab goes back to mmNote.
    // Closing adds no exit for mmNote, so the trail ends with its enter.
    d.PressKey(kKeyTab);
    d.PressKey(kKeyTab);
    d.PressKey(kKeyTab, kShift);
    d.PressEscape();
  });
  form.ShowModal();
  EXPECT_EQ(trail, (std::vector<std::string>{"enter edFirst", "exit edFirst", "enter mmNote",
                                             "exit mmNote", "enter chbFlag", "exit chbFlag",
                                             "enter mmNote"}));
}

// Typing gives edFirst the focus and the click takes it away, so code in on_exit has run by the
// time the OK handler reads the form.
TEST(KitFocus, ClickingAButtonRunsTheExitHandlerOfTheFocusedEditFirst) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  std::vector<std::string> trail;
  form.edFirst->on_exit = [&] { trail.push_back("exit edit"); };
  form.btOK->on_click = [&] { trail.push_back("click OK"); };
  tk.WhenShown("fmTest", [](FormDriver& d) {
    d.Type("edFirst", "x");
    d.Click("btOK");
  });
  form.ShowModal();
  EXPECT_EQ(trail, (std::vector<std::string>{"exit edit", "click OK"}));
}

TEST(KitEvents, ProgrammaticAndUserChangesFireWhatThePlatformFires) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  std::vector<std::string> events;
  form.edFirst->on_change = [&] { events.push_back("edit " + form.edFirst->Text()); };
  form.chbFlag->on_click = [&] {
    events.push_back(form.chbFlag->Checked() ? "ticked" : "cleared");
  };
  form.cbChoice->on_change = [&] { events.push_back("combo " + form.cbChoice->Text()); };
  form.cbChoice->on_select = [&] { events.push_back("selected"); };

  // These changes are made before the form is shown, so the events do not depend on a showing.
  form.edFirst->SetText("a");  // fires
  form.edFirst->SetText("a");  // same text: nothing
  form.chbFlag->SetChecked(true);
  form.chbFlag->SetChecked(true);  // no change: nothing
  form.cbChoice->SetItemIndex(1);  // fires nothing
  EXPECT_EQ(form.cbChoice->Text(), "two");
  tk.WhenShown("fmTest", [](FormDriver& d) {
    // Typing a whole text reports one change, not one for each letter. The click clears the box
    // because code had ticked it, and a choice by the user fires on_change and then on_select,
    // where SetItemIndex fired neither.
    d.Type("edFirst", "typed");
    d.Click("chbFlag");
    d.Select("cbChoice", 0);
    d.PressEscape();
  });
  form.ShowModal();
  EXPECT_EQ(events, (std::vector<std::string>{"edit a", "ticked", "edit typed", "cleared",
                                              "combo one", "selected"}));
}

TEST(KitEvents, SelectedTextIsReplacedAndTheCaretFollows) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  form.edFirst->SetText("%F %M %L");
  // Positions count from 0, so 3 and 2 cover "%M". Its replacement "[%M]" is four characters long,
  // which puts the caret at 3 + 4 = 7 with nothing selected.
  form.edFirst->SetSelStart(3);
  form.edFirst->SetSelLength(2);
  EXPECT_EQ(form.edFirst->SelText(), "%M");
  form.edFirst->SetSelText("[" + form.edFirst->SelText() + "]");
  EXPECT_EQ(form.edFirst->Text(), "%F [%M] %L");
  EXPECT_EQ(form.edFirst->SelStart(), 7);
  EXPECT_EQ(form.edFirst->SelLength(), 0);
}

// The driver throws instead of quietly doing nothing, so a script cannot pass by acting on a
// control that a user could not use.
TEST(KitDriver, RefusesWhatAUserCouldNotDo) {
  HeadlessToolkit tk;
  TestDialog form(tk);
  form.btOK->SetEnabled(false);
  form.edSecond->SetReadOnly(true);
  tk.WhenShown("fmTest", [](FormDriver& d) {
    // In turn: a disabled button, a read-only edit, a name that does not exist and an index beyond
    // the two items. After all four the form is still open for Esc.
    EXPECT_THROW(d.Click("btOK"), DriverError);
    EXPECT_THROW(d.Type("edSecond", "x"), DriverError);
    EXPECT_THROW(d.Click("btMissing"), DriverError);
    EXPECT_THROW(d.Select("cbChoice", 5), DriverError);
    d.PressEscape();
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(KitDriver, SpaceClicksFocusedButtonsAndArrowsMoveInLists) {
  HeadlessToolkit tk;
  Form form(tk, "fmList");
  auto* list = form.Add<ListBox>("lbxItems");
  list->SetItems({"a", "b", "c"});
  // Selecting the first item and pressing Down three times makes four actions but three clicks,
  // because the selection changes three times: to 0, 1 and 2.
  int clicks = 0;
  list->on_click = [&] { ++clicks; };
  auto* button = form.Add<Button>("btGo", {.top = 100});
  button->SetModalResult(mrYes);
  tk.WhenShown("fmList", [&](FormDriver& d) {
    d.Select("lbxItems", 0);
    d.PressKey(kKeyDown);
    d.PressKey(kKeyDown);
    d.PressKey(kKeyDown);  // stays on the last
    EXPECT_EQ(list->ItemIndex(), 2);
    // Space clicks the focused button, whose result mrYes then ends the showing.
    d.PressKeyOn("btGo", kKeySpace);
  });
  EXPECT_EQ(form.ShowModal(), mrYes);
  EXPECT_EQ(clicks, 3);
}

TEST(KitDriver, ContextMenuRunsItsPopupHandlerAndRefusesDisabledItems) {
  HeadlessToolkit tk;
  Form form(tk, "fmMenu");
  auto* edit = form.Add<Edit>("edSize");
  auto* menu = form.AddComponent<PopupMenu>("pmFont");
  MenuItem* copy = menu->AddItem("miCopyFont", "Copy format");
  MenuItem* paste = menu->AddItem("miPasteFont", "Paste format");
  edit->SetPopupMenu(menu);
  std::vector<std::string> events;
  // Runs when the menu opens, before an item is chosen. Paste starts out enabled, so its refusal
  // below proves that this handler ran first.
  menu->on_popup = [&] { paste->SetEnabled(false); };
  copy->on_click = [&] { events.push_back("copy"); };
  paste->on_click = [&] { events.push_back("paste"); };
  tk.WhenShown("fmMenu", [](FormDriver& d) {
    d.ChooseMenuItem("edSize", "miCopyFont");
    EXPECT_THROW(d.ChooseMenuItem("edSize", "miPasteFont"), DriverError);
  });
  // The script ends with the form still open, and ShowModal returns all the same.
  form.ShowModal();
  EXPECT_EQ(events, std::vector<std::string>{"copy"});
}

}  // namespace
}  // namespace linnet::kit
