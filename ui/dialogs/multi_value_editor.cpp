/*
 * Edits a comma-separated text as a list of entries. Execute puts the text into Value and shows
 * the form, whose on_show lets Fill split it into the list box. The item buttons change the list
 * box alone; only btOk joins the entries back into Value, so Cancel drops the edits. New and
 * changed entries are typed into the shared input box, opened over this form.
 */
#include "ui/dialogs/multi_value_editor.h"

#include <vector>

#include "base/text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_multi_field.h"
#include "ui/common/dialog_frame.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/input_box.h"

namespace linnet {
namespace {

constexpr int kItemButton = 24;

kit::BitButton* AddItemButton(kit::Form& form, const std::string& name, int left,
                              const char* glyph) {
  auto* button =
      form.Add<kit::BitButton>(name, {.left = left, .width = kItemButton, .height = kItemButton});
  button->SetGlyphResource(glyph);
  return button;
}

}  // namespace

TfmEditMultiField::TfmEditMultiField(kit::Toolkit& toolkit, const TLanguage& language,
                                     TfmInputBox& input_box, THelpOpener& help)
    : Form(toolkit, "fmEditMultiField"), language_(language), input_box_(input_box), help_(help) {
  MakeFixedDialog(*this);
  SetShowHint(true);
  SetIcon(1002, 16);

  // Buttons are 24 wide, so the first three stand 4 apart (0, 28, 56), while the move pair touches
  // and ends at 225 + 24 = 249, the right edge of the list.
  bbtItemAdd = AddItemButton(*this, "bbtItemAdd", 0, "IDB_ADD");
  bbtItemEdit = AddItemButton(*this, "bbtItemEdit", 28, "IDB_EDIT");
  bbtItemDelete = AddItemButton(*this, "bbtItemDelete", 56, "IDB_DELETE");
  bbtItemUp = AddItemButton(*this, "bbtItemUp", 201, "IDB_UP");
  // The tag is the step that the click handler passes to MoveItem: -1 towards the top, 1 towards
  // the end.
  bbtItemUp->SetTag(-1);
  bbtItemDown = AddItemButton(*this, "bbtItemDown", 225, "IDB_DOWN");
  bbtItemDown->SetTag(1);
  lbxMultiField =
      Add<kit::ListBox>("lbxMultiField", {.left = 0, .top = 28, .width = 249, .height = 113});
  // OK, Cancel and Help at the bottom right, in the system's order, 7 pixels apart.
  btOk = Add<kit::Button>("btOk", {.left = 10, .top = 152, .width = 75, .height = 25});
  btOk->SetCaption("OK");
  btOk->SetDefault(true);
  btOk->SetModalResult(kit::mrOk);
  btCancel = Add<kit::Button>("btCancel", {.left = 92, .top = 152, .width = 75, .height = 25});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  btHelp = Add<kit::Button>("btHelp", {.left = 174, .top = 152, .width = 75, .height = 25});
  btHelp->SetCaption("Help");
  SetAutoSize(true);
  SetScaled(true);  // the design grows with the display's resolution and the font

  bbtItemAdd->on_click = [this] { AddItem(); };
  bbtItemEdit->on_click = [this] { EditItem(); };
  bbtItemDelete->on_click = [this] { DeleteItem(); };
  bbtItemUp->on_click = [this] { MoveItem(bbtItemUp->Tag()); };
  bbtItemDown->on_click = [this] { MoveItem(bbtItemDown->Tag()); };
  // Holding the pointer over the move buttons must not stall the module's posted work.
  bbtItemUp->on_mouse_move = [this](kit::ShiftState, kit::Point) {
    this->toolkit().ProcessMessages();
  };
  bbtItemDown->on_mouse_move = bbtItemUp->on_mouse_move;
  lbxMultiField->on_dbl_click = [this] { EditItem(); };
  lbxMultiField->on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeySpace) return;
    // The key is consumed so that the list box does not also act on the space.
    key = 0;
    EditItem();
  };
  // Execute reads Value once ShowModal has returned, so the list has to be joined here, while the
  // click is handled.
  btOk->on_click = [this] { Value = Join(lbxMultiField->Items(), ", "); };
  btHelp->on_click = [this] { help_.OpenHelp(Handle(), "multi_edit"); };
  on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeyF1) return;
    key = 0;
    // F1 goes through the button's click, so key and button open the same help anchor.
    btHelp->Click();
  };
  on_show = [this] { Fill(); };
}

