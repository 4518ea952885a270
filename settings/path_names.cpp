/*
 * Cuts paths apart purely as text, without asking the file system. NameStart finds where the name
 * begins; folder and name are cut there, and the extension functions work on the name alone, so a
 * dot in a folder is not taken for an extension.
 */
#include "settings/path_names.h"

namespace linnet {
namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/:";
constexpr char kSeparator = '\\';
#else
constexpr std::string_view kSeparators = "/";
constexpr char kSeparator = '/';
#endif

size_t NameStart(std::string_view path) {
  const size_t at = path.find_last_of(kSeparators);
  return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace

std::string FileFolder(std::string_view path) {
  std::string folder(path.substr(0, NameStart(path)));
#ifdef _WIN32
  // "C:" alone names the current folder of the drive; keep it a folder.
  if (!folder.empty() && folder.back() == ':') folder += '\\';
#endif
  return folder;
}

std::string WithFinalSeparator(std::string_view folder) {
  std::string path(folder);
  // A final "/" also counts on Windows, so "C:/Data/" is left alone while "C:/Data" becomes
  // "C:/Data\".
  if (!path.empty() && path.back() != kSeparator && path.back() != '/') path += kSeparator;
  return path;
}

std::string_view FileName(std::string_view path) { return path.substr(NameStart(path)); }

std::string_view FileExtension(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string FileBaseName(std::string_view path) {
  const std::string_view name = FileName(path);
  return std::string(name.substr(0, name.size() - FileExtension(name).size()));
}

std::string ChangeFileExtension(std::string_view path, std::string_view extension) {
  // Only the extension's length is cut off: "a.b/c" has none and becomes "a.b/c.ini".
  return std::string(path.substr(0, path.size() - FileExtension(path).size())) +
         std::string(extension);
}

}  // namespace linnet
