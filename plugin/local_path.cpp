/*
 * Splits local paths by searching from the right, so the last separator and the last dot decide.
 * The views returned point into the caller's text and must not outlive it.
 */
#include "plugin/local_path.h"

namespace linnet {

std::string LocalFolder(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string_view LocalFileName(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view LocalExtension(std::string_view path) {
  const std::string_view name = LocalFileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// "a.b\Anna.old.vcf" has the name "Anna.old.vcf" and the extension ".vcf", which leaves
// "Anna.old".
std::string LocalBaseName(std::string_view path) {
  const std::string_view name = LocalFileName(path);
  return std::string(name.substr(0, name.size() - LocalExtension(name).size()));
}

}  // namespace linnet
