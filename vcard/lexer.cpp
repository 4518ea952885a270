#include "vcard/lexer.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "vcard/base64.h"
#include "vcard/params.h"
#include "vcard/property_names.h"

namespace linnet {
namespace {

constexpr size_t kMaxNameLength = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= 0x20) ++i;
  return s.substr(i);
}

std::string_view TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= 0x20) --n;
  return s.substr(0, n);
}

bool HasLower(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The position of the first ":" that is not inside double quotes (4.0 parameter values may
// hold one), or npos.
size_t FindValueColon(std::string_view line) {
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

// Property names and group prefixes are made of letters, digits and "-".
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

int VersionOf(std::string_view value) {
  value = Trim(value);
  if (StartsWith(value, "4")) return kVCard40;
  if (StartsWith(value, "3")) return kVCard30;
  return kVCard21;
}

// A value that declares itself Base64 must be Base64; a broken one would give a broken picture.
bool IsSound(const TVCardProperty& p) {
  if (IsBase64(p.Params)) return IsBase64Text(p.Value);
  if (p.Value.size() > 5 && EqualsIgnoreCase(p.Value.substr(0, 5), "data:")) {
    const size_t comma = p.Value.find(',');
    if (comma == std::string_view::npos) return true;
    const std::string header = AsciiUpper(p.Value.substr(0, comma));
    if (EndsWith(header, ";BASE64")) return IsBase64Text(p.Value.substr(comma + 1));
  }
  return true;
}

class Lexer {
 public:
  Lexer(TVCardDocument& document, int mode) : doc_(document), mode_(mode) {}

  void Run() {
    const std::string_view text = doc_.Text();
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
      const char* q = p;
      while (q < end && *q != '\r' && *q != '\n') ++q;
      OnLine(std::string_view(p, static_cast<size_t>(q - p)));
      if (q < end && *q == '\r' && q + 1 < end && q[1] == '\n') ++q;
      p = q < end ? q + 1 : q;
    }
    if (in_card_) DropCard();
  }

 private:
  void OnLine(std::string_view line) {
    const std::string_view body = TrimLeft(line);
    if (TrimRight(body).empty()) return;
    if (in_card_ && nested_ == 0 && open_) {
      if (open_qp_ && EndsWithSoftBreak()) return Continue(TrimRight(line), true);
      // 3.0 and 4.0 fold strictly; an indented 2.1 line that names a property is one.
      if (IsBlank(line[0]) && card_.Version >= kVCard30) return Continue(line.substr(1), false);
    }
    const size_t colon = FindValueColon(body);
    const std::string_view head = Trim(body.substr(0, colon));
    const std::string_view value =
        colon == std::string_view::npos ? std::string_view() : TrimLeft(body.substr(colon + 1));
    const size_t semi = head.find(';');
    std::string_view name = Trim(head.substr(0, semi));
    const std::string_view params =
        semi == std::string_view::npos ? std::string_view() : Trim(head.substr(semi + 1));
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
      // "group.NAME": the group is made of name characters; a second dot makes it no name.
      const std::string_view group = name.substr(0, dot);
      const bool is_group = std::all_of(group.begin(), group.end(), IsNameChar);
      name = is_group ? name.substr(dot + 1) : std::string_view();
    }

    char upper[kMaxNameLength];
    const bool name_like = !name.empty() && name.size() <= kMaxNameLength &&
                           std::all_of(name.begin(), name.end(), IsNameChar);
    if (name_like) {
      for (size_t i = 0; i < name.size(); ++i)
        upper[i] = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 32) : name[i];
    }
    const std::string_view upper_name = name_like ? std::string_view(upper, name.size()) : "";

    if (nested_ > 0) {
      if (upper_name == "BEGIN" && EqualsIgnoreCase(Trim(value), "VCARD")) ++nested_;
      if (upper_name == "END") --nested_;
      return;
    }
    if (upper_name == "BEGIN" && EqualsIgnoreCase(Trim(value), "VCARD")) {
      if (in_card_) {
        if (open_ && Current().Name == "AGENT" && Trim(CurrentValue()).empty()) {
          nested_ = 1;
          return;
        }
        DropCard();
      }
      return BeginCard();
    }
    if (!in_card_) return;
    if (upper_name == "END") return EndCard();
    if (colon != std::string_view::npos && IsPropertyName(upper_name))
      return OpenProperty(upper_name, name, params, value);
    if (open_) Continue(Trim(body), true);
  }

  TVCardProperty& Current() { return card_.Properties.back(); }
  std::string_view CurrentValue() {
    return joined_now_ ? std::string_view(joined_) : Current().Value;
  }

  bool EndsWithSoftBreak() {
    const std::string_view v = TrimRight(CurrentValue());
    return !v.empty() && v.back() == '=';
  }

  // The card is built in one buffer kept from card to card; the document gets a copy of the
  // card's own size, so a file of many small cards holds no spare room per card.
  void BeginCard() {
    card_.Properties.clear();
    card_.Version = kVCard21;
    card_.Utf8 = mode_ == 2;
    in_card_ = true;
    open_ = false;
  }

  void EndCard() {
    CloseProperty();
    in_card_ = false;
    if (!std::all_of(card_.Properties.begin(), card_.Properties.end(), IsSound)) {
      ++doc_.Skipped;
      return;
    }
    std::stable_sort(
        card_.Properties.begin(), card_.Properties.end(),
        [](const TVCardProperty& a, const TVCardProperty& b) { return a.Name < b.Name; });
    doc_.Records.push_back(card_);
  }

  void DropCard() {
    CloseProperty();
    in_card_ = false;
    nested_ = 0;
    ++doc_.Skipped;
  }

  void OpenProperty(std::string_view upper_name, std::string_view name, std::string_view params,
                    std::string_view value) {
    CloseProperty();
    TVCardProperty p;
    p.Name = upper_name == name ? name : doc_.Keep(upper_name);
    p.Params = HasLower(params) ? doc_.Keep(AsciiUpper(params)) : params;
    p.Value = value;
    card_.Properties.push_back(p);
    open_ = true;
    open_qp_ = IsQuotedPrintable(p.Params);
    if (p.Name == "VERSION") {
      card_.Version = VersionOf(value);
      if (card_.Version == kVCard40) card_.Utf8 = true;  // 4.0 text is always UTF-8
      // Phones and address books write 3.0 cards in UTF-8 without saying so; a value that is not
      // valid UTF-8 is still read in the ANSI code page.
      if (card_.Version == kVCard30 && mode_ != 0) card_.Utf8 = true;
    }
    if (!card_.Utf8 && mode_ != 0 && ParamsContain(p.Params, "CHARSET=UTF-8")) card_.Utf8 = true;
  }

  void Continue(std::string_view piece, bool after_break) {
    if (!joined_now_) {
      joined_.assign(Current().Value);
      joined_now_ = true;
    }
    if (after_break) {
      joined_.resize(TrimRight(joined_).size());
      joined_ += '\r';
    }
    joined_ += piece;
  }

  void CloseProperty() {
    if (!open_) return;
    TVCardProperty& p = Current();
    p.Value = joined_now_ ? doc_.Keep(Trim(joined_)) : TrimRight(p.Value);
    joined_now_ = false;
    open_ = false;
  }

  TVCardDocument& doc_;
  const int mode_;
  bool in_card_ = false;
  int nested_ = 0;  // depth of the vCards inside an AGENT property
  TVCardRecord card_;
  bool open_ = false;     // card_.Properties.back() may still get continuation lines
  bool open_qp_ = false;  // ... and is quoted-printable
  bool joined_now_ = false;
  std::string joined_;  // the open property's value once a line was joined to it
};

}  // namespace

void LexVCards(TVCardDocument& document, int without_encoding_as_utf8) {
  Lexer(document, without_encoding_as_utf8).Run();
}

}  // namespace linnet
