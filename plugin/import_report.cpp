/*
 * Turns the counts and notes of a finished import into the host's result code and the text shown
 * to the user. HostResult and ClosingMessage both read the same TImportReport and change nothing
 * in it, so they may be called in either order once the import has filled it. ClosingMessage
 * builds its text part by part, and each part sets its own line break, since any of the parts
 * before it may be missing.
 */
#include "plugin/import_report.h"

#include <algorithm>

#include "plugin/host_api.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "vcard/charset.h"
#include "vcard/imported_fields.h"

namespace linnet {
namespace {

// Messages 49 to 52 and 56: why a card was recovered or skipped, with its line.
std::string NoteLine(const TLanguage& language, const TCardNote& note) {
  const std::string line = std::to_string(note.Line);
  switch (note.Repair) {
    case TCardRepair::kNoEnd:
      return FormatText(language.Message(TMessage::kCardEndMissing), {line});
    case TCardRepair::kHeldCards:
      return FormatText(language.Message(TMessage::kCardHoldsCards), {line});
    case TCardRepair::kCutOff:
      return FormatText(language.Message(TMessage::kCardEndsEmpty), {line});
    case TCardRepair::kTooDeep:
      return FormatText(language.Message(TMessage::kCardNestedTooDeep),
                        {line, std::to_string(kMaxCardNesting)});
    case TCardRepair::kTooManyProperties:
      return FormatText(language.Message(TMessage::kCardTooManyProperties),
                        {line, std::to_string(kMaxCardProperties), std::to_string(note.LeftOut)});
  }
  // Reached only by a repair the switch does not name; the user then still gets the line number.
  return line;
}

// The count's sentence and a line for each of the notes that `skipped` selects.
void AddCards(std::string& text, const TLanguage& language, const TImportReport& report,
              bool skipped, const std::string& local) {
  // The number comes from the report's counter, the lines from its notes. A count of 0 adds
  // nothing, not even notes.
  const int count = skipped ? report.Skipped : report.Recovered;
  if (count == 0) return;
  // The break is needed only after earlier text, so a message that starts with this part has no
  // blank first line.
  if (!text.empty()) text += '\n';
  text += FormatText(
      language.Message(skipped ? TMessage::kImportSkippedCards : TMessage::kImportRecoveredCards),
      {std::to_string(count), local});
  for (const TCardNote& note : report.Notes)
    if (note.Skipped() == skipped) text += '\n' + NoteLine(language, note);
}

}  // namespace

bool TImportReport::LeftOut() const {
  // Either cause is enough: a property that got no custom field, or a card cut at the property
  // limit. Skipped cards are not counted here; HostResult tests them separately.
  return FieldsLeftOut > 0 || std::any_of(Notes.begin(), Notes.end(), [](const TCardNote& note) {
           return note.Repair == TCardRepair::kTooManyProperties;
         });
}

int TImportReport::HostResult() const {
  // The order ranks the outcomes, and the first that applies wins. With Refused 2 and Skipped 1
  // the host gets kFileWriteError; with Skipped 1 alone, kFileReadError. A stop by the user
  // outranks both.
  if (Aborted) return host::kFileUserAbort;
  if (Refused > 0) return host::kFileWriteError;
  if (Skipped > 0 || LeftOut()) return host::kFileReadError;
  return host::kFileOk;
}

std::string CodePageSentence(const TLanguage& language, const TUndeclaredCodePage& code_page) {
  // A code page of 0 means there is none to name.
  if (code_page.CodePage == 0) return "";
  const std::string name = CodePageName(code_page.CodePage);
  switch (code_page.Choice) {
    case TCodePageChoice::kGuessed:
      return FormatText(language.Message(TMessage::kCodePageGuessed), {name});
    case TCodePageChoice::kDeclared:
      return FormatText(language.Message(TMessage::kCodePageFromOtherCard), {name});
    case TCodePageChoice::kNone:
    case TCodePageChoice::kAnsi:  // the code page the user's system reads such files in
      break;
  }
  return "";
}

std::string ClosingMessage(const TImportReport& report, const TLanguage& language,
                           const std::string& local, bool move) {
  // This silences the message only; HostResult does not look at Told, so a declined import still
  // returns kFileUserAbort.
  if (report.Told) return "";
  std::string text;
  if (report.AskedMany) {
    std::string counted;
    // Cards the user skipped and cards that could not be stored share one line: Kept 3 and Refused
    // 1 are told as 4.
    const std::pair<size_t, TMessage> counts[] = {
        {report.Added, TMessage::kImportCountNew},
        {report.Updated, TMessage::kImportCountUpdated},
        {report.Identical, TMessage::kImportCountIdentical},
        {report.Merged, TMessage::kImportCountMerged},
        {report.KeptBoth, TMessage::kImportCountKeptBoth},
        {report.Replaced, TMessage::kImportCountReplaced},
        {report.Kept + report.Refused, TMessage::kImportCountSkipped},
    };
    for (const auto& [count, message] : counts)
      if (count > 0)
        counted += '\n' + FormatText(language.Message(message), {std::to_string(count)});
    // The summary heads the counts, so it is left out when all of them are 0.
    if (!counted.empty())
      text = FormatText(language.Message(TMessage::kImportSummary), {local}) + counted;
  }
  // Recovered cards come first, then the skipped ones.
  AddCards(text, language, report, false, local);
  AddCards(text, language, report, true, local);
  if (report.FieldsLeftOut > 0)
    text += (text.empty() ? "" : "\n") +
            FormatText(
                language.Message(TMessage::kImportFieldsLeftOut),
                {std::to_string(report.FieldsLeftOut), local, std::to_string(kMaxFieldsPerImport)});
  // After the question before many contacts the code page is already known to the user, so only a
  // file that skipped that question names it here.
  if (!report.AskedMany) {
    const std::string code_page = CodePageSentence(language, report.CodePage);
    if (!code_page.empty()) text += (text.empty() ? "" : "\n") + code_page;
  }
  // Told only when the left-out data decides the result. With Skipped 1 and Refused 2 the result
  // is kFileWriteError, and the sentence is not added.
  if (move && (report.Skipped > 0 || report.LeftOut()) &&
      report.HostResult() == host::kFileReadError)
    text += '\n' + FormatText(language.Message(TMessage::kMovedFileStays), {local});
  return text;
}

}  // namespace linnet
