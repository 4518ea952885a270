// The cards of one vCard file as the reader leaves them: for each card its properties with
// their parameters and raw (still encoded) values. The import mapping decodes what it uses.
//
// A document owns the file's text and every text made while reading; the views in its records
// point into them and stay valid while the document lives (also after it is moved). The reader
// writes a value that it joined from several lines back over those lines, so the text is the
// file's only where no value was joined.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {

struct TVCardProperty {
  std::string_view Group;      // the group prefix as written ("item1" of "item1.EMAIL"), or ""
  std::string_view Name;       // upper case, without the group prefix
  std::string_view Params;     // the text between the name and the ":", upper case, trimmed
  std::string_view RawParams;  // the same as written
  std::string_view Value;      // the raw value, trimmed; continuation lines joined (vcard/lexer.h)
  bool Used = false;           // set by the import once a field took the value
};

inline constexpr int kVCard21 = 21;
inline constexpr int kVCard30 = 30;
inline constexpr int kVCard40 = 40;

struct TVCardRecord {
  // Ordered by name; the occurrences of one name keep their file order.
  std::vector<TVCardProperty> Properties;
  bool Utf8 = false;       // values without a CHARSET parameter are UTF-8
  int Version = kVCard21;  // from VERSION: kVCard21, kVCard30 or kVCard40
  // The code page of values without a CHARSET parameter that are not read as UTF-8: one the
  // card or the file declares, or the one the text suggests (vcard/undeclared_text.h); 0 for
  // the ANSI code page.
  unsigned CodePage = 0;
  size_t Line = 0;  // the line of its BEGIN, counted from 1
  // A value may carry 8-bit text that names no charset: a line holds a byte beyond ASCII, or a
  // quoted-printable value has no CHARSET.
  bool UndeclaredText = false;

  // The occurrences of `name` (upper case) in file order; empty when there is none.
  std::span<TVCardProperty> Find(std::string_view name);
  std::span<const TVCardProperty> Find(std::string_view name) const;
};

// What the reader did with a card that was not whole.
enum class TCardRepair {
  kNoEnd,      // recovered: the file, or the card around it, ended before its END
  kHeldCards,  // recovered: other cards stood inside it; they are cards of their own
  kCutOff,     // skipped: the file ended before the card had a property
  kTooDeep,    // skipped: it stood inside more cards than kMaxCardNesting
  // recovered: it has more than kMaxCardProperties properties; the first of them are kept
  kTooManyProperties,
};

inline constexpr int kMaxCardNesting = 8;
// The properties read of one card: far more than any contact has (a few dozen, a few hundred
// at most), few enough that one card cannot hold an import up.
inline constexpr size_t kMaxCardProperties = 10'000;

// How the code page of a file's undeclared 8-bit text was chosen.
enum class TCodePageChoice {
  kNone,      // the file has no such text
  kDeclared,  // another card of the file names it in a CHARSET parameter
  kGuessed,   // from the text itself
  kAnsi,      // nothing to judge by: the ANSI code page
};

struct TCardNote {
  size_t Line;  // the line of the card's BEGIN, counted from 1
  TCardRepair Repair;
  size_t LeftOut = 0;  // kTooManyProperties: the properties after the first kMaxCardProperties
  bool Skipped() const { return Repair == TCardRepair::kCutOff || Repair == TCardRepair::kTooDeep; }
};

class TVCardDocument {
 public:
  TVCardDocument();
  TVCardDocument(TVCardDocument&&) noexcept;
  TVCardDocument& operator=(TVCardDocument&&) noexcept;
  ~TVCardDocument();

  // In the order of their BEGIN lines. A deque: a file of a million cards grows it without
  // moving it, and a document read in two parts is joined without a third copy.
  std::deque<TVCardRecord> Records;
  int Skipped = 0;               // broken cards left out
  int Recovered = 0;             // broken cards kept
  std::vector<TCardNote> Notes;  // each skipped or recovered card, with why, in file order
  size_t IgnoredLines = 0;       // lines outside every card (before, between, after them)
  bool UnicodeText = false;      // the file began with a byte-order mark: its text is UTF-8
  // The code page of the file's 8-bit values that name none and whose card declares no other
  // (vcard/undeclared_text.h), and how it was chosen; 0 and kNone when there are none.
  unsigned CodePage = 0;
  TCodePageChoice CodePageChoice = TCodePageChoice::kNone;

  // Takes the file's text; views into Text() stay valid for the document's life.
  void SetText(std::string text);
  std::string_view Text() const { return *text_; }
  // Keeps a copy of `text` for the document's life.
  std::string_view Keep(std::string_view text);
  // Writes `bytes` over the text at `at`, which lies in Text() with room for them there, and
  // returns the view of them; a copy (Keep) when `at` does not lie in Text().
  std::string_view Rewrite(const char* at, std::string_view bytes);
  // Takes the cards, notes, counts and kept texts of `tail`, read from the part of this
  // document's text that follows the part read into this one, which had `lines` lines.
  void Append(TVCardDocument&& tail, size_t lines);

 private:
  std::unique_ptr<std::string> text_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t block_left_ = 0;
  char* block_next_ = nullptr;
};

}  // namespace linnet
