// The controls of a page's custom-field list: creation, the drawn expand glyph, texts, events
// and showing or hiding the list.
#include <algorithm>

#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_custom_field_value.h"
#include "settings/texts/options.h"
#include "ui/edit_contact/custom_list.h"

namespace linnet {
namespace {

constexpr int kExpandWidth = 156;
constexpr int kExpandHeight = 23;
constexpr int kSmallButton = 23;
constexpr int kListGap = 6;
constexpr int kListHeight = 112;

kit::BitButton* AddSmallButton(kit::Panel& panel, const std::string& name, int left,
                               const char* glyph) {
  auto* button = panel.Add<kit::BitButton>(
      name, {.left = left, .top = 0, .width = kSmallButton, .height = kSmallButton});
  button->SetGlyphResource(glyph);
  return button;
}

}  // namespace

// The keys are stored in the settings, so they are not translated; changing one would lose the
// collapse state saved under it. kGroupHome gives "Personal", although its controls carry the
// suffix "Home".
std::string CustomListGroupKey(int group) {
  switch (group) {
    case kGroupPerson:
      return "Contact person";
    case kGroupWork:
      return "Work";
    case kGroupHome:
      return "Personal";
    case kGroupOther:
      return "Other";
    default:
      return {};
  }
}

// `tab.Box` must already exist. Places are design pixels: on the contact-person page `top` is 216,
// so the list starts at 216 + 23 + 6 = 245. TfmEditItem::LayoutPage reads the tags given here and
// later replaces the widths, and the left edges of the panel and the list.
void CreateCustomListControls(TTabInfo& tab, const std::string& suffix, int top) {
  kit::ScrollBox& box = *tab.Box;
  tab.ExpandButton = box.Add<kit::BitButton>(
      "bbtExpandUserFields" + suffix,
      {.left = 4, .top = top, .width = kExpandWidth, .height = kExpandHeight});
  tab.ExpandButton->SetTag(1);
  tab.ExpandButton->SetLayout(kit::GlyphLayout::Right);

  // The 23-pixel buttons stand 27 pixels apart, which leaves 4 pixels between them.
  tab.ButtonsPanel = box.Add<kit::Panel>(
      "pnUserFieldsButtons" + suffix,
      {.left = 4 + kExpandWidth + 8, .top = top, .width = 3 * 27, .height = kSmallButton});
  tab.ButtonsPanel->SetTag(2);
  tab.ButtonsPanel->SetBevels(kit::Bevel::None, kit::Bevel::None);
  tab.AddButton = AddSmallButton(*tab.ButtonsPanel, "bbtUserFieldAdd" + suffix, 0, "IDB_ADD");
  tab.EditButton = AddSmallButton(*tab.ButtonsPanel, "bbtUserFieldEdit" + suffix, 27, "IDB_EDIT");
  tab.DeleteButton =
      AddSmallButton(*tab.ButtonsPanel, "bbtUserFieldDelete" + suffix, 54, "IDB_DELETE");

  tab.List =
      box.Add<kit::ListView>("lvUserFieldsValues" + suffix, {.left = kListGap,
                                                             .top = top + kExpandHeight + kListGap,
                                                             .width = 300,
                                                             .height = kListHeight});
  tab.List->SetTag(-1);
  tab.List->SetOptions({.row_select = true,
                        .grid_lines = true,
                        .read_only = true,
                        .hide_selection = false,
                        .column_click = false});
  // Columns are addressed by index: ApplyTexts puts the translated titles on 0 and 1, and the
  // dialog's FillLastColumn gives the last one the width that is left.
  tab.List->AddColumn("Name", 200);
  tab.List->AddColumn("Value", 200);
  DrawExpandGlyph(*tab.ExpandButton, true);
}

void DrawExpandGlyph(kit::BitButton& button, bool list_shown) {
  // A button 23 pixels high gives a square of 15, which holds the triangles' points (up to 13).
  // The lower bound of 1 keeps the bitmap from getting an empty or negative size.
  const int side = std::max(1, button.Height() - 8);
  kit::Bitmap& glyph = button.Glyph();
  glyph.SetSize(side, side);
  kit::Canvas& canvas = glyph.GetCanvas();
  canvas.brush = {.color = kit::kWhite};
  canvas.FillRect({0, 0, side, side});
  canvas.brush = {.color = kit::kBlack};
  canvas.pen = {.color = kit::kBlack};
  if (list_shown) {
    canvas.Polygon({{1, 4}, {13, 4}, {7, 10}});
  } else {
    canvas.Polygon({{2, 1}, {8, 7}, {2, 13}});
  }
  button.GlyphChanged();
}

// References are kept, so everything passed here must outlive this object. The dialog passes
// itself while it is still under construction, so `owner` must not be used in this constructor.
TCustomFieldLists::TCustomFieldLists(kit::Form& owner, TSettings& settings,
                                     const TLanguage& language, const TPhoneBook& book,
                                     TfmMessage& message_box, TfmEditUserFieldValue& value_dialog)
    : owner_(owner),
      settings_(settings),
      language_(language),
      book_(book),
      message_box_(message_box),
      value_dialog_(value_dialog) {}

void TCustomFieldLists::Connect(TTabInfo& tab, std::function<void()> relayout) {
  // The tab infos live in a vector of the dialog that never grows after the pages are made, so
  // the handlers may keep a reference to their page's entry.
  TTabInfo* page = &tab;
  // The order matters: relayout first sets the scroll range for the new state, then scrolling to
  // its end brings the newly shown list into view. Before the relayout the range would still end
  // at the button.
  tab.ExpandButton->on_click = [this, page, relayout] {
    ToggleExpand(*page);
    if (relayout) relayout();
    if (page->List->Visible()) page->Box->SetScrollPos(page->Box->VertRange());
  };
  // Values added or removed may bring or take away the list's scroll bar, which the last
  // column makes room for.
  tab.AddButton->on_click = [this, page, relayout] {
    AddValue(*page);
    if (relayout) relayout();
  };
  tab.EditButton->on_click = [this, page, relayout] {
    EditValue(*page);
    if (relayout) relayout();
  };
  tab.DeleteButton->on_click = [this, page, relayout] {
    DeleteValue(*page);
    if (relayout) relayout();
  };
  tab.List->on_dbl_click = [this, page, relayout] {
    DoubleClicked(*page);
    if (relayout) relayout();
  };
  tab.List->on_key_down = [this, page, relayout](int& key, kit::ShiftState shift) {
    // Space with a modifier key is left to the list. Clearing `key` marks the plain one as
    // handled.
    if (key != kit::kKeySpace || (shift & kit::kModifierKeys)) return;
    key = 0;
    EditValue(*page);
    if (relayout) relayout();
  };
}

void TCustomFieldLists::ApplyTexts(TTabInfo& tab) const {
  tab.ExpandButton->SetCaption(language_.Text(kOptionsPageCustomFields));
  tab.AddButton->SetHint(language_.Text(kDialogAdd));
  tab.EditButton->SetHint(language_.Text(kDialogEdit));
  tab.DeleteButton->SetHint(language_.Text(kDialogDelete));
  tab.List->SetColumnCaption(0, language_.Text(kCustomValueName));
  tab.List->SetColumnCaption(1, language_.Text(kCustomValueValue));
}

// The setting holds the opposite of the visibility: hiding the work list stores true under "Work".
// The page is not laid out here; the click handler's relayout does that.
void TCustomFieldLists::ToggleExpand(TTabInfo& tab) {
  const bool shown = !tab.List->Visible();
  tab.List->SetVisible(shown);
  tab.ButtonsPanel->SetVisible(shown);
  settings_.EditCollapsedGroups[CustomListGroupKey(tab.Group)] = !shown;
  DrawExpandGlyph(*tab.ExpandButton, shown);
}

void TCustomFieldLists::DoubleClicked(TTabInfo& tab) {
  kit::ListView& list = *tab.List;
  if (list.ItemIndex() < 0) {
    AddValue(tab);
  } else {
    EditValue(tab);
  }
  // An addition that was cancelled can leave nothing selected; the first item then gives Space and
  // the edit button a value to act on.
  if (list.ItemIndex() < 0 && list.Count() > 0) Select(list, 0);
  if (list.CanFocus()) list.SetFocus();
}

}  // namespace linnet
