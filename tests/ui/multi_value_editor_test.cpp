// The multi-value editor: splitting and joining, add, edit, delete and move, the keys, and
// changes that survive the input boxes of the same showing.
#include "ui/dialogs/multi_value_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;
using Items = std::vector<std::string>;

// Tests play the user through two nested dialogs: Run shows the editor and performs the actions,
// and AnswerInput prepares the reply to an input box those actions open. Replies are used up in
// the order they were queued, so AnswerInput has to be called before Run. The results are left in
// `items`, `selected` and `asked` for the test to compare.
class EditMultiFieldTest : public ::testing::Test, public testing::UiFixture {
 protected:
  EditMultiFieldTest() {
    input.RegisterTexts(*language);
    editor.RegisterTexts(*language);
  }

  // The next input box gets `text` and OK, or Esc for nullopt; its starting text is recorded.
  void AnswerInput(std::optional<std::string> text) {
    // `text` is captured by value because the handler runs later, after AnswerInput has returned;
    // a reference to the parameter would dangle by then.
    tk.WhenShownOnce("fmInputBox", [this, text](FormDriver& d) {
      // The starting text is read before Type replaces it, and also when the box is going to be
      // cancelled, so `asked` has one entry for each input box shown.
      asked.push_back(d.Get<kit::LabeledEdit>("ledInputText").Text());
      if (!text) return d.PressEscape();
      d.Type("ledInputText", *text);
      d.Click("btOK");
    });
  }

  // Shows the editor with `value`, lets `act` play the user, and records the list and its
  // selection before pressing OK.
  std::optional<std::string> Run(const std::string& value, std::function<void(FormDriver&)> act) {
    // Capturing by reference is fine here, since the handler runs inside the Execute call below,
    // while `act` and the members still exist.
    tk.WhenShownOnce("fmEditMultiField", [&](FormDriver& d) {
      act(d);
      items = editor.lbxMultiField->Items();
      selected = editor.lbxMultiField->ItemIndex();
      // Whatever `act` clicked, the focus must be back on the list, so that the keys go on working
      // on the entries.
      EXPECT_TRUE(editor.lbxMultiField->Focused());
      d.Click("btOk");
    });
    return editor.Execute(kHostWindow, "Phone (work)", value);
  }

  // The order of these members matters: C++ constructs them as declared, and `help` takes a
  // reference to `box`, and `editor` takes references to `input` and `help`.
  TfmMessage box{tk, *language};
  TfmInputBox input{tk};
  THelpOpener help{tk, *settings, *language, box};
  TfmEditMultiField editor{tk, *language, input, help};
  std::vector<std::string> asked;
  Items items;
  // -2 is neither an index nor the -1 of an empty selection, so a showing whose handler did not
  // run cannot pass for a real result.
  int selected = -2;
};

TEST_F(EditMultiFieldTest, SplitsAtCommasWithoutBlankEntriesAndJoinsWithCommaSpace) {
  tk.WhenShown("fmEditMultiField", [&](FormDriver& d) {
    EXPECT_EQ(editor.Caption(), "Phone (work)");
    EXPECT_EQ(editor.lbxMultiField->Items(), (Items{"1", "2", "3"}));
    EXPECT_EQ(editor.lbxMultiField->ItemIndex(), 0);
    EXPECT_TRUE(editor.lbxMultiField->Focused());
    EXPECT_EQ(editor.bbtItemAdd->Hint(), "Add");
    EXPECT_EQ(editor.bbtItemUp->Hint(), "Move up");
    EXPECT_EQ(editor.btHelp->Caption(), "Help");
    EXPECT_EQ(editor.btCancel->Caption(), "Cancel");
    d.Click("btOk");
  });
  // The commas give " 1", "", " 2 ", " " and "3". Trimming leaves two of them empty, and those are
  // dropped, so a value can change on OK without an edit by the user.
  EXPECT_EQ(editor.Execute(kHostWindow, "Phone (work)", " 1,, 2 , ,3"), "1, 2, 3");
  EXPECT_EQ(editor.Value, "1, 2, 3");
}

