// Splits vCard text into cards and properties; it decodes no value.
//
// Lines end at CR LF, LF, CR (and CR CR LF, a CR LF converted twice); blank lines are skipped.
// A card runs from BEGIN:VCARD to END. Its version is read from its VERSION line wherever in the
// card that stands, before any of its lines is joined, since the versions join lines by rules of
// their own. A line continues the property before it when it
//   - follows a quoted-printable line that ends in "=" (a soft line break); an empty line ends
//     such a value, so that a soft break before the card's END does not swallow the END,
//   - begins with a blank or tab in a 3.0 or 4.0 card (folding): the one blank goes and the line
//     joins without a separator, also inside the name and parameters of a property; a 2.1 line
//     whose parameters are cut off before their ":" is joined to its indented rest the same way,
//   - or does not begin with a property name and ":" (a Base64 line, raw text, a folded 2.1
//     line): it joins, trimmed, after a CR.
// So a joined raw value holds a CR where a line was joined with a break; the value decoder turns
// it into a blank (plain text) or drops it (Base64, quoted-printable).
//
// A property name is known (vcard/property_names.h) or begins with "X-"; a group prefix
// ("item1.") is kept apart from it. Names and parameters are kept in upper case, values as they
// are.
//
// Nothing that can be read is dropped. Lines before the first card and between cards are
// skipped and counted (TVCardDocument::IgnoredLines). A card that holds other cards (a BEGIN:VCARD
// before its END) is kept, and so is each card inside it, as a card of its own; a card without END
// (the file ends first) is kept with what it has. Both are counted as recovered, with a note.
// Skipped, with a note, are only a card that the file cuts off before any property, and cards
// nested deeper than kMaxCardNesting. A card of more than kMaxCardProperties properties keeps
// the first of them in file order and is counted as recovered, with a note of how many it left
// out. A vCard inside an AGENT property belongs to that property
// and is not read.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include "settings/import_export_modes.h"

#include "vcard/vcard_document.h"

namespace linnet {

// Reads the cards of document.Text() into document.Records. `without_encoding_as_utf8` is the
// setting ImportWithoutEncodingAsUTF8: 0 values without CHARSET are never UTF-8, 1 they are
// when a property of the card has CHARSET=UTF-8, 2 always. Values of 4.0 cards are UTF-8, and
// those of 3.0 cards unless the setting is 0. The records' CodePage is left for
// vcard/undeclared_text.h.
// A text of kLexInTwoBytes or more is read in two parts at once, split at a card's BEGIN line
// in its middle (LexVCardsInTwo).
void LexVCards(TVCardDocument& document, TUtf8WithoutCharset without_encoding_as_utf8);

inline constexpr size_t kLexInTwoBytes = size_t{1} << 20;

// The same in two parts: the part from the first line at or after `split_from` that is
// "BEGIN:VCARD" is read on a second thread. Its cards are taken when the first part ends
// between cards there; otherwise the first part reads on through the text alone, so the
// document is the one LexVCards gives whatever the split.
void LexVCardsInTwo(TVCardDocument& document, TUtf8WithoutCharset without_encoding_as_utf8,
                    size_t split_from);

// The start of the first line after `from` that reads "BEGIN:VCARD" (any case, blanks after
// it), following an LF; npos when there is none.
size_t CardStartFrom(std::string_view text, size_t from);

// The lexer a card at a time, for a text read in parts (vcard/card_source.h). The text is lexed
// from its start, which must be a line's start between cards; its lines are counted from there.
class TVCardLexer {
 public:
  // `text_goes_on`: the text is the first part of a longer one, which its end may cut inside a
  // line or a card; RanOut() then tells whether the lexing so far depended on what follows.
  TVCardLexer(TVCardDocument& document, std::string_view text, TUtf8WithoutCharset mode,
              bool text_goes_on);
  ~TVCardLexer();
  TVCardLexer(const TVCardLexer&) = delete;
  TVCardLexer& operator=(const TVCardLexer&) = delete;

  // Keeps the cards without 8-bit text that names no charset (TVCardRecord::UndeclaredText)
  // without their properties: a count of the cards and the choice of their code page need none.
  void KeepPropertiesOnlyOfUndeclaredText();
  // Reads lines until a card that no other card holds has ended (true), the lines read reach
  // `limit` between cards (true: lines outside cards, such as a mail's, are cut too) or the text
  // has ended (false). When it returns true the lexer is between cards: the text from
  // Position() on lexes alone to the cards a single pass gives, unless RanOut().
  bool ReadCard(size_t limit = static_cast<size_t>(-1));
  // Whether a line, a card's version or a folded line was looked for at or past the end of a
  // text that goes on: what was read may differ from a single pass over the whole text.
  bool RanOut() const;
  // Where the next line starts.
  size_t Position() const;
  // Whether the lines read so far left no card open (nor one being passed over): at the end of
  // a text that a line reading "BEGIN:VCARD" follows, the text after it lexes alone to the cards
  // a single pass gives.
  bool BetweenCards() const;
  size_t LinesRead() const;
  // Ends the cards the text left open (at the end of the whole text).
  void Finish();

 private:
  class Impl;
  std::unique_ptr<Impl> lexer_;
};

}  // namespace linnet
