#include "plugin/path_text.h"

#include "base/text.h"

namespace linnet {

std::string_view FileNamePart(std::string_view path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "\Work\Anna" gives "\Work"; "\Anna" has its separator at 0 and gives the root.
std::string ParentFolder(std::string_view path) {
  const size_t slash = path.rfind('\\');
  if (slash == std::string_view::npos || slash == 0) return "\\";
  return std::string(path.substr(0, slash));
}

std::string SiblingPath(std::string_view path, std::string_view name) {
  const std::string folder = ParentFolder(path);
  // The root already ends in its separator, so adding another would give "\\Ben" instead of
  // "\Ben".
  return (folder == "\\" ? folder : folder + "\\") + std::string(name);
}

std::string_view PathExtension(std::string_view path) {
  // Cutting to the file name first keeps a dot in a folder name from counting as an extension.
  const std::string_view name = FileNamePart(path);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool IsVCardExtension(std::string_view extension) {
  return EqualsIgnoreCase(extension, ".vcf") || EqualsIgnoreCase(extension, ".vcard");
}

std::string StorageName(std::string_view path, std::string_view display_extension) {
  if (!display_extension.empty() && PathExtension(path) == display_extension)
    return std::string(path.substr(0, path.size() - display_extension.size()));
  return std::string(path);
}

std::string ParentPath(std::string_view folder_path) {
  // The size check keeps the root from becoming empty.
  if (folder_path.size() > 1 && folder_path.back() == '\\') folder_path.remove_suffix(1);
  return std::string(folder_path);
}

std::string DisplayPath(std::string_view path) { return "Phonebook:" + std::string(path); }

std::string SafeImportName(std::string name) {
  constexpr std::string_view kImportNameSymbols = "\\/|<>\"?:*";
  for (char& c : name)
    if (kImportNameSymbols.find(c) != std::string_view::npos) c = '_';
  return name;
}

}  // namespace linnet
