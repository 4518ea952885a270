/*
 * Converts kept vCard properties to and from the key and string under which a contact stores them,
 * and lets a caller search them. The key is the name with its group in front; the string is
 * parameters, a colon and the value, led by kOriginalMark for an original. ParseKept reverses Key
 * and Stored, so the three must change together. TKeptSet parses a contact's entries once and
 * hands out each original at most once.
 */
#include "vcard/kept_properties.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "vcard/field_text.h"
#include "vcard/line_bytes.h"
#include "vcard/params.h"

namespace linnet {
namespace {

// The properties whose values fill fields, and those of a text without structure: kept in the
// 3.0 form. (PHOTO is kept as read, as are lists and structures that only their writer knows.)
constexpr std::array<std::string_view, 16> kTextFormNames = {
    "ADR",      "BDAY", "CLASS", "EMAIL", "FN",          "LABEL", "MAILER", "N",
    "NICKNAME", "NOTE", "ORG",   "ROLE",  "SORT-STRING", "TEL",   "TITLE",  "URL"};

}  // namespace

std::string TKeptProperty::Key() const { return Group.empty() ? Name : Group + "." + Name; }

// The colon is written even without parameters, so ParseKept can tell them from the value. An
// original with no parameters is stored as the mark, ":" and the value; otherwise ";" parts the
// mark from them.
std::string TKeptProperty::Stored() const {
  std::string out;
  if (Original) {
    out = kOriginalMark;
    if (!Params.empty()) out += ';';
  }
  return out + Params + ":" + Value;
}

std::string TKeptProperty::Text() const { return UnescapeText(Value, TEscapes::k30); }

bool TKeptProperty::InTextForm() const { return Original || IsTextFormName(Name); }

// Compares case exactly, so the name must be in upper case, as ParseKept leaves it.
bool IsTextFormName(std::string_view name) {
  return std::find(kTextFormNames.begin(), kTextFormNames.end(), name) != kTextFormNames.end();
}

TKeptProperty ParseKept(std::string_view key, std::string_view stored) {
  TKeptProperty p;
  // The last dot separates: "item1.TEL" gives group "item1" and name "TEL".
  const size_t dot = key.rfind('.');
  if (dot != std::string_view::npos) p.Group = std::string(key.substr(0, dot));
  p.Name = AsciiUpper(key.substr(dot == std::string_view::npos ? 0 : dot + 1));
  // Without a colon the whole string is the value and the parameters are empty.
  const size_t colon = FindValueColon(stored);
  std::string_view params = colon == std::string_view::npos ? "" : stored.substr(0, colon);
  p.Value = std::string(colon == std::string_view::npos ? stored : stored.substr(colon + 1));
  // The mark must be a whole item, so a parameter that merely begins with the same characters
  // stays a parameter.
  if (StartsWith(params, kOriginalMark) &&
      (params.size() == kOriginalMark.size() || params[kOriginalMark.size()] == ';')) {
    p.Original = true;
    // Drops the ";" along with the mark; the minimum covers a mark standing alone, where removing
    // one more character would run past the end.
    params.remove_prefix(std::min(params.size(), kOriginalMark.size() + 1));
  }
  p.Params = std::string(params);
  p.UpperParams = AsciiUpper(params);
  return p;
}

// A parameter equal to the mark, if stored first, would make ParseKept take the property for an
// original.
std::string WithoutOriginalMark(std::string_view params) {
  if (params.find(kOriginalMark) == std::string_view::npos) return std::string(params);
  std::string kept;
  for (std::string_view item : ParamItems(params)) {
    if (EqualsIgnoreCase(Trim(item), kOriginalMark)) continue;
    if (!kept.empty()) kept += ';';
    kept += item;
  }
  return kept;
}

void Keep(const TKeptProperty& property, TPhoneRec& contact) {
  contact.UnusedFields.emplace(property.Key(), property.Stored());
}

// Empty components keep their place: "a", "" and "c" give "a;;c".
std::string TextForm(const std::vector<std::string>& components) {
  std::string out;
  for (size_t i = 0; i < components.size(); ++i) {
    if (i > 0) out += ';';
    AppendEscaped(components[i], out);
  }
  return out;
}

std::vector<std::string> Components(std::string_view text_form) {
  return SplitComponents(text_form, TEscapes::k30);
}

// The entries do not change after this, so the pointers handed out below hold while the set stays
// in place. Flags in taken_ go by the same index.
TKeptSet::TKeptSet(const std::multimap<std::string, std::string>& unused) {
  entries_.reserve(unused.size());
  for (const auto& [key, stored] : unused) entries_.push_back(ParseKept(key, stored));
  taken_.assign(entries_.size(), false);
}

// Taking marks the entry, so two equal originals answer two calls and a third gets null.
const TKeptProperty* TKeptSet::TakeOriginal(
    std::string_view name, const std::function<bool(const TKeptProperty&)>& matches) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const TKeptProperty& p = entries_[i];
    if (taken_[i] || !p.Original || p.Name != name || !matches(p)) continue;
    taken_[i] = true;
    return &p;
  }
  return nullptr;
}

// Counts taken entries too, and originals as well as others.
bool TKeptSet::Has(std::string_view name,
                   const std::function<bool(const TKeptProperty&)>& matches) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const TKeptProperty& p) { return p.Name == name && matches(p); });
}

std::vector<const TKeptProperty*> TKeptSet::Others() const {
  std::vector<const TKeptProperty*> out;
  for (const TKeptProperty& p : entries_)
    if (!p.Original) out.push_back(&p);
  return out;
}

}  // namespace linnet
