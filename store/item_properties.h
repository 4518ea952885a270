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

// What a change of the tree or of a contact came to. The numbers are the store's classic
// result codes.
enum class StoreResult : int {
  kOk = 1,
  kNotFound = -1,      // the item, or a path the change starts from, does not resolve
  kExists = -2,        // an item of the path to be made exists already
  kNameTaken = -3,     // another item has the name the item was to take
  kParentIsFile = -4,  // the folder the item was to go into is a contact, or lies in the item
};

// What AddItem came to: the new item's ID when Result is kOk, else kNoItem.
struct TAddedItem {
  StoreResult Result = StoreResult::kOk;
  int ID = kNoItem;
};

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
