/*
 * Picks a value's place from its parameters and cuts the value down to the text of that place. The
 * import hands WriterGivesBack the words FieldWords gives for the same piece and column, so a
 * change to that table also changes which properties are kept as originals. The walks over items
 * compare names and words exactly and need upper-case parameters; only TypeWords raises them
 * itself.
 */
#include "vcard/field_slots.h"

#include <algorithm>

#include "base/text.h"
#include "vcard/params.h"

namespace linnet {
namespace {

// A component the value lacks gives an empty text. The parts come unescaped from SplitComponents,
// hence kNone: resolving escapes again would eat backslashes that belong to the text.
std::string Component(const std::vector<std::string>& parts, size_t n, std::string_view breaks) {
  return n < parts.size() ? SingleLine(parts[n], TEscapes::kNone, breaks) : std::string();
}

// Calls `fn` with each item of parameters, blanks around it trimmed; empty items are passed by.
template <typename Fn>
void ForEachItem(std::string_view params, Fn fn) {
  while (!params.empty()) {
    const size_t semi = params.find(';');
    // Without a further ";" substr takes the whole rest, so the last item is handled before the
    // loop ends.
    if (const std::string_view item = Trim(params.substr(0, semi)); !item.empty()) fn(item);
    if (semi == std::string_view::npos) break;
    params.remove_prefix(semi + 1);
  }
}

// Calls `fn` with each type word of upper-case parameters: the bare items and the values of
// TYPE items, split at "," and without quotes.
template <typename Fn>
void ForEachTypeWord(std::string_view params, Fn fn) {
  ForEachItem(params, [&fn](std::string_view item) {
    const size_t eq = item.find('=');
    if (eq != std::string_view::npos) {
      if (Trim(item.substr(0, eq)) != "TYPE") return;
      item.remove_prefix(eq + 1);
    }
    while (!item.empty()) {
      const size_t comma = item.find(',');
      // Quotes come off after the split: TYPE="WORK,VOICE" is first cut into "WORK and VOICE",
      // each with one quote left to strip.
      std::string_view word = Trim(item.substr(0, comma));
      while (!word.empty() && word.front() == '"') word.remove_prefix(1);
      while (!word.empty() && word.back() == '"') word.remove_suffix(1);
      if (!Trim(word).empty()) fn(Trim(word));
      if (comma == std::string_view::npos) break;
      item.remove_prefix(comma + 1);
    }
  });
}

}  // namespace

TPiece PieceOf(std::string_view params) {
  // The order decides: parameters that name both WORK and HOME go to the work piece.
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
  // The words found are views into this copy, so each is copied out before it goes.
  const std::string upper = AsciiUpper(params);
  ForEachTypeWord(upper, [&words](std::string_view word) { words.emplace_back(word); });
  return words;
}

bool WriterGivesBack(std::string_view params, std::span<const std::string_view> field_words,
                     std::string_view implied, bool pref_allowed, bool& pref) {
  // Called for every telephone, e-mail and address of a file: nothing is allocated.
  pref = false;
  bool other_items = false;
  ForEachItem(params, [&](std::string_view item) {
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) return;  // a bare type word, read below
    const std::string_view name = Trim(item.substr(0, eq));
    if (name == "TYPE" || name == "ENCODING" || name == "CHARSET" || name == "VALUE") return;
    if (name == "PREF" && Trim(item.substr(eq + 1)) == "1") {
      pref = true;
    } else {
      other_items = true;  // PREF=2, LANGUAGE, PID, X- parameters ...
    }
  });
  unsigned found = 0;  // bit i: field_words[i] is there
  bool other_words = false;
  ForEachTypeWord(params, [&](std::string_view word) {
    if (word == "PREF") {
      pref = true;
    } else if (word == "QUOTED-PRINTABLE" || word == "BASE64" || word == "8BIT" ||
               (!implied.empty() && word == implied)) {
      // Says nothing the writer does not say.
    } else {
      const auto at = std::find(field_words.begin(), field_words.end(), word);
      if (at == field_words.end()) {
        other_words = true;
      } else {
        found |= 1u << (at - field_words.begin());
      }
    }
  });
  // `pref` is settled by now and holds even when the result is false; MapList uses it either way
  // to choose the preferred value.
  if (other_items || other_words || (pref && !pref_allowed)) return false;
  // Each field word must have been seen, in any order. For CELL and WORK the full mask is 3, while
  // TYPE=CELL,CELL sets only bit 0 and fails with 1. Without field words the mask is 0.
  return found == (1u << field_words.size()) - 1;
}

std::span<const std::string_view> FieldWords(TPiece piece, TPhoneColumn column) {
  static constexpr std::string_view kWords[3][3][2] = {
      {{"WORK"}, {"HOME"}, {}},
      {{"CELL", "WORK"}, {"CELL", "HOME"}, {"CELL"}},
      {{"FAX", "WORK"}, {"FAX", "HOME"}, {"FAX"}},
  };
  // The enumerators index the table directly, so its rows must keep their order. The table is
  // static because the returned span points into it.
  const auto& words = kWords[static_cast<int>(column)][piece];
  // Unfilled places are empty and come last, so the filled ones give the length: 2 for a mobile at
  // home, 0 for a telephone of the other piece.
  const size_t size = (words[0].empty() ? 0 : 1) + (words[1].empty() ? 0 : 1);
  return {words, size};
}

std::string ListValue(std::string_view text, TEscapes escapes, bool telephone) {
  // Without a backslash or line break SingleLine would change nothing, so the text is only viewed
  // and one string fewer is built.
  const bool plain =
      text.find('\\') == std::string_view::npos && FindLineBreak(text) == std::string_view::npos;
  const std::string line = plain ? std::string() : SingleLine(text, escapes);
  std::string_view v = Trim(plain ? text : std::string_view(line));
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

// Components 0 and 1, the post-office box and the extended address, have no field here;
// MapAddresses asks for an original when either is filled.
std::array<std::string, 5> AddressParts(const std::vector<std::string>& parts) {
  return {Component(parts, 2, ", "), Component(parts, 3, " "), Component(parts, 4, " "),
          Component(parts, 5, " "), Component(parts, 6, " ")};
}

}  // namespace linnet
