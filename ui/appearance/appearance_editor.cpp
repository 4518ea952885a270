/*
 * Builds the dialog that edits the scheme's four elements in the working copy elements_. Each
 * showing refills that copy from the settings and loads the chosen element into the controls;
 * choosing another element first stores the controls into the one shown until then, and only then
 * loads the new one. shown_item_ tells whose values the controls hold and is -1 until the first
 * load of a showing. OK stores the element on display and hands the whole array to the settings,
 * so closing the dialog any other way leaves them as they were. Colours live in the tags of the
 * colour buttons.
 */
#include "ui/appearance/appearance_editor.h"

#include <algorithm>
#include <optional>
#include <string>

#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_face.h"
#include "ui/appearance/face_format.h"
#include "ui/common/dialog_frame.h"
#include "ui/dialogs/help_opener.h"

namespace linnet {
namespace {

constexpr int kWidth = 260;
constexpr int kGroupHeight = 262;
constexpr int kCentreItem = 2;  // of cbHAlign

}  // namespace

TfmEditFont::TfmEditFont(kit::Toolkit& toolkit, TSettings& settings, THelpOpener& help)
    : Form(toolkit, "fmEditFont"), settings_(settings), help_(help) {
  MakeFixedDialog(*this);
  SetIcon(1004, 16);

  pmFont = AddComponent<kit::PopupMenu>("pmFont");
  miCopyFont = pmFont->AddItem("miCopyFont", "Copy format");
  miPasteFont = pmFont->AddItem("miPasteFont", "Paste format");
  cdColor = AddComponent<kit::ColorDialog>("cdColor");
  cdColor->full_open = true;
  cdColor->custom_colors = {"ColorA=000000", "ColorB=A4A857"};
  // C to P gives 14 entries, 16 with the two above, as many as the Windows colour dialog has boxes
  // for custom colours.
  for (char letter = 'C'; letter <= 'P'; ++letter)
    cdColor->custom_colors.push_back(std::string("Color") + letter + "=FFFFFFFF");

  lbSchemeElement = Add<kit::Label>("lbSchemeElement", {.left = 0, .top = 0});
  cbSchemeElement = Add<kit::ComboBox>("cbSchemeElement", {.left = 0, .top = 16, .width = kWidth});
  cbSchemeElement->SetStyle(kit::ComboStyle::DropDownList);
  cbSchemeElement->SetDropDownCount(16);
  cbSchemeElement->SetItems({"Field group name", "Field name", "Field value", "List of fields"});
  cbSchemeElement->SetPopupMenu(pmFont);

  pnFormat =
      Add<kit::Panel>("pnFormat", {.left = 0, .top = 46, .width = kWidth, .height = kGroupHeight});
  pnFormat->SetBevels(kit::Bevel::None, kit::Bevel::None);
  pnFormat->SetPopupMenu(pmFont);
  BuildFormatGroup();
  BuildGridGroup();

  // OK, Cancel and Help at the bottom right, in the system's order, 7 pixels apart.
  const int buttons_top = pnFormat->Bottom() + 10;
  constexpr int kButton = 75;
  constexpr int kGap = 7;
  // Counted back from the right edge: 260 - 3 * 75 - 2 * 7 puts OK at 21, Cancel follows at 103
  // and Help at 185, ending flush with the panel.
  btOK = Add<kit::Button>("btOK", {.left = kWidth - 3 * kButton - 2 * kGap,
                                   .top = buttons_top,
                                   .width = kButton,
                                   .height = 25});
  btOK->SetCaption("OK");
  btOK->SetDefault(true);
  btOK->SetModalResult(kit::mrOk);
  btCancel = Add<kit::Button>(
      "btCancel",
      {.left = kWidth - 2 * kButton - kGap, .top = buttons_top, .width = kButton, .height = 25});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  btHelp = Add<kit::Button>(
      "btHelp", {.left = kWidth - kButton, .top = buttons_top, .width = kButton, .height = 25});
  btHelp->SetCaption("Help");
  SetAutoSize(true);
  SetScaled(true);  // a larger display font scales the whole design

  const std::vector<std::string> fonts = this->toolkit().FontNames();
  cbName->SetItems(fonts);
  // With no fonts there is no entry 0 to select, hence -1.
  cbName->SetItemIndex(fonts.empty() ? -1 : 0);
  cbSchemeElement->SetItemIndex(0);

  // The handlers are connected after the first selections above, so those cannot run
  // ElementChanged while the working copy is still unfilled.
  cbSchemeElement->on_change = [this] { ElementChanged(); };
  cbHAlign->on_change = [this] { AlignmentChanged(); };
  // `button` is captured by value so that each handler keeps its own pointer; a reference to the
  // loop variable would dangle once the loop ends.
  for (kit::BitButton* button : {bbtFontColor, bbtBackColor, bbtGridColor, bbtGridBackColor})
    button->on_click = [this, button] { ChooseColor(*button); };
  pmFont->on_popup = [this] { UpdatePasteItem(); };
  miCopyFont->on_click = [this] { CopyFormat(); };
  miPasteFont->on_click = [this] { PasteFormat(); };
  // Elements left earlier were stored by ElementChanged, but the edits of the one on display exist
  // only in the controls, so they are stored before the array is copied.
  btOK->on_click = [this] {
    StoreControls(shown_item_);
    settings_.Face = elements_;
  };
  btHelp->on_click = [this] { help_.OpenHelp(Handle(), "face"); };
  // Key preview brings F1 here whichever control has the focus. The key is passed by reference,
  // and setting it to 0 marks it as used up.
  on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeyF1) return;
    key = 0;
    btHelp->Click();
  };
  on_show = [this] {
    // This must come before ElementChanged. The form is reused, so the controls still hold the
    // values of the last showing; with an old index here, ElementChanged would store them over the
    // fresh copy, and edits dropped with Cancel would come back.
    shown_item_ = -1;
    elements_ = settings_.Face;
    ElementChanged();
    cbSchemeElement->SetFocus();
    // LoadControls returns early for the grid and does not reach its own call of this, so the
    // indent controls are brought in line here for that case too.
    AlignmentChanged();
  };
}

