/*
 * Chooses an icon number for a path from its attributes or its service item kind, and loads each
 * icon once per number and pixel size. Destroying the cache destroys every icon it handed out.
 */
#include "plugin/custom_icons.h"

#include "plugin/file_system.h"

namespace linnet {

int CustomIconNumber(const TFileSystem& fs, std::string_view path) {
  const uint32_t attributes = fs.ItemAttributes(path);
  // A folder whose Type carries the hidden or another file bit is still a folder.
  if ((attributes & kAttrFileBits) && !(attributes & kAttrDirectory)) return kIconContact;
  // The shift brings the service flags down to the low byte: 0x10000000 becomes 0x10.
  const uint32_t kind = fs.ServiceItemKind(path) >> 24;
  if (kind & 0x10) return kIconCreateContact;
  if (kind & 0x08) return kIconConfiguration;
  if (kind & 0x04) return kIconMail;
  if (kind & 0x02) return kIconExport;
  if (kind & 0x01) return kIconSync;
  return 0;
}

TIconCache::~TIconCache() {
  for (const auto& [key, icon] : icons_) DestroyModuleIcon(icon);
}

IconHandle TIconCache::Get(int number, bool small) {
  const int size = small ? kSmallIconSize : LargeIconSize();
  const auto key = std::make_pair(number, size);
  if (const auto it = icons_.find(key); it != icons_.end()) return it->second;
  IconHandle icon = LoadModuleIcon(number, size);
  // A failed load is not stored, so the next request tries again.
  if (icon) icons_.emplace(key, icon);
  return icon;
}

}  // namespace linnet
