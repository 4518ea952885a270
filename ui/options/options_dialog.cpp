/*
 * Builds the configuration dialog in code, page by page, and gives it its texts. The constructor
 * puts a list of pages on the left and a stack of panels in one place on the right, wires the
 * events to member functions and then reveals the first page. Texts that depend on the language
 * stay blank or in English until RegisterTexts hands the language a callback, which fills them in
 * by index where a list or group has several items. One page order runs through the list rows, the
 * panels in ShowPage, the page captions and the help anchors, so a page has to be added or moved
 * in all of them together.
 */
#include "ui/options/options_dialog.h"

#include <algorithm>

#include <cstdio>

#include "base/ole_date.h"
#include "platform/clock.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_contact.h"
#include "settings/texts/edit_custom_field_properties.h"
#include "settings/texts/options.h"
#include "settings/texts/service_items.h"
#include "ui/common/dialog_frame.h"
#include "ui/common/program_name.h"
#include "ui/dialogs/help_opener.h"

#ifndef LINNET_PROGRAM_VERSION
// Used when the build does not define a version itself.
#define LINNET_PROGRAM_VERSION "0.0.0"
#endif

namespace linnet {
namespace {

// The designed client area, inside the border width as on every other form.
constexpr int kClientWidth = 533;
constexpr int kClientHeight = 387;
constexpr int kListWidth = 154;
// The list's 154 pixels and a gap of 8 put the pages at 162, which leaves them 533 - 162 = 371
// wide.
constexpr int kPageLeft = kListWidth + 8;
constexpr int kPageWidth = kClientWidth - kPageLeft;
// The pages end at 387 - 33 = 354 and the buttons start at 362, so 8 pixels separate them.
constexpr int kPageHeight = kClientHeight - 33;
constexpr int kButtonsTop = kClientHeight - 25;
constexpr int kGroupWidth = kPageWidth;
// Wide enough for the captions of the shipped translation ("Format des vollständigen Namens").
constexpr int kDisplayButtonWidth = 200;

// Indexed by page number. Export and import share one anchor, and the sixth page has the general
// one, which HelpClick also uses when no page is selected.
const char* const kHelpAnchors[kPageCount] = {"config_display",       "config_export_import",
                                              "config_export_import", "config_custom_fields",
                                              "config_language",      "config",
                                              "config_sync"};

}  // namespace

std::string ProgramVersionText() { return LINNET_PROGRAM_VERSION; }

// The windows and references passed in are kept, not created here, so they must outlive the form.
// The pages have to be built before ShowPage is called at the end, since it goes through the panel
// pointers of all pages.
TfmMainOptions::TfmMainOptions(kit::Toolkit& toolkit, TSettings& settings, TLanguage& language,
                               TMainOptionsWindows windows)
    : Form(toolkit, "fmMainOptions"), settings_(settings), language_(language), windows_(windows) {
  MakeFixedDialog(*this);
  SetShowHint(true);
  SetIcon(1004, 16);
  SetFont(kit::Font{.name = "Tahoma", .size = 8});
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);

  lbxOptionsPages = Add<kit::ListBox>(
      "lbxOptionsPages", {.left = 0, .top = 0, .width = kListWidth, .height = kPageHeight});
  // One blank row for each page; RegisterTexts replaces rows by index and adds none, so they must
  // exist beforehand.
  lbxOptionsPages->SetItems(std::vector<std::string>(kPageCount));
  BuildDisplayPage();
  BuildExportPage();
  BuildImportPage();
  BuildUserFieldsPage();
  BuildLanguagePage();
  BuildAboutPage();
  BuildSyncPage(kGroupWidth);

  // The three buttons start 83 pixels apart, at 292, 375 and 458, measured from the right edge so
  // that they follow a change of kClientWidth.
  btOk = Add<kit::Button>("btOk", {.left = kClientWidth - 241, .top = kButtonsTop});
  btOk->SetCaption("OK");
  btOk->SetDefault(true);
  btOk->SetModalResult(kit::mrOk);
  btCancel = Add<kit::Button>("btCancel", {.left = kClientWidth - 158, .top = kButtonsTop});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  btHelp = Add<kit::Button>("btHelp", {.left = kClientWidth - 75, .top = kButtonsTop});
  btHelp->SetCaption("Help");
  fdMain = AddComponent<kit::FontDialog>("fdMain");

