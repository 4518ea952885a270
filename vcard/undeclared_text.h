// The code page of 8-bit values that name none: values without a CHARSET parameter that are not
// read as UTF-8 (vcard/value_decoder.h), such as the Cyrillic names of a phone that declared
// CHARSET=WINDOWS-1251 on its N line only.
//
// Such a value is read in the code page that its own card declares for another value (the first
// CHARSET other than UTF-8 and ASCII), else in the one another card of the file declares, else
// in the single-byte code page that the text itself suggests (vcard/code_page_guess.h), chosen
// once for the whole file from every such value that is not UTF-8 either; with nothing to judge
// by, the ANSI code page.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vcard/vcard_document.h"

namespace linnet {

// The same choice made while the cards come, in file order, for a file read in parts: each card
// is added once; when a card needs the file's code page, the cards are shown again from the
// first until one declares it (a file's cards mostly need none, and looking in every card for
// one cost a sixth of the reader's time); the file's code page is chosen after that, and each
// card of a later reading given its code page by Apply.
class TUndeclaredText {
 public:
  // `unicode_text`: the file began with a byte-order mark.
  explicit TUndeclaredText(bool unicode_text);
  // Takes note of the next card; sets its CodePage when the card declares the one its
  // undeclared values are read in. True when the card has such values and declares none: its
  // code page is the file's.
  bool Add(TVCardRecord& card);
  // Whether a card added needs the code page another card declares: then the cards go to
  // FindsFileCodePage in file order, from the first, until it returns true (or none is left).
  bool NeedsFileCodePage() const { return undecided_ > 0; }
  bool FindsFileCodePage(const TVCardRecord& card);
  // Chooses the file's code page after the last card was added.
  void Choose(unsigned ansi_code_page);
  // 0 and kNone when no card had values to read in the file's code page.
  unsigned CodePage() const { return code_page_; }
  TCodePageChoice Choice() const { return choice_; }
  // Sets the card's CodePage as Add and Choose set it when it was read before.
  void Apply(TVCardRecord& card) const;

 private:
  bool unicode_text_;
  size_t sample_room_;
  std::vector<std::string> samples_;
  unsigned file_declared_ = 0;
  size_t undecided_ = 0;
  unsigned code_page_ = 0;
  TCodePageChoice choice_ = TCodePageChoice::kNone;
};

// Sets the CodePage of every record that has such values, and the document's CodePage and
// CodePageChoice. `ansi_code_page` wins a guess among equals.
void ChooseUndeclaredCodePages(TVCardDocument& document, unsigned ansi_code_page);

}  // namespace linnet
