// Directory listings for the host: FsFindFirstW starts one, FsFindNextW reports one entry at a
// time, FsFindClose ends it. Service items come first (configuration, e-mail, export, create),
// then the folder's stored items in the order the database returns them.
//
// The folder's rows (names, types and times) are read once when the listing starts, in one
// query; an item changed while the listing runs is reported as it was at the start.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plugin/host_api.h"
#include "store/item_properties.h"

namespace linnet {

class TFileSystem;
class THostLink;
class TLanguage;
class TPhoneBook;
class TSettings;

struct TLastFindStruct {
  size_t NextName = 0;
  size_t NextService = 0;
  std::vector<uint32_t> ServiceEntries;  // listing flags, in the order they are reported
  std::vector<TItemProperties> Items;    // the folder's items, blank names left out
  bool ShowHiddenSystem = false;
};

// The values the host's INI file gives every listing.
struct THostListingOptions {
  bool ShowHiddenSystem = false;
  int GetTextMode = 1;
};
THostListingOptions ReadHostListingOptions(const std::string& host_ini_file);

// The folders whose too long names the user has been told about: once per folder while the
// module is loaded.
using TToldFolders = std::set<std::string>;

// Starts a listing of `path` in `book`: nullptr (after telling the user through `host`, in
// `language`) when the path names no folder; otherwise a listing, with the service items
// `settings` show, whose first entry has been put into `record`.
std::unique_ptr<TLastFindStruct> StartListing(const TFileSystem& fs, TPhoneBook& book,
                                              const TSettings& settings, const TLanguage& language,
                                              THostLink& host, TToldFolders& told,
                                              const std::string& path,
                                              const THostListingOptions& options,
                                              host::FindDataW& record);
// Puts the next entry into `record` (cleared first); false when the listing is exhausted.
bool NextEntry(const TFileSystem& fs, TLastFindStruct& listing, host::FindDataW& record);

}  // namespace linnet