  // Passes the row number on as the page number; ShowPage copes with an index outside the range.
  lbxOptionsPages->on_click = [this] { ShowPage(lbxOptionsPages->ItemIndex()); };
  btOk->on_click = [this] { OkClick(); };
  btCancel->on_click = [this] { CancelClick(); };
  btHelp->on_click = [this] { HelpClick(); };
  on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeyF1) return;
    // Zero marks F1 as handled, and clicking btHelp keeps the key and the button on one path.
    key = 0;
    btHelp->Click();
  };
  on_show = [this] { OnShow(); };
  on_close = [this](kit::CloseAction&) { OnClose(); };
  ShowPage(kPageDisplay);
  SetScaled(true);  // a larger display font scales the whole design
}

TfmMainOptions::~TfmMainOptions() = default;

// Gives every page the same rectangle beside the list and creates it hidden, because the pages
// cover one another and ShowPage makes one of them visible.
kit::Panel* TfmMainOptions::AddPage(const char* name) {
  kit::Panel* page = Add<kit::Panel>(
      name, {.left = kPageLeft, .top = 0, .width = kPageWidth, .height = kPageHeight});
  page->SetBevels(kit::Bevel::None, kit::Bevel::None);
  page->SetVisible(false);
  return page;
}

void TfmMainOptions::BuildDisplayPage() {
  opnDisplay = AddPage("opnDisplay");
  gbDisplay = opnDisplay->Add<kit::GroupBox>(
      "gbDisplay", {.left = 0, .top = 0, .width = kGroupWidth, .height = 132});
  btChangeFont = gbDisplay->Add<kit::Button>("btChangeFont",
                                             {.left = 12, .top = 22, .width = kDisplayButtonWidth});
  btAppearance = gbDisplay->Add<kit::Button>("btAppearance",
                                             {.left = 12, .top = 52, .width = kDisplayButtonWidth});
  btFullNameFormat = gbDisplay->Add<kit::Button>(
      "btFullNameFormat", {.left = 12, .top = 82, .width = kDisplayButtonWidth});
  chbShowExt = gbDisplay->Add<kit::CheckBox>("chbShowExt",
                                             {.left = 12, .top = 110, .width = kGroupWidth - 24});
  gbDisplayService = opnDisplay->Add<kit::GroupBox>(
      "gbDisplayService", {.left = 0, .top = 140, .width = kGroupWidth, .height = 104});
  // Pairs the address of each member with its control name, so that one loop can create the box
  // and store its pointer. A new row also needs a caption in RegisterTexts and more height in the
  // group.
  const struct {
    kit::CheckBox** box;
    const char* name;
  } boxes[] = {{&chbShowServiceItemConfig, "chbShowServiceItemConfig"},
               {&chbShowServiceItemCreate, "chbShowServiceItemCreate"},
               {&chbShowServiceItemSendMail, "chbShowServiceItemSendMail"},
               {&chbShowServiceItemExportAllInOne, "chbShowServiceItemExportAllInOne"}};
  int top = 20;
  // The boxes land at 20, 40, 60 and 80 inside a group 104 high.
  for (const auto& b : boxes) {
    *b.box = gbDisplayService->Add<kit::CheckBox>(
        b.name, {.left = 12, .top = top, .width = kGroupWidth - 24});
    top += 20;
  }
  btChangeFont->on_click = [this] { ChangeFontClick(); };
  btAppearance->on_click = [this] { AppearanceClick(); };
  btFullNameFormat->on_click = [this] { FullNameFormatClick(); };
}

