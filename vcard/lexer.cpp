#include "vcard/lexer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "base/text.h"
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

// Property names and group prefixes are made of letters, digits and "-".
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// A line cut into its parts, as views into it: "group.NAME;params:value".
struct LineParts {
  std::string_view group;
  std::string_view name;  // as written; "" when the line starts with no name
  std::string_view params;
  std::string_view value;
  bool has_colon = false;
};

LineParts SplitLine(std::string_view body) {
  LineParts parts;
  const size_t colon = FindValueColon(body);
  parts.has_colon = colon != std::string_view::npos;
  const std::string_view head = Trim(body.substr(0, colon));
  if (parts.has_colon) parts.value = TrimLeft(body.substr(colon + 1));
  const size_t semi = head.find(';');
  parts.name = Trim(head.substr(0, semi));
  if (semi != std::string_view::npos) parts.params = Trim(head.substr(semi + 1));
  if (const size_t dot = parts.name.find('.'); dot != std::string_view::npos) {
    // "group.NAME": the group is made of name characters; a second dot makes it no name.
    const std::string_view group = parts.name.substr(0, dot);
    const bool is_group = !group.empty() && std::all_of(group.begin(), group.end(), IsNameChar);
    parts.group = is_group ? group : std::string_view();
    parts.name = is_group ? parts.name.substr(dot + 1) : std::string_view();
  }
  if (parts.name.size() > kMaxNameLength ||
      !std::all_of(parts.name.begin(), parts.name.end(), IsNameChar))
    parts.name = {};
  return parts;
}

// The name in upper case, in `buffer` (of kMaxNameLength characters).
std::string_view UpperName(std::string_view name, char* buffer) {
  for (size_t i = 0; i < name.size(); ++i)
    buffer[i] = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 32) : name[i];
  return {buffer, name.size()};
}

bool NameBefore(std::string_view a, std::string_view b) {
  // Names differ mostly in their first letter.
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
}

// Sorts a card's properties by name, keeping the file order of each name's occurrences. A card
// has a few dozen properties, mostly in runs of one name: an insertion sort, which allocates
// nothing, beats a merge sort there. It may move the properties kSortMovesPerProperty places
// each (and kSortMovesFree more); a card that needs more is in an unlucky order (thousands of
// properties, two names taking turns), where the insertion sort would take time by the square
// of their number, and a merge sort, stable too, finishes the work.
constexpr size_t kSortMovesPerProperty = 8;
constexpr size_t kSortMovesFree = 256;

void SortByName(std::vector<TVCardProperty>& properties) {
  size_t moves_left = properties.size() * kSortMovesPerProperty + kSortMovesFree;
  for (size_t i = 1; i < properties.size(); ++i) {
    if (!NameBefore(properties[i].Name, properties[i - 1].Name)) continue;
    const TVCardProperty moving = properties[i];
    size_t j = i;
    for (; j > 0 && NameBefore(moving.Name, properties[j - 1].Name); --j) {
      if (moves_left-- == 0) {
        // Every property it passed has a later name, so taking its place here keeps the order
        // of equal names.
        properties[j] = moving;
        std::stable_sort(properties.begin(), properties.end(),
                         [](const TVCardProperty& a, const TVCardProperty& b) {
                           return NameBefore(a.Name, b.Name);
                         });
        return;
      }
      properties[j] = properties[j - 1];
    }
    properties[j] = moving;
  }
}

bool IsBeginVCard(const LineParts& parts) {
  return EqualsIgnoreCase(parts.name, "BEGIN") && EqualsIgnoreCase(Trim(parts.value), "VCARD");
}

int VersionOf(std::string_view value) {
  value = Trim(value);
  if (StartsWith(value, "4")) return kVCard40;
  if (StartsWith(value, "3")) return kVCard30;
  return kVCard21;
}

// The version of the card whose BEGIN line ends at `from`: its VERSION line may stand anywhere
// before its END (a card inside it ends the search). `*ran_out` is set when the search reached
// the end of the text, or a line without its break there.
int PeekVersion(std::string_view text, size_t from, bool* ran_out) {
  while (from < text.size()) {
    size_t eol = FindLineBreak(text, from);
    if (eol == std::string_view::npos) {
      eol = text.size();
      *ran_out = true;
    }
    const std::string_view line = Trim(text.substr(from, eol - from));
    from = eol + 1;
    if (line.empty()) continue;
    const LineParts parts = SplitLine(line);
    if (parts.has_colon && EqualsIgnoreCase(parts.name, "VERSION")) return VersionOf(parts.value);
    if (EqualsIgnoreCase(parts.name, "END") || IsBeginVCard(parts)) return kVCard21;
  }
  *ran_out = true;
  return kVCard21;
}

