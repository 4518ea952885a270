/*
 * Searches and splits the parameter text of a property without keeping any state. The quick tests
 * look for substrings or whole items, while ParamItems and FindValueColon also follow double
 * quotes. Results of type string_view point into the caller's text, which must outlive them;
 * TextEncodingFree builds a new string.
 */
#include "vcard/params.h"

#include "base/text.h"

namespace linnet {

bool HasParamItem(std::string_view params, std::string_view item) {
  // An item equal to `item` is also a substring, so a miss here settles the answer without
  // splitting.
  if (params.find(item) == std::string_view::npos) return false;  // most often
  while (!params.empty()) {
    const size_t semi = params.find(';');
    if (Trim(params.substr(0, semi)) == item) return true;
    if (semi == std::string_view::npos) break;
    params.remove_prefix(semi + 1);
  }
  return false;
}

bool IsQuotedPrintable(std::string_view params) {
  if (!ParamsContain(params, "QUOTED-PRINTABLE")) return false;  // most often
  return ParamsContain(params, "ENCODING=QUOTED-PRINTABLE") ||
         HasParamItem(params, "QUOTED-PRINTABLE");
}

bool IsBase64(std::string_view params) {
  return ParamsContain(params, "ENCODING=B") || HasParamItem(params, "BASE64");
}

std::string_view CharsetParam(std::string_view params) {
  const size_t at = params.find("CHARSET=");
  if (at == std::string_view::npos) return {};
  std::string_view value = params.substr(at + 8);
  return Trim(value.substr(0, value.find(';')));
}

std::vector<std::string_view> ParamItems(std::string_view params) {
  std::vector<std::string_view> items;
  bool quoted = false;
  size_t start = 0;
  // The loop runs one step past the end to push the last item, even when a quote is still open. An
  // empty text therefore gives one empty item, not none.
  for (size_t i = 0; i <= params.size(); ++i) {
    if (i < params.size() && params[i] == '"') {
      quoted = !quoted;
    } else if (i == params.size() || (params[i] == ';' && !quoted)) {
      items.push_back(params.substr(start, i - start));
      start = i + 1;
    }
  }
  return items;
}

// Compares an upper-case copy but keeps the item's own spelling: "TYPE=Home; CHARSET=UTF-8;8BIT"
// becomes "TYPE=Home". A Base64 encoding item stays.
std::string TextEncodingFree(std::string_view params) {
  std::string kept;
  for (std::string_view item : ParamItems(params)) {
    const std::string_view t = Trim(item);
    const std::string upper = AsciiUpper(t);
    if (t.empty() || StartsWith(upper, "CHARSET=") || upper == "ENCODING=QUOTED-PRINTABLE" ||
        upper == "QUOTED-PRINTABLE" || upper == "ENCODING=8BIT" || upper == "8BIT")
      continue;
    if (!kept.empty()) kept += ';';
    kept += t;
  }
  return kept;
}

size_t FindValueColon(std::string_view line) {
  // Mostly no quote stands before the first colon: two fast searches instead of a loop.
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || line.substr(0, colon).find('"') == std::string_view::npos)
    return colon;
  // Reached only when a quote precedes the first colon: in ADR;LABEL="a:b":x the colon at 12 is
  // passed over and 15 is returned. A quote that is never closed hides every later colon, giving
  // npos.
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ':' && !quoted) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string_view ParamValue(std::string_view params, std::string_view name) {
  while (!params.empty()) {
    const size_t semi = params.find(';');
    const std::string_view item = params.substr(0, semi);
    const size_t eq = item.find('=');
    // The first item of that name wins; items without "=" are passed over.
    if (eq != std::string_view::npos && EqualsIgnoreCase(Trim(item.substr(0, eq)), name))
      return Trim(item.substr(eq + 1));
    if (semi == std::string_view::npos) break;
    params.remove_prefix(semi + 1);
  }
  return {};
}

}  // namespace linnet