void TfmMainOptions::BuildExportPage() {
  opnExport = AddPage("opnExport");
  gbExport = opnExport->Add<kit::GroupBox>(
      "gbExport", {.left = 0, .top = 0, .width = kGroupWidth, .height = 250});
  // Leaves a margin of 12 on both sides of the group: 371 - 24 = 347.
  const int width = kGroupWidth - 24;
  chbExportInUTF8 =
      gbExport->Add<kit::CheckBox>("chbExportInUTF8", {.left = 12, .top = 20, .width = width});
  chbExportNProperty =
      gbExport->Add<kit::CheckBox>("chbExportNProperty", {.left = 12, .top = 40, .width = width});
  // Indented by 16 to show that it depends on the box above, and narrower by the same 16, so both
  // end at 359.
  chbExportNMergeNames = gbExport->Add<kit::CheckBox>("chbExportNMergeNames",
                                                      {.left = 28, .top = 60, .width = width - 16});
  chbExportLabelProperty = gbExport->Add<kit::CheckBox>("chbExportLabelProperty",
                                                        {.left = 12, .top = 80, .width = width});
  rgExportDateFormat = gbExport->Add<kit::RadioGroup>(
      "rgExportDateFormat", {.left = 12, .top = 106, .width = width, .height = 80});
  // Blank items fix the number of choices now; RegisterTexts sets their texts by index, 0 for the
  // basic form of the date and 1 for the extended one.
  rgExportDateFormat->SetItems({"", ""});
  rgExportVCardVersion = gbExport->Add<kit::RadioGroup>(
      "rgExportVCardVersion", {.left = 12, .top = 194, .width = width, .height = 44});
  rgExportVCardVersion->SetColumns(3);
  // Version numbers read the same in every language, so these items get their texts here and
  // RegisterTexts sets just the group's caption.
  rgExportVCardVersion->SetItems({std::string(VCardVersionText(TVCardVersion::k21)),
                                  std::string(VCardVersionText(TVCardVersion::k30)),
                                  std::string(VCardVersionText(TVCardVersion::k40))});
  // Merging names has a meaning only while the N property is exported, so a click on that box
  // enables or disables this one. Its check mark is left as it was.
  chbExportNProperty->on_click = [this] {
    chbExportNMergeNames->SetEnabled(chbExportNProperty->Checked());
  };
}

void TfmMainOptions::BuildImportPage() {
  opnImport = AddPage("opnImport");
  gbImport = opnImport->Add<kit::GroupBox>(
      "gbImport", {.left = 0, .top = 0, .width = kGroupWidth, .height = 252});
  const int width = kGroupWidth - 24;
  rgContactNameSource = gbImport->Add<kit::RadioGroup>(
      "rgContactNameSource", {.left = 12, .top = 20, .width = width, .height = 72});
  rgContactNameSource->SetItems({"", ""});
  rgWithoutEncodingAsUTF8 = gbImport->Add<kit::RadioGroup>(
      "rgWithoutEncodingAsUTF8", {.left = 12, .top = 100, .width = width, .height = 92});
  // Three blank choices, which RegisterTexts names in the order never, if any property, always.
  rgWithoutEncodingAsUTF8->SetItems({"", "", ""});
  chbImportUnusedFields = gbImport->Add<kit::CheckBox>("chbImportUnusedFields",
                                                       {.left = 12, .top = 204, .width = width});
}