void TfmEditMultiField::RegisterTexts(TLanguage& language) {
  const struct {
    kit::Control* control;
    TTextKey key;
  } hints[] = {{bbtItemAdd, kDialogAdd},
               {bbtItemEdit, kDialogEdit},
               {bbtItemDelete, kDialogDelete},
               {bbtItemUp, kDialogMoveUp},
               {bbtItemDown, kDialogMoveDown}};
  for (const auto& hint : hints) {
    // The callbacks run again at later language changes, when the table and the loop variable are
    // gone, so they capture copies of the pointer and the key.
    kit::Control* control = hint.control;
    const TTextKey key = hint.key;
    language.RegisterControl(Name(), control->Name(),
                             [control, key](const TLanguage& l) { control->SetHint(l.Text(key)); });
  }
  language.RegisterControl(Name(), btOk->Name(),
                           [this](const TLanguage& l) { btOk->SetCaption(l.Text(kDialogOk)); });
  language.RegisterControl(Name(), btCancel->Name(), [this](const TLanguage& l) {
    btCancel->SetCaption(l.Text(kDialogCancel));
  });
  language.RegisterControl(Name(), btHelp->Name(),
                           [this](const TLanguage& l) { btHelp->SetCaption(l.Text(kDialogHelp)); });
}

std::optional<std::string> TfmEditMultiField::Execute(kit::WindowHandle owner,
                                                      const std::string& caption,
                                                      const std::string& value) {
  SetCaption(caption);
  // Must be set before ShowModal, since Fill reads it when the form shows. After Cancel it still
  // holds this text.
  Value = value;
  CentreOver(owner);
  if (ShowModal() != kit::mrOk) return std::nullopt;
  return Value;
}

// Rebuilds the list from Value: "a, ,b" splits into "a", " " and "b" and gives the entries "a" and
// "b". The first entry is selected, or none (-1) when the list is empty.
void TfmEditMultiField::Fill() {
  std::vector<std::string> entries;
  for (const std::string& piece : Split(Value, ",")) {
    std::string entry(Trim(piece));
    // A blank piece between two commas is no value.
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  lbxMultiField->SetItems(std::move(entries));
  lbxMultiField->SetItemIndex(lbxMultiField->Count() > 0 ? 0 : -1);
  lbxMultiField->SetFocus();
}

// `text` is both the starting text and the result. It changes only when this returns true, and is
// then trimmed and not empty.
bool TfmEditMultiField::AskText(std::string& text) {
  return input_box_.InputText(Handle(), language_.Text(kEditMultiFieldPrompt), text) == kit::mrOk;
}

void TfmEditMultiField::AddItem() {
  std::string text;
  if (AskText(text)) {
    // A text that the list already holds is selected instead of being inserted a second time.
    const int held = lbxMultiField->IndexOf(text);
    if (held >= 0) {
      lbxMultiField->SetItemIndex(held);
    } else {
      // A new entry goes right below the selected one: with entry 1 selected it is inserted at 2.
      const int at = lbxMultiField->ItemIndex() + 1;  // the top when nothing is selected
      lbxMultiField->InsertItem(at, text);
      lbxMultiField->SetItemIndex(at);
    }
  }
  lbxMultiField->SetFocus();
}

void TfmEditMultiField::EditItem() {
  const int index = lbxMultiField->ItemIndex();
  // Space and a double click can arrive here with nothing selected.
  if (index < 0) return;
  std::string text = lbxMultiField->Item(index);
  if (AskText(text)) {
    lbxMultiField->SetItem(index, text);
    lbxMultiField->SetItemIndex(lbxMultiField->IndexOf(text));
  }
  lbxMultiField->SetFocus();
}

void TfmEditMultiField::DeleteItem() {
  const int index = lbxMultiField->ItemIndex();
  if (index < 0) return;
  lbxMultiField->DeleteItem(index);
  // The selection moves to the entry above, so deleting entry 2 selects 1; deleting the first
  // selects the one that takes its place. An emptied list has nothing to select.
  if (lbxMultiField->Count() > 0) lbxMultiField->SetItemIndex(index > 0 ? index - 1 : 0);
  lbxMultiField->SetFocus();
}

void TfmEditMultiField::MoveItem(int step) {
  const int index = lbxMultiField->ItemIndex();
  const int other = index + step;
  // At either end the step leads outside the list and nothing moves. The test of `index` is needed
  // as well: with no selection, -1 + 1 = 0 would pass the range check on `other`.
  if (index >= 0 && other >= 0 && other < lbxMultiField->Count()) {
    lbxMultiField->ExchangeItems(index, other);
    lbxMultiField->SetItemIndex(other);
  }
  lbxMultiField->SetFocus();
}

}  // namespace linnet
