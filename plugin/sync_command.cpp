#include "plugin/sync_command.h"

#include "base/text.h"
#include "platform/credentials.h"
#include "platform/http.h"
#include "plugin/file_system.h"
#include "plugin/host_link.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/virtual_path.h"
#include "sync/sync_engine.h"
#include "sync/sync_setup.h"

namespace linnet {
namespace {

std::string Text(TFileSystem& fs, TMessage message,
                 std::initializer_list<std::string_view> values) {
  return FormatText(fs.language().Message(message), values);
}

// One binding; false when the user stopped it (the root's other bindings then wait too).
bool SyncBinding(TFileSystem& fs, THostLink& host, const sync::TSyncConfig& config,
                 const sync::TSyncBindingConfig& binding) {
  const std::string folder = DisplayPath(binding.Folder);
  const sync::TSyncAccount* account = config.FindAccount(binding.Account);
  platform::THttpOptions options;
  if (account && !account->User.empty()) {
    options.user = account->User;
    const auto stored =
        platform::ReadCredential(platform::CredentialTarget(account->Server, account->User));
    if (!stored.ok) {
      host.ShowError(Text(fs, TMessage::kSyncFailed, {folder, stored.error}));
      return true;
    }
    if (!stored.password) {
      host.ShowError(Text(fs, TMessage::kSyncNoPassword, {account->User, account->Server}));
      return true;
    }
    options.password = *stored.password;
  }
  platform::THttpSession session(options);
  options.password.assign(options.password.size(), '\0');
  sync::TSyncEngine engine(fs.phone_book(), fs.settings(), session);
  sync::TSyncOptions sync_options;
  sync_options.ConflictRule = config.ConflictRule;
  const sync::TSyncProgress progress = [&](int percent) {
    return host.ReportProgress(folder, binding.Collection, percent) != 1;
  };
  sync::TSyncReport report =
      engine.Sync(binding.Folder, binding.Collection, sync_options, progress);
  if (report.EmptySide) {
    if (host.Ask(Text(fs, TMessage::kSyncEmptySide, {folder, binding.BookName()}), kMbYes | kMbNo,
                 kMbNo) != kit::mrYes)
      return true;
    sync_options.AllowEmptySide = true;
    report = engine.Sync(binding.Folder, binding.Collection, sync_options, progress);
  }
  host.RereadSourcePanel();
  if (!report.Error.empty()) {
    host.ShowError(Text(fs, TMessage::kSyncFailed, {folder, report.Error}));
    return true;
  }
  if (report.Stopped) {
    host.ShowInformation(Text(fs, TMessage::kSyncStopped, {folder}));
    return false;
  }
  const std::string counts[] = {
      std::to_string(report.Downloaded),  std::to_string(report.Uploaded),
      std::to_string(report.DeletedHere), std::to_string(report.DeletedOnServer),
      std::to_string(report.Conflicts),   std::to_string(report.Refused)};
  const std::string told =
      Text(fs, TMessage::kSyncCounts, {counts[0], counts[1], counts[2], counts[3], counts[4]}) +
      " " + Text(fs, TMessage::kSyncRefusedCount, {counts[5]});
  std::string text = Text(fs, TMessage::kSyncResult, {folder, binding.BookName(), told});
  if (!report.ConflictNames.empty())
    text += "\n" + Text(fs, TMessage::kSyncConflictNames, {Join(report.ConflictNames, "\n")});
  if (!report.Refusals.empty())
    text += "\n" + Text(fs, TMessage::kSyncRefusals, {Join(report.Refusals, "\n")});
  host.ShowInformation(text);
  return true;
}

}  // namespace

sync::TSyncConfig CurrentSyncConfig(TFileSystem& fs) {
  return sync::LoadSyncConfig(fs.phone_book(), fs.settings());
}

bool ShowsSyncItem(TFileSystem& fs, const std::string& folder) {
  const sync::TSyncConfig config = CurrentSyncConfig(fs);
  if (folder == "\\") return !config.Bindings.empty();
  return config.FindBinding(folder) != nullptr;
}

void SyncCommand(TFileSystem& fs, THostLink& host, const std::string& remote) {
  const sync::TSyncConfig config = CurrentSyncConfig(fs);
  const std::string folder = ParentFolder(remote);
  for (const auto& binding : config.Bindings) {
    if (folder != "\\" && binding.Folder != folder) continue;
    if (!SyncBinding(fs, host, config, binding)) return;
  }
}

}  // namespace linnet