void TfmMainOptions::BuildUserFieldsPage() {
  opnUserFields = AddPage("opnUserFields");
  gbUserFields = opnUserFields->Add<kit::GroupBox>(
      "gbUserFields", {.left = 0, .top = 0, .width = kGroupWidth, .height = kPageHeight});
  // Ties each button's member to its control name and glyph; the order of the rows is the order on
  // the screen.
  const struct {
    kit::BitButton** button;
    const char* name;
    const char* glyph;
  } buttons[] = {{&bbtItemAdd, "bbtItemAdd", "IDB_ADD"},
                 {&bbtItemEdit, "bbtItemEdit", "IDB_EDIT"},
                 {&bbtItemDelete, "bbtItemDelete", "IDB_DELETE"},
                 {&bbtItemUp, "bbtItemUp", "IDB_UP"},
                 {&bbtItemDown, "bbtItemDown", "IDB_DOWN"}};
  int left = 8;
  // Buttons 25 wide at a step of 29 start at 8, 37, 66, 95 and 124.
  for (const auto& b : buttons) {
    *b.button = gbUserFields->Add<kit::BitButton>(
        b.name, {.left = left, .top = 18, .width = 25, .height = 25});
    (*b.button)->SetGlyphResource(b.glyph);
    left += 29;
  }
  // The tag is the direction of the move, -1 for up and 1 for down, which lets both buttons share
  // MoveClick.
  bbtItemUp->SetTag(-1);
  bbtItemDown->SetTag(1);
  // Starts below the buttons and ends at 48 + 296 = 344, 10 pixels short of the group's lower
  // edge.
  lvUserFields = gbUserFields->Add<kit::ListView>(
      "lvUserFields",
      {.left = 8, .top = 48, .width = kGroupWidth - 16, .height = kPageHeight - 58});
  // The selection stays visible without the focus, so the user can still see which row a button
  // beside the list will act on.
  lvUserFields->SetOptions({.row_select = true,
                            .grid_lines = true,
                            .read_only = true,
                            .hide_selection = false,
                            .column_click = true});
  // The design's widths; showing gives the columns the settings' widths.
  for (int width : TState{}.UserFieldsColWidths) lvUserFields->AddColumn("", width);

  bbtItemAdd->on_click = [this] { AddClick(); };
  bbtItemEdit->on_click = [this] { EditClick(false); };
  bbtItemDelete->on_click = [this] { DeleteClick(); };
  bbtItemUp->on_click = [this] { MoveClick(bbtItemUp->Tag()); };
  bbtItemDown->on_click = [this] { MoveClick(bbtItemDown->Tag()); };
  lvUserFields->on_dbl_click = [this] { EditClick(true); };
  // Space opens the selected field for editing; zeroing the key keeps the list from acting on it
  // as well.
  lvUserFields->on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeySpace) return;
    key = 0;
    EditClick(false);
  };
  lvUserFields->on_column_click = [this](int column) { SortByColumn(column); };
}

void TfmMainOptions::BuildLanguagePage() {
  opnLanguage = AddPage("opnLanguage");
  gbLanguage = opnLanguage->Add<kit::GroupBox>(
      "gbLanguage", {.left = 0, .top = 0, .width = kGroupWidth, .height = 170});
  // Ends at 12 + 311 = 323, which leaves a gap of 6 before btEditLang at 329.
  cbLanguage = gbLanguage->Add<kit::ComboBox>("cbLanguage",
                                              {.left = 12, .top = 22, .width = kGroupWidth - 60});
  cbLanguage->SetStyle(kit::ComboStyle::DropDownList);
  // Built-in English first, then the installed languages in the order of their names.
  cbLanguage->SetSorted(false);
  cbLanguage->SetDropDownCount(32);
  cbLanguage->AddItem(std::string(kDefaultEnglishCaption));
  btEditLang = gbLanguage->Add<kit::Button>(
      "btEditLang", {.left = kGroupWidth - 42, .top = 22, .width = 30, .height = 21});
  btEditLang->SetCaption("...");
  // Builds caption and value labels in pairs, one row each. The index must agree with the info
  // array in RegisterTexts, which names the captions.
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    const int top = kLangInfoTop + kLangInfoPitch * i;
    lbLangInfoCaptions[i] =
        gbLanguage->Add<kit::Label>("lbLangInfoCaption" + n, {.left = kLangInfoLeft, .top = top});
    lbLangInfoValues[i] = gbLanguage->Add<kit::Label>("lbLangInfoValue" + n,
                                                      {.left = kLangInfoValueLeft, .top = top});
  }
  MatchEditLangHeight();
  cbLanguage->on_change = [this] { LanguageChanged(); };
  btEditLang->on_click = [this] { EditLanguageClick(); };
}