// Needs pnFormat and pmFont, which the constructor creates first.
void TfmEditFont::BuildFormatGroup() {
  gbFormat = pnFormat->Add<kit::GroupBox>(
      "gbFormat", {.left = 0, .top = 0, .width = kWidth, .height = kGroupHeight});
  lbName = gbFormat->Add<kit::Label>("lbName", {.left = 8, .top = 18});
  cbName = gbFormat->Add<kit::ComboBox>("cbName", {.left = 8, .top = 34, .width = kWidth - 16});
  cbName->SetStyle(kit::ComboStyle::DropDownList);
  cbName->SetDropDownCount(16);
  cbName->SetPopupMenu(pmFont);

  lbSize = gbFormat->Add<kit::Label>("lbSize", {.left = 8, .top = 62});
  edSize = gbFormat->Add<kit::Edit>("edSize", {.left = 8, .top = 78, .width = 50});
  // The edit takes no typing: the size is changed through udSize, whose range is 1 to 64, so
  // StoreControls needs no check of its own.
  edSize->SetReadOnly(true);
  edSize->SetPopupMenu(pmFont);
  udSize = gbFormat->Add<kit::UpDown>("udSize");
  udSize->SetRange(1, 64);
  udSize->SetAssociate(edSize);

  gbStyles =
      gbFormat->Add<kit::GroupBox>("gbStyles", {.left = 8, .top = 108, .width = 120, .height = 96});
  // Each row points at the member that receives the box, so one loop can create all four. The
  // style goes into the box's tag, where LayOutForFont finds it.
  const struct {
    kit::CheckBox** box;
    const char* name;
    kit::FontStyles style;
  } boxes[] = {{&chbBold, "chbBold", kit::kBold},
               {&chbItalic, "chbItalic", kit::kItalic},
               {&chbUnderline, "chbUnderline", kit::kUnderline},
               {&chbStrikeOut, "chbStrikeOut", kit::kStrikeOut}};
  int top = 18;
  for (const auto& b : boxes) {
    *b.box = gbStyles->Add<kit::CheckBox>(b.name, {.left = 8, .top = top, .width = 104});
    (*b.box)->SetTag(static_cast<int>(b.style));
    top += 18;
  }
  // Only possible once the loop has set all four members, because LayOutForFont follows the
  // pointers without checking them.
  LayOutForFont();

  bbtFontColor = AddColorButton(*gbFormat, "bbtFontColor", 132, 114);
  bbtBackColor = AddColorButton(*gbFormat, "bbtBackColor", 132, 146);

  lbHAlign = gbFormat->Add<kit::Label>("lbHAlign", {.left = 8, .top = 212});
  cbHAlign = gbFormat->Add<kit::ComboBox>("cbHAlign", {.left = 8, .top = 228, .width = 120});
  cbHAlign->SetStyle(kit::ComboStyle::DropDownList);
  // The order is part of the stored data: the position goes unchanged into HAlign, so 0 is left, 1
  // right and 2 centre, and kCentreItem must match it.
  cbHAlign->SetItems({"Left", "Right", "Center"});
  cbHAlign->SetPopupMenu(pmFont);
  lbHIndent = gbFormat->Add<kit::Label>("lbHIndent", {.left = 136, .top = 212});
  edHIndent = gbFormat->Add<kit::Edit>("edHIndent", {.left = 136, .top = 228, .width = 60});
  edHIndent->SetReadOnly(true);
  edHIndent->SetPopupMenu(pmFont);
  udHIndent = gbFormat->Add<kit::UpDown>("udHIndent");
  udHIndent->SetRange(-1000, 1000);
  udHIndent->SetAssociate(edHIndent);
}

