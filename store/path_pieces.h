// Splitting virtual paths ("\Work\Anna Smith") into their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linnet {

// The names of a path: split at every "\", a leading empty piece dropped, other empty pieces
// kept (a trailing "\" gives a last empty name, which matches no item).
std::vector<std::string> PathPieces(std::string_view path);
// The folder part of a path: the text before its last "\" ("" for "\Anna", "\Work" for
// "\Work\Anna"); "" when it has no "\".
std::string_view PathFolder(std::string_view path);
// The text after the last "\".
std::string_view PathLastName(std::string_view path);

}  // namespace linnet