void TfmMainOptions::BuildAboutPage() {
  opnAbout = AddPage("opnAbout");
  gbAbout = opnAbout->Add<kit::GroupBox>(
      "gbAbout", {.left = 0, .top = 0, .width = kGroupWidth, .height = 170});
  lbProgramName = gbAbout->Add<kit::Label>("lbProgramName", {.left = 12, .top = 24});
  lbProgramName->SetFont(kit::Font{.name = "Arial",
                                   .size = 12,
                                   .style = kit::kBold,
                                   .color = kit::kBlue});  // 16 pixels on the screen
  // Name and version are not translated, so they are set once here and the language callback
  // leaves them alone.
  lbProgramName->SetCaption(std::string(kProgramName) + " " + ProgramVersionText());
  lbProgramDescription = gbAbout->Add<kit::Label>("lbProgramDescription", {.left = 12, .top = 56});
  lbPlugin = gbAbout->Add<kit::Label>("lbPlugin", {.left = 12, .top = 76});
  const kit::Font link{.name = "Tahoma", .size = 8, .style = kit::kUnderline, .color = kit::kBlue};
  pnWebpage = gbAbout->Add<kit::Panel>(
      "pnWebpage", {.left = 12, .top = 108, .width = kGroupWidth - 24, .height = 17});
  pnEmail = gbAbout->Add<kit::Panel>(
      "pnEmail", {.left = 12, .top = 130, .width = kGroupWidth - 24, .height = 17});
  // Both panels act as links: flat, left-aligned, underlined and with a hand cursor. Their click
  // handlers are set below.
  for (kit::Panel* panel : {pnWebpage, pnEmail}) {
    panel->SetBevels(kit::Bevel::None, kit::Bevel::None);
    panel->SetAlignment(kit::Alignment::Left);
    panel->SetFont(link);
    panel->SetCursor(kit::Cursor::Hand);
  }
  gbFiles = opnAbout->Add<kit::GroupBox>(
      "gbFiles", {.left = 0, .top = 178, .width = kGroupWidth, .height = 120});
  lbPhoneBookFile = gbFiles->Add<kit::Label>(
      "lbPhoneBookFile", {.left = 12, .top = 22, .width = kGroupWidth - 24, .height = 42});
  lbBackupFiles = gbFiles->Add<kit::Label>(
      "lbBackupFiles", {.left = 12, .top = 68, .width = kGroupWidth - 24, .height = 42});
  // File paths can be long. Without auto-size the labels keep their designed 42 pixels and wrap
  // the text inside, so the first cannot grow into the second.
  for (kit::Label* label : {lbPhoneBookFile, lbBackupFiles}) {
    label->SetAutoSize(false);
    label->SetWordWrap(true);
  }
  pnWebpage->SetCaption(std::string(kMakerWebPage));
  pnEmail->SetCaption(std::string(kSupportEmail));
  // A link the product does not have is not shown.
  pnWebpage->SetVisible(!kMakerWebPage.empty());
  pnEmail->SetVisible(!kSupportEmail.empty());
  // A browser or mail program that cannot be started is not reported.
  pnWebpage->on_click = [this] {
    this->toolkit().shell().OpenDocument(std::string(kMakerWebPage), "");
  };
  // The mailto: prefix makes the shell start the mail program instead of looking for a file of
  // that name.
  pnEmail->on_click = [this] {
    this->toolkit().shell().OpenDocument("mailto:" + std::string(kSupportEmail), "");
  };
}

