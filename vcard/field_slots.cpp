#include "vcard/field_slots.h"

#include <algorithm>

#include "base/text.h"
#include "vcard/params.h"

namespace linnet {
namespace {

std::string Component(const std::vector<std::string>& parts, size_t n, std::string_view breaks) {
  return n < parts.size() ? SingleLine(parts[n], TEscapes::kNone, breaks) : std::string();
}

// Splits upper-case parameters into their items, blanks around them trimmed.
std::vector<std::string_view> Items(std::string_view params) {
  std::vector<std::string_view> items;
  while (!params.empty()) {
    const size_t semi = params.find(';');
    if (const std::string_view item = Trim(params.substr(0, semi)); !item.empty())
      items.push_back(item);
    if (semi == std::string_view::npos) break;
    params.remove_prefix(semi + 1);
  }
  return items;
}

void AddTypeWords(std::string_view list, std::vector<std::string>& words) {
  for (const std::string& word : Split(list, ",")) {
    std::string_view w = Trim(word);
    while (!w.empty() && w.front() == '"') w.remove_prefix(1);
    while (!w.empty() && w.back() == '"') w.remove_suffix(1);
    if (!Trim(w).empty()) words.push_back(AsciiUpper(Trim(w)));
  }
}

}  // namespace

TPiece PieceOf(std::string_view params) {
  if (ParamsContain(params, "WORK")) return kPieceWork;
  if (ParamsContain(params, "HOME")) return kPieceHome;
  return kPieceOther;
}

TPhoneColumn PhoneColumnOf(std::string_view params) {
  if (ParamsContain(params, "CELL")) return TPhoneColumn::kMobile;
  if (ParamsContain(params, "FAX")) return TPhoneColumn::kFax;
  return TPhoneColumn::kPhone;
}

std::vector<std::string> TypeWords(std::string_view params) {
  std::vector<std::string> words;
  for (std::string_view item : Items(params)) {
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      AddTypeWords(item, words);
    } else if (EqualsIgnoreCase(Trim(item.substr(0, eq)), "TYPE")) {
      AddTypeWords(item.substr(eq + 1), words);
    }
  }
  return words;
}

bool WriterGivesBack(std::string_view params, const std::vector<std::string_view>& field_words,
                     std::string_view implied, bool pref_allowed, bool& pref) {
  pref = false;
  bool other_items = false;
  for (std::string_view item : Items(params)) {
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) continue;  // a bare type word, read below
    const std::string name = AsciiUpper(Trim(item.substr(0, eq)));
    if (name == "TYPE" || name == "ENCODING" || name == "CHARSET" || name == "VALUE") continue;
    if (name == "PREF" && Trim(item.substr(eq + 1)) == "1") {
      pref = true;
    } else {
      other_items = true;  // PREF=2, LANGUAGE, PID, X- parameters ...
    }
  }
  std::vector<std::string> words;
  for (std::string& word : TypeWords(params)) {
    const bool encoding = word == "QUOTED-PRINTABLE" || word == "BASE64" || word == "8BIT";
    const bool known = word == "PREF" || encoding || (!implied.empty() && word == implied);
    if (word == "PREF") pref = true;
    if (!known && std::find(words.begin(), words.end(), word) == words.end())
      words.push_back(std::move(word));
  }
  if (other_items || (pref && !pref_allowed)) return false;
  if (words.size() != field_words.size()) return false;
  return std::all_of(field_words.begin(), field_words.end(), [&](std::string_view w) {
    return std::find(words.begin(), words.end(), w) != words.end();
  });
}

std::vector<std::string_view> FieldWords(TPiece piece, TPhoneColumn column) {
  std::vector<std::string_view> words;
  if (column == TPhoneColumn::kMobile) words.push_back("CELL");
  if (column == TPhoneColumn::kFax) words.push_back("FAX");
  if (piece == kPieceWork) words.push_back("WORK");
  if (piece == kPieceHome) words.push_back("HOME");
  return words;
}

std::string ListValue(std::string_view text, TEscapes escapes, bool telephone) {
  const std::string line = SingleLine(text, escapes);
  std::string_view v = Trim(line);
  if (telephone && v.size() >= 4 && EqualsIgnoreCase(v.substr(0, 4), "tel:")) v.remove_prefix(4);
  return std::string(Trim(v));
}

std::array<std::string, 5> NameParts(const std::vector<std::string>& parts) {
  return {Component(parts, 0, " "), Component(parts, 1, " "), Component(parts, 2, " "),
          Component(parts, 3, " "), Component(parts, 4, " ")};
}

std::array<std::string, 3> OrganisationParts(const std::vector<std::string>& parts) {
  return {Component(parts, 0, " "), Component(parts, 1, " "), Component(parts, 2, " ")};
}

std::array<std::string, 5> AddressParts(const std::vector<std::string>& parts) {
  return {Component(parts, 2, ", "), Component(parts, 3, " "), Component(parts, 4, " "),
          Component(parts, 5, " "), Component(parts, 6, " ")};
}

}  // namespace linnet