// This group lies exactly over gbFormat and starts hidden; ElementChanged shows one of the two at
// a time.
void TfmEditFont::BuildGridGroup() {
  gbGridFormat = pnFormat->Add<kit::GroupBox>(
      "gbGridFormat", {.left = 0, .top = 0, .width = kWidth, .height = kGroupHeight});
  gbGridFormat->SetVisible(false);
  bbtGridColor = AddColorButton(*gbGridFormat, "bbtGridColor", 8, 24);
  bbtGridBackColor = AddColorButton(*gbGridFormat, "bbtGridBackColor", 8, 56);
}

kit::BitButton* TfmEditFont::AddColorButton(kit::Container& parent, const char* name, int left,
                                            int top) {
  kit::BitButton* button =
      parent.Add<kit::BitButton>(name, {.left = left, .top = top, .width = 120, .height = 25});
  SetButtonColor(*button, static_cast<int>(kit::kWhite));
  return button;
}

// StoreControls and ChooseColor read the colour back from the tag; the glyph is only for the eye.
// Setting one without the other would show a colour that is not the one saved.
void TfmEditFont::SetButtonColor(kit::BitButton& button, int color) {
  button.SetTag(color);
  // A button 25 high gets a glyph of 17 by 17, whose inner square from 1 to 16 leaves a white edge
  // one pixel wide. The minimum of 3 keeps at least one coloured pixel on a very low button.
  const int side = std::max(3, button.Height() - 8);
  kit::Bitmap& glyph = button.Glyph();
  glyph.SetSize(side, side);  // white
  kit::Canvas& canvas = glyph.GetCanvas();
  const kit::Rect inner{1, 1, side - 1, side - 1};
  canvas.brush = {.color = static_cast<kit::Color>(color)};
  canvas.FillRect(inner);
  if (static_cast<kit::Color>(color) == kit::kWhite) {
    // White on white would show nothing.
    canvas.pen = {.color = kit::kBlack};
    canvas.brush = {.color = kit::kWhite, .style = kit::BrushStyle::Clear};
    canvas.Rectangle(inner);
  }
  button.GlyphChanged();
}

void TfmEditFont::ChooseColor(kit::BitButton& button) {
  // The dialog opens on the button's present colour, and cancelling it changes nothing. The chosen
  // colour stays in the button until StoreControls takes it into the working copy.
  cdColor->color = static_cast<kit::Color>(button.Tag());
  if (cdColor->Execute()) SetButtonColor(button, static_cast<int>(cdColor->color));
}

