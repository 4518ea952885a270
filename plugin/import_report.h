// What an import did with the cards of one file: the host's result of the copy, and the message
// that tells the user afterwards what the reader had to repair or guess.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vcard/import_questions.h"
#include "vcard/vcard_document.h"

namespace linnet {

class TLanguage;

struct TImportReport {
  size_t Cards = 0;   // cards read from the file
  int Recovered = 0;  // broken cards the reader kept with what they hold
  int Skipped = 0;    // broken cards the reader left out
  // Each recovered or skipped card: its line and why, in file order.
  std::vector<TCardNote> Notes;
  // The code page of the file's text without a character set, where the reader chose it.
  TUndeclaredCodePage CodePage;
  // The question before many contacts was asked; it named the code page.
  bool AskedMany = false;
  // The user declined the import, or was told already why it cannot go ahead (its folder):
  // nothing more is told after it.
  bool Told = false;

  size_t Added = 0;      // contacts created (namesakes of contacts of this import among them)
  size_t Updated = 0;    // stored contacts that cards of the same person were merged into
  size_t Identical = 0;  // cards that told a contact nothing new (exact duplicates among them)
  size_t Merged = 0;     // cards merged into a contact an earlier card of the file made
  size_t KeptBoth = 0;   // cards stored beside the contact they met, with a name of their own
  size_t Replaced = 0;   // stored contacts that cards replaced
  size_t Kept = 0;       // cards the user skipped, keeping the contact they met
  size_t Refused = 0;    // cards not stored: no name, or a name or folder that cannot be made
  // The user stopped the import: No to the question before many cards, Cancel on the replace
  // question, or the abort of the host's progress dialog.
  bool Aborted = false;

  // Unknown "X-" properties left without a custom field (their values dropped) because the import
  // had defined kMaxFieldsPerImport fields already.
  size_t FieldsLeftOut = 0;

  // Properties of the file were left out: a recovered card had more than kMaxCardProperties,
  // or FieldsLeftOut.
  bool LeftOut() const;
  // The host's result of the copy: 5 (user abort) when the user stopped it, 4 (write error)
  // when a card could not be stored, 3 (read error) when a card or some of its properties could
  // not be read, else 0. Only a 0 lets the host delete the source of a move. A recovered card
  // was imported with everything the file holds of it, so it alone keeps the 0; a skipped card,
  // or one that left properties out, keeps the source.
  int HostResult() const;
};

// The sentence that names the code page of text without a character set where the reader
// guessed it or took it from another card (Messages 53, 54); "" otherwise.
std::string CodePageSentence(const TLanguage& language, const TUndeclaredCodePage& code_page);

// The message after the import of the file `local`; "" when there is nothing to tell. After a
// file of many cards it first counts what became of them (Messages 60 to 67, a line for each
// count that is not 0); then it counts the recovered and the skipped cards (Messages 48 and 42),
// names each one's line and why (49 to 52, 56), names the code page of a file of one card (53,
// 54; the question before many contacts has named it for a larger file), the unknown properties
// the cap on new custom fields left out (57) and, after a `move` that keeps the file because a
// card or properties were left out, says so (55). Nothing is told after an import the user
// declined or was told about already.
std::string ClosingMessage(const TImportReport& report, const TLanguage& language,
                           const std::string& local, bool move);

}  // namespace linnet
