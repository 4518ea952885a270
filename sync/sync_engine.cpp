/*
 * Resolves the folder's path to its ID and hands the work to a TSyncRun built anew for each call,
 * so no run's state reaches the next.
 */
#include "sync/sync_engine.h"

#include "store/phone_book.h"
#include "sync/sync_run.h"

namespace linnet::sync {

TSyncEngine::TSyncEngine(TPhoneBook& book, const TSettings& settings,
                         platform::THttpSession& session)
    : book_(book), settings_(settings), session_(session) {}

TSyncReport TSyncEngine::Sync(const std::string& folder_path, const std::string& collection_url,
                              const TSyncOptions& options, const TSyncProgress& progress) {
  TSyncReport report;
  const int folder_id = book_.ResolvePath(folder_path);
  // Tested before the run exists, so a wrong path sends no request; an item that is not a folder
  // gets the same error.
  if (folder_id <= 0 || !IsFolderType(book_.GetItemType(folder_id))) {
    report.Error = "the folder " + folder_path + " does not exist";
    return report;
  }
  TSyncRun run(book_, settings_, session_, folder_id, folder_path, collection_url, options,
               progress);
  return run.Run();
}

}  // namespace linnet::sync
