// Splits wfxhost command lines into words: blanks separate words, double quotes keep blanks
// inside one word ("" inside quotes is one quote sign), "#" at the start of a word begins a
// comment that runs to the end of the line.
#pragma once

#include <string>
#include <vector>

namespace wfxhost {

std::vector<std::string> SplitCommandLine(const std::string& line);

}  // namespace wfxhost
