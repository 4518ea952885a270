// The edit-contact dialog's controls: construction of the six pages, their texts, the layout of
// a page by the controls' tags, and the start-up adjustments (font, address order).
#include <algorithm>

#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_contact.h"
#include "store/packed_fields.h"
#include "ui/common/column_fit.h"
#include "ui/common/window_placement.h"
#include "ui/dialogs/help_opener.h"
#include "ui/edit_contact/edit_contact_dialog.h"

namespace linnet {
namespace {

constexpr int kClientWidth = 451;
constexpr int kClientHeight = 611;
constexpr int kBorderWidth = 8;
// Leaves 42 - 18 - 21 = 3 pixels below the file-name edit; AdjustToFont keeps this remainder when
// the edit moves or grows.
constexpr int kFileNamePanel = 42;
constexpr int kFileNameTop = 18;
constexpr int kCheckBoxHeight = 17;
constexpr int kButtonPanel = 33;
constexpr int kEllipsis = 22;
constexpr int kSwapWidth = 24;
constexpr int kEditHeight = 21;
constexpr int kLeft = 4;
// Design-time column width of a page: (page width 443 - 16) / 2.
constexpr int kHalf = 213;
constexpr kit::Color kReadOnlyColor = 14869218;

// Rows are 40 pixels apart at the design font; an edit's label sits 16 pixels above it, 3
// pixels clear of it.
constexpr int kRowPitch = 40;
constexpr int kLabelOffset = 16;
constexpr int kLabelGap = 3;
// Rows count from 1 and the result is the top of the row's edit, not of its label: row 1 is at 32,
// row 6 at 232, with the label of row 6 at 216.
constexpr int RowTop(int row) { return 32 + kRowPitch * (row - 1); }

// Tags that drive the layout.
constexpr int kTagLeft = 1;
// CreateCustomListControls writes 1, 2 and -1 as plain numbers for its expand button, buttons
// panel and list. A change to kTagLeft, kTagRight or kTagWhole has to be made there as well.
constexpr int kTagRight = 2;
constexpr int kTagLeftWithButton = 3;
constexpr int kTagRightWithButton = 4;
constexpr int kTagFirstName = 5;
constexpr int kTagLastName = 6;
constexpr int kTagWhole = -1;
constexpr int kTagSwap = -2;
constexpr int kTagWide = -3;
constexpr int kTagLeftButton = 1003;
constexpr int kTagRightButton = 1004;
constexpr int kTagWideButton = -1003;

// Indexed by piece, in the same order as Places. The suffix ends the names of the page's controls.
const char* const kPlaceSuffix[3] = {"Work", "Home", "Other"};

}  // namespace

// Everything is built in design pixels at the design font, in an order the later steps rely on:
// the pages first, since the builders put their controls into the scroll boxes, then the edits,
// then the mirror table that joins them, then the event handlers, and scaling and placement at the
// end.
TfmEditItem::TfmEditItem(kit::Toolkit& toolkit, TSettings& settings, const TLanguage& language,
                         const TPhoneBook& book, TfmMessage& message_box,
                         TfmEditMultiField& multi_field, TfmEditUserFieldValue& value_dialog,
                         THelpOpener* help, kit::WindowHandle host_window)
    : Form(toolkit, "fmEditItem"),
      settings_(settings),
      language_(language),
      book_(book),
      message_box_(message_box),
      multi_field_(multi_field),
      help_(help),
      host_window_(host_window),
      lists_(*this, settings, language, book, message_box, value_dialog) {
  SetBorderStyle(kit::BorderStyle::Sizeable);
  SetBorderIcons({.system_menu = true, .minimize = false, .maximize = true});
  SetBorderWidth(kBorderWidth);
  SetDoubleBuffered(true);
  SetKeyPreview(true);
  SetShowHint(true);
  SetFont(kit::Font{.name = "Tahoma", .size = 8});
  SetIcon(1001, 16);
  SetOwnerWindow(host_window);
  SetClientSize(kClientWidth, kClientHeight);
  SetMode(kEditItemCreate);

  pnFileName = Add<kit::Panel>("pnFileName", {.height = kFileNamePanel, .align = kit::Align::Top});
  pnFileName->SetBevels(kit::Bevel::None, kit::Bevel::None);
  ledFileName = pnFileName->Add<kit::LabeledEdit>(
      "ledFileName",
      {.left = 0, .top = kFileNameTop, .width = kClientWidth, .height = kEditHeight});
  chbFileNameByFullName = pnFileName->Add<kit::CheckBox>(
      "chbFileNameByFullName",
      {.left = kClientWidth / 2, .top = 0, .width = kClientWidth / 2, .height = kCheckBoxHeight});

  pnButtons = Add<kit::Panel>("pnButtons", {.height = kButtonPanel, .align = kit::Align::Bottom});
  pnButtons->SetBevels(kit::Bevel::None, kit::Bevel::None);
  // The width is the right end of the Help button: 166 + 75 = 241. A wider or additional button
  // needs a wider panel.
  pnOk = pnButtons->Add<kit::Panel>("pnOk", {.width = 241, .align = kit::Align::Right});
  pnOk->SetBevels(kit::Bevel::None, kit::Bevel::None);
  btOk = pnOk->Add<kit::Button>("btOk", {.left = 0, .top = 8, .width = 75, .height = 25});
  btOk->SetDefault(true);
  btOk->SetModalResult(kit::mrOk);
  btCancel = pnOk->Add<kit::Button>("btCancel", {.left = 83, .top = 8, .width = 75, .height = 25});
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  btHelp = pnOk->Add<kit::Button>("btHelp", {.left = 166, .top = 8, .width = 75, .height = 25});

  pcContact = Add<kit::PageControl>("pcContact", {.align = kit::Align::Client});
  TabInfos.reserve(kEditPageCount);  // never grows later: the lists' handlers point into it
  // Each call appends a sheet and an entry to TabInfos, so the order of the calls makes the page
  // indexes. It must stay in step with the kEditPage constants and the `groups` table below.
  sbxSummary = AddPage("Summary", tshSummary);
  sbxPerson = AddPage("Person", tshPerson);
  sbxWork = AddPage("Work", tshWork);
  sbxHome = AddPage("Home", tshHome);
  sbxOther = AddPage("Other", tshOther);
  // The note page gets its entry without AddPage because it has no scroll box. Its null Box makes
  // the layout, the font adjustment and the separator check pass over it.
  tshNote = pcContact->Add<kit::TabSheet>("tshNote");
  TabInfos.emplace_back().Sheet = tshNote;
  const int groups[kEditPageCount] = {0, kGroupPerson, kGroupWork, kGroupHome, kGroupOther, 0};
  for (int i = 0; i < kEditPageCount; ++i) TabInfos[static_cast<size_t>(i)].Group = groups[i];

  BuildSummary();
  BuildPerson();
  ledPost = AddEdit(*sbxWork, "ledPost", kTagLeft, 1, false, kEditContactJobTitle);
  ledCompany = AddEdit(*sbxWork, "ledCompany", kTagRight, 1, true, kEditContactOrganization);
  ledDepartment = AddEdit(*sbxWork, "ledDepartment", kTagLeft, 2, false, kEditContactDepartment);
  ledOffice = AddEdit(*sbxWork, "ledOffice", kTagRight, 2, true, kEditContactOffice);
  // The job title, organization, department and office take rows 1 and 2 of the work page, so the
  // block shared with the other two pages starts at row 3 there and at row 1 on those.
  BuildPlacePage(kPieceWork, *sbxWork, 3);
  BuildPlacePage(kPieceHome, *sbxHome, 1);
  BuildPlacePage(kPieceOther, *sbxOther, 1);
  BuildNote();

  // The pairs copy the pointers as they are now, so this table has to come after all the builders.
  // First and last name are not in it: they have a handler of their own, SummaryNameChanged.
  const std::pair<kit::LabeledEdit*, kit::LabeledEdit*> mirrors[] = {
      {ledEmailWorkSummary, Places[0].Email},
      {ledEmailHomeSummary, Places[1].Email},
      {ledPhoneWorkSummary, Places[0].Phone},
      {ledPhoneHomeSummary, Places[1].Phone},
      {ledPhoneMobileWorkSummary, Places[0].PhoneMobile},
      {ledPhoneMobileHomeSummary, Places[1].PhoneMobile},
      {ledPostSummary, ledPost},
      {ledCompanySummary, ledCompany},
      {ledCityWorkSummary, Places[0].City}};
  // Both directions are entered, so the twin can be looked up from whichever page is edited: 9
  // pairs give 18 entries.
  for (const auto& [a, b] : mirrors) {
    MirrorEdits[a] = b;
    MirrorEdits[b] = a;
  }
  ConnectSync();

  on_show = [this] { Showing(); };
  on_close = [this](kit::CloseAction&) { Closing(); };
  on_key_down = [this](int& key, kit::ShiftState shift) { FormKeyDown(key, shift); };
  on_resize = [this] {
    LayoutFileNamePanel();
    LayoutShownPage();
  };
  // A size that is too small is refused, not corrected. At the design size the least width is 241
  // + 2 * 8 + 16 = 273, which keeps the three buttons in the window. A maximized window is exempt,
  // as its size follows the screen.
  on_can_resize = [this](int& width, int& height, bool& resize) {
    if (GetWindowState() == kit::WindowState::Maximized) return;
    if (width < pnOk->Width() + 2 * BorderWidth() + 16 || height < 200) resize = false;
  };
  // This runs while the old page is still the shown one, so the widths the user gave its list's
  // columns are taken over before the switch.
  pcContact->on_changing = [this](bool&) { CopyColumnWidthsFromShownPage(); };
  pcContact->on_change = [this] { LayoutShownPage(); };
  // The button's modal result would close the dialog. A failed check takes it back, so the dialog
  // stays open; a successful Accept has already written the controls into Contact.
  btOk->on_click = [this] {
    if (!Accept()) SetModalResult(kit::mrNone);
  };
  btHelp->on_click = [this] {
    if (help_) help_->OpenHelp(Handle(), "edit_contact");
  };

  for (TTabInfo& tab : TabInfos) {
    // A scroll bar that comes or goes changes the page's width: the page is laid out again.
    if (tab.Box) tab.Box->on_resize = [this] { LayoutShownPage(); };
  }
  SetScaled(true);  // the design grows with the display's resolution and the font

  PlaceAtFirstRun(*this, settings_.State.FirstRun, host_window_, settings_.State.EditContactWindow);
}

TfmEditItem::~TfmEditItem() = default;

// Appends the page's entry to TabInfos, whose Group is filled in by the constructor afterwards.
// `sheet` is set to the new tab sheet, and the scroll box on it is returned.
kit::ScrollBox* TfmEditItem::AddPage(const std::string& suffix, kit::TabSheet*& sheet) {
  sheet = pcContact->Add<kit::TabSheet>("tsh" + suffix);
  auto* box = sheet->Add<kit::ScrollBox>("sbx" + suffix, {.align = kit::Align::Client});
  TTabInfo& tab = TabInfos.emplace_back();
  tab.Sheet = sheet;
  tab.Box = box;
  return box;
}

// The place is a first one in design pixels: row 4 on the right gives left 225 and top 152. The
// tag decides how LayoutPage treats the edit from then on. The label is noted in label_texts_,
// from which ApplyTexts gives it a caption; an edit made any other way needs its caption set
// separately, as ledFileName does.
kit::LabeledEdit* TfmEditItem::AddEdit(kit::ScrollBox& box, const std::string& name, int tag,
                                       int row, bool right, const TTextKey& key, int type_word) {
  auto* edit = box.Add<kit::LabeledEdit>(name, {.left = right ? kHalf + 12 : kLeft,
                                                .top = RowTop(row),
                                                .width = kHalf,
                                                .height = kEditHeight});
  edit->SetTag(tag);
  label_texts_.push_back({&edit->EditLabel(), key, type_word});
  return edit;
}

// The edit must have its final design place and width before the call, because the button takes
// its position from it. The entry in ButtonEdits is what links the two afterwards, for the hint
// and for the layout of the wide phone row.
kit::Button* TfmEditItem::AddEllipsis(kit::ScrollBox& box, const std::string& name, int tag,
                                      kit::LabeledEdit* edit) {
  auto* button = box.Add<kit::Button>(
      name,
      {.left = edit->Right() + 4, .top = edit->Top(), .width = kEllipsis, .height = kEllipsis});
  button->SetTag(tag);
  button->SetCaption("...");
  ButtonEdits[button] = edit;
  button->on_click = [this, button] { OpenSpecialEditor(*button); };
  return button;
}

// For controls that bring no label of their own, such as the combo box, the memo and the date
// picker. The 16 pixels above the row must equal kLabelOffset: SpaceRows recognizes a row label by
// exactly that offset.
kit::Label* TfmEditItem::AddLabel(kit::ScrollBox& box, const std::string& name, int tag, int row,
                                  bool right, const TTextKey& key, int type_word) {
  auto* label =
      box.Add<kit::Label>(name, {.left = right ? kHalf + 12 : kLeft, .top = RowTop(row) - 16});
  label->SetTag(tag);
  label_texts_.push_back({label, key, type_word});
  return label;
}

void TfmEditItem::BuildSummary() {
  kit::ScrollBox& box = *sbxSummary;
  ledFirstNameSummary =
      AddEdit(box, "ledFirstNameSummary", kTagLeft, 1, false, kEditContactFirstName);
  ledLastNameSummary = AddEdit(box, "ledLastNameSummary", kTagRight, 1, true, kEditContactLastName);
  ledFullNameSummary =
      AddEdit(box, "ledFullNameSummary", kTagWhole, 2, false, kEditContactFullName);
  ledPostSummary = AddEdit(box, "ledPostSummary", kTagLeft, 3, false, kEditContactJobTitle);
  lbEmailPref = AddLabel(box, "lbEmailPref", kTagRight, 3, true, kEditContactEmail, kTypePreferred);
  cbEmailPref =
      box.Add<kit::ComboBox>("cbEmailPref", {.left = kHalf + 12, .top = RowTop(3), .width = kHalf});
  cbEmailPref->SetTag(kTagRight);
  cbEmailPref->SetStyle(kit::ComboStyle::DropDownList);
  cbEmailPref->SetSorted(true);
  ledCompanySummary =
      AddEdit(box, "ledCompanySummary", kTagLeft, 4, false, kEditContactOrganization);
  ledEmailWorkSummary = AddEdit(box, "ledEmailWorkSummary", kTagRightWithButton, 4, true,
                                kEditContactEmail, kTypeWork);
  AddEllipsis(box, "btEmailWorkSummary", kTagRightButton, ledEmailWorkSummary);
  ledCityWorkSummary =
      AddEdit(box, "ledCityWorkSummary", kTagLeft, 5, false, kEditContactLocality, kTypeWork);
  ledEmailHomeSummary = AddEdit(box, "ledEmailHomeSummary", kTagRightWithButton, 5, true,
                                kEditContactEmail, kTypeHome);
  AddEllipsis(box, "btEmailHomeSummary", kTagRightButton, ledEmailHomeSummary);
  ledPhoneWorkSummary = AddEdit(box, "ledPhoneWorkSummary", kTagLeftWithButton, 6, false,
                                kEditContactPhone, kTypeWork);
  AddEllipsis(box, "btPhoneWorkSummary", kTagLeftButton, ledPhoneWorkSummary);
  ledPhoneMobileWorkSummary = AddEdit(box, "ledPhoneMobileWorkSummary", kTagRightWithButton, 6,
                                      true, kEditContactMobilePhone, kTypeWork);
  AddEllipsis(box, "btPhoneMobileWorkSummary", kTagRightButton, ledPhoneMobileWorkSummary);
  ledPhoneHomeSummary = AddEdit(box, "ledPhoneHomeSummary", kTagLeftWithButton, 7, false,
                                kEditContactPhone, kTypeHome);
  AddEllipsis(box, "btPhoneHomeSummary", kTagLeftButton, ledPhoneHomeSummary);
  ledPhoneMobileHomeSummary = AddEdit(box, "ledPhoneMobileHomeSummary", kTagRightWithButton, 7,
                                      true, kEditContactMobilePhone, kTypeHome);
  AddEllipsis(box, "btPhoneMobileHomeSummary", kTagRightButton, ledPhoneMobileHomeSummary);
  // Tag 0 has no case in LayoutPage, so this label keeps its left edge and its own width.
  lbNoteSummary = AddLabel(box, "lbNoteSummary", 0, 8, false, kEditContactNote);
  // The height of 40 is the least one: LayoutPage stretches the memo down to the end of the page
  // when there is room.
  mmNoteSummary = box.Add<kit::Memo>(
      "mmNoteSummary", {.left = kLeft, .top = RowTop(8), .width = 2 * kHalf + 8, .height = 40});
  mmNoteSummary->SetTag(kTagWhole);
  mmNoteSummary->SetScrollBars(kit::ScrollBars::Vertical);
  for (kit::LabeledEdit* full : {ledFullNameSummary}) {
    full->SetReadOnly(true);
    full->SetColor(kReadOnlyColor);
  }
}

void TfmEditItem::BuildPerson() {
  kit::ScrollBox& box = *sbxPerson;
  // The first name, the swap button and the last name share row 1. Their own tags make both edits
  // give up width for the button between them.
  ledFirstName = AddEdit(box, "ledFirstName", kTagFirstName, 1, false, kEditContactFirstName);
  bbtSwapNames = box.Add<kit::BitButton>(
      "bbtSwapNames", {.left = kHalf + 4, .top = RowTop(1), .width = kSwapWidth, .height = 22});
  bbtSwapNames->SetTag(kTagSwap);
  bbtSwapNames->SetGlyphResource("IDB_SWAP");
  ledLastName = AddEdit(box, "ledLastName", kTagLastName, 1, true, kEditContactLastName);
  ledMiddleName = AddEdit(box, "ledMiddleName", kTagLeft, 2, false, kEditContactMiddleName);
  ledNickName = AddEdit(box, "ledNickName", kTagRight, 2, true, kEditContactNickname);
  ledPrefix = AddEdit(box, "ledPrefix", kTagLeft, 3, false, kEditContactPrefix);
  ledSuffix = AddEdit(box, "ledSuffix", kTagRight, 3, true, kEditContactSuffix);
  ledFullName = AddEdit(box, "ledFullName", kTagWhole, 4, false, kEditContactFullName);
  ledFullName->SetReadOnly(true);
  ledFullName->SetColor(kReadOnlyColor);
  lbBirthday = AddLabel(box, "lbBirthday", kTagLeft, 5, false, kEditContactBirthday);
  dtpBirthday = box.Add<kit::DateTimePicker>(
      "dtpBirthday", {.left = kLeft, .top = RowTop(5), .width = kHalf, .height = kEditHeight});
  dtpBirthday->SetTag(kTagLeft);
  // The check box lets the date be left unset, for a contact without a birthday.
  dtpBirthday->SetShowCheckBox(true);
  TTabInfo& tab = TabInfos[kEditPagePerson];
  // The list's button starts where the label of row 6 would stand, at 232 - 16 = 216, so that
  // SpaceRows counts it to row 6 and moves it with the rows above.
  CreateCustomListControls(tab, "Person", RowTop(6) - 16);
  lists_.Connect(tab, [this] { LayoutShownPage(); });
}

// Takes six rows from `first_row` and puts the custom list below them. On the work page (first row
// 3) the phone is in row 3, the locality in row 7, the postal code in row 8, and the list's button
// at 352 - 16 = 336; on the personal page (first row 1) the button is at 256.
void TfmEditItem::BuildPlacePage(int piece, kit::ScrollBox& box, int first_row) {
  const std::string s = kPlaceSuffix[piece];
  TPlaceEdits& p = Places[static_cast<size_t>(piece)];
  p.Phone = AddEdit(box, "ledPhone" + s, kTagWide, first_row, false, kEditContactPhone);
  // The width must be set before the button is added, which reads the edit's right end: 2 * 213 +
  // 8 - 22 = 412 ends at 416 and puts the button at 420.
  p.Phone->SetWidth(2 * kHalf + 8 - kEllipsis);
  AddEllipsis(box, "btPhone" + s, kTagWideButton, p.Phone);
  p.PhoneMobile = AddEdit(box, "ledPhoneMobile" + s, kTagLeftWithButton, first_row + 1, false,
                          kEditContactMobilePhone);
  AddEllipsis(box, "btPhoneMobile" + s, kTagLeftButton, p.PhoneMobile);
  p.PhoneFax =
      AddEdit(box, "ledPhoneFax" + s, kTagRightWithButton, first_row + 1, true, kEditContactFax);
  AddEllipsis(box, "btPhoneFax" + s, kTagRightButton, p.PhoneFax);
  p.Email =
      AddEdit(box, "ledEmail" + s, kTagLeftWithButton, first_row + 2, false, kEditContactEmail);
  AddEllipsis(box, "btEmail" + s, kTagLeftButton, p.Email);
  p.WebPage =
      AddEdit(box, "ledWebPage" + s, kTagRightWithButton, first_row + 2, true, kEditContactWebPage);
  AddEllipsis(box, "btWebPage" + s, kTagRightButton, p.WebPage);
  p.Address = AddEdit(box, "ledAddress" + s, kTagWhole, first_row + 3, false, kEditContactAddress);
  p.City = AddEdit(box, "ledCity" + s, kTagLeft, first_row + 4, false, kEditContactLocality);
  p.Region = AddEdit(box, "ledRegion" + s, kTagRight, first_row + 4, true, kEditContactRegion);
  p.PostalCode =
      AddEdit(box, "ledPostalCode" + s, kTagLeft, first_row + 5, false, kEditContactPostalCode);
  p.Country = AddEdit(box, "ledCountry" + s, kTagRight, first_row + 5, true, kEditContactCountry);
  // The work, personal and other pages follow each other in the order of the pieces, so piece 2 is
  // page 4. Reordering either one breaks this sum.
  TTabInfo& tab = TabInfos[static_cast<size_t>(kEditPageWork + piece)];
  CreateCustomListControls(tab, s, RowTop(first_row + 6) - 16);
  lists_.Connect(tab, [this] { LayoutShownPage(); });
}

void TfmEditItem::BuildNote() {
  tshNote->SetBorderWidth(4);
  mmNote = tshNote->Add<kit::Memo>("mmNote", {.align = kit::Align::Client});
  mmNote->SetScrollBars(kit::ScrollBars::Vertical);
}

// The registered function holds `this`, so the dialog has to live as long as the language may call
// it.
void TfmEditItem::RegisterTexts(TLanguage& language) {
  language.RegisterControl(Name(), Name(), [this](const TLanguage& l) { ApplyTexts(l); });
}

// The window caption follows the mode at the time of the call; SetMode by itself leaves the
// caption as it was.
void TfmEditItem::ApplyTexts(const TLanguage& l) {
  SetCaption(l.Text(Mode() == kEditItemEdit ? kEditContactCaptionEdit : kEditContactCaptionCreate));
  ledFileName->EditLabel().SetCaption(l.Text(kEditContactFileName));
  chbFileNameByFullName->SetCaption(l.Text(kEditContactFileNameByFullName));
  for (int i = 0; i < kEditPageCount; ++i) pcContact->Page(i)->SetCaption(l.EditPageNames()[i]);
  const std::vector<std::string>& words = l.TypeWords();
  for (const TLabelText& text : label_texts_) {
    std::string caption = l.Text(text.key);
    // On the summary page work and home values stand side by side, so their labels get the kind in
    // parentheses. The place pages pass no type word, as the page itself tells the kind.
    if (text.type_word != kNoTypeWord)
      caption += " (" + words[static_cast<size_t>(text.type_word)] + ")";
    text.label->SetCaption(caption);
  }
  for (const auto& [button, edit] : ButtonEdits) button->SetHint(l.Text(kEditContactSpecialEditor));
  bbtSwapNames->SetHint(FormatText(l.Text(kEditContactSwapNames),
                                   {l.Text(kEditContactFirstName), l.Text(kEditContactLastName)}));
  btOk->SetCaption(l.Text(kDialogOk));
  btCancel->SetCaption(l.Text(kDialogCancel));
  btHelp->SetCaption(l.Text(kDialogHelp));
  for (TTabInfo& tab : TabInfos)
    if (tab.List) lists_.ApplyTexts(tab);
}

// Works from the inside out: label fonts and button heights first, then the rows, which are spaced
// by the measured label height, and last the widths of the shown page. Spacing the rows before the
// labels are bold would use the old height. The other pages get their widths when they are shown.
void TfmEditItem::AdjustToFont() {
  kit::Font bold = GetFont();
  bold.style |= kit::kBold;
  const int edit_height = ledEmailWorkSummary->Height();
  // The file-name panel: the check box as high as its text, the edit below its label.
  const int text_height = ledFileName->EditLabel().Height();
  chbFileNameByFullName->SetHeight(std::max(Px(kCheckBoxHeight), text_height));
  // At 96 DPI a label 13 pixels high gives 13 + 3 + 2 = 18, the design's own value; one of 20
  // pixels moves the edit down to 25, and the panel below grows along with it.
  ledFileName->SetTop(std::max(Px(kFileNameTop), text_height + Px(kLabelGap) + 2));
  pnFileName->SetHeight(ledFileName->Bottom() + Px(kFileNamePanel - kFileNameTop - kEditHeight));
  for (const TTabInfo& tab : TabInfos) {
    if (!tab.Box) continue;
    for (const auto& child : tab.Box->Children()) {
      // The labels of the edits are children of the scroll box too, so this reaches them as well
      // as the separate ones.
      if (child->Kind() == kit::ControlKind::Label) child->SetFont(bold);
      const int tag = child->Tag();
      if (tag == kTagLeftButton || tag == kTagRightButton || tag == kTagWideButton ||
          tag == kTagSwap)
        child->SetHeight(edit_height);
    }
  }
  SpaceRows();
  LayoutFileNamePanel();
  LayoutShownPage();
}

// A larger font makes labels and edits higher than the design's 40-pixel rows (grown with the
// font) hold: the rows then move apart so that every label keeps its place over its edit.
// Positions are taken from the design each time, so the font may change any number of times.
void TfmEditItem::SpaceRows() {
  // One edit and its label stand for all of them: every row is spaced by these two heights.
  const int label_height = ledEmailWorkSummary->EditLabel().Height();
  const int edit_height = ledEmailWorkSummary->Height();
  // At 96 DPI a label of 13 and an edit of 21 need 13 + 3 + 21 + 3 = 40, the design's distance. A
  // label of 20 and an edit of 28 need 54, and the rows move apart.
  row_pitch_ = std::max(Px(kRowPitch), label_height + Px(kLabelGap) + edit_height + Px(kLabelGap));
  for (const TTabInfo& tab : TabInfos) {
    if (!tab.Box) continue;
    for (const auto& child : tab.Box->Children()) {
      kit::Control* control = child.get();
      if (control->Name().ends_with(".EditLabel")) continue;  // placed by its edit
      const int design_top = DesignTop(*control);
      // Adding the label offset counts a label to the row of the edit below it. The label of row 3
      // is at 96: (96 - 32 + 16) / 40 + 1 = 3; without the 16 it would fall into row 2. A custom
      // list at 245 comes to row 6 with offset 13, the same row as its button at 216, so both move
      // together.
      const int row = (design_top - RowTop(1) + kLabelOffset) / kRowPitch + 1;
      const int offset = design_top - RowTop(row);
      // A row label is placed from its bottom edge, so a higher one grows upwards and not into its
      // edit. Other controls keep their scaled distance from the row, including the expand button,
      // which has the same offset but is no label.
      const bool row_label = control->Kind() == kit::ControlKind::Label && offset == -kLabelOffset;
      control->SetTop(row_label ? SpacedRowTop(row) - Px(kLabelGap) - control->Height()
                                : SpacedRowTop(row) + Px(offset));
      // Its label may have a new font: it goes above the edit again.
      if (auto* edit = dynamic_cast<kit::LabeledEdit*>(control)) edit->PlaceLabel();
    }
  }
}

// The first row moves down by the extra pitch too, because its label needs the room above it. With
// a pitch of 54 at 96 DPI, row 1 is at 32 + 14 = 46 and row 2 at 100; with 40 the result equals
// RowTop.
int TfmEditItem::SpacedRowTop(int row) const {
  return Px(RowTop(1)) + (row_pitch_ - Px(kRowPitch)) + row_pitch_ * (row - 1);
}

// On the work page the locality is at 272: the postal code goes to 225, 272 and the region to 4,
// 312, beside the country. Call it once per dialog: a second call would take the region's new left
// edge, 4, for the right column.
void TfmEditItem::PlacePostalCodeBeforeRegion() {
  for (TPlaceEdits& p : Places) {
    // The new places become the design's, so that another font or resolution keeps them.
    const int city_row = DesignTop(*p.City);
    const int right = DesignBounds(*p.Region)->left;
    MoveInDesign(*p.PostalCode, right, city_row);
    MoveInDesign(*p.Region, kLeft, city_row + kRowPitch);
    // The tags change sides with the controls; with the old ones the next layout would push the
    // region back to the right column.
    p.PostalCode->SetTag(kTagRight);
    p.Region->SetTag(kTagLeft);
  }
  SpaceRows();
  LayoutShownPage();
}

// A control without design bounds counts with its present top.
int TfmEditItem::DesignTop(const kit::Control& control) const {
  const std::optional<kit::Rect> design = DesignBounds(control);
  return design ? design->top : control.Top();
}

// The check box takes the right half of the panel, beside the edit's label, and the edit the full
// width. The top is kept, as AdjustToFont sets it.
void TfmEditItem::LayoutFileNamePanel() {
  const int width = pcContact->Width();
  chbFileNameByFullName->SetBounds(width / 2, chbFileNameByFullName->Top(), width / 2,
                                   chbFileNameByFullName->Height());
  ledFileName->SetWidth(width);
}

void TfmEditItem::LayoutShownPage() {
  if (pcContact->ActivePageIndex() >= 0) LayoutPage(pcContact->ActivePageIndex());
}

// The last column takes the rest of the list (beside the vertical scroll bar when the rows need
// one): no blank stub stands to the right of the columns.
void TfmEditItem::FillLastColumn(kit::ListView& list) {
  // With room for 420 pixels and a first column of 200, the last one gets 220. It does not go
  // below 60 scaled pixels, so wide columns before it cannot squeeze it away.
  const int count = list.ColumnCount();
  if (count == 0) return;
  int others = 0;
  for (int i = 0; i + 1 < count; ++i) others += list.ColumnWidth(i);
  list.SetColumnWidth(count - 1, std::max(Px(60), ColumnRoom(list) - others));
}

// Sets horizontal places and widths by tag; the tops come from SpaceRows and are kept. Just the
// list and the summary's memo also get a new height, down to the end of the page. A new control
// needs one of the tags handled here, or it keeps its place and width.
void TfmEditItem::LayoutPage(int index) {
  if (index < 0 || index >= static_cast<int>(TabInfos.size())) return;
  TTabInfo& tab = TabInfos[static_cast<size_t>(index)];
  if (!tab.Box) return;
  kit::ScrollBox& box = *tab.Box;
  const int w = box.ClientWidth();
  // At 96 DPI a page 443 wide gives columns of 213: the left one from 4 to 217, the right one from
  // 225 to 438.
  const int h = (w - Px(16)) / 2;
  const int d = Px(kEllipsis);
  const int gap = Px(12);
  const int s = bbtSwapNames->Width();
  for (const auto& owned : box.Children()) {
    kit::Control& c = *owned;
    switch (c.Tag()) {
      case kTagLeft:
        c.SetWidth(h);
        break;
      case kTagRight:
        c.SetBounds(h + gap, c.Top(), h, c.Height());
        break;
      // An edit with a button gives up the button's width: 213 - 22 = 191, so it ends at 195,
      // where its button begins. The button then ends at 217 with the column.
      case kTagLeftWithButton:
        c.SetWidth(h - d);
        break;
      case kTagRightWithButton:
        c.SetBounds(h + gap, c.Top(), h - d, c.Height());
        break;
      case kTagLeftButton:
        c.SetLeft(h - d + Px(4));
        break;
      case kTagRightButton:
        c.SetLeft(h + gap + h - d);
        break;
      case kTagWideButton:
        // Beside its edit, whose width was rounded to an even number.
        c.SetLeft(std::max(h + gap + h - d, ButtonEdits[static_cast<kit::Button*>(&c)]->Right()));
        break;
      // With a page of 443 and a swap button of 24, both names are 213 + 2 - 12 = 203 wide: the
      // first from 4 to 207, the button from 209 to 233, the last name from 235 to 438.
      case kTagFirstName:
        c.SetWidth(h + 2 - s / 2);
        break;
      case kTagLastName:
        c.SetBounds(h + gap + s / 2 - 2, c.Top(), h + 2 - s / 2, c.Height());
        break;
      case kTagSwap:
        c.SetLeft(h + gap - s / 2 - 4);
        break;
      case kTagWhole:
        // The list carries the same tag but has margins of its own and is placed after the loop.
        if (&c != tab.List) c.SetWidth(w - Px(8));
        break;
      // A page of 443 gives 443 - 22 - 8 = 413, made even as 412, so the edit ends at 416, where
      // the buttons of the right column begin.
      case kTagWide: {
        const int wide = w - d - Px(8);
        c.SetWidth(wide % 2 != 0 ? wide - 1 : wide);
        break;
      }
      default:
        break;
    }
  }
  const int page_height = box.ClientHeight();
  kit::Control* last = nullptr;
  // With its top at 245, the list is 251 high on a page of 500. On a page of 300 the remaining 51
  // pixels are too few, so it keeps 112 and the page scrolls.
  if (tab.List) {
    // The list keeps its margins of 6 pixels left and right.
    tab.List->SetBounds(Px(6), tab.List->Top(), std::max(0, w - Px(12)),
                        std::max(Px(112), page_height - tab.List->Top() - Px(4)));
    // Has to follow the new bounds, since the room for the columns depends on the list's width.
    FillLastColumn(*tab.List);
    // With the list hidden the page ends at the expand button, so no empty stretch can be scrolled
    // to.
    last = tab.List->Visible() ? static_cast<kit::Control*>(tab.List)
                               : static_cast<kit::Control*>(tab.ExpandButton);
  }
  if (index == kEditPageSummary) {
    mmNoteSummary->SetHeight(std::max(Px(40), page_height - mmNoteSummary->Top() - Px(4)));
    last = mmNoteSummary;
  }
  if (last) {
    // The position is put back because setting the range may move it. A new range can also bring
    // or remove the page's scroll bar, which changes the box's width and, through its on_resize,
    // lays the page out again.
    const int position = box.ScrollPos();
    box.SetVertRange(last->Bottom() + Px(4));
    box.SetScrollPos(position);
  }
}

}  // namespace linnet
