// Tests on the parameter text of a property (the upper-case text between its name and ":").
//
// The import matches type words as substrings, as vCard files of every version spell them
// differently ("WORK", "TYPE=WORK", "TYPE=work,voice", "TYPE=\"voice,work\""); the encoding tests
// also accept the bare vCard 2.1 forms ("QUOTED-PRINTABLE", "BASE64").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linnet {

inline bool ParamsContain(std::string_view params, std::string_view word) {
  return params.find(word) != std::string_view::npos;
}

// True when one of the ";"-separated items equals `item` (blanks around it ignored).
bool HasParamItem(std::string_view params, std::string_view item);

bool IsQuotedPrintable(std::string_view params);
// "ENCODING=B" (which also covers "ENCODING=BASE64") or a bare "BASE64" item.
bool IsBase64(std::string_view params);

// The value of the CHARSET parameter, "" when there is none.
std::string_view CharsetParam(std::string_view params);

// The ";"-separated items of a parameter text; a ";" inside double quotes (which 4.0 parameter
// values may hold) separates nothing.
std::vector<std::string_view> ParamItems(std::string_view params);

// The parameters without the items that describe how the raw value was encoded (CHARSET,
// quoted-printable, 8-bit): what still holds for the decoded value. Items keep their order and
// are joined by ";".
std::string TextEncodingFree(std::string_view params);

// The position of the ":" that ends the name and parameters of a line (the first one that is
// not inside double quotes, which 4.0 parameter values may hold); npos when there is none.
size_t FindValueColon(std::string_view line);

// The value of a "NAME=value" item, the name compared without regard to case; "" when absent.
std::string_view ParamValue(std::string_view params, std::string_view name);

}  // namespace linnet
