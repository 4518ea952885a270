// Pure helpers on the host's virtual paths ("\" is the root, "\Work\Anna Smith.vcf" a contact).
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// The text after the last "\" ("" for "\" and for a path that ends in "\").
std::string_view FileNamePart(std::string_view path);
// The path up to (without) its last "\" component's separator made a folder path: "\" for an
// item at the root.
std::string ParentFolder(std::string_view path);
// The path without the display extension when it ends in exactly that extension (compared
// case-sensitively); unchanged otherwise and always with an empty extension.
std::string StorageName(std::string_view path, std::string_view display_extension);
// The folder part of `path` followed by `name`: "\Work\Anna" and "Ben" give "\Work\Ben".
std::string SiblingPath(std::string_view path, std::string_view name);
// A folder path without its trailing "\"; "\" stays "\".
std::string ParentPath(std::string_view folder_path);
// "Phonebook:" and the path, as every message names items.
std::string DisplayPath(std::string_view path);
// A path's extension from the last "." after the last "\" ("" when there is none).
std::string_view PathExtension(std::string_view path);
// ".vcf" or ".vcard" in any case: the extensions of the vCard files the plugin reads and writes.
bool IsVCardExtension(std::string_view extension);

// Characters a name may not contain: / | < > " ? : *
inline constexpr std::string_view kUnallowedSymbols = "/|<>\"?:*";

// `name` with every character that a name taken from a card or a file may not keep
// (\ / | < > " ? : *) replaced by "_".
std::string SafeImportName(std::string name);

}  // namespace linnet
