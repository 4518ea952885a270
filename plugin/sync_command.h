// The service item "# Synchronize": one sync (sync/sync_engine.h) of the bound folder it lies in,
// or, in the root, of every binding, with the host's progress bar (its abort stops the sync) and
// one message after each binding that counts what it did (and names the first cards refused).
// A side that became empty is asked about before anything changes; the password comes from the
// credential store (platform/credentials.h) and nowhere else.
#pragma once

#include <string>

#include "sync/sync_config.h"

namespace linnet {

class THostLink;
class TLanguage;
class TPhoneBook;
class TSettings;

// The accounts and bindings of the module's Linnet.ini as the file holds them now, the paths of
// the bound folders followed to where the folders are (sync::LoadSyncConfig).
sync::TSyncConfig CurrentSyncConfig(TPhoneBook& book, const TSettings& settings);

// Whether the folder (a virtual path) is bound; the root: whether any folder is.
bool ShowsSyncItem(TPhoneBook& book, const TSettings& settings, const std::string& folder);

// Runs the sync for the service item at `remote` (its folder's binding, or all of the root's),
// telling the user through `host` in `language`.
void SyncCommand(TPhoneBook& book, const TSettings& settings, const TLanguage& language,
                 THostLink& host, const std::string& remote);

}  // namespace linnet
