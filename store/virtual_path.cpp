/*
 * Takes virtual paths apart and builds them by text work on the separator alone, without asking
 * whether an item exists. The cutting functions look for the last separator, and the building ones
 * go through ChildPath, which sees to it that folder and name are joined by a separator. The
 * functions for names share two helpers, DeviceStemLength and IsDeviceName, so the check in
 * IsReservedFileName and the repair in SafeImportName agree on what a device name is.
 */
#include "store/virtual_path.h"

#include <algorithm>

#include "base/text.h"

namespace linnet {

std::vector<std::string> PathPieces(std::string_view path) {
  std::vector<std::string> pieces = Split(path, std::string_view(&kVirtualSeparator, 1));
  // Only one empty piece goes: a path that starts with two separators keeps an empty first name.
  if (!pieces.empty() && pieces.front().empty()) pieces.erase(pieces.begin());
  return pieces;
}

// The result is a view into `path`, so it must not outlive the text behind it.
std::string_view FileNamePart(std::string_view path) {
  const size_t slash = path.rfind(kVirtualSeparator);
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ParentFolder(std::string_view path) {
  const size_t slash = path.rfind(kVirtualSeparator);
  // In "\Anna" the only separator is at 0, where the cut below would give "" and not the root.
  if (slash == std::string_view::npos || slash == 0) return std::string(kRootPath);
  return std::string(path.substr(0, slash));
}

std::string ChildPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.empty() || path.back() != kVirtualSeparator) path += kVirtualSeparator;
  return path.append(name);
}

std::string SiblingPath(std::string_view path, std::string_view name) {
  return ChildPath(ParentFolder(path), name);
}

std::string ParentPath(std::string_view folder_path) {
  // The size test keeps the root, which is nothing but its separator.
  if (folder_path.size() > 1 && folder_path.back() == kVirtualSeparator)
    folder_path.remove_suffix(1);
  return std::string(folder_path);
}

std::string_view PathExtension(std::string_view path) {
  // Searching the name alone keeps a dot in a folder out: "\A.B\Anna" has no extension.
  const std::string_view name = FileNamePart(path);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string StorageName(std::string_view path, std::string_view display_extension) {
  if (!display_extension.empty() && PathExtension(path) == display_extension)
    return std::string(path.substr(0, path.size() - display_extension.size()));
  return std::string(path);
}

bool IsVCardExtension(std::string_view extension) {
  return EqualsIgnoreCase(extension, ".vcf") || EqualsIgnoreCase(extension, ".vcard");
}

std::string DisplayPath(std::string_view path) { return "Phonebook:" + std::string(path); }

namespace {

// The part of a name Windows matches against its device names: up to the first dot, without
// the blanks before it. Its length in `name`.
size_t DeviceStemLength(std::string_view name) {
  // Without a dot, find gives npos and min makes it the whole length. In "Com1 .vcf" the dot is at
  // 5 and the blank before it brings the stem to 4.
  size_t stem = std::min(name.find('.'), name.size());
  while (stem > 0 && name[stem - 1] == ' ') --stem;
  return stem;
}

bool IsDeviceName(std::string_view stem) {
  if (stem.size() == 3) {
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL"})
      if (EqualsIgnoreCase(stem, device)) return true;
    return false;
  }
  // This test has to come before substr(3), which throws on a stem shorter than three; such a stem
  // fails here.
  const std::string_view head = stem.substr(0, 3);
  if (!EqualsIgnoreCase(head, "COM") && !EqualsIgnoreCase(head, "LPT")) return false;
  const std::string_view number = stem.substr(3);
  // One digit from 1 to 9 only: "COM0" and "COM10" are ordinary names.
  if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
  // The superscripts one, two and three in UTF-8: C2 B9, C2 B2, C2 B3.
  return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

bool EndsInDotOrBlank(std::string_view name) {
  return !name.empty() && (name.back() == '.' || name.back() == ' ');
}

}  // namespace

bool IsReservedFileName(std::string_view name) {
  return EndsInDotOrBlank(name) || IsDeviceName(name.substr(0, DeviceStemLength(name)));
}

std::string SafeImportName(std::string name) {
  for (char& c : name)
    if (kForbiddenNameSymbols.find(c) != std::string_view::npos) c = '_';
  while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ') name.pop_back();
  // Runs after the blanks are gone, so that the dots in "a.. " are at the end and it becomes
  // "a__".
  for (size_t at = name.size(); at > 0 && name[at - 1] == '.'; --at) name[at - 1] = '_';
  // The mark goes behind the stem and not at the end, since the extension does not count: "Com1
  // .vcf" becomes "Com1_ .vcf". An empty name stays empty, and callers supply a name of their own.
  if (const size_t stem = DeviceStemLength(name);
      IsDeviceName(std::string_view(name).substr(0, stem)))
    name.insert(stem, "_");
  return name;
}

}  // namespace linnet