// Reads the lines of `text` from `from` into `document`, which may be another one than the text's
// own (its lines are counted from there on, and its joined values are copies then).
class Lexer {
 public:
  Lexer(TVCardDocument& document, std::string_view text, size_t from, TUtf8WithoutCharset mode)
      : doc_(document), text_(text), mode_(mode), pos_(from) {}

  // Reads the lines that start before `end`, a line's start.
  void ReadTo(size_t end) {
    while (pos_ < end) OnLine(TakeLine());
  }
  // Reads lines until a card that no other card holds has ended, or the text has; true at such
  // a card's end.
  bool ReadCard(size_t limit) {
    card_ended_ = false;
    while (pos_ < text_.size() && !card_ended_) {
      OnLine(TakeLine());
      if (pos_ >= limit && BetweenCards()) return true;
    }
    return card_ended_;
  }
  // The text may go on after its end: reading that looked at or past the end is marked.
  void SetTextGoesOn() { goes_on_ = true; }
  void KeepPropertiesOnlyOfUndeclaredText() { counting_ = true; }
  bool RanOut() const { return ran_out_; }
  size_t Position() const { return pos_; }
  // Whether the lines read so far left no card open (nor one being passed over).
  bool BetweenCards() const { return depth_ == 0 && skipping_ == 0; }
  size_t LinesRead() const { return line_number_; }
  // Ends the cards the text left open.
  void Finish() {
    while (depth_ > 0) EndCard(false);
    std::stable_sort(doc_.Notes.begin(), doc_.Notes.end(),
                     [](const TCardNote& a, const TCardNote& b) { return a.Line < b.Line; });
  }

 private:
  // A card being read. The cards are built in buffers kept from card to card; the document gets
  // a copy of each card's own size, so a file of many small cards holds no spare room per card.
  struct OpenCard {
    TVCardRecord record;
    size_t slot = 0;  // its place in doc_.Records, taken at its BEGIN
    bool held_cards = false;
    // Properties past kMaxCardProperties: each is read into the one place after the kept ones,
    // so that its continuation lines join nothing else, and left out at the card's end.
    size_t left_out = 0;
  };

  std::string_view TakeLine() {
    const char* const begin = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    const char* q = begin;
    // Eight bytes at a time while none of them is a CR or LF: the lexer's most frequent work.
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    uint64_t bits = 0;
    while (end - q >= 8) {
      uint64_t word;
      std::memcpy(&word, q, 8);
      const uint64_t cr = word ^ (kOnes * '\r');
      const uint64_t lf = word ^ (kOnes * '\n');
      if (((cr - kOnes) & ~cr & kHighBits) | ((lf - kOnes) & ~lf & kHighBits)) break;
      bits |= word;
      q += 8;
    }
    while (q < end && *q != '\r' && *q != '\n') bits |= static_cast<unsigned char>(*q++);
    const std::string_view line(begin, static_cast<size_t>(q - begin));
    if ((bits & kHighBits) && depth_ > 0) Card().UndeclaredText = true;
    // A line that ends at the end of a text that goes on, or a CR there, may be longer.
    if (goes_on_ && (end - q < 3)) ran_out_ = true;
    if (q < end && *q == '\r') {
      if (q + 1 < end && q[1] == '\n') {
        ++q;
      } else if (q + 2 < end && q[1] == '\r' && q[2] == '\n') {
        q += 2;
      }
    }
    line_end_ = line.data() + line.size();
    pos_ = static_cast<size_t>(std::min(q + 1, end) - text_.data());
    ++line_number_;
    return line;
  }

  bool NextLineIsFolded() {
    if (pos_ >= text_.size() && goes_on_) ran_out_ = true;
    return pos_ < text_.size() && IsBlank(text_[pos_]);
  }

  TVCardRecord& Card() { return stack_[depth_ - 1].record; }
  TVCardProperty& Current() { return Card().Properties.back(); }
  std::string_view CurrentValue() {
    return joined_now_ ? std::string_view(joined_) : Current().Value;
  }

