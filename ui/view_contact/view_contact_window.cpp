/*
 * Shows one contact in a drawn grid on a modal form and lets single values be edited or opened
 * there. Mouse and key events on a row end in ActOnRow, which activates the row, rereads its
 * stored value and either opens a link or lays one of three hidden controls over the value cell.
 * Return in that control stores its content for the active row and rebuilds the rows from the
 * store. The grid object is created at the first showing and kept, so handlers that can run
 * earlier test grid_ first. Hint handlers are taken over in the constructor and given back in the
 * destructor.
 */
#include "ui/view_contact/view_contact_window.h"

#include <algorithm>

#include "base/links.h"
#include "base/text.h"
#include "editing/contact_editor.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/dialog.h"
#include "settings/texts/show_contact.h"
#include "store/contact_fields.h"
#include "store/packed_fields.h"
#include "store/schema.h"
#include "ui/common/window_placement.h"
#include "ui/dialogs/help_opener.h"
#include "ui/view_contact/contact_grid.h"

namespace linnet {
namespace {

constexpr int kBorderWidth = 8;
// on_hint compares the current hint with this text: equality picks the owner-drawn hint window,
// any other text the saved class.
constexpr const char* kGridHint = "IS";

// A double click opens a link and starts an editor; the open key only opens, the edit key only
// edits.
bool Opens(TRowAction action) {
  return action == TRowAction::kDoubleClick || action == TRowAction::kOpenKey;
}
bool Edits(TRowAction action) {
  return action == TRowAction::kDoubleClick || action == TRowAction::kEditKey;
}

}  // namespace

TfmShowItem::TfmShowItem(kit::Toolkit& toolkit, TSettings& settings, const TLanguage& language,
                         TContactEditor& editor, THelpOpener* help, kit::WindowHandle host_window)
    : Form(toolkit, "fmShowItem"),
      settings_(settings),
      language_(language),
      editor_(editor),
      help_(help),
      host_window_(host_window) {
  SetBorderStyle(kit::BorderStyle::Sizeable);
  SetBorderIcons({.system_menu = true, .minimize = false, .maximize = true});
  SetBorderWidth(kBorderWidth);
  SetDoubleBuffered(true);
  // The form sees keys before the focused control, so Escape, F1 and F4 work from the grid and
  // from an open editor alike.
  SetKeyPreview(true);
  SetFont(kit::Font{.name = "Tahoma", .size = 8});
  SetIcon(1003, 16);
  SetOwnerWindow(host_window);
  SetClientSize(397, 500);

  pnButtons = Add<kit::Panel>("pnButtons", {.height = 60, .align = kit::Align::Bottom});
  pnButtons->SetBevels(kit::Bevel::None, kit::Bevel::None);
  pnTextAndBackground =
      pnButtons->Add<kit::Panel>("pnTextAndBackground", {.width = 174, .align = kit::Align::Left});
  pnTextAndBackground->SetBevels(kit::Bevel::None, kit::Bevel::None);
  btEditContact = pnTextAndBackground->Add<kit::Button>("btEditContact",
                                                        {.top = 6, .width = 174, .height = 25});
  btAppearance = pnTextAndBackground->Add<kit::Button>("btAppearance",
                                                       {.top = 34, .width = 174, .height = 25});
  pnClose = pnButtons->Add<kit::Panel>("pnClose", {.width = 96, .align = kit::Align::Right});
  pnClose->SetBevels(kit::Bevel::None, kit::Bevel::None);
  btHelp = pnClose->Add<kit::Button>("btHelp", {.top = 6, .width = 96, .height = 25});
  btClose = pnClose->Add<kit::Button>("btClose", {.top = 34, .width = 96, .height = 25});
  btClose->SetModalResult(kit::mrOk);
  pnGrid = Add<kit::Panel>("pnGrid", {.align = kit::Align::Client});
  pnGrid->SetBevels(kit::Bevel::None, kit::Bevel::None);
  dgrContact = pnGrid->Add<kit::DrawGrid>("dgrContact", {.align = kit::Align::Client});
  dgrContact->SetShowHint(true);
  edFieldEdit = pnGrid->Add<kit::Edit>("edFieldEdit");
  dtpFieldEdit = pnGrid->Add<kit::DateTimePicker>("dtpFieldEdit");
  dtpFieldEdit->SetShowCheckBox(true);
  cbFieldEdit = pnGrid->Add<kit::ComboBox>("cbFieldEdit");
  cbFieldEdit->SetStyle(kit::ComboStyle::DropDownList);
  cbFieldEdit->SetSorted(true);
  for (kit::Control* field_editor :
       {static_cast<kit::Control*>(edFieldEdit), static_cast<kit::Control*>(dtpFieldEdit),
        static_cast<kit::Control*>(cbFieldEdit)}) {
    field_editor->SetVisible(false);
    field_editor->on_key_down = [this](int& key, kit::ShiftState shift) {
      EditorKeyDown(key, shift);
    };
    // Losing the focus drops the edit: only Return in EditorKeyDown calls SaveEdit.
    field_editor->on_exit = [this] { HideEditors(); };
  }

  // The edit-contact dialog belongs to the module (on_edit_contact); Showing enables the button
  // when it is there.
  btEditContact->SetEnabled(false);
  btEditContact->on_click = [this] { EditContact(kEditNoStartPage); };
  btAppearance->SetEnabled(false);
  btAppearance->on_click = [this] { ChangeAppearance(); };
  btHelp->on_click = [this] {
    if (help_) help_->OpenHelp(Handle(), "view_contact");
  };

  on_show = [this] { Showing(); };
  on_close = [this](kit::CloseAction&) { Closing(); };
  on_key_down = [this](int& key, kit::ShiftState shift) { FormKeyDown(key, shift); };
  on_can_resize = [this](int& width, int& height, bool& resize) {
    // The minimum size is not enforced on a maximized window.
    if (GetWindowState() == kit::WindowState::Maximized) return;
    // Keeps the two button columns apart. At the design sizes this is 174 + 96 + 2 * 8 + 16 = 302
    // pixels.
    const int min_width = pnTextAndBackground->Width() + pnClose->Width() + 2 * BorderWidth() + 16;
    if (width < min_width || height < 200) resize = false;
  };
  on_resize = [this] {
    // PlaceEditor positions an editor once, so an open one would stay behind when the cells move.
    // Scrolling hides it for the same reason.
    HideEditors();
    if (grid_) grid_->LayoutColumns();
    dgrContact->Invalidate();
  };

  dgrContact->on_draw_cell = [this](kit::Canvas& canvas, int col, int row, const kit::Rect& rect,
                                    kit::DrawCellState) {
    if (grid_ && col < dgrContact->ColCount() && row < dgrContact->RowCount())
      grid_->DrawCell(canvas, col, row, rect);
  };
  dgrContact->on_key_down = [this](int& key, kit::ShiftState shift) { GridKeyDown(key, shift); };
  dgrContact->on_click = [this] { ActOnRow(TRowAction::kClick); };
  dgrContact->on_dbl_click = [this] { ActOnRow(TRowAction::kDoubleClick); };
  dgrContact->on_mouse_leave = [this] {
    if (!grid_) return;
    grid_->PointerLeft();
    dgrContact->Invalidate();
  };
  dgrContact->on_mouse_wheel = [this](kit::ShiftState, int delta, kit::Point, bool& handled) {
    GridWheel(delta, handled);
  };
  dgrContact->on_top_left_changed = [this] { HideEditors(); };

  kit::HintManager& hints = toolkit.hints();
  saved_hint_class_ = hints.WindowClass();
  own_hint_class_ = std::make_shared<TOwnDrawHintWindow>();
  hints.SetWindowClass(own_hint_class_);
  hints.hide_pause = 1000000000;
  // Kept for two uses: the destructor puts both handlers back, and ShowHint passes the hints of
  // other controls on to the saved one.
  saved_on_hint_ = hints.on_hint;
  saved_on_show_hint_ = hints.on_show_hint;
  hints.on_hint = [this] {
    kit::HintManager& h = this->toolkit().hints();
    h.SetWindowClass(h.CurrentHint() == kGridHint ? own_hint_class_ : saved_hint_class_);
  };
  hints.on_show_hint = [this](std::string& hint, bool& can_show, kit::HintInfo& info) {
    ShowHint(hint, can_show, info);
  };

  SetScaled(true);  // the design grows with the display's resolution and the font

  PlaceAtFirstRun(*this, settings_.State.FirstRun, host_window_, settings_.State.ViewContactWindow);
}

TfmShowItem::~TfmShowItem() {
  kit::HintManager& hints = toolkit().hints();
  // A hint on screen may still read HintInfo, and the handlers capture this window. Both ties must
  // be cut before the members go.
  hints.Cancel();
  hints.on_hint = saved_on_hint_;
  hints.on_show_hint = saved_on_show_hint_;
  hints.SetWindowClass(saved_hint_class_);
  // The grid object was built on dgrContact, so it goes while the form's controls still exist.
  grid_.reset();
}

kit::ModalResult TfmShowItem::ViewContact(const std::string& path) {
  // Read into a local first: when the contact cannot be read, Contact, ContactId and ItemPath keep
  // their previous values.
  TPhoneRec contact;
  const int id = editor_.ContactId(path);
  if (!editor_.ReadContact(id, contact)) return kit::mrCancel;
  Contact = std::move(contact);
  ContactId = id;
  ItemPath = path;
  return Execute();
}

kit::ModalResult TfmShowItem::Execute() { return ShowModal(); }

// Runs at each opening of the one long-lived window, so captions, button states, colours and fonts
// are taken afresh from the language, the callbacks and the settings.
void TfmShowItem::Showing() {
  // The shorter delay holds while the window is open; Closing sets 500.
  toolkit().hints().pause = 100;
  SetCaption(language_.Text(kShowContactCaption));
  btEditContact->SetCaption(language_.Text(kShowContactEdit));
  btAppearance->SetCaption(language_.Text(kShowContactAppearance));
  btHelp->SetCaption(language_.Text(kDialogHelp));
  btClose->SetCaption(language_.Text(kDialogClose));
  btEditContact->SetEnabled(static_cast<bool>(on_edit_contact));
  btAppearance->SetEnabled(static_cast<bool>(on_change_appearance));
  if (!grid_)
    grid_ = std::make_unique<TViewContactGrid>(*dgrContact, settings_, language_, editor_.book());
  RestorePlacement(*this, settings_.State.FirstRun, settings_.State.ViewContactWindow);
  // Filler cells and the room below the last row take the list element's background.
  dgrContact->SetColor(static_cast<kit::Color>(settings_.Face[kFaceFieldList].BackColor));
  // The grid draws in the appearance scheme's fonts, not the window's: its rows grow with the
  // display's resolution only.
  grid_->SetMinRowHeight((16 * Dpi() + kit::kDesignDpi / 2) / kit::kDesignDpi);
  grid_->BuildRows(Contact, true);
  ApplyEditorFonts();
  dgrContact->SetFocus();
}

void TfmShowItem::Closing() {
  toolkit().hints().pause = 500;
  // An unfinished edit is dropped before its row is cleared. The grid object itself stays for the
  // next showing.
  HideEditors();
  if (grid_) grid_->ClearRows();
  settings_.State.ViewContactWindow = CurrentPlacement(*this);
}

void TfmShowItem::ChangeAppearance() {
  // A dialog left without OK changes nothing here. After OK, what Showing took from the scheme is
  // renewed: the grid's colour, the rows and the editors' fonts.
  if (!on_change_appearance || !on_change_appearance(Handle())) return;
  dgrContact->SetColor(static_cast<kit::Color>(settings_.Face[kFaceFieldList].BackColor));
  ReloadContact();
  ApplyEditorFonts();
}

// The editors take the font and background of the value element, so that they match the cells they
// cover. PlaceEditor measures this font for the height.
void TfmShowItem::ApplyEditorFonts() {
  const TZenkFont& element = settings_.Face[kFaceFieldValue];
  for (kit::Control* editor :
       {static_cast<kit::Control*>(edFieldEdit), static_cast<kit::Control*>(dtpFieldEdit),
        static_cast<kit::Control*>(cbFieldEdit)}) {
    editor->SetFont(ElementFont(element));
    editor->SetColor(static_cast<kit::Color>(element.BackColor));
  }
}

void TfmShowItem::FormKeyDown(int& key, kit::ShiftState shift) {
  if (shift & kit::kModifierKeys) return;
  if (key == kit::kKeyEscape) {
    // Escape works in two steps: it first closes an open editor without saving, and only with no
    // editor open does it close the window.
    if (EditorVisible()) {
      HideEditors();
      toolkit().FlushKeys();
    } else {
      SetModalResult(kit::mrOk);
    }
    key = 0;
  } else if (key == kit::kKeyF4) {
    // Without an edit dialog the button is disabled and F4 does nothing, but the key still counts
    // as handled.
    if (btEditContact->Enabled()) btEditContact->Click();
    key = 0;
  } else if (key == kit::kKeyF1) {
    btHelp->Click();
    key = 0;
  }
}

// Each key handled in the switch leaves it by break, which repaints the grid and sets the key to
// 0. Other keys return from the default branch unchanged.
void TfmShowItem::GridKeyDown(int& key, kit::ShiftState shift) {
  if (!grid_) return;
  TViewContactGrid& g = *grid_;
  const int client = dgrContact->ClientHeight();
  switch (key) {
    case kit::kKeyPageUp:
    case kit::kKeyPageDown: {
      // The distance is one client height, negative for upwards. The new focus row is measured
      // from the old focus row and the new top from the old top row, so the focus keeps roughly
      // its place on the screen.
      const int distance = key == kit::kKeyPageUp ? -client : client;
      const int target = g.RowAtDistance(g.FocusRow(), distance);
      const int top = g.RowAtDistance(dgrContact->TopRow(), distance);
      g.ScrollToRowSelecting(top, key == kit::kKeyPageDown, target);
      // FocusRow is read again here, since the call above may have moved it.
      g.ScrollToRow(g.FocusRow(), false, TScrollSelection::kScrolledRow);
      break;
    }
    case kit::kKeyEnd:
      // The last row may be a filler beside the photo or hidden in a collapsed group.
      g.ScrollToRow(g.LastVisibleRow(), false, TScrollSelection::kScrolledRow);
      break;
    case kit::kKeyHome:
      g.ScrollToRow(0, false, TScrollSelection::kScrolledRow);
      break;
    case kit::kKeyLeft:
      g.SetGroupState(TGroupChange::kCollapse, g.SelStart());
      g.LayoutColumns();
      break;
    case kit::kKeyRight:
      g.SetGroupState(TGroupChange::kExpand, g.SelStart());
      g.LayoutColumns();
      break;
    case kit::kKeyUp:
    case kit::kKeyDown: {
      const bool up = key == kit::kKeyUp;
      const int next = g.NextVisibleRow(up, true, g.FocusRow());
      if (shift & kit::kShift) {
        // The end of the range that holds the focus moves and the other stays. With rows 3 to 5
        // and the focus on 5, Down passes (3, 6); with the focus on 3 it passes (4, 5), if no row
        // between is hidden. When start, end and focus are all row 4, the first branch passes (5,
        // 4), so SetSelection can get its ends in reverse order.
        if (g.SelStart() == g.FocusRow()) {
          g.SetSelection(next, g.SelEnd());
        } else {
          g.SetSelection(g.SelStart(), next);
        }
        g.SelectRow(next, false);
        // Scrolling must not replace the range that was just extended.
        g.ScrollToRow(next, false, TScrollSelection::kKeepSelection);
      } else if (!g.HasRangeSelection()) {
        g.ScrollToRow(next, false, TScrollSelection::kScrolledRow);
      } else {
        g.SelectRow(g.NextVisibleRow(up, false, g.FocusRow()), true);
      }
      break;
    }
    case kit::kKeyF2:
      // ActOnRow takes the first selected row for a key, so F2 and F3 act only when a single row
      // is selected.
      if (!g.HasRangeSelection()) ActOnRow(TRowAction::kEditKey);
      break;
    case kit::kKeyF3:
      if (!g.HasRangeSelection()) ActOnRow(TRowAction::kOpenKey);
      break;
    default:
      return;
  }
  dgrContact->Invalidate();
  key = 0;
}

// Only the sign of the delta counts: a turn down aims at the next row past the last fully visible
// one, any other at the row before the top one. The selection stays where it is.
void TfmShowItem::GridWheel(int delta, bool& handled) {
  if (!grid_) return;
  TViewContactGrid& g = *grid_;
  if (delta < 0) {
    g.ScrollToRow(g.NextVisibleRow(false, true, g.LastFullyVisibleRow()), false,
                  TScrollSelection::kKeepSelection);
  } else {
    g.ScrollToRow(g.NextVisibleRow(true, true, dgrContact->TopRow()), false,
                  TScrollSelection::kKeepSelection);
  }
  kit::HintManager& hints = toolkit().hints();
  // Switched off and on because the cell a hint was meant for may have scrolled away.
  hints.SetEnabled(false);
  hints.SetEnabled(true);
  handled = true;
}

void TfmShowItem::ShowHint(std::string& hint, bool& can_show, kit::HintInfo& info) {
  if (hint.empty()) {
    can_show = false;
    return;
  }
  // Cleared first, so that the hint of another control is not taken for a cell's. It is set again
  // only after GetCellHint has filled in the cell.
  HintInfo.Active = false;
  if (info.control != dgrContact) {
    if (saved_on_show_hint_) saved_on_show_hint_(hint, can_show, info);
    return;
  }
  if (!grid_ || !grid_->GetCellHint(grid_->HintCol(), grid_->HintRow(), HintInfo)) {
    can_show = false;
    return;
  }
  HintInfo.Active = true;
  // A hinted row anywhere in the selected range counts, as row 4 does in a range from 3 to 5.
  HintInfo.Selected = grid_->SelStart() <= grid_->HintRow() && grid_->HintRow() <= grid_->SelEnd();
  info.hint_pos = {HintInfo.Left + 2, HintInfo.Top + 1};
  // The hint gets a pointer to this member, not a copy, so the next grid hint overwrites the same
  // data.
  info.data = &HintInfo;
}

void TfmShowItem::EditContact(int page) {
  if (!on_edit_contact) return;
  // A value still being edited in place is dropped before the dialog opens. The callback reports
  // no result, so the contact is reread after it in any case.
  HideEditors();
  on_edit_contact(ItemPath, page);
  ReloadContact();
}

// ---- Acting on rows: links and editors. ----

void TfmShowItem::OpenLink(const std::string& target) {
  // The address is one argument of the shell's "open"; nothing of it reaches a command line.
  toolkit().shell().OpenDocument(target, "");
}

// Carries out a click, double click or key on a row. A mouse action takes the cell under the
// pointer, a key the first selected row. The row's source then decides: computed rows can only be
// opened, custom values only be edited, and contact columns do either, depending on the cell and
// the kind of link. Values to edit are read from the store again, not taken from the text shown in
// the grid.
void TfmShowItem::ActOnRow(TRowAction action) {
  if (!grid_) return;
  TViewContactGrid& g = *grid_;
  int col = -1;
  int row = -1;
  if (action == TRowAction::kDoubleClick || action == TRowAction::kClick) {
    if (!dgrContact->MouseToCell(g.MousePos(), col, row)) return;
  } else {
    // The edit key acts on the value, the open key on the name.
    col = action == TRowAction::kEditKey ? 1 : 0;
    row = g.SelStart();
  }
  if (col < 0 || col >= dgrContact->ColCount() || row < 0 || row >= dgrContact->RowCount()) return;
  if (!g.ActivateRow(col, row, action)) return;
  // Cleared here so that they hold a value only when one of the Start functions below runs.
  EditText.reset();
  EditDate.reset();
  const TActiveRow& active = g.Active();

  // These rows have nothing to edit in place: SaveEdit stores custom values and contact columns
  // only.
  if (IsComputedRow(active.Source)) {
    if (!Opens(action)) return;
    if (active.Source == TRowSource::kAllEmails) OpenLink(MailtoLink(active.Value));
    if (active.Source == TRowSource::kAllPhones || active.Source == TRowSource::kAllMobiles)
      OpenLink(CalltoLink(active.Value));
    return;
  }
  if (active.Source == TRowSource::kCustom) {
    const auto stored = editor_.CustomValue(active.ValueRowId, active.FieldId);
    if (!stored) return;
    if (stored->IsText) {
      // A custom text is edited from its value cell only, a custom date from either cell.
      if (Edits(action) && col == 1) StartTextEdit(stored->Text);
    } else if (Edits(action)) {
      StartDateEdit(stored->Number);
    }
    return;
  }
  const TContactField* field = FieldOfColumn(active.Code);
  if (!field) return;
  const auto stored = editor_.Column(ContactId, field->Column);
  if (!stored) return;
  if (field->Kind == TFieldKind::kDate) {
    // A date column without a value opens the picker at 0.
    if (Edits(action)) StartDateEdit(stored->IsNull ? 0 : stored->Number);
    return;
  }
  std::string text = stored->Text;
  // Several pieces share a packed column; the row's part tells which one is edited or opened.
  if (active.Part != kWholeColumn) text = PackedPiece(text, active.Part);
  // A single click ends here: the row has become active, but nothing is opened or edited.
  if (action == TRowAction::kClick) return;
  const TLinkKind link = field->Link;
  // The value cell always means editing. On the name cell a double click edits only where there is
  // no link: on a phone row it falls through to the switch and calls. The open key on a row
  // without a link also reaches the switch, and does nothing there.
  if (col == 1 || (col == 0 && link == TLinkKind::kNone && action != TRowAction::kOpenKey)) {
    if (field->Link == TLinkKind::kMail && active.Part == kPiecePreferred) {
      StartChoiceEdit(text);
      cbFieldEdit->SetDroppedDown(true);
    } else if (field->Column == kColNote && text.find_first_of("\r\n") != std::string::npos) {
      // A single-line editor would lose the line breaks.
      EditContact(kEditNotePage);
    } else {
      StartTextEdit(text);
    }
    return;
  }
  switch (link) {
    case TLinkKind::kWeb:
      OpenLink(WebPageUrl(text));
      break;
    case TLinkKind::kMail:
      OpenLink(MailtoLink(text));
      break;
    case TLinkKind::kCall:
      OpenLink(CalltoLink(text));
      break;
    case TLinkKind::kNone:
      break;
  }
}

void TfmShowItem::PlaceEditor(kit::Control& editor) {
  // The editor covers the value cell of the first selected row. It is a child of pnGrid while the
  // cell is measured in the grid, so both origins go through screen coordinates and their
  // difference is the position.
  const kit::Rect cell = dgrContact->CellRect(1, grid_->SelStart());
  const kit::Point cell_origin = dgrContact->ClientToScreen({cell.left, cell.top});
  const kit::Point panel_origin = pnGrid->ClientToScreen({0, 0});
  // At least as high as the editor's font needs, when its font is larger than the names'.
  const int height =
      std::max(cell.Height() + 4, toolkit().TextExtent(editor.GetFont(), "").height + 8);
  editor.SetBounds(cell_origin.x - panel_origin.x + 2, cell_origin.y - panel_origin.y, cell.Width(),
                   height);
  // Shown before it takes the focus, as a hidden control cannot receive it.
  editor.SetVisible(true);
  editor.SetFocus();
}

void TfmShowItem::StartTextEdit(const std::string& text) {
  EditText = text;
  edFieldEdit->SetText(text);
  PlaceEditor(*edFieldEdit);
  edFieldEdit->SelectAll();
}

void TfmShowItem::StartChoiceEdit(const std::string& text) {
  EditText = text;
  cbFieldEdit->ClearItems();
  for (const std::string& address : grid_->AllEmails())
    cbFieldEdit->AddItem(std::string(Trim(address)));
  // The box sorts its items, so the position is looked up after filling instead of counted while
  // adding.
  cbFieldEdit->SetItemIndex(cbFieldEdit->IndexOf(text));
  PlaceEditor(*cbFieldEdit);
}

void TfmShowItem::StartDateEdit(double date) {
  EditDate = date;
  dtpFieldEdit->SetDate(date);
  // The check box stands for having a date: SaveEdit passes an unchecked picker on as no date.
  dtpFieldEdit->SetChecked(true);
  PlaceEditor(*dtpFieldEdit);
}

bool TfmShowItem::EditorVisible() const {
  return edFieldEdit->Visible() || dtpFieldEdit->Visible() || cbFieldEdit->Visible();
}

void TfmShowItem::HideEditors() {
  // Hiding the focused control or moving the focus can fire its on_exit, which calls this method
  // again. The flag ends that inner call.
  if (hiding_ || !EditorVisible()) return;
  hiding_ = true;
  edFieldEdit->SetVisible(false);
  dtpFieldEdit->SetVisible(false);
  cbFieldEdit->SetVisible(false);
  // Focus returns to the grid, so that its keys work again at once.
  if (dgrContact->Visible()) dgrContact->SetFocus();
  hiding_ = false;
}

void TfmShowItem::EditorKeyDown(int& key, kit::ShiftState shift) {
  if (key != kit::kKeyReturn || (shift & kit::kModifierKeys)) return;
  key = 0;
  // The order matters: SaveEdit tells by visibility which control holds the value and needs the
  // active row, so it runs before the editors are hidden and the rows rebuilt.
  SaveEdit();
  HideEditors();
  toolkit().FlushKeys();
  ReloadContact();
}

void TfmShowItem::SaveEdit() {
  const TActiveRow& active = grid_->Active();
  const bool date_editor = dtpFieldEdit->Visible();
  const std::optional<double> date =
      dtpFieldEdit->Checked() ? std::optional(dtpFieldEdit->Date()) : std::nullopt;
  if (active.Source == TRowSource::kCustom) {
    if (date_editor) {
      editor_.SetCustomDate(active.ValueRowId, active.FieldId, ContactId, date);
    } else {
      editor_.SetCustomText(active.ValueRowId, active.FieldId, ContactId, edFieldEdit->Text());
    }
    return;
  }
  // Rows from any other source have no column to write to.
  if (active.Source != TRowSource::kColumn) return;
  if (date_editor) {
    editor_.SetDate(ContactId, active.Code, date);
    return;
  }
  // A contact column can come from the text field or the address box, while a custom text above
  // can only come from the text field.
  const std::string text = edFieldEdit->Visible() ? edFieldEdit->Text() : cbFieldEdit->Text();
  // The editor refuses to empty the last name part that makes up the full name.
  editor_.SetText(ContactId, active.Code, active.Part, text);
}

void TfmShowItem::ReloadContact() {
  if (!grid_) return;
  TViewContactGrid& g = *grid_;
  // Position and selection are noted before ClearRows, because the rebuilt grid may have other
  // rows.
  const int top = dgrContact->TopRow();
  const int sel_start = g.SelStart();
  const int sel_end = g.SelEnd();
  const int focus = g.FocusRow();
  g.ClearRows();
  editor_.ReadContact(ContactId, Contact);
  // The edit dialog or an edit in place may have given the item another name.
  if (std::optional<std::string> path = editor_.ItemPath(ContactId)) ItemPath = std::move(*path);
  g.BuildRows(Contact, false);
  // An old row number may now point to a hidden row, so a visible one is searched upwards from it.
  g.SetSelection(g.NextVisibleRow(true, false, sel_start), g.NextVisibleRow(true, false, sel_end));
  g.SelectRow(g.NextVisibleRow(true, false, focus), false);
  // Keeps the old top row within the new row count: top 12 with 10 rows gives min(12, 9) = 9, and
  // an empty grid gives 0.
  dgrContact->SetTopRow(std::min(top, std::max(0, dgrContact->RowCount() - 1)));
  dgrContact->SetFocus();
}

}  // namespace linnet
