#include "store/virtual_path.h"

#include "base/text.h"

namespace linnet {

std::vector<std::string> PathPieces(std::string_view path) {
  std::vector<std::string> pieces = Split(path, std::string_view(&kVirtualSeparator, 1));
  if (!pieces.empty() && pieces.front().empty()) pieces.erase(pieces.begin());
  return pieces;
}

std::string_view FileNamePart(std::string_view path) {
  const size_t slash = path.rfind(kVirtualSeparator);
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ParentFolder(std::string_view path) {
  const size_t slash = path.rfind(kVirtualSeparator);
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
  if (folder_path.size() > 1 && folder_path.back() == kVirtualSeparator)
    folder_path.remove_suffix(1);
  return std::string(folder_path);
}

std::string_view PathExtension(std::string_view path) {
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

std::string SafeImportName(std::string name) {
  for (char& c : name)
    if (kForbiddenNameSymbols.find(c) != std::string_view::npos) c = '_';
  return name;
}

}  // namespace linnet