  bool EndsWithSoftBreak() {
    const std::string_view v = TrimRight(CurrentValue());
    return !v.empty() && v.back() == '=';
  }

  void OnLine(std::string_view line) {
    const std::string_view body = TrimLeft(line);
    if (TrimRight(body).empty()) {
      // A quoted-printable value whose last line ends in a soft break ends at an empty line.
      if (open_ && open_qp_ && EndsWithSoftBreak()) CloseProperty();
      return;
    }
    if (skipping_ > 0) return Skip(SplitLine(body));
    if (depth_ > 0 && open_) {
      if (open_qp_ && EndsWithSoftBreak()) return Continue(TrimRight(line), true);
      // 3.0 and 4.0 fold strictly; an indented 2.1 line that names a property is one.
      if (IsBlank(line[0]) && Card().Version >= kVCard30) return Continue(line.substr(1), false);
    }
    LineParts parts = SplitLine(body);
    std::string_view logical = body;
    const bool joined = depth_ > 0 && NextLineIsFolded() && JoinFolded(body, parts);
    if (joined) {
      logical = logical_;
      parts = SplitLine(logical);
    }

    if (IsBeginVCard(parts)) return BeginCard();
    if (depth_ == 0) {
      ++doc_.IgnoredLines;
      return;
    }
    char upper[kMaxNameLength];
    const std::string_view name = UpperName(parts.name, upper);
    if (name.size() == 3 && name == "END") return EndCard(true);
    if (parts.has_colon && IsPropertyName(name))
      return OpenProperty(parts, name, joined, body.data());
    if (open_) Continue(Trim(logical), true);
  }

  // Joins the indented lines that follow `body` (cut into `parts`) into logical_: always in a
  // 3.0 or 4.0 card, in a 2.1 card only while the line is a property's name and parameters
  // without their ":". False when nothing was joined.
  bool JoinFolded(std::string_view body, const LineParts& parts) {
    const bool v21 = Card().Version < kVCard30;
    if (v21) {
      char upper[kMaxNameLength];
      if (parts.has_colon || parts.params.empty() || !IsPropertyName(UpperName(parts.name, upper)))
        return false;
    }
    logical_.assign(body);
    while (NextLineIsFolded()) {
      const std::string_view next = TakeLine();
      logical_ += v21 ? TrimLeft(next) : next.substr(1);
      if (v21 && FindValueColon(logical_) != std::string::npos) break;
    }
    return true;
  }

  // Inside an AGENT's card or a card nested too deep: only BEGIN and END are followed.
  void Skip(const LineParts& parts) {
    if (IsBeginVCard(parts)) ++skipping_;
    if (EqualsIgnoreCase(parts.name, "END")) --skipping_;
  }

  void BeginCard() {
    if (depth_ > 0 && open_ && Current().Name == "AGENT" && Trim(CurrentValue()).empty()) {
      skipping_ = 1;
      return;
    }
    if (depth_ == kMaxCardNesting) {
      doc_.Notes.push_back({line_number_, TCardRepair::kTooDeep});
      ++doc_.Skipped;
      skipping_ = 1;
      return;
    }
    CloseProperty();
    if (depth_ > 0) stack_[depth_ - 1].held_cards = true;
    if (stack_.size() == depth_) stack_.emplace_back();
    OpenCard& card = stack_[depth_++];
    card.record.Properties.clear();
    bool ran_out = false;
    card.record.Version = PeekVersion(text_, pos_, &ran_out);
    ran_out_ = ran_out_ || (ran_out && goes_on_);
    // 4.0 text is always UTF-8; phones and address books write 3.0 cards in UTF-8 without
    // saying so (a value that is not valid UTF-8 is still read in a code page).
    card.record.Utf8 = mode_ == TUtf8WithoutCharset::kAlways || card.record.Version == kVCard40 ||
                       (card.record.Version == kVCard30 && mode_ != TUtf8WithoutCharset::kNever);
    card.record.CodePage = 0;
    card.record.Line = line_number_;
    card.record.UndeclaredText = false;
    card.slot = doc_.Records.size();
    card.held_cards = false;
    card.left_out = 0;
    doc_.Records.emplace_back();
  }

