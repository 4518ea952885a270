/*
 * Loads the sync configuration afresh for each command, picks the bindings that belong to the
 * item's folder and runs them one after another. For each binding it fetches the password, opens
 * an HTTP session, lets the engine work and turns the engine's report into messages. The result of
 * one binding says only whether the next may start: an error leaves the others their turn, a stop
 * by the user ends the loop.
 */
#include "plugin/sync_command.h"

#include "base/text.h"
#include "platform/credentials.h"
#include "platform/http.h"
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

std::string Text(const TLanguage& language, TMessage message,
                 std::initializer_list<std::string_view> values) {
  return FormatText(language.Message(message), values);
}

// One binding; false when the user stopped it (the root's other bindings then wait too).
bool SyncBinding(TPhoneBook& book, const TSettings& settings, const TLanguage& language,
                 THostLink& host, const sync::TSyncConfig& config,
                 const sync::TSyncBindingConfig& binding) {
  const std::string folder = DisplayPath(binding.Folder);
  const sync::TSyncAccount* account = config.FindAccount(binding.Account);
  platform::THttpOptions options;
  // Without an account or a user name the options stay empty and the sync runs without
  // credentials.
  if (account && !account->User.empty()) {
    options.user = account->User;
    const auto stored =
        platform::ReadCredential(platform::CredentialTarget(account->Server, account->User));
    // A store that could not be read is told apart from one that holds no password: the first
    // shows the store's error, the second names the user and server.
    if (!stored.ok) {
      host.ShowError(Text(language, TMessage::kSyncFailed, {folder, stored.error}));
      return true;
    }
    if (!stored.password) {
      host.ShowError(Text(language, TMessage::kSyncNoPassword, {account->User, account->Server}));
      return true;
    }
    options.password = *stored.password;
  }
  platform::THttpSession session(options);
  // The session must be built before this line, because the password in options is overwritten
  // here.
  options.password.assign(options.password.size(), '\0');
  sync::TSyncEngine engine(book, settings, session);
  sync::TSyncOptions sync_options;
  sync_options.ConflictRule = config.ConflictRule;
  // The engine goes on while this returns true: a host result of 1 gives false, any other result
  // true.
  const sync::TSyncProgress progress = [&](int percent) {
    return host.ReportProgress(folder, binding.Collection, percent) != 1;
  };
  sync::TSyncReport report =
      engine.Sync(binding.Folder, binding.Collection, sync_options, progress);
  // The first run had no leave to work with an empty side. Only a Yes starts a second run with
  // that leave, and its report replaces the first; any other answer skips this binding and lets
  // the next one run.
  if (report.EmptySide) {
    if (host.Ask(Text(language, TMessage::kSyncEmptySide, {folder, binding.BookName()}),
                 kMbYes | kMbNo, kMbNo) != kit::mrYes)
      return true;
    sync_options.AllowEmptySide = true;
    report = engine.Sync(binding.Folder, binding.Collection, sync_options, progress);
  }
  // Comes before the checks for errors and stops, so the panel is read again after a failed or
  // stopped sync too.
  host.RereadSourcePanel();
  if (!report.Error.empty()) {
    host.ShowError(Text(language, TMessage::kSyncFailed, {folder, report.Error}));
    return true;
  }
  if (report.Stopped) {
    host.ShowInformation(Text(language, TMessage::kSyncStopped, {folder}));
    return false;
  }
  // FormatText fills "%0" to "%4" only, so the sixth count, the refused cards, goes into a message
  // of its own.
  const std::string counts[] = {
      std::to_string(report.Downloaded),  std::to_string(report.Uploaded),
      std::to_string(report.DeletedHere), std::to_string(report.DeletedOnServer),
      std::to_string(report.Conflicts),   std::to_string(report.Refused)};
  const std::string told = Text(language, TMessage::kSyncCounts,
                                {counts[0], counts[1], counts[2], counts[3], counts[4]}) +
                           " " + Text(language, TMessage::kSyncRefusedCount, {counts[5]});
  std::string text = Text(language, TMessage::kSyncResult, {folder, binding.BookName(), told});
  if (!report.ConflictNames.empty())
    text += "\n" + Text(language, TMessage::kSyncConflictNames, {Join(report.ConflictNames, "\n")});
  if (!report.Refusals.empty())
    text += "\n" + Text(language, TMessage::kSyncRefusals, {Join(report.Refusals, "\n")});
  host.ShowInformation(text);
  return true;
}

}  // namespace

sync::TSyncConfig CurrentSyncConfig(TPhoneBook& book, const TSettings& settings) {
  return sync::LoadSyncConfig(book, settings);
}

bool ShowsSyncItem(TPhoneBook& book, const TSettings& settings, const std::string& folder) {
  const sync::TSyncConfig config = CurrentSyncConfig(book, settings);
  if (folder == "\\") return !config.Bindings.empty();
  return config.FindBinding(folder) != nullptr;
}

void SyncCommand(TPhoneBook& book, const TSettings& settings, const TLanguage& language,
                 THostLink& host, const std::string& remote) {
  const sync::TSyncConfig config = CurrentSyncConfig(book, settings);
  const std::string folder = ParentFolder(remote);
  for (const auto& binding : config.Bindings) {
    // Outside the root the paths must be equal: an item in a subfolder of a bound folder does not
    // run the binding.
    if (folder != "\\" && binding.Folder != folder) continue;
    if (!SyncBinding(book, settings, language, host, config, binding)) return;
  }
}

}  // namespace linnet
