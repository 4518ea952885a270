/*
 * Turns the occurrences of a property into one text for the caller. CollectValues joins the
 * occurrences it accepts and can mark them, so that a later call passes over them;
 * FirstRecordValue reads only the first card and marks nothing. Both give the decoder the card
 * along with the raw value, because the card supplies the character set defaults, and both replace
 * the separators last, on the decoded text.
 */
#include "vcard/record_values.h"

#include <algorithm>

#include "vcard/params.h"

namespace linnet {

void ReplaceSeparators(std::string& text) { std::replace(text.begin(), text.end(), '|', '_'); }

bool CollectValues(const TValueDecoder& decoder, std::span<TVCardProperty> occurrences,
                   const TVCardRecord& card, std::string& target, std::string_view word1,
                   std::string_view word2, const TCollectOptions& options) {
  target.clear();
  std::string value;
  int taken = 0;
  for (TVCardProperty& p : occurrences) {
    if (p.Used) continue;
    if (!word1.empty() && !ParamsContain(p.Params, word1)) continue;
    if (!word2.empty() && !ParamsContain(p.Params, word2)) continue;
    // Most properties are taken once: the value is decoded in place, without a copy.
    if (taken++ == 0) {
      decoder.Decode(p.Params, p.Value, card, target);
    } else {
      decoder.Decode(p.Params, p.Value, card, value);
      target += ", ";
      target += value;
    }
    if (options.WithParams) target.insert(0, std::string(p.Params) + ":");
    if (options.MarkUsed) p.Used = true;
    if (options.FirstOnly) break;
  }
  if (target.empty()) return false;
  ReplaceSeparators(target);
  return true;
}

std::optional<std::string> FirstRecordValue(const TValueDecoder& decoder,
                                            const TVCardDocument& document, std::string_view name,
                                            std::string_view word, std::string_view word2,
                                            bool exclude) {
  if (document.Records.empty()) return std::nullopt;
  const TVCardRecord& record = document.Records.front();
  std::optional<std::string> found;
  for (const TVCardProperty& p : record.Find(name)) {
    // Tested before the type words, so an empty occurrence that would not match ends the search
    // too and drops a match found earlier.
    if (p.Value.empty()) return std::nullopt;
    if (!word.empty()) {
      // One comparison serves both modes: without `exclude` a missing word skips the occurrence,
      // with it a present word does.
      if (ParamsContain(p.Params, word) == exclude) continue;
      if (!word2.empty() && ParamsContain(p.Params, word2) == exclude) continue;
    }
    found = decoder.Decode(p.Params, p.Value, record);
    if (word.empty()) break;
  }
  if (found) ReplaceSeparators(*found);
  return found;
}

}  // namespace linnet
