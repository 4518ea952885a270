// Fetching decoded values from a card: the accessors the import mapping and the copy-in use.
//
// Type words are matched as substrings of the upper-case parameters, so "WORK" matches a bare
// WORK parameter as well as TYPE=WORK,VOICE. Values handed out never contain "|" (the packing
// separator of the store): each is replaced by "_".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vcard/value_decoder.h"
#include "vcard/vcard_document.h"

namespace linnet {

struct TCollectOptions {
  bool MarkUsed = true;     // the taken occurrences are marked used
  bool WithParams = false;  // the result is the parameters, ":" and the values
  bool FirstOnly = false;   // stop after the first taken occurrence
};

// Goes through `occurrences` (of one property of `card`) in order and takes those not used yet
// whose parameters contain `word1` and `word2` (an empty word matches everything). `target` becomes
// the decoded values of the taken occurrences joined by
// ", ". False, with an empty target, when nothing was taken or every taken value was empty.
bool CollectValues(const TValueDecoder& decoder, std::span<TVCardProperty> occurrences,
                   const TVCardRecord& card, std::string& target, std::string_view word1,
                   std::string_view word2, const TCollectOptions& options = {});

// A value of the first card of the document, decoded as that card's values are. Without
// `word`: the first occurrence of `name`. With it: the last occurrence whose parameters contain
// `word` and, when given, `word2` (with `exclude`: contain neither). An occurrence with an empty
// value ends the search with nullopt.
std::optional<std::string> FirstRecordValue(const TValueDecoder& decoder,
                                            const TVCardDocument& document, std::string_view name,
                                            std::string_view word = {}, std::string_view word2 = {},
                                            bool exclude = false);

// Replaces every "|" of `text` by "_".
void ReplaceSeparators(std::string& text);

}  // namespace linnet
