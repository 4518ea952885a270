// The icons of the items in the plugin's drive: the five service items, and contacts where they
// are listed without the display extension, show icons of the module's own; everything else
// shows the host's default icon.
//
// The host keeps using an icon it was given and never destroys it, so each icon is loaded once
// per resource number and size and kept until the module is unloaded: the module state makes
// the cache at attach and drops it, with every icon, at detach.
#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "plugin/icon_loader.h"

namespace linnet {

class TFileSystem;

// Icon resources of the module.
inline constexpr int kIconCreateContact = 1001;
inline constexpr int kIconContact = 1003;
inline constexpr int kIconConfiguration = 1004;
inline constexpr int kIconMail = 1006;
inline constexpr int kIconExport = 1007;
inline constexpr int kIconSync = 1008;

// The resource number of the icon of `path`, exactly as the host names it (a contact listed
// with the display extension does not resolve), or 0 for the host's default icon.
int CustomIconNumber(const TFileSystem& fs, std::string_view path);

class TIconCache {
 public:
  TIconCache() = default;
  TIconCache(const TIconCache&) = delete;
  TIconCache& operator=(const TIconCache&) = delete;
  ~TIconCache();

  // The icon `number` at 16x16 (`small`) or at the system's icon size, loaded on first use;
  // null when it cannot be loaded.
  IconHandle Get(int number, bool small);
  size_t size() const { return icons_.size(); }

 private:
  std::map<std::pair<int, int>, IconHandle> icons_;  // by number and size
};

}  // namespace linnet
