// The plugin's virtual paths, the one place that knows their form: "\" is the root, every other
// path starts with "\" and names one folder after the other ("\Work\Anna Smith.vcf"). Names hold
// no "\" (nor "/", see kUnallowedSymbols). The store resolves these paths, the path model and
// the windows take them apart and build them; the host's own forms are turned into these at the
// entry points. Pure functions of their arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linnet {

inline constexpr char kVirtualSeparator = '\\';
inline constexpr std::string_view kRootPath = "\\";

// Characters a name may not contain besides the separator: / | < > " ? : *
inline constexpr std::string_view kUnallowedSymbols = "/|<>\"?:*";
// Every character no name can hold: the separator and kUnallowedSymbols, in the order the
// messages list them.
inline constexpr std::string_view kForbiddenNameSymbols = "\\/|<>\"?:*";
static_assert(kForbiddenNameSymbols.substr(1) == kUnallowedSymbols);

// The names of a path: split at every "\", a leading empty piece dropped, other empty pieces
// kept (a trailing "\" gives a last empty name, which matches no item).
std::vector<std::string> PathPieces(std::string_view path);
// The text after the last "\" ("" for "\" and for a path that ends in "\").
std::string_view FileNamePart(std::string_view path);
// The folder that holds the item at `path`: "\Work" for "\Work\Anna", "\" for "\Anna".
std::string ParentFolder(std::string_view path);
// The path of `name` inside the folder `folder` ("\" and "Anna" give "\Anna"; a folder given
// with its trailing "\" gets no second one).
std::string ChildPath(std::string_view folder, std::string_view name);
// The path of `name` beside the item at `path`: "\Work\Anna" and "Ben" give "\Work\Ben".
std::string SiblingPath(std::string_view path, std::string_view name);
// A folder path without its trailing "\"; "\" stays "\".
std::string ParentPath(std::string_view folder_path);
// A path's extension from the last "." after the last "\" ("" when there is none).
std::string_view PathExtension(std::string_view path);
// The path without the display extension when it ends in exactly that extension (compared
// case-sensitively); unchanged otherwise and always with an empty extension.
std::string StorageName(std::string_view path, std::string_view display_extension);
// ".vcf" or ".vcard" in any case: the extensions of the vCard files the plugin reads and writes.
bool IsVCardExtension(std::string_view extension);
// "Phonebook:" and the path, as every message names items.
std::string DisplayPath(std::string_view path);
// Whether Windows takes a file of this name for something else: a device (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9, COM and LPT with a superscript 1, 2 or 3) in any case, with or
// without an extension and blanks before it ("nul.txt", "Com1 .vcf"), or a name that ends in a
// dot or a blank, which Windows drops. Copied out, such an item would be written into a device
// or under another name.
bool IsReservedFileName(std::string_view name);
// `name` with every character that a name taken from a card or a file may not keep
// (kForbiddenNameSymbols) replaced by "_", and a name IsReservedFileName refuses made one it
// allows: blanks at its end dropped (every name is trimmed), dots at its end replaced by "_",
// and "_" after a device name ("NUL.vcf" gives "NUL_.vcf").
std::string SafeImportName(std::string name);

}  // namespace linnet
