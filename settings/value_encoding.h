// How setting values that are not plain numbers or strings are written in the settings file.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/font.h"

namespace linnet {

// Group name to "collapsed" for one window.
using TCollapsedGroups = std::map<std::string, bool>;

// Styles as four characters "0"/"1" for bold, italic, underline, strikeout ("1000" is bold).
std::string StyleText(TFontStyles styles);
// A text shorter than four characters means no styles; of the first four characters each one
// other than "0" sets its style; further characters are ignored.
TFontStyles ParseStyleText(std::string_view text);

// Integers joined by ";".
std::string IntListText(const std::vector<int>& values);
// Split at every ";" keeping empty pieces; a piece that is not an integer gives -1.
std::vector<int> ParseIntList(std::string_view text);

// Fills both maps from the entries of the CollapsedGroups section. A value is the view-window
// flag, optionally followed by ";" and the edit-dialog flag; a missing or non-numeric flag is
// "not collapsed". The first entry of a name wins.
void ParseCollapsedGroups(const std::vector<std::pair<std::string, std::string>>& entries,
                          TCollapsedGroups& view, TCollapsedGroups& edit);
// The entries to write: every view-window group as "flag", then every edit-dialog group appended
// as ";flag" to its view-window entry, or as "0;flag" when the view window has no entry for it.
std::vector<std::pair<std::string, std::string>> CollapsedGroupEntries(
    const TCollapsedGroups& view, const TCollapsedGroups& edit);

// The full-name format of the older digit form ("0123": each digit picks "%P", "%F", "%M" or
// "%L"); anything but four digits 0 to 3 at the start gives the default order.
std::string FullNameFromSequence(std::string_view sequence);

}  // namespace linnet