// Everything that depends on the language is set inside the callback, so a change of language can
// run it again on the same controls. The callback keeps this, so the form must live as long as the
// language may call it.
void TfmMainOptions::RegisterTexts(TLanguage& language) {
  language.RegisterControl(Name(), Name(), [this](const TLanguage& l) {
    SetCaption(FormatText(l.Text(kOptionsCaption),
                          {std::string(kProgramName) + " " + ProgramVersionText()}));
    // In page order. Four of these names also become the captions of the group boxes on their
    // pages, so list and page cannot disagree. The language page takes its name from a call of its
    // own.
    const std::string pages[kPageCount] = {
        l.Text(kOptionsPageDisplay),      l.Text(kOptionsPageExport), l.Text(kOptionsPageImport),
        l.Text(kOptionsPageCustomFields), l.LanguagePageName(),       l.Text(kOptionsPageAbout),
        l.Text(kOptionsPageSync)};
    for (int i = 0; i < kPageCount; ++i) lbxOptionsPages->SetItem(i, pages[i]);
    gbDisplay->SetCaption(pages[kPageDisplay]);
    gbUserFields->SetCaption(pages[kPageUserFields]);
    gbLanguage->SetCaption(pages[kPageLanguage]);
    gbAbout->SetCaption(pages[kPageAbout]);

    btChangeFont->SetCaption(l.Text(kOptionsChangeFont));
    btAppearance->SetCaption(l.Text(kOptionsAppearance));
    btFullNameFormat->SetCaption(l.Text(kOptionsFullNameFormat));
    chbShowExt->SetCaption(FormatText(l.Text(kOptionsShowExtension), {".vcf"}));
    gbDisplayService->SetCaption(l.Text(kOptionsShowServiceItems));
    // Puts the service item's own name, as the language gives it, into a sentence that says where
    // the item appears: the root for configuration and export, the folders for creating and
    // mailing.
    auto service_item = [&l](const TTextKey& where, ServiceItem item) {
      return FormatText(l.Text(where), {l.ServiceItemName(item)});
    };
    chbShowServiceItemConfig->SetCaption(
        service_item(kOptionsServiceItemInRoot, ServiceItem::kConfig));
    chbShowServiceItemCreate->SetCaption(
        service_item(kOptionsServiceItemInFolders, ServiceItem::kCreate));
    chbShowServiceItemSendMail->SetCaption(
        service_item(kOptionsServiceItemInFolders, ServiceItem::kMail));
    chbShowServiceItemExportAllInOne->SetCaption(
        service_item(kOptionsServiceItemInRoot, ServiceItem::kExport));

    gbExport->SetCaption(FormatText(l.Text(kOptionsExportGroup), {"vCard"}));
    chbExportInUTF8->SetCaption(l.Text(kOptionsExportInUtf8));
    chbExportNProperty->SetCaption(l.Text(kOptionsExportN));
    // The caption names the two fields with the contact editor's own texts, so the wording matches
    // in both places.
    chbExportNMergeNames->SetCaption(
        FormatText(l.Text(kOptionsExportNMergeNames),
                   {l.Text(kEditContactFirstName), l.Text(kEditContactMiddleName)}));
    chbExportLabelProperty->SetCaption(l.Text(kOptionsExportLabel));
    rgExportDateFormat->SetCaption(l.Text(kOptionsDateFormat));
    // Today's date serves as the example in both choices: year 2031, month 4, day 9 gives 20310409
    // and 2031-04-09. With a four-digit year these take 9 and 11 bytes including the terminator,
    // within the 16 of each buffer. The example keeps its date until the callback runs again.
    const CivilTime today = DecodeOleDate(platform::NowLocal());
    char basic[16];
    char extended[16];
    std::snprintf(basic, sizeof basic, "%04d%02d%02d", today.year, today.month, today.day);
    std::snprintf(extended, sizeof extended, "%04d-%02d-%02d", today.year, today.month, today.day);
    rgExportDateFormat->SetItem(0, FormatText(l.Text(kOptionsDateFormatBasic), {basic}));
    rgExportDateFormat->SetItem(1, FormatText(l.Text(kOptionsDateFormatExtended), {extended}));
    rgExportVCardVersion->SetCaption(l.Text(kOptionsVCardVersion));

    gbImport->SetCaption(FormatText(l.Text(kOptionsImportGroup), {"vCard"}));
    rgContactNameSource->SetCaption(l.Text(kOptionsNameSource));
    rgContactNameSource->SetItem(0, l.Text(kOptionsNameSourceFileName));
    rgContactNameSource->SetItem(1, l.Text(kOptionsNameSourceProperties));
    rgWithoutEncodingAsUTF8->SetCaption(l.Text(kOptionsUtf8WithoutCharset));
    rgWithoutEncodingAsUTF8->SetItem(0, l.Text(kOptionsUtf8Never));
    rgWithoutEncodingAsUTF8->SetItem(1, l.Text(kOptionsUtf8IfAnyProperty));
    rgWithoutEncodingAsUTF8->SetItem(2, l.Text(kOptionsUtf8Always));
    chbImportUnusedFields->SetCaption(l.Text(kOptionsImportUnused));

    const TTextKey columns[] = {kCustomFieldName, kCustomFieldProperty, kCustomFieldGroup,
                                kCustomFieldType};
    // Sets captions by position, so the array must follow the column order and the list must
    // already have four columns from BuildUserFieldsPage.
    for (int i = 0; i < 4; ++i) lvUserFields->SetColumnCaption(i, l.Text(columns[i]));
    bbtItemAdd->SetHint(l.Text(kDialogAdd));
    bbtItemEdit->SetHint(l.Text(kDialogEdit));
    bbtItemDelete->SetHint(l.Text(kDialogDelete));
    bbtItemUp->SetHint(l.Text(kDialogMoveUp));
    bbtItemDown->SetHint(l.Text(kDialogMoveDown));

    btEditLang->SetHint(l.Text(kOptionsEditLanguageFile));
    const TTextKey info[4] = {kOptionsLanguageAuthor, kOptionsLanguageVersion,
                              kOptionsLanguageEmail, kOptionsLanguageInfo};
    // The colon is added here, so the language's texts come without one.
    for (int i = 0; i < 4; ++i) lbLangInfoCaptions[i]->SetCaption(l.Text(info[i]) + ":");
    ShowLanguageInfo();

    lbProgramDescription->SetCaption(l.Text(kOptionsProgramDescription));
    lbPlugin->SetCaption(l.Text(kOptionsPluginFor));
    const TContextFiles& files = settings_.Files;
    gbFiles->SetCaption(l.Text(kOptionsFiles));
    lbPhoneBookFile->SetCaption(
        FormatText(l.Text(kOptionsPhoneBookFile), {files.DatabaseFileName}));
    // The pattern is the database's file name with its extension replaced: contacts.db gives
    // contacts-*.dbbak, shown together with the data folder.
    lbBackupFiles->SetCaption(FormatText(
        l.Text(kOptionsBackupFiles),
        {ChangeFileExtension(FileName(files.DatabaseFileName), "-*.dbbak"), files.DataFolder}));
    SetSyncTexts(l);
    btOk->SetCaption(l.Text(kDialogOk));
    btCancel->SetCaption(l.Text(kDialogCancel));
    btHelp->SetCaption(l.Text(kDialogHelp));
  });
}

// An index outside the range, such as -1 from a list without a selection, falls back to the
// display page. The list's own selection is not changed here, so a caller that switches pages has
// to set it separately.
void TfmMainOptions::ShowPage(int index) {
  if (index < 0 || index >= kPageCount) index = kPageDisplay;
  kit::Panel* pages[kPageCount] = {opnDisplay,  opnExport, opnImport, opnUserFields,
                                   opnLanguage, opnAbout,  opnSync};
  // Sets every panel on each call, so exactly one is visible whatever was shown before.
  for (int i = 0; i < kPageCount; ++i) pages[i]->SetVisible(i == index);
}

void TfmMainOptions::HelpClick() {
  const int page = lbxOptionsPages->ItemIndex();
  // Goes by the selected row, not by the visible panel. Row 3 opens config_custom_fields; with no
  // row selected the range check avoids reading outside the table and opens the general topic.
  windows_.help.OpenHelp(Handle(), page >= 0 && page < kPageCount ? kHelpAnchors[page] : "config");
}

}  // namespace linnet
