// The addresses the plugin hands to the shell's "open": e-mail ("mailto:"), call ("callto:") and
// web links. The shell passes such an address to whatever program handles its scheme, often as
// a quoted "%1" of a command line, so no character that could end an argument, start another
// one or change what the address means reaches it raw:
//
//  - every byte outside RFC 3986's unreserved and reserved characters is percent-encoded (a
//    double quote, blanks, control characters, < > \ ^ ` { | } and every byte of a non-ASCII
//    character, in UTF-8);
//  - inside an e-mail address or a phone number also "?", "&", "#" and "%", which would add
//    headers or parameters to the link;
//  - a web address keeps its escapes ("%20") and gets a scheme of the allow-list (http, https,
//    ftp); any other text becomes the host of an http address, never a program or a file.
//
// Several e-mail addresses are joined by "," (RFC 6068), in the view window and in the e-mail
// command alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linnet {

// `text` with every byte that is not one of RFC 3986's unreserved characters (letters, digits,
// "-._~") or one of `kept` percent-encoded with capital hex digits.
std::string PercentEncode(std::string_view text, std::string_view kept);

// "mailto:" with the addresses, each trimmed and encoded, empty ones left out, joined by ",".
std::string MailtoLink(const std::vector<std::string>& addresses);
// The same for a text of addresses separated by commas.
std::string MailtoLink(std::string_view addresses);
// "callto:" with the text up to its first "|", encoded like an e-mail address.
std::string CalltoLink(std::string_view number);
// A web page as an address for the shell: trimmed, "http://" put in front unless it begins with
// "http://", "https://" or "ftp://" in any letter case, every other character outside RFC 3986's
// two sets percent-encoded (a valid escape is kept as it is).
std::string WebPageUrl(std::string_view page);

}  // namespace linnet