void TfmEditFont::RegisterTexts(TLanguage& language) {
  language.RegisterControl(Name(), Name(), [this](const TLanguage& l) {
    SetCaption(l.Text(kEditFaceCaption));
    lbSchemeElement->SetCaption(l.Text(kEditFaceElement));
    // The selection is carried over by position: the texts change with the language, but the order
    // of the items, on which kElementByItem depends, does not.
    const int element = cbSchemeElement->ItemIndex();
    cbSchemeElement->SetItems({l.Text(kEditFaceGroupName), l.Text(kEditFaceFieldName),
                               l.Text(kEditFaceFieldValue), l.Text(kEditFaceFieldList)});
    cbSchemeElement->SetItemIndex(element);
    gbFormat->SetCaption(l.Text(kEditFaceFormat));
    gbGridFormat->SetCaption(l.Text(kEditFaceFormat));
    lbName->SetCaption(l.Text(kEditFaceFont));
    lbSize->SetCaption(l.Text(kEditFaceSize));
    gbStyles->SetCaption(l.Text(kEditFaceStyle));
    chbBold->SetCaption(l.Text(kEditFaceBold));
    chbItalic->SetCaption(l.Text(kEditFaceItalic));
    chbUnderline->SetCaption(l.Text(kEditFaceUnderline));
    chbStrikeOut->SetCaption(l.Text(kEditFaceStrikeOut));
    bbtFontColor->SetCaption(l.Text(kEditFaceTextColor));
    bbtBackColor->SetCaption(l.Text(kEditFaceBackgroundColor));
    bbtGridColor->SetCaption(l.Text(kEditFaceGridColor));
    bbtGridBackColor->SetCaption(l.Text(kEditFaceBackgroundColor));
    lbHAlign->SetCaption(l.Text(kEditFaceAlignment));
    const int align = cbHAlign->ItemIndex();
    cbHAlign->SetItems(
        {l.Text(kEditFaceAlignLeft), l.Text(kEditFaceAlignRight), l.Text(kEditFaceAlignCenter)});
    cbHAlign->SetItemIndex(align);
    lbHIndent->SetCaption(l.Text(kEditFaceIndent));
    miCopyFont->SetCaption(l.Text(kEditFaceCopyFormat));
    miPasteFont->SetCaption(l.Text(kEditFacePasteFormat));
    btOK->SetCaption(l.Text(kDialogOk));
    btCancel->SetCaption(l.Text(kDialogCancel));
    btHelp->SetCaption(l.Text(kDialogHelp));
  });
}

void TfmEditFont::LayOutForFont() {
  // Each style shown in its own style (the style is the box's tag).
  for (kit::CheckBox* box : {chbBold, chbItalic, chbUnderline, chbStrikeOut}) {
    // Starts from the form's current font each time, so name and size follow the form and only the
    // style is the box's own.
    kit::Font font = GetFont();
    font.style = static_cast<kit::FontStyles>(box->Tag());
    box->SetFont(font);
  }
}

// The work is done by the handlers: on_show fills the working copy and the OK button's click
// writes it to the settings, so only the result is left to report here.
bool TfmEditFont::Execute(kit::WindowHandle owner) {
  CentreOver(owner);
  return ShowModal() == kit::mrOk;
}

// The three text elements share one set of controls, so storing must come before loading. Going
// from item 0 to item 2 writes the controls to elements_[kElementByItem[0]], then fills them from
// elements_[kElementByItem[2]]. With nothing selected, the index -1 is taken as item 0.
void TfmEditFont::ElementChanged() {
  const int item = std::max(0, cbSchemeElement->ItemIndex());
  gbGridFormat->SetVisible(item == kGridItem);
  gbFormat->SetVisible(item != kGridItem);
  if (shown_item_ != -1) StoreControls(shown_item_);
  LoadControls(item);
  shown_item_ = item;
}

