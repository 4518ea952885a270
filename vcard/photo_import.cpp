/*
 * Turns a photo property into the stored form "encoding|type|Base64", or "" when it can't.
 * StoredPhoto rules out addresses, takes a data: value apart, normalizes the Base64 and then
 * settles the type. The picture's first bytes are asked before the card's words, and they must be
 * recognized when no encoding is declared.
 */
#include "vcard/photo_import.h"

#include "base/text.h"
#include "vcard/base64.h"
#include "vcard/field_slots.h"
#include "vcard/params.h"

namespace linnet {
namespace {

// Enough Base64 for the bytes that name a format (12 bytes and some to spare).
constexpr size_t kHeaderText = 24;

// A format word of the card: "JPEG" of TYPE=JPEG, of a bare JPEG, of image/jpeg; "" for none.
std::string DeclaredType(std::string_view params, std::string_view media_type) {
  std::vector<std::string> words = TypeWords(params);
  // The media type of a data: value goes first, so it wins over the words of the parameters.
  if (!media_type.empty()) words.insert(words.begin(), AsciiUpper(media_type));
  for (std::string word : words) {
    // The prefix goes before the JPG test, so that "IMAGE/JPG" also ends as "JPEG".
    if (StartsWith(word, "IMAGE/")) word.erase(0, 6);
    if (word == "JPG") word = "JPEG";
    if (word.empty() || word == "BASE64" || word == "B" || word == "QUOTED-PRINTABLE" ||
        word == "8BIT" || word == "PREF")
      continue;
    return word;
  }
  return "";
}

bool IsAddress(std::string_view params, std::string_view value) {
  const std::string_view kind = ParamValue(params, "VALUE");
  if (EqualsIgnoreCase(kind, "URI") || EqualsIgnoreCase(kind, "URL")) return true;
  for (std::string_view scheme : {"http:", "https:", "ftp:", "file:", "cid:"})
    if (value.size() >= scheme.size() && EqualsIgnoreCase(value.substr(0, scheme.size()), scheme))
      return true;
  return false;
}

}  // namespace

std::string_view ImageTypeOfBytes(std::string_view b) {
  if (StartsWith(b, "\xFF\xD8\xFF")) return "JPEG";
  if (StartsWith(b, "\x89PNG\r\n\x1A\n")) return "PNG";
  if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) return "GIF";
  // Two letters alone could begin many other contents, so the length of a BMP file header, 14
  // bytes, is asked for too.
  if (StartsWith(b, "BM") && b.size() >= 14) return "BMP";
  return "";
}

std::string StoredPhoto(std::string_view params, std::string_view value) {
  value = Trim(value);
  if (IsAddress(params, value)) return "";
  std::string encoding(ParamValue(params, "ENCODING"));
  if (encoding.empty() && HasParamItem(params, "BASE64")) encoding = "BASE64";
  std::string_view media_type;
  if (value.size() > 5 && EqualsIgnoreCase(value.substr(0, 5), "data:")) {
    // data:image/png;base64,...
    const size_t comma = value.find(',');
    if (comma == std::string_view::npos) return "";
    const std::string header = AsciiUpper(value.substr(5, comma - 5));
    if (!EndsWith(header, ";BASE64")) return "";
    // `header` starts after "data:" and upper-casing keeps its length, so the position of its
    // first ";" is the length of the media type: 9 for "image/png;base64".
    media_type = value.substr(5, header.find(';'));
    encoding = "BASE64";
    value = value.substr(comma + 1);
  }
  const std::string upper_encoding = AsciiUpper(encoding);
  const bool declared = upper_encoding == "B" || upper_encoding == "BASE64";
  if (!declared && !encoding.empty()) return "";  // quoted-printable or another encoding
  const std::string base64 = CanonicalBase64(value);
  if (base64.empty()) return "";
  // 24 Base64 characters are six groups of four and give at most 18 bytes, enough for the 14 that
  // the BMP test needs.
  std::string type(ImageTypeOfBytes(Base64Decode(std::string_view(base64).substr(0, kHeaderText))));
  // Without ENCODING only the bytes of a known picture make the value one.
  if (!declared && type.empty()) return "";
  if (type.empty()) type = DeclaredType(params, media_type);
  if (type.empty()) return "";
  // A declared encoding is stored as the card spells it, so "B" stays "B".
  return (encoding.empty() ? std::string("BASE64") : encoding) + "|" + type + "|" + base64;
}

}  // namespace linnet
