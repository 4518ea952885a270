#include "vcard/card_lines.h"

#include <span>

#include "base/text.h"
#include "vcard/line_bytes.h"
#include "vcard/params.h"

namespace linnet {
namespace {

struct TypeName {
  TTypeWord word;
  std::string_view name;
};

// In the order each version writes them; 4.0 has no INTERNET and writes PREF as a parameter.
constexpr TypeName kTypes21[] = {
    {kWordPref, "PREF"},   {kWordWork, "WORK"}, {kWordHome, "HOME"},        {kWordCell, "CELL"},
    {kWordVoice, "VOICE"}, {kWordFax, "FAX"},   {kWordInternet, "INTERNET"}};
constexpr TypeName kTypes30[] = {
    {kWordWork, "WORK"}, {kWordHome, "HOME"},         {kWordCell, "CELL"}, {kWordVoice, "VOICE"},
    {kWordFax, "FAX"},   {kWordInternet, "INTERNET"}, {kWordPref, "PREF"}};
constexpr TypeName kTypes40[] = {{kWordWork, "work"},
                                 {kWordHome, "home"},
                                 {kWordCell, "cell"},
                                 {kWordVoice, "voice"},
                                 {kWordFax, "fax"}};

// The media type of a Base64 value of property `name` whose TYPE parameter is `type`, for a
// 4.0 data: URI.
std::string MediaType(std::string_view name, std::string_view type) {
  const std::string_view kind = name == "SOUND"                     ? "audio/"
                                : name == "LOGO" || name == "PHOTO" ? "image/"
                                                                    : "application/";
  return std::string(kind) + (type.empty() ? "octet-stream" : AsciiLower(type));
}

}  // namespace

std::string TCardLines::Head(std::string_view name, unsigned types) const {
  std::string head(name);
  if (version_ == TVCardVersion::k21) {
    for (const TypeName& t : kTypes21)
      if (types & t.word) (head += ';') += t.name;
    return head;
  }
  const bool v40 = version_ == TVCardVersion::k40;
  char separator = ';';
  const std::span<const TypeName> names =
      v40 ? std::span<const TypeName>(kTypes40) : std::span<const TypeName>(kTypes30);
  for (const TypeName& t : names) {
    if (!(types & t.word)) continue;
    head += separator;
    if (separator == ';') head += "TYPE=";
    head += t.name;
    separator = ',';
  }
  if (v40 && (types & kWordPref)) head += ";PREF=1";
  return head;
}

void TCardLines::AppendValue(std::string_view text, bool component, std::string& out) const {
  if (version_ != TVCardVersion::k21) return AppendEscaped(text, out);
  for (char c : text) {
    if (c == ';' || (c == '\\' && component)) out += '\\';
    out += c == '|' ? '_' : c;
  }
}

std::string TCardLines::KeptHead(std::string_view key, std::string_view params) const {
  std::string head(key);
  if (version_ == TVCardVersion::k21) {
    if (!params.empty()) (head += ';') += params;
    return head;
  }
  for (std::string_view item : ParamItems(params)) {
    if (item.empty()) continue;
    if (version_ == TVCardVersion::k40 && EqualsIgnoreCase(item, "PREF")) {
      head += ";PREF=1";
    } else {
      (head += item.find('=') == std::string::npos ? ";TYPE=" : ";") += item;
    }
  }
  return head;
}

void TCardLines::AddRaw(std::string_view head, std::string_view value) {
  lines_.push_back({std::string(head), std::string(value), Kind::kRaw});
}

void TCardLines::AddText(std::string_view name, unsigned types, std::string_view text) {
  Line line{Head(name, types), {}, Kind::kText};
  AppendValue(text, false, line.value);
  lines_.push_back(std::move(line));
}

void TCardLines::AddStructured(std::string_view name, unsigned types,
                               std::initializer_list<std::string_view> components) {
  Line line{Head(name, types), {}, Kind::kText};
  bool first = true;
  for (std::string_view component : components) {
    if (!first) line.value += ';';
    first = false;
    AppendValue(component, true, line.value);
  }
  lines_.push_back(std::move(line));
}

void TCardLines::AddKept(const TKeptProperty& p) {
  // Parameters of an encoding the value was read in no longer hold (earlier versions kept
  // them). An original stands for a field and is written as fields are.
  Line line{
      KeptHead(p.Key(), TextEncodingFree(p.Params)), {}, p.Original ? Kind::kText : Kind::kUnused};
  if (version_ != TVCardVersion::k21) {
    // The 3.0 form; an entry of an earlier version may hold a line break as it is.
    AppendEscaped(p.Value, line.value, /*breaks_only=*/true);
  } else {
    // A text of one component has its ";" escaped; several components are a structure.
    const std::vector<std::string> components = Components(p.Value);
    const bool structured =
        components.size() > 1 || p.Name == "N" || p.Name == "ADR" || p.Name == "ORG";
    for (size_t i = 0; i < components.size(); ++i) {
      if (i > 0) line.value += ';';
      AppendValue(components[i], structured, line.value);
    }
  }
  lines_.push_back(std::move(line));
}

void TCardLines::AddPhoto(std::string_view encoding, std::string_view type,
                          std::string_view base64) {
  switch (version_) {
    case TVCardVersion::k21:
      return AddRaw("PHOTO;ENCODING=" + std::string(encoding) + ";TYPE=" + std::string(type),
                    base64);
    case TVCardVersion::k30:
      return AddRaw("PHOTO;ENCODING=b;TYPE=" + std::string(type), base64);
    case TVCardVersion::k40:
      return AddRaw("PHOTO", "data:" + MediaType("PHOTO", type) + ";base64," + std::string(base64));
  }
}

void TCardLines::AddUnused(const TKeptProperty& p) {
  const std::string_view params = p.Params;
  const std::string_view value = p.Value;
  if (!IsBase64(p.UpperParams)) {
    // The value was decoded when it was read: parameters of its old encoding no longer hold.
    Line line{KeptHead(p.Key(), TextEncodingFree(params)), {}, Kind::kUnused};
    if (version_ == TVCardVersion::k21) {
      line.value = value;
    } else {
      AppendEscaped(value, line.value, /*breaks_only=*/true);
    }
    lines_.push_back(std::move(line));
    return;
  }
  // Base64 text is ASCII and was stored as it was read.
  std::string head = p.Key();
  if (version_ == TVCardVersion::k21) {
    if (!params.empty()) (head += ';') += params;
    lines_.push_back({std::move(head), std::string(value), Kind::kRaw});
    return;
  }
  std::string type;
  const std::string encoding_free = TextEncodingFree(params);
  for (std::string_view item : ParamItems(encoding_free)) {
    if (item.empty()) continue;
    const std::string upper = AsciiUpper(item);
    if (StartsWith(upper, "ENCODING=") || upper == "BASE64") continue;
    const bool bare = item.find('=') == std::string::npos;
    if (version_ == TVCardVersion::k40 && (bare || StartsWith(upper, "TYPE="))) {
      type = bare ? item : item.substr(5);  // goes into the data: URI
      continue;
    }
    (head += bare ? ";TYPE=" : ";") += item;
  }
  if (version_ == TVCardVersion::k30) {
    lines_.push_back({head + ";ENCODING=b", std::string(value), Kind::kRaw});
  } else {
    lines_.push_back({std::move(head),
                      "data:" + MediaType(p.Name, type) + ";base64," + std::string(value),
                      Kind::kRaw});
  }
}

void TCardLines::Serialize(bool utf8_export, const TCodePageConverter& ansi,
                           std::string& out) const {
  if (version_ != TVCardVersion::k21) {
    std::string line;
    for (const Line& l : lines_) {
      line.assign(l.head);
      line += ':';
      line += l.value;
      AppendFolded(line, out);
    }
    return;
  }
  const std::string ansi_charset = CharsetOfCodePage(ansi.CodePage());
  TValueForm21 form{.Utf8Export = utf8_export, .AnsiCharset = ansi_charset};
  for (const Line& line : lines_) {
    // The head is ASCII, but for the parameters of a kept property, which go back as they came.
    out += line.head;
    if (line.kind == Kind::kRaw) {
      out += ':';
      if (utf8_export) {
        out += line.value;
      } else {
        ansi.AppendBytes(line.value, out);
      }
      out += "\r\n";
      continue;
    }
    form.CharsetWhenAscii = utf8_export && line.kind == Kind::kText;
    AppendValue21(line.value, form, ansi, out);
  }
}

}  // namespace linnet