TEST_F(EditMultiFieldTest, HasTheControlsWhereTheLayoutPutsThem) {
  // The positions are read without showing the dialog, so the layout has to be complete once the
  // editor is constructed.
  EXPECT_EQ(editor.bbtItemDown->Left(), 225);
  // The tags equal the change of index in a move: Down takes entry 0 to 1, Up takes entry 2 to 1.
  EXPECT_EQ(editor.bbtItemDown->Tag(), 1);
  EXPECT_EQ(editor.bbtItemUp->Tag(), -1);
  EXPECT_EQ(editor.lbxMultiField->Width(), 249);
  EXPECT_EQ(editor.lbxMultiField->Height(), 113);
  // OK, Cancel and Help at the bottom right, 7 pixels apart.
  EXPECT_EQ(editor.btHelp->Right(), editor.lbxMultiField->Right());
  EXPECT_EQ(editor.btCancel->Right() + 7, editor.btHelp->Left());
  EXPECT_EQ(editor.btOk->Right() + 7, editor.btCancel->Left());
  EXPECT_EQ(editor.ClientWidth(), 249);
  EXPECT_EQ(editor.ClientHeight(), editor.btOk->Bottom());
}

TEST_F(EditMultiFieldTest, AddsAfterTheSelectionOrSelectsTheEqualEntry) {
  struct Case {
    std::string value;
    int select;  // -1: none
    std::optional<std::string> input;
    Items want;
    int want_selected;
  };
  // A new entry goes to the selected index + 1: with 0 selected "c" lands at 1, with the last
  // entry 1 selected it is appended at 2. In an empty list it becomes entry 0.
  const Case cases[] = {
      {"a, b", 0, "c", {"a", "c", "b"}, 1},
      {"a, b", 1, "c", {"a", "b", "c"}, 2},
      {"a, b", 1, "a", {"a", "b"}, 0},  // already there: only selected
      {"", -1, "x", {"x"}, 0},
      {"a, b", 0, std::nullopt, {"a", "b"}, 0},  // cancelled
  };
  for (const Case& c : cases) {
    AnswerInput(c.input);
    Run(c.value, [&](FormDriver& d) {
      if (c.select >= 0) d.Select("lbxMultiField", c.select);
      d.Click("bbtItemAdd");
    });
    EXPECT_EQ(items, c.want) << c.value << " + " << c.input.value_or("(cancel)");
    EXPECT_EQ(selected, c.want_selected) << c.value << " + " << c.input.value_or("(cancel)");
  }
  // `asked` grows over all five cases, the cancelled one included, which is why five empty texts
  // are expected.
  EXPECT_EQ(asked, (Items{"", "", "", "", ""})) << "adding starts with an empty text";
}

TEST_F(EditMultiFieldTest, DeleteSelectsThePreviousOrTheNewFirstEntry) {
  struct Case {
    std::string value;
    int select;
    Items want;
    int want_selected;
    std::string joined;
  };
  // Deleting entry i selects i - 1, but not below 0: 2 gives 1, 1 gives 0, and 0 stays at 0, now
  // the former second entry. When the last remaining entry goes, the selection is -1.
  const Case cases[] = {
      {"a, b, c", 0, {"b", "c"}, 0, "b, c"},
      {"a, b, c", 2, {"a", "b"}, 1, "a, b"},
      {"a, b, c", 1, {"a", "c"}, 0, "a, c"},
      {"a", 0, {}, -1, ""},
  };
  for (const Case& c : cases) {
    const auto result = Run(c.value, [&](FormDriver& d) {
      d.Select("lbxMultiField", c.select);
      d.Click("bbtItemDelete");
    });
    EXPECT_EQ(items, c.want) << c.value << " delete " << c.select;
    EXPECT_EQ(selected, c.want_selected) << c.value << " delete " << c.select;
    // For the emptied list the result is an empty string, not nullopt: OK with no entries is an
    // answer, distinct from Cancel.
    EXPECT_EQ(result, c.joined);
  }
}

TEST_F(EditMultiFieldTest, MovesTheSelectedEntryWithinTheList) {
  struct Case {
    int select;
    const char* button;
    Items want;
    int want_selected;
  };
  // The selection travels with the moved entry, so repeated clicks carry the same entry on. At
  // either end the click changes neither the list nor the selection.
  const Case cases[] = {
      {0, "bbtItemUp", {"a", "b", "c"}, 0},  // the first cannot go up
      {0, "bbtItemDown", {"b", "a", "c"}, 1},
      {2, "bbtItemUp", {"a", "c", "b"}, 1},
      {2, "bbtItemDown", {"a", "b", "c"}, 2},  // the last cannot go down
  };
  for (const Case& c : cases) {
    const auto result = Run("a, b, c", [&](FormDriver& d) {
      d.Select("lbxMultiField", c.select);
      d.Click(c.button);
    });
    EXPECT_EQ(items, c.want) << c.select << " " << c.button;
    EXPECT_EQ(selected, c.want_selected) << c.select << " " << c.button;
    EXPECT_EQ(result, Join(c.want, ", "));
  }
}

