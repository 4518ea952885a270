// One item of the folder tree (a row of Structure), and the values that describe items.
#pragma once

#include <cstdint>
#include <string>

namespace linnet {

// The root folder has ID 0 and no row; -1 means that there is no such item.
inline constexpr int kRootId = 0;
inline constexpr int kNoItem = -1;

// Attribute words, in the host's file-attribute layout.
inline constexpr uint32_t kAttrDirectory = 16;
inline constexpr uint32_t kAttrNormal = 128;
inline constexpr uint32_t kAttrNotFound = 0x80000000u;

// Results of the store's item operations.
inline constexpr int kStoreOk = 1;
inline constexpr int kStoreNotFound = -1;
inline constexpr int kStoreExists = -2;  // also: the path does not resolve
inline constexpr int kStoreNameTaken = -3;
inline constexpr int kStoreParentIsFile = -4;

struct TItemProperties {
  int ID = kNoItem;
  int ParentID = kRootId;
  // The item's name; for AddItem the item's full virtual path ("\Work\Anna Smith").
  std::string Name;
  uint32_t Type = 0;       // attribute word: kAttrDirectory for a folder
  double DateTime = 0;     // creation, UTC day number
  double DateTimeMod = 0;  // last change, UTC day number
};

inline bool IsFolderType(uint32_t type) { return (type & kAttrDirectory) != 0; }

}  // namespace linnet
