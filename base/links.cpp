#include "base/links.h"

#include <array>
#include <cctype>

#include "base/text.h"

namespace linnet {
namespace {

// RFC 3986's reserved characters: the general delimiters and the sub-delimiters.
constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=";
// Inside an address or a number: the reserved characters but those that begin a query, a
// parameter or a fragment.
constexpr std::string_view kAddressKept = ":/[]@!$'()*+,;=";

constexpr std::array<std::string_view, 3> kWebSchemes = {"http://", "https://", "ftp://"};

bool IsUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

void AppendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::string EncodeAddress(std::string_view address) { return PercentEncode(address, kAddressKept); }

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view kept) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Only ASCII is kept: a byte of a UTF-8 sequence is always encoded.
    const bool ascii = c > 0 && c < 0x80;
    if (ascii && (IsUnreserved(c) || kept.find(ch) != std::string_view::npos)) {
      out += ch;
    } else {
      AppendEscape(out, c);
    }
  }
  return out;
}

std::string MailtoLink(const std::vector<std::string>& addresses) {
  std::vector<std::string> parts;
  for (const std::string& address : addresses) {
    const std::string_view trimmed = Trim(address);
    if (!trimmed.empty()) parts.push_back(EncodeAddress(trimmed));
  }
  return "mailto:" + Join(parts, ",");
}

std::string MailtoLink(std::string_view addresses) { return MailtoLink(Split(addresses, ",")); }

std::string CalltoLink(std::string_view number) {
  return "callto:" + EncodeAddress(number.substr(0, number.find('|')));
}

std::string WebPageUrl(std::string_view page) {
  const std::string_view url = Trim(page);
  std::string out;
  std::string_view rest = url;
  for (const std::string_view scheme : kWebSchemes) {
    if (StartsWithNoCase(url, scheme)) {
      // The scheme as the user wrote it; it holds nothing to encode.
      out = std::string(url.substr(0, scheme.size()));
      rest = url.substr(scheme.size());
      break;
    }
  }
  if (out.empty()) out = "http://";
  for (size_t i = 0; i < rest.size(); ++i) {
    const bool escape =
        rest[i] == '%' && i + 2 < rest.size() && IsHexDigit(rest[i + 1]) && IsHexDigit(rest[i + 2]);
    if (escape) {
      out += rest[i];
    } else {
      out += PercentEncode(rest.substr(i, 1), kReserved);
    }
  }
  return out;
}

}  // namespace linnet
