#include "settings/path_names.h"

namespace linnet {
namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/:";
#else
constexpr std::string_view kSeparators = "/";
#endif

size_t NameStart(std::string_view path) {
  const size_t at = path.find_last_of(kSeparators);
  return at == std::string_view::npos ? 0 : at + 1;
}

// Position of the extension's dot inside the name, or npos.
size_t ExtensionStart(std::string_view path) {
  const size_t dot = path.rfind('.');
  return dot == std::string_view::npos || dot < NameStart(path) ? std::string_view::npos : dot;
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

std::string FileNamePart(std::string_view path) {
  return std::string(path.substr(NameStart(path)));
}

std::string FileBaseName(std::string_view path) {
  const std::string name = FileNamePart(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ChangeFileExtension(std::string_view path, std::string_view extension) {
  const size_t dot = ExtensionStart(path);
  return std::string(path.substr(0, dot == std::string_view::npos ? path.size() : dot)) +
         std::string(extension);
}

}  // namespace linnet
