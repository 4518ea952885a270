/*
 * Cuts virtual paths at backslashes; the functions returning views point into the caller's text,
 * which must outlive them.
 */
#include "store/path_pieces.h"

#include "base/text.h"

namespace linnet {

std::vector<std::string> PathPieces(std::string_view path) {
  std::vector<std::string> pieces = Split(path, "\\");
  // "\Work\Anna" splits into "", "Work" and "Anna", and only that first empty piece goes.
  if (!pieces.empty() && pieces.front().empty()) pieces.erase(pieces.begin());
  return pieces;
}

std::string_view PathFolder(std::string_view path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view PathLastName(std::string_view path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace linnet
