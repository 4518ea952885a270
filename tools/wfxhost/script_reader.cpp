/*
 * Scans the line once with a single index, joining quoted and bare stretches until a blank ends
 * the word, so a"b c"d becomes ab cd.
 */
#include "tools/wfxhost/script_reader.h"

namespace wfxhost {

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= n || line[i] == '#') break;
    std::string word;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      ++i;  // opening quote
      while (i < n) {
        // The doubled quote must be tested first, or its first half would close the quotes.
        if (line[i] == '"' && i + 1 < n && line[i + 1] == '"') {
          word += '"';
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          break;
        } else {
          word += line[i++];
        }
      }
    }
    // Quotes with nothing between them still give a word, an empty one.
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace wfxhost
