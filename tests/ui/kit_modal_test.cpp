// Answering modal forms: test handlers, the host emulator's hook, and what happens when nobody
// answers; the record of every showing; the message-pump timer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/kit.h"

namespace {

// This test program plays the host emulator: the headless backend finds these functions among
// the program's exported symbols. It answers only while a test has set `emulator`.
std::function<std::string(const std::string&)> emulator;
// Filled by LinnetEmuReport and shared by all tests of the program, so a test clears it before it
// provokes reports of its own.
std::vector<std::string> reported;

}  // namespace

// The line is copied into a string, so the caller's buffer need not outlive the call.
extern "C" __attribute__((visibility("default"))) void LinnetEmuReport(const char* line) {
  reported.push_back(line);
}

// Returns 0, with the answer untouched, when no test plays the emulator, and 1 once an answer is
// written. An answer longer than the buffer is cut to answer_size - 1 bytes; strncpy then writes
// no terminator, so it is set by hand. answer_size must be at least 1.
extern "C" __attribute__((visibility("default"))) int LinnetEmuModalForm(const char* description,
                                                                         char* answer,
                                                                         int answer_size) {
  if (!emulator) return 0;
  const std::string text = emulator(description);
  std::strncpy(answer, text.c_str(), answer_size - 1);
  answer[answer_size - 1] = '\0';
  return 1;
}

