// The configuration dialog's synchronization page (ui/options/options_dialog.h): the accounts,
// the address books of the selected account with the folders bound to them, the conflict rule.
// Every change of an account or a binding goes through sync::TSyncSetup, which writes it at
// once (a password cannot wait for OK in a dialog that may be cancelled); the conflict rule is
// stored at OK with the other settings.
#include <span>

#include "base/text.h"
#include "platform/http.h"
#include "platform/url.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "settings/texts/options.h"
#include "store/virtual_path.h"
#include "sync/connection_check.h"
#include "sync/sync_setup.h"
#include "ui/common/column_fit.h"
#include "ui/dialogs/message_box.h"
#include "ui/options/options_dialog.h"
#include "ui/options/sync_account_dialog.h"

namespace linnet {
namespace {

constexpr int kSyncListWidth = 235;
constexpr int kSyncButtonLeft = kSyncListWidth + 16;
constexpr int kSyncButtonWidth = 112;
constexpr int kSyncButtonHeight = 24;
constexpr int kCaptionMargins = 14;
const int kAccountColumns[] = {96, 62, 64};  // server, user, password: design widths
const int kBookColumns[] = {110, 112};       // address book, folder

// The columns of a list fitted to its font and its captions in the language (nobody resizes
// these lists' columns for good: every showing fits them anew). The lists are filled after
// their columns are fitted, so a column's content is its design width grown with the list.
void FitColumns(kit::ListView& list, std::span<const int> design) {
  std::vector<TColumnFit> columns;
  for (int i = 0; i < list.ColumnCount(); ++i) {
    const std::string& caption = list.Columns()[static_cast<size_t>(i)].caption;
    columns.push_back(
        {.user_width = std::nullopt,
         .caption_room = list.toolkit().TextExtent(list.GetFont(), caption).width + kCaptionMargins,
         .content_room = design[static_cast<size_t>(i)] * list.Width() / kSyncListWidth});
  }
  const std::vector<int> widths = FitColumnWidths(columns, ColumnRoom(list));
  for (int i = 0; i < list.ColumnCount(); ++i)
    list.SetColumnWidth(i, widths[static_cast<size_t>(i)]);
}

// Why an address cannot be an account's, in the words of a failed test; empty when it can.
std::string AddressRefusal(const TLanguage& language, const std::string& server) {
  if (!platform::THttpSession::RefusalOf(server)) return {};
  sync::TDiscovery refused;
  refused.failure = platform::ParseUrl(server) ? sync::TDiscoveryFailure::kPlainHttp
                                               : sync::TDiscoveryFailure::kBadAddress;
  return sync::ConnectionCheckText(language, refused, server);
}

}  // namespace

void TfmMainOptions::BuildSyncPage(int page_width) {
  opnSync = AddPage("opnSync");
  gbSyncAccounts = opnSync->Add<kit::GroupBox>(
      "gbSyncAccounts", {.left = 0, .top = 0, .width = page_width, .height = 120});
  lvSyncAccounts = gbSyncAccounts->Add<kit::ListView>(
      "lvSyncAccounts", {.left = 8, .top = 18, .width = kSyncListWidth, .height = 94});
  lvSyncAccounts->SetOptions({.row_select = true, .read_only = true, .column_click = false});
  for (int width : kAccountColumns) lvSyncAccounts->AddColumn("", width);
  const struct {
    kit::Button** button;
    const char* name;
    kit::Container* group;
    int top;
  } buttons[] = {{&btSyncAdd, "btSyncAdd", gbSyncAccounts, 18},
                 {&btSyncEdit, "btSyncEdit", gbSyncAccounts, 43},
                 {&btSyncRemove, "btSyncRemove", gbSyncAccounts, 68},
                 {&btSyncTest, "btSyncTest", gbSyncAccounts, 93}};
  for (const auto& b : buttons)
    *b.button = b.group->Add<kit::Button>(b.name, {.left = kSyncButtonLeft,
                                                   .top = b.top,
                                                   .width = kSyncButtonWidth,
                                                   .height = kSyncButtonHeight});
  lbSyncTestResult = opnSync->Add<kit::Label>(
      "lbSyncTestResult", {.left = 2, .top = 124, .width = page_width - 4, .height = 42});
  lbSyncTestResult->SetAutoSize(false);
  lbSyncTestResult->SetWordWrap(true);

  gbSyncBooks = opnSync->Add<kit::GroupBox>(
      "gbSyncBooks", {.left = 0, .top = 168, .width = page_width, .height = 114});
  lvSyncBooks = gbSyncBooks->Add<kit::ListView>(
      "lvSyncBooks", {.left = 8, .top = 18, .width = kSyncListWidth, .height = 62});
  lvSyncBooks->SetOptions({.row_select = true, .read_only = true, .column_click = false});
  for (int width : kBookColumns) lvSyncBooks->AddColumn("", width);
  lbSyncFolder = gbSyncBooks->Add<kit::Label>("lbSyncFolder", {.left = 8, .top = 89});
  cbSyncFolder = gbSyncBooks->Add<kit::ComboBox>(
      "cbSyncFolder", {.left = 72, .top = 85, .width = kSyncListWidth - 64});
  cbSyncFolder->SetStyle(kit::ComboStyle::DropDownList);
  cbSyncFolder->SetSorted(false);
  const struct {
    kit::Button** button;
    const char* name;
    int top;
  } book_buttons[] = {{&btSyncBind, "btSyncBind", 18},
                      {&btSyncBindNew, "btSyncBindNew", 43},
                      {&btSyncUnbind, "btSyncUnbind", 68}};
  for (const auto& b : book_buttons)
    *b.button = gbSyncBooks->Add<kit::Button>(b.name, {.left = kSyncButtonLeft,
                                                       .top = b.top,
                                                       .width = kSyncButtonWidth,
                                                       .height = kSyncButtonHeight});
  rgSyncConflictRule = opnSync->Add<kit::RadioGroup>(
      "rgSyncConflictRule", {.left = 0, .top = 286, .width = page_width, .height = 68});
  rgSyncConflictRule->SetItems({"", "", ""});  // in the order of sync::TConflictRule

  btSyncAdd->on_click = [this] { SyncAddClick(); };
  btSyncEdit->on_click = [this] { SyncEditClick(); };
  btSyncRemove->on_click = [this] { SyncRemoveClick(); };
  btSyncTest->on_click = [this] { SyncTestClick(); };
  btSyncBind->on_click = [this] { SyncBindClick(false); };
  btSyncBindNew->on_click = [this] { SyncBindClick(true); };
  btSyncUnbind->on_click = [this] { SyncUnbindClick(); };
  lvSyncAccounts->on_select_item = [this](int, bool selected) {
    if (selected) FillSyncBooks();
  };
  lvSyncAccounts->on_dbl_click = [this] { SyncEditClick(); };
  lvSyncBooks->on_select_item = [this](int, bool) { EnableSyncButtons(); };
}

void TfmMainOptions::SetSyncTexts(const TLanguage& l) {
  gbSyncAccounts->SetCaption(l.Text(kOptionsSyncAccounts));
  lvSyncAccounts->SetColumnCaption(0, l.Text(kOptionsSyncServer));
  lvSyncAccounts->SetColumnCaption(1, l.Text(kOptionsSyncUser));
  lvSyncAccounts->SetColumnCaption(2, l.Text(kOptionsSyncPasswordColumn));
  btSyncAdd->SetCaption(l.Text(kOptionsSyncAdd));
  btSyncEdit->SetCaption(l.Text(kOptionsSyncEdit));
  btSyncRemove->SetCaption(l.Text(kOptionsSyncRemove));
  btSyncTest->SetCaption(l.Text(kOptionsSyncTest));
  gbSyncBooks->SetCaption(l.Text(kOptionsSyncBooks));
  lvSyncBooks->SetColumnCaption(0, l.Text(kOptionsSyncBook));
  lvSyncBooks->SetColumnCaption(1, l.Text(kOptionsSyncFolder));
  lbSyncFolder->SetCaption(l.Text(kOptionsSyncFolderChoice));
  btSyncBind->SetCaption(l.Text(kOptionsSyncBind));
  btSyncBindNew->SetCaption(l.Text(kOptionsSyncBindNew));
  btSyncUnbind->SetCaption(l.Text(kOptionsSyncUnbind));
  rgSyncConflictRule->SetCaption(l.Text(kOptionsSyncConflictRule));
  rgSyncConflictRule->SetItem(0, l.Text(kOptionsSyncKeepBoth));
  rgSyncConflictRule->SetItem(1, l.Text(kOptionsSyncServerWins));
  rgSyncConflictRule->SetItem(2, l.Text(kOptionsSyncPhoneBookWins));
  FitColumns(*lvSyncAccounts, kAccountColumns);
  FitColumns(*lvSyncBooks, kBookColumns);
  if (sync_setup_) FillSyncAccounts();
}

void TfmMainOptions::LoadSyncPage() {
  const bool usable = sync_setup_ != nullptr;
  for (kit::Control* c : std::initializer_list<kit::Control*>{
           lvSyncAccounts, btSyncAdd, lvSyncBooks, cbSyncFolder, rgSyncConflictRule})
    c->SetEnabled(usable);
  lbSyncTestResult->SetCaption("");
  FitColumns(*lvSyncAccounts, kAccountColumns);
  FitColumns(*lvSyncBooks, kBookColumns);
  if (!usable) {
    EnableSyncButtons();
    return;
  }
  sync_setup_->Reload();
  rgSyncConflictRule->SetItemIndex(static_cast<int>(sync_setup_->Config().ConflictRule));
  FillSyncAccounts();
  if (lvSyncAccounts->Count() > 0) lvSyncAccounts->SetItemIndex(0);
  FillSyncBooks();
}

void TfmMainOptions::StoreSyncPage() {
  if (!sync_setup_) return;
  const int rule = rgSyncConflictRule->ItemIndex();
  if (rule >= 0 && rule != static_cast<int>(sync_setup_->Config().ConflictRule))
    sync_setup_->SetConflictRule(static_cast<sync::TConflictRule>(rule));
}

std::string TfmMainOptions::SelectedSyncAccount() const {
  const int index = lvSyncAccounts->ItemIndex();
  if (!sync_setup_ || index < 0 || index >= static_cast<int>(sync_setup_->Config().Accounts.size()))
    return {};
  return sync_setup_->Config().Accounts[index].Name;
}

void TfmMainOptions::FillSyncAccounts() {
  const int selected = lvSyncAccounts->ItemIndex();
  lvSyncAccounts->BeginUpdate();
  lvSyncAccounts->ClearItems();
  for (const auto& account : sync_setup_->Config().Accounts) {
    const bool stored = sync_setup_->HasPassword(account.Name);
    lvSyncAccounts->AddItem(
        {account.Server,
         {account.User, account.User.empty()
                            ? std::string()
                            : language_.Text(stored ? kOptionsSyncStored : kOptionsSyncNone)}});
  }
  lvSyncAccounts->EndUpdate();
  if (selected >= 0 && selected < lvSyncAccounts->Count()) lvSyncAccounts->SetItemIndex(selected);
}

std::vector<sync::TAddressBook> TfmMainOptions::SyncBooksShown() const {
  const std::string account = SelectedSyncAccount();
  if (account.empty()) return {};
  std::vector<sync::TAddressBook> books = sync_setup_->Books(account);
  // The bound address books of the account are listed before a test found them.
  for (const auto& binding : sync_setup_->Config().Bindings) {
    if (binding.Account != account) continue;
    const bool listed = std::any_of(books.begin(), books.end(),
                                    [&](const auto& b) { return b.url == binding.Collection; });
    if (!listed) books.push_back({binding.Collection, binding.DisplayName});
  }
  return books;
}

void TfmMainOptions::FillSyncBooks() {
  const std::vector<sync::TAddressBook> books =
      sync_setup_ ? SyncBooksShown() : std::vector<sync::TAddressBook>{};
  const int selected = lvSyncBooks->ItemIndex();
  lvSyncBooks->BeginUpdate();
  lvSyncBooks->ClearItems();
  for (const auto& book : books) {
    const sync::TSyncBindingConfig* binding = sync_setup_->BindingOf(book.url);
    lvSyncBooks->AddItem({book.display_name.empty() ? book.url : book.display_name,
                          {binding ? binding->Folder : language_.Text(kOptionsSyncNotBound)}});
  }
  lvSyncBooks->EndUpdate();
  if (selected >= 0 && selected < lvSyncBooks->Count())
    lvSyncBooks->SetItemIndex(selected);
  else if (lvSyncBooks->Count() > 0)
    lvSyncBooks->SetItemIndex(0);
  if (sync_setup_ && books.empty() && !SelectedSyncAccount().empty() &&
      lbSyncTestResult->Caption().empty())
    lbSyncTestResult->SetCaption(language_.Text(kOptionsSyncTestFirst));
  const std::string chosen = cbSyncFolder->Text();
  cbSyncFolder->ClearItems();
  if (sync_setup_)
    for (const auto& folder : sync_setup_->Folders()) cbSyncFolder->AddItem(folder);
  const int again = chosen.empty() ? -1 : cbSyncFolder->IndexOf(chosen);
  cbSyncFolder->SetItemIndex(again >= 0 ? again : (cbSyncFolder->Count() > 0 ? 0 : -1));
  EnableSyncButtons();
}

void TfmMainOptions::EnableSyncButtons() {
  const bool account = sync_setup_ && !SelectedSyncAccount().empty();
  btSyncEdit->SetEnabled(account);
  btSyncRemove->SetEnabled(account);
  btSyncTest->SetEnabled(account);
  const int book = lvSyncBooks->ItemIndex();
  const bool has_book = account && book >= 0;
  const bool bound = has_book && [&] {
    const auto books = SyncBooksShown();
    return book < static_cast<int>(books.size()) && sync_setup_->BindingOf(books[book].url);
  }();
  btSyncBind->SetEnabled(has_book && cbSyncFolder->Count() > 0);
  btSyncBindNew->SetEnabled(has_book);
  btSyncUnbind->SetEnabled(bound);
}

void TfmMainOptions::SyncAddClick() {
  if (!sync_setup_) return;
  TfmSyncAccount::TEntry entry;
  if (windows_.sync_account.Ask(Handle(), entry, false) != kit::mrOk) return;
  if (const std::string refusal = AddressRefusal(language_, entry.Server); !refusal.empty()) {
    windows_.message_box.ShowMessageBox(Handle(), refusal, TMessageKind::Error, kMbOK, kMbOK);
    return;
  }
  std::string error;
  const auto name = sync_setup_->AddAccount(entry.Server, entry.User, entry.Password, error);
  entry.Password.assign(entry.Password.size(), '\0');
  if (!name) {
    windows_.message_box.ShowMessageBox(
        Handle(), FormatText(language_.Message(TMessage::kSyncAccountFailed), {error}),
        TMessageKind::Error, kMbOK, kMbOK);
    return;
  }
  lbSyncTestResult->SetCaption("");
  FillSyncAccounts();
  lvSyncAccounts->SetItemIndex(lvSyncAccounts->Count() - 1);
  FillSyncBooks();
}

void TfmMainOptions::SyncEditClick() {
  const std::string name = SelectedSyncAccount();
  if (name.empty()) return;
  const sync::TSyncAccount account = *sync_setup_->Config().FindAccount(name);
  TfmSyncAccount::TEntry entry{account.Server, account.User, ""};
  if (windows_.sync_account.Ask(Handle(), entry, sync_setup_->HasPassword(name)) != kit::mrOk)
    return;
  if (const std::string refusal = AddressRefusal(language_, entry.Server); !refusal.empty()) {
    windows_.message_box.ShowMessageBox(Handle(), refusal, TMessageKind::Error, kMbOK, kMbOK);
    return;
  }
  std::string error;
  const bool saved =
      sync_setup_->EditAccount(name, entry.Server, entry.User, entry.Password, error);
  entry.Password.assign(entry.Password.size(), '\0');
  if (!saved) {
    windows_.message_box.ShowMessageBox(
        Handle(), FormatText(language_.Message(TMessage::kSyncAccountFailed), {error}),
        TMessageKind::Error, kMbOK, kMbOK);
    return;
  }
  lbSyncTestResult->SetCaption("");
  FillSyncAccounts();
  FillSyncBooks();
}

void TfmMainOptions::SyncRemoveClick() {
  const std::string name = SelectedSyncAccount();
  if (name.empty()) return;
  if (windows_.message_box.ShowMessageBox(
          Handle(), FormatText(language_.Message(TMessage::kSyncRemoveAccount), {name}),
          TMessageKind::Confirmation, kMbYes | kMbNo, kMbNo) != kit::mrYes)
    return;
  std::string error;
  if (!sync_setup_->RemoveAccount(name, error)) {
    windows_.message_box.ShowMessageBox(
        Handle(), FormatText(language_.Message(TMessage::kSyncAccountFailed), {error}),
        TMessageKind::Error, kMbOK, kMbOK);
  }
  lbSyncTestResult->SetCaption("");
  FillSyncAccounts();
  if (lvSyncAccounts->Count() > 0) lvSyncAccounts->SetItemIndex(0);
  FillSyncBooks();
}

void TfmMainOptions::SyncTestClick() {
  const std::string name = SelectedSyncAccount();
  if (name.empty()) return;
  const sync::TDiscovery found = sync_setup_->Test(name);
  const std::string text =
      sync::ConnectionCheckText(language_, found, sync_setup_->Config().FindAccount(name)->Server);
  lbSyncTestResult->SetCaption(text);
  FillSyncBooks();
  windows_.message_box.ShowMessageBox(
      Handle(), text, found.ok() ? TMessageKind::Information : TMessageKind::Error, kMbOK, kMbOK);
}

void TfmMainOptions::SyncBindClick(bool new_folder) {
  const std::string account = SelectedSyncAccount();
  const auto books = SyncBooksShown();
  const int index = lvSyncBooks->ItemIndex();
  if (account.empty() || index < 0 || index >= static_cast<int>(books.size())) return;
  const sync::TAddressBook& book = books[index];
  if (new_folder) {
    sync_setup_->BindNewFolder(account, book);
    FillSyncBooks();
    return;
  }
  const std::string folder = cbSyncFolder->Text();
  if (folder.empty()) return;
  // First use: a folder of contacts and an address book of cards are matched by the first
  // sync; the user sees what it would do and decides.
  const sync::TFirstSyncPreview preview = sync_setup_->Preview(account, book.url, folder);
  if (!preview.ok()) {
    sync::TDiscovery failed;
    failed.failure = sync::TDiscoveryFailure::kOther;
    failed.error = preview.Error;
    lbSyncTestResult->SetCaption(sync::ConnectionCheckText(
        language_, failed, sync_setup_->Config().FindAccount(account)->Server));
    return;
  }
  if (preview.BothHoldContacts()) {
    const std::string counts =
        FormatText(language_.Message(TMessage::kSyncFirstUseCounts),
                   {std::to_string(preview.Matched), std::to_string(preview.Upload),
                    std::to_string(preview.Download)});
    const std::string text = FormatText(language_.Message(TMessage::kSyncFirstUse),
                                        {DisplayPath(folder), std::to_string(preview.Contacts),
                                         book.display_name, std::to_string(preview.Cards), counts});
    if (windows_.message_box.ShowMessageBox(Handle(), text, TMessageKind::Confirmation,
                                            kMbYes | kMbNo, kMbNo) != kit::mrYes)
      return;
  }
  sync_setup_->Bind(account, book, folder);
  FillSyncBooks();
}

void TfmMainOptions::SyncUnbindClick() {
  const auto books = SyncBooksShown();
  const int index = lvSyncBooks->ItemIndex();
  if (index < 0 || index >= static_cast<int>(books.size())) return;
  const sync::TSyncBindingConfig* binding = sync_setup_->BindingOf(books[index].url);
  if (!binding) return;
  const std::string folder = binding->Folder;
  const std::string name = books[index].display_name;
  if (!sync_setup_->Unbind(folder)) return;
  windows_.message_box.ShowMessageBox(
      Handle(), FormatText(language_.Message(TMessage::kSyncUnbound), {DisplayPath(folder), name}),
      TMessageKind::Information, kMbOK, kMbOK);
  FillSyncBooks();
}

}  // namespace linnet
