// Filling values into texts, and the escapes of language-file texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace linnet {

// Replaces "%0" to "%4" by the arguments of that number (missing ones are empty); "%%" gives "%";
// a "%" before any other character is dropped with it, and so is a "%" at the end. A template that
// is empty or only white space gives an empty text.
//   FormatText("100%% %0%x%", {"a"}) == "100% a"
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args = {});

// Resolves the escapes of a language-file text: "\n" gives a line feed, "\\" a backslash; a
// backslash before any other character is dropped with it, and so is one at the end. A text that
// is empty or only white space gives an empty text.
std::string ResolveEscapes(std::string_view text);

}  // namespace linnet