  // `closed`: the card's END was read; otherwise the file ended first.
  void EndCard(bool closed) {
    CloseProperty();
    OpenCard& card = stack_[--depth_];
    card_ended_ = depth_ == 0 && skipping_ == 0;
    TVCardRecord& r = card.record;
    const auto record = doc_.Records.begin() + static_cast<std::ptrdiff_t>(card.slot);
    const bool has_property =
        std::any_of(r.Properties.begin(), r.Properties.end(),
                    [](const TVCardProperty& p) { return p.Name != "VERSION"; });
    if (!has_property && (!closed || card.held_cards)) {
      // Cut off before it had anything, or only a frame around other cards (which came after
      // it in the list and stay).
      doc_.Records.erase(record);
      if (!card.held_cards) {
        doc_.Notes.push_back({r.Line, TCardRepair::kCutOff});
        ++doc_.Skipped;
      }
      return;
    }
    const bool recovered = !closed || card.held_cards;
    if (recovered) {
      doc_.Notes.push_back({r.Line, closed ? TCardRepair::kHeldCards : TCardRepair::kNoEnd});
      ++doc_.Recovered;
    }
    if (card.left_out > 0) {
      r.Properties.pop_back();
      doc_.Notes.push_back({r.Line, TCardRepair::kTooManyProperties, card.left_out});
      if (!recovered) ++doc_.Recovered;
    }
    if (counting_ && !r.UndeclaredText) r.Properties.clear();
    SortByName(r.Properties);
    *record = r;
  }

  // `line` is where the property's line starts in the text.
  void OpenProperty(const LineParts& parts, std::string_view upper_name, bool joined,
                    const char* line) {
    CloseProperty();
    // Views into logical_ must become the document's own.
    const auto keep = [&](std::string_view s) { return joined ? doc_.Keep(s) : s; };
    TVCardProperty p;
    p.Group = keep(parts.group);
    p.Name = upper_name == parts.name && !joined ? parts.name : doc_.Keep(upper_name);
    p.RawParams = keep(parts.params);
    p.Params = HasLower(p.RawParams) ? doc_.Keep(AsciiUpper(p.RawParams)) : p.RawParams;
    p.Value = parts.value;
    OpenCard& open = stack_[depth_ - 1];
    TVCardRecord& card = open.record;
    if (card.Properties.size() < kMaxCardProperties) {
      card.Properties.push_back(p);
    } else if (open.left_out++ == 0) {
      card.Properties.push_back(p);
    } else {
      card.Properties.back() = p;
    }
    left_out_now_ = open.left_out > 0;
    open_ = true;
    open_qp_ = IsQuotedPrintable(p.Params);
    if (open_qp_ && CharsetParam(p.Params).empty()) card.UndeclaredText = true;
    // The joined value gets the room of its lines in the text: from where it starts, or, when
    // the property's line was folded (its name and parameters are copies then), from where the
    // line starts.
    value_start_ = joined ? line : p.Value.data();
    value_end_ = line_end_;
    if (joined) {
      joined_.assign(parts.value);
      joined_now_ = true;
    }
    if (!card.Utf8 && mode_ != TUtf8WithoutCharset::kNever &&
        ParamsContain(p.Params, "CHARSET=UTF-8"))
      card.Utf8 = true;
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
    value_end_ = line_end_;
  }

  void CloseProperty() {
    if (!open_) return;
    TVCardProperty& p = Current();
    if (joined_now_) {
      // The joined value is never longer than the lines it came from (each break it keeps is
      // a CR where the text had one or two bytes), so it is written back where they stood:
      // those lines are read already, and the document needs no copy.
      const std::string_view value = Trim(joined_);
      const bool fits =
          value_start_ && value.size() <= static_cast<size_t>(value_end_ - value_start_);
      // A property left out keeps no copy.
      p.Value = fits            ? doc_.Rewrite(value_start_, value)
                : left_out_now_ ? std::string_view()
                                : doc_.Keep(value);
    } else {
      p.Value = TrimRight(p.Value);
    }
    joined_now_ = false;
    open_ = false;
  }