TEST_F(EditMultiFieldTest, EditingIntoAnotherEntrysTextLeavesTwoAndSelectsTheFirst) {
  AnswerInput("a");
  Run("a, b, c", [](FormDriver& d) {
    d.Select("lbxMultiField", 2);
    d.Click("bbtItemEdit");
  });
  EXPECT_EQ(asked, (Items{"c"})) << "editing starts with the entry's text";
  // Unlike adding, editing does not look for an equal entry to use instead. The duplicate stays,
  // and the selection goes to the first match, 0, not to the edited entry at 2.
  EXPECT_EQ(items, (Items{"a", "b", "a"}));
  EXPECT_EQ(selected, 0);
}

TEST_F(EditMultiFieldTest, SpaceAndDoubleClickEditTheSelectedEntry) {
  AnswerInput("B");
  AnswerInput("C");
  Run("a, b, c", [](FormDriver& d) {
    d.Select("lbxMultiField", 1);
    d.PressKeyOn("lbxMultiField", kit::kKeySpace);
    d.Select("lbxMultiField", 2);
    d.DoubleClick("lbxMultiField");
  });
  EXPECT_EQ(items, (Items{"a", "B", "C"}));
  EXPECT_EQ(asked, (Items{"b", "c"}));
}

TEST_F(EditMultiFieldTest, EditAndDeleteDoNothingWithoutASelection) {
  // An empty value gives an empty list, so nothing is selected. No reply is queued either, because
  // none of the three actions may open an input box.
  const auto result = Run("", [](FormDriver& d) {
    d.Click("bbtItemEdit");
    d.Click("bbtItemDelete");
    d.DoubleClick("lbxMultiField");
  });
  EXPECT_TRUE(asked.empty()) << "no input box without a selection";
  EXPECT_EQ(result, "");
}

TEST_F(EditMultiFieldTest, EarlierChangesSurviveTheNextInputBoxOfTheSameShowing) {
  AnswerInput("x");
  AnswerInput("y");
  AnswerInput("A");
  // The window becomes active again each time an input box closes, as on screen.
  const auto result = Run("a, b", [](FormDriver& d) {
    d.Click("bbtItemDelete");  // "a" goes, "b" is selected
    d.Click("bbtItemAdd");     // after "b"
    d.form().UserActivated();
    d.Click("bbtItemAdd");  // after "x"
    d.form().UserActivated();
    d.Select("lbxMultiField", 0);
    d.Click("bbtItemEdit");
    d.form().UserActivated();
  });
  EXPECT_EQ(items, (Items{"A", "x", "y"}));
  EXPECT_EQ(result, "A, x, y");
}

TEST_F(EditMultiFieldTest, CancelKeepsTheValueOfTheLastOk) {
  editor.Value = "unchanged";
  AnswerInput("new");
  tk.WhenShownOnce("fmEditMultiField", [](FormDriver& d) {
    d.Click("bbtItemAdd");
    d.PressEscape();
  });
  EXPECT_EQ(editor.Execute(kHostWindow, "E-mail", "a@b.c"), std::nullopt);
  // Execute replaces the earlier "unchanged" with the value it is given, and Esc drops the added
  // "new". The caller tells a cancel by the nullopt, not by looking at Value.
  EXPECT_EQ(editor.Value, "a@b.c");
}

TEST_F(EditMultiFieldTest, F1OpensTheHelpPageOfTheEditor) {
  dir.Write("Help/English.html", "<html>");
  tk.WhenShownOnce("fmEditMultiField", [](FormDriver& d) {
    d.PressKey(kit::kKeyF1);
    d.PressEscape();
  });
  editor.Execute(kHostWindow, "E-mail", "");
  // F1 starts one process and leaves the editor open, so the handler still needs Esc to end the
  // showing. The command carries the anchor of the editor's own section.
  ASSERT_EQ(tk.shell().StartedProcesses().size(), 1u);
  EXPECT_NE(tk.shell().StartedProcesses()[0].find("#multi_edit"), std::string::npos);
}

}  // namespace
}  // namespace linnet
