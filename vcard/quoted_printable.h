// Quoted-printable (RFC 2045 section 6.7) as vCard 2.1 uses it.
//
// The reader hands the decoder a raw value whose physical lines were joined with a CR; a "="
// before such a join is a soft line break. Decoding never fails: a "=" that is followed by
// neither two hexadecimal digits nor a line break is dropped, the rest kept as it is.
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// Appends the decoded bytes of `text` to `out`. "=" and two hexadecimal digits (either case)
// give that byte, so an encoded CR LF ("=0D=0A") stays in the result; a soft line break ("="
// before CR or LF) disappears with its line break; any other CR or LF of `text` (a line joined
// without a soft break) is dropped.
void AppendQuotedPrintableDecoded(std::string_view text, std::string& out);
std::string QuotedPrintableDecode(std::string_view text);

// Encodes bytes on one line, without soft line breaks: every byte outside the printable ASCII
// range, "=", and a blank or tab at the end are written as "=" and two upper-case digits.
std::string QuotedPrintableEncode(std::string_view bytes);

}  // namespace linnet