// Centred text takes no indent. The stored indent is kept while its controls are disabled, and it
// applies again when the alignment changes back.
void TfmEditFont::AlignmentChanged() {
  const bool indent = cbHAlign->ItemIndex() != kCentreItem;
  lbHIndent->SetEnabled(indent);
  edHIndent->SetEnabled(indent);
  udHIndent->SetEnabled(indent);
}

// `item` is a position in cbSchemeElement, not an index into elements_; kElementByItem translates.
// The grid uses only its two colours, so the other controls are left alone for it.
void TfmEditFont::LoadControls(int item) {
  const TZenkFont& e = elements_[kElementByItem[item]];
  if (item == kGridItem) {
    SetButtonColor(*bbtGridColor, e.TextColor);
    SetButtonColor(*bbtGridBackColor, e.BackColor);
    return;
  }
  cbName->SetItemIndex(cbName->IndexOf(e.Name));
  udSize->SetPosition(e.Size);
  chbBold->SetChecked(e.Styles & kFontBold);
  chbItalic->SetChecked(e.Styles & kFontItalic);
  chbUnderline->SetChecked(e.Styles & kFontUnderline);
  chbStrikeOut->SetChecked(e.Styles & kFontStrikeout);
  cbHAlign->SetItemIndex(e.HAlign);
  udHIndent->SetPosition(e.HIndent);
  SetButtonColor(*bbtFontColor, e.TextColor);
  SetButtonColor(*bbtBackColor, e.BackColor);
  // Called directly, so that the indent controls are right whether or not setting the selection
  // from code runs on_change.
  AlignmentChanged();
}

// The counterpart of LoadControls; a field added to one belongs in the other. VAlign and VIndent
// have no controls here, so they keep what the settings or a paste gave them.
void TfmEditFont::StoreControls(int item) {
  TZenkFont& e = elements_[kElementByItem[item]];
  if (item == kGridItem) {
    e.TextColor = bbtGridColor->Tag();
    e.BackColor = bbtGridBackColor->Tag();
    return;
  }
  e.Name = cbName->Text();
  e.Size = udSize->Position();
  // Built anew from the four boxes rather than changed bit by bit: bold and underline checked give
  // kFontBold | kFontUnderline, and any other bit the element had is cleared.
  e.Styles = (chbBold->Checked() ? kFontBold : 0) | (chbItalic->Checked() ? kFontItalic : 0) |
             (chbUnderline->Checked() ? kFontUnderline : 0) |
             (chbStrikeOut->Checked() ? kFontStrikeout : 0);
  e.HAlign = cbHAlign->ItemIndex();
  e.HIndent = udHIndent->Position();
  e.TextColor = bbtFontColor->Tag();
  e.BackColor = bbtBackColor->Tag();
}

void TfmEditFont::CopyFormat() {
  if (shown_item_ < 0) return;
  // What the working copy holds: edits since the element was chosen are not part of it yet.
  toolkit().SetClipboardText(
      FaceFormatText(elements_[kElementByItem[shown_item_]], shown_item_ == kGridItem));
}

// Runs each time the menu opens. PasteFormat parses the text again, because the clipboard can
// change while the menu is open.
void TfmEditFont::UpdatePasteItem() {
  const std::optional<std::string> text = toolkit().ClipboardText();
  miPasteFont->SetEnabled(text && ParseFaceFormat(*text));
}

void TfmEditFont::PasteFormat() {
  const std::optional<std::string> text = toolkit().ClipboardText();
  const std::optional<TPastedFaceFormat> pasted = text ? ParseFaceFormat(*text) : std::nullopt;
  if (!pasted || shown_item_ < 0) return;
  TZenkFont& e = elements_[kElementByItem[shown_item_]];
  // The whole element is replaced only from text element to text element. When either side is the
  // grid, only the two colours pass: a field name's format pasted onto the grid leaves the grid's
  // font fields as they are.
  if (!pasted->Grid && shown_item_ != kGridItem) {
    e = pasted->Element;
  } else {
    e.TextColor = pasted->Element.TextColor;
    e.BackColor = pasted->Element.BackColor;
  }
  // The controls must show the pasted values at once; otherwise the next StoreControls would write
  // their old contents back over the paste.
  LoadControls(shown_item_);
}

}  // namespace linnet