  TVCardDocument& doc_;
  const std::string_view text_;
  const TUtf8WithoutCharset mode_;
  size_t pos_;              // where the next line starts
  size_t line_number_ = 0;  // of the line taken last
  std::vector<OpenCard> stack_;
  size_t depth_ = 0;      // the open cards are stack_[0 .. depth_)
  int skipping_ = 0;      // depth inside an AGENT's card or a card nested too deep
  bool open_ = false;     // Card().Properties.back() may still get continuation lines
  bool open_qp_ = false;  // ... and is quoted-printable
  bool joined_now_ = false;
  bool left_out_now_ = false;          // ... and is left out (past kMaxCardProperties)
  std::string joined_;                 // the open property's value once a line was joined to it
  const char* line_end_ = nullptr;     // the end of the line taken last, without its break
  const char* value_start_ = nullptr;  // where the open property's value starts in the text
  const char* value_end_ = nullptr;    // the end of its last line
  std::string logical_;                // a line with its folded continuation lines
  bool goes_on_ = false;               // the text is a part of one that goes on
  bool ran_out_ = false;               // reading looked at or past the end of such a text
  bool card_ended_ = false;            // a card that no other card holds ended
  bool counting_ = false;  // cards without undeclared text are kept without their properties
};

}  // namespace

class TVCardLexer::Impl : public Lexer {
 public:
  using Lexer::Lexer;
};

TVCardLexer::TVCardLexer(TVCardDocument& document, std::string_view text, TUtf8WithoutCharset mode,
                         bool text_goes_on)
    : lexer_(std::make_unique<Impl>(document, text, 0, mode)) {
  if (text_goes_on) lexer_->SetTextGoesOn();
}

TVCardLexer::~TVCardLexer() = default;

void TVCardLexer::KeepPropertiesOnlyOfUndeclaredText() {
  lexer_->KeepPropertiesOnlyOfUndeclaredText();
}
bool TVCardLexer::ReadCard(size_t limit) { return lexer_->ReadCard(limit); }
bool TVCardLexer::RanOut() const { return lexer_->RanOut(); }
size_t TVCardLexer::Position() const { return lexer_->Position(); }
bool TVCardLexer::BetweenCards() const { return lexer_->BetweenCards(); }
size_t TVCardLexer::LinesRead() const { return lexer_->LinesRead(); }
void TVCardLexer::Finish() { lexer_->Finish(); }

void LexVCards(TVCardDocument& document, TUtf8WithoutCharset without_encoding_as_utf8) {
  if (document.Text().size() < kLexInTwoBytes) {
    Lexer lexer(document, document.Text(), 0, without_encoding_as_utf8);
    lexer.ReadTo(document.Text().size());
    lexer.Finish();
  } else {
    LexVCardsInTwo(document, without_encoding_as_utf8, document.Text().size() / 2);
  }
}

size_t CardStartFrom(std::string_view text, size_t from) {
  constexpr std::string_view kBegin = "BEGIN:VCARD";
  for (size_t at = text.find('\n', from); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    const size_t line = at + 1;
    const size_t eol = std::min(text.size(), text.find_first_of("\r\n", line));
    if (EqualsIgnoreCase(TrimRight(text.substr(line, eol - line)), kBegin)) return line;
  }
  return std::string_view::npos;
}

void LexVCardsInTwo(TVCardDocument& document, TUtf8WithoutCharset without_encoding_as_utf8,
                    size_t split_from) {
  const std::string_view text = document.Text();
  const size_t split = CardStartFrom(text, split_from);
  Lexer head(document, text, 0, without_encoding_as_utf8);
  if (split == std::string_view::npos) {
    head.ReadTo(text.size());
    head.Finish();
    return;
  }
  // The part from the split on is read on a thread of its own, as if a card began there; it is
  // taken when the first part ends between cards there, else read again as the first part
  // goes on. It copies its joined values, so that the text stays as the file had it.
  TVCardDocument tail;
  std::exception_ptr tail_failure;
  std::thread reader([&] {
    try {
      Lexer lexer(tail, text, split, without_encoding_as_utf8);
      lexer.ReadTo(text.size());
      lexer.Finish();
    } catch (...) {
      tail_failure = std::current_exception();
    }
  });
  struct Joiner {
    std::thread& thread;
    ~Joiner() {
      if (thread.joinable()) thread.join();
    }
  } joiner{reader};
  head.ReadTo(split);
  reader.join();
  if (head.BetweenCards() && !tail_failure) {
    head.Finish();
    document.Append(std::move(tail), head.LinesRead());
  } else {
    head.ReadTo(text.size());
    head.Finish();
  }
}

}  // namespace linnet
