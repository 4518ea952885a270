// Reading one value of an INI file the way the system's profile functions do: the file is read
// afresh at every call, section and key names are compared without regard to case, the value is
// trimmed and loses one pair of enclosing quotes, and it is cut to fit a buffer of `buffer_units`
// UTF-16 units (at most buffer_units - 1 of them are returned).
//
// On Windows this is GetPrivateProfileString. On Linux the same rules are applied to the file,
// which is read as UTF-16 or UTF-8 when it starts with their byte-order mark, else in the ANSI
// code page (platform/code_page.h).
#pragma once

#include <cstddef>
#include <string>

namespace linnet::platform {

// `default_value` when the file, section or key does not exist.
std::string ReadProfileString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& default_value,
                              size_t buffer_units);

}  // namespace linnet::platform