namespace linnet::kit {
namespace {

// Holds the emulator function for one block and clears it on the way out, also when an ASSERT
// leaves the test early. The destructor sets nullptr and does not bring back an earlier function,
// so scopes must not be nested. Declare it after the locals its function captures, so that it goes
// before them.
class EmulatorScope {
 public:
  explicit EmulatorScope(std::function<std::string(const std::string&)> fn) {
    emulator = std::move(fn);
  }
  ~EmulatorScope() { emulator = nullptr; }
};

// One control of each kind the emulator can describe or set, plus a hidden button. No button is
// marked as the cancel button, so Escape does not close this form; the tests that expect the
// fallback "close" depend on that.
class AskForm : public Form {
 public:
  explicit AskForm(Toolkit& tk) : Form(tk, "fmAsk") {
    SetCaption("Question");
    ledName = Add<LabeledEdit>("ledName", {.left = 8, .top = 24});
    mmNote = Add<Memo>("mmNote", {.left = 8, .top = 50});
    chbAgain = Add<CheckBox>("chbAgain", {.left = 8, .top = 150});
    chbAgain->SetCaption("Ask again");
    cbKind = Add<ComboBox>("cbKind", {.left = 8, .top = 170});
    cbKind->SetStyle(ComboStyle::DropDownList);
    cbKind->SetItems({"Home", "Work"});
    btYes = Add<Button>("btYes", {.left = 8, .top = 200});
    btYes->SetCaption("&Yes");
    btYes->SetModalResult(mrYes);
    btHidden = Add<Button>("btHidden", {.left = 90, .top = 200});
    btHidden->SetVisible(false);
  }
  std::string MessageText() const override { return "Line one\r\nLine two"; }
  LabeledEdit* ledName;
  Memo* mmNote;
  CheckBox* chbAgain;
  ComboBox* cbKind;
  Button* btYes;
  Button* btHidden;
};

TEST(KitModal, WithoutAnyAnswerTheFormGetsEscape) {
  HeadlessToolkit tk;
  AskForm form(tk);
  auto* cancel = form.Add<Button>("btCancel");
  // This button gives Escape something to press, so the first fallback is enough and the showing
  // is recorded as "escape".
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  EXPECT_EQ(form.ShowModal(), mrCancel);
  ASSERT_EQ(tk.ShownForms().size(), 1u);
  EXPECT_EQ(tk.ShownForms()[0].answered_by, "");
  EXPECT_EQ(tk.ShownForms()[0].fallback, "escape");
}

// A program that loads the module without playing the host's windows (another file manager)
// must still learn what a window said before it is cancelled: a question, or why a copy failed.
TEST(KitModal, WithNobodyToAnswerTheCaptionAndMessageGoToStandardError) {
  HeadlessToolkit tk;
  AskForm form(tk);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(form.ShowModal(), mrCancel);
  Form save_owner(tk, "fmOptions");
  auto* save = save_owner.AddComponent<SaveDialog>("sdSaveDialog");
  save->title = "Export";
  // A common dialog without an answer counts as cancelled and writes its title just as a form
  // writes its caption.
  EXPECT_FALSE(save->Execute());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "Question: Line one\nLine two\n"
            "(Linnet: nothing answers windows in this program, so it is cancelled)\n"
            "Export\n"
            "(Linnet: nothing answers windows in this program, so it is cancelled)\n");
  // A test's handler or the host emulator is somebody: nothing is written then.
  ::testing::internal::CaptureStderr();
  tk.WhenShownOnce("fmAsk", [](FormDriver& d) { d.PressEscape(); });
  form.ShowModal();
  {
    // The block ends the emulator together with the showings it answers. Escape does not close
    // AskForm, yet nothing is written: what counts is that somebody answered, not whether the
    // answer closed the form.
    EmulatorScope scope([](const std::string&) { return std::string("escape\n"); });
    form.ShowModal();
    save->Execute();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(KitModal, FormThatIgnoresEscapeIsClosedByTheSystemButton) {
  HeadlessToolkit tk;
  AskForm form(tk);
  EXPECT_EQ(form.ShowModal(), mrCancel);
  // The result is mrCancel whichever fallback ended the showing, so only this field tells them
  // apart.
  EXPECT_EQ(tk.ShownForms()[0].fallback, "close");
}

TEST(KitModal, FormThatRefusesToCloseIsAbandonedWithCancel) {
  HeadlessToolkit tk;
  AskForm form(tk);
  // Refusing every close request defeats both Escape and the system button; ShowModal must still
  // return and not wait for ever.
  form.on_close_query = [](bool& can_close) { can_close = false; };
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(tk.ShownForms()[0].fallback, "abandoned");
}

TEST(KitModal, OnceHandlersComeBeforeTheStandingOne) {
  HeadlessToolkit tk;
  AskForm form(tk);
  tk.WhenShown("fmAsk", [](FormDriver& d) { d.CloseWindow(); });
  // Registered after the standing handler and still used first. It is spent by the first showing,
  // so the second one falls to the standing handler.
  tk.WhenShownOnce("fmAsk", [](FormDriver& d) { d.Click("btYes"); });
  EXPECT_EQ(form.ShowModal(), mrYes);
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(tk.ShownForms()[1].answered_by, "handler");
  EXPECT_EQ(tk.ShownForms()[1].fallback, "");
}

TEST(KitModal, NestedShowingsAreAnsweredInsideTheOuterOne) {
  HeadlessToolkit tk;
  AskForm outer(tk);
  Form inner(tk, "fmInner");
  auto* ok = inner.Add<Button>("btOK");
  ok->SetModalResult(mrOk);
  ModalResult inner_result = mrNone;
  // The inner form runs to its end inside the outer button's click; only then does the outer form
  // close with mrYes.
  outer.btYes->on_click = [&] { inner_result = inner.ShowModal(); };
  tk.WhenShown("fmInner", [](FormDriver& d) { d.Click("btOK"); });
  tk.WhenShown("fmAsk", [](FormDriver& d) { d.Click("btYes"); });
  EXPECT_EQ(outer.ShowModal(), mrYes);
  EXPECT_EQ(inner_result, mrOk);
  ASSERT_EQ(tk.ShownForms().size(), 2u);
  // Showings are recorded in the order they open, so the outer form comes first although it closes
  // last.
  EXPECT_EQ(tk.ShownForms()[0].form, "fmAsk");
  EXPECT_EQ(tk.ShownForms()[1].form, "fmInner");
}

TEST(KitModal, AFormCannotBeShownModallyTwiceAtOnce) {
  HeadlessToolkit tk;
  AskForm form(tk);
  tk.WhenShown("fmAsk", [&](FormDriver& d) {
    // The refused second call must leave the first showing intact: the form still counts as shown
    // and its button still closes it.
    EXPECT_THROW(form.ShowModal(), std::logic_error);
    EXPECT_TRUE(d.IsShowing());
    d.Click("btYes");
  });
  EXPECT_EQ(form.ShowModal(), mrYes);
}

TEST(KitModal, TheMessagePumpRunsExactlyWhileAFormIsShown) {
  HeadlessToolkit tk;
  AskForm form(tk);
  bool running_inside = false;
  tk.WhenShown("fmAsk", [&](FormDriver& d) {
    // Both the toolkit and the backend are asked, since the two could disagree about the pump.
    running_inside = tk.MessagePumpRunning() && tk.headless().MessagePumpRunning();
    d.Click("btYes");
  });
  EXPECT_FALSE(tk.headless().MessagePumpRunning());
  form.ShowModal();
  EXPECT_TRUE(running_inside);
  EXPECT_FALSE(tk.headless().MessagePumpRunning());
  EXPECT_EQ(tk.headless().MessagePumpStarts(), 1);
}

TEST(KitEmulator, DescribesTheUsableControlsAndNamesTheHiddenButtons) {
  HeadlessToolkit tk;
  AskForm form(tk);
  form.ledName->SetText("Anna");
  form.mmNote->SetText("a\r\nb");
  form.chbAgain->SetChecked(true);
  form.cbKind->SetItemIndex(1);
  std::string seen;
  EmulatorScope scope([&](const std::string& description) {
    // The description is kept and compared after ShowModal has returned, outside the callback.
    seen = description;
    return std::string("click btYes\n");
  });
  EXPECT_EQ(form.ShowModal(), mrYes);
  // Each control gets one line, so the memo's line break is written as a backslash and an n, while
  // the message text is split into two lines. The combo box gives the text of its item, not the
  // index, and the hidden button gives only its name.
  EXPECT_EQ(seen,
            "form fmAsk\n"
            "caption Question\n"
            "text Line one\n"
            "text Line two\n"
            "edit ledName Anna\n"
            "edit mmNote a\\nb\n"
            "check chbAgain 1\n"
            "combo cbKind Work\n"
            "button btYes &Yes\n"
            "hidden btHidden\n");
  EXPECT_EQ(tk.ShownForms()[0].answered_by, "emulator");
}

TEST(KitEmulator, AppliesSetClickAndEscapeThroughTheDriver) {
  HeadlessToolkit tk;
  AskForm form(tk);
  std::string typed;
  // Text set by the emulator has to raise on_change as a user's typing would.
  form.ledName->on_change = [&] { typed = form.ledName->Text(); };
  EmulatorScope scope([](const std::string&) {
    // A value is the rest of its line, so "Bob Smith" keeps its space, and the written \n becomes
    // CR LF in the memo. The click closes the form, so the last line no longer reaches the edit.
    return std::string(
        "set ledName Bob Smith\nset mmNote x\\ny\nset chbAgain 1\nset cbKind Home\nclick btYes\n"
        "set ledName ignored after closing\n");
  });
  EXPECT_EQ(form.ShowModal(), mrYes);
  EXPECT_EQ(typed, "Bob Smith");
  EXPECT_EQ(form.ledName->Text(), "Bob Smith");
  EXPECT_EQ(form.mmNote->Text(), "x\r\ny");
  EXPECT_TRUE(form.chbAgain->Checked());
  EXPECT_EQ(form.cbKind->ItemIndex(), 0);
}

TEST(KitEmulator, AppliesKeysPointerClicksAndInspectionsInOrder) {
  HeadlessToolkit tk;
  AskForm form(tk);
  std::vector<std::string> events;
  form.ledName->on_key_down = [&](int& key, ShiftState) {
    events.push_back("key " + std::to_string(key));
  };
  form.btYes->on_mouse_down = [&](MouseButton, ShiftState, Point at) {
    events.push_back("down " + std::to_string(at.x) + "," + std::to_string(at.y));
  };
  form.btYes->on_mouse_up = [&](MouseButton, ShiftState, Point) { events.push_back("up"); };
  int clicks = 0;
  form.btYes->on_click = [&] {
    events.push_back("click");
    // The button's mrYes is already set when on_click runs, so resetting it to mrNone keeps the
    // form open. The two pointer clicks are undone this way and the third click, from the click
    // command, closes it.
    if (++clicks < 3) form.SetModalResult(mrNone);  // the pointer's clicks keep the form open
  };
  reported.clear();
  EmulatorScope scope([](const std::string&) {
    return std::string(
        "key 113\nmouse btYes 3 4\nmouse btYes\ninspect\nhover ledName\nclick btYes\n");
  });
  // The key command names no control and goes to the focused one, so the edit needs the focus
  // before the form is shown.
  form.ledName->SetFocus();
  EXPECT_EQ(form.ShowModal(), mrYes);
  // Without a position the pointer presses the middle of the button, 37, 12 for 75 x 25 in whole
  // pixels. The plain click command raises on_click with no mouse events before it.
  EXPECT_EQ(events, (std::vector<std::string>{"key 113", "down 3,4", "up", "click", "down 37,12",
                                              "up", "click", "click"}));
  // One line per control the user sees; the hidden button is not among them.
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported[0].rfind("inspect fmAsk ", 0), 0u) << reported[0];
  bool yes = false;
  for (const std::string& line : reported) {
    EXPECT_EQ(line.find("btHidden"), std::string::npos) << line;
    // rfind with position 0 tests whether the line starts with this text.
    if (line.rfind("inspect fmAsk btYes Button ", 0) == 0) yes = true;
  }
  EXPECT_TRUE(yes);
}

TEST(KitEmulator, AnAnswerThatDoesNotFitEndsWithTheFallback) {
  HeadlessToolkit tk;
  AskForm form(tk);
  // A user could not press a hidden button, so the command fails. The failure does not leave
  // ShowModal: the emulator is still recorded as the one who answered, and the fallback closes the
  // form.
  EmulatorScope scope([](const std::string&) { return std::string("click btHidden\n"); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(tk.ShownForms()[0].answered_by, "emulator");
  EXPECT_EQ(tk.ShownForms()[0].fallback, "close");
}

TEST(KitEmulator, TestHandlerTakesPrecedenceOverTheEmulator) {
  HeadlessToolkit tk;
  AskForm form(tk);
  bool asked = false;
  EmulatorScope scope([&](const std::string&) {
    asked = true;
    return std::string("click btYes\n");
  });
  // The star stands for any form, and even so general a handler keeps the emulator from being
  // asked.
  tk.WhenShown("*", [](FormDriver& d) { d.CloseWindow(); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_FALSE(asked);
}

TEST(KitEmulator, AnswersCommonDialogs) {
  HeadlessToolkit tk;
  Form form(tk, "fmOptions");
  auto* save = form.AddComponent<SaveDialog>("sdSaveDialog");
  save->title = "Export";
  save->file_name = "all.vcf";
  EXPECT_FALSE(save->Execute());  // nobody answers: cancelled
  EmulatorScope scope([](const std::string& description) {
    // The dialog is described like a form, with its present file name as an edit called FileName;
    // setting that edit and clicking OK writes the name back.
    EXPECT_NE(description.find("edit FileName all.vcf\n"), std::string::npos) << description;
    return std::string("set FileName /tmp/out.vcf\nclick OK\n");
  });
  EXPECT_TRUE(save->Execute());
  EXPECT_EQ(save->file_name, "/tmp/out.vcf");
  // The emulator is still in force and would accept, so the false result shows that a dialog
  // handler comes before it.
  tk.WhenDialog("sdSaveDialog", [](Component&) { return false; });
  EXPECT_FALSE(save->Execute());
}

}  // namespace
}  // namespace linnet::kit
