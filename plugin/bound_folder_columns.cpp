/*
 * Answers the folder columns from a kept list of bound folders. Value has Refresh compare the kept
 * stamps of the phone book and the ini file with the present ones, and only a difference rebuilds
 * the list; then it searches the list for the item's folder.
 */
#include "plugin/bound_folder_columns.h"

#include "base/ole_date.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/sync_state.h"
#include "store/virtual_path.h"
#include "sync/sync_setup.h"

namespace linnet {

TContentValue TBoundFolderColumns::Value(TPhoneBook& book, const TSettings& settings,
                                         std::string_view path, int index) {
  if (!IsFolderContentField(index) || path.empty()) return {};
  Refresh(book, settings);
  // The host names a folder without a trailing "\", but may add one.
  const std::string folder = ParentPath(path);
  for (const Folder& bound : folders_) {
    if (bound.path != folder) continue;
    if (index == ContentIndex(TContentField::kAddressBook)) return bound.book;
    if (bound.last_sync <= 0) return {};
    const uint64_t ticks = OleDateToFileTime(bound.last_sync);
    // The 64-bit tick count is split into halves, the low 32 bits first.
    return host::FileTime{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
  }
  return {};
}

void TBoundFolderColumns::Refresh(TPhoneBook& book, const TSettings& settings) {
  const std::string& ini_name = settings.Files.IniFileName;
  if (loaded_ && store_ == TStoreStamp::Of(book) && ini_ == platform::FileStamp(ini_name)) return;
  ++reads_;
  folders_.clear();
  // Cleared before reading: if the reading throws, the next request reads again instead of taking
  // the emptied list as current.
  loaded_ = false;
  // Reading follows renamed and moved folders and may write Linnet.ini and the store: the
  // stamps are taken after it.
  const sync::TSyncConfig config = sync::LoadSyncConfig(book, settings);
  TSyncState state(book.Database());
  for (const auto& binding : config.Bindings) {
    Folder folder{binding.Folder, binding.BookName()};
    // A binding without a folder ID, or whose first sync is not done, keeps 0, which Value answers
    // with no date.
    if (binding.FolderID > 0) {
      const auto row = state.FindBinding(binding.FolderID, binding.Collection);
      if (row && row->FirstSyncDone) folder.last_sync = row->LastSync;
    }
    folders_.push_back(std::move(folder));
  }
  store_ = TStoreStamp::Of(book);
  ini_ = platform::FileStamp(ini_name);
  loaded_ = true;
}

}  // namespace linnet
