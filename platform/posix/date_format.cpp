/*
 * Chooses the short date pattern from the environment and formats or parses dates with it.
 * LINNET_SHORT_DATE wins if it is not empty; otherwise the locale name is looked up in a table,
 * with a default for the rest. The pattern is worked out again at every call, so a text parses
 * back reliably only while those variables stay the same.
 */
#include <cstdlib>

#include "base/text.h"
#include "platform/date_format.h"

namespace linnet::platform {
namespace {

struct LanguagePattern {
  const char* language;  // a language code, or language_TERRITORY where the territory decides
  const char* pattern;
};

constexpr LanguagePattern kPatterns[] = {
    {"de", "dd.MM.yyyy"}, {"ru", "dd.MM.yyyy"},    {"uk", "dd.MM.yyyy"}, {"pl", "dd.MM.yyyy"},
    {"cs", "dd.MM.yyyy"}, {"fi", "dd.MM.yyyy"},    {"nb", "dd.MM.yyyy"}, {"no", "dd.MM.yyyy"},
    {"tr", "dd.MM.yyyy"}, {"fr", "dd/MM/yyyy"},    {"es", "dd/MM/yyyy"}, {"it", "dd/MM/yyyy"},
    {"pt", "dd/MM/yyyy"}, {"en_GB", "dd/MM/yyyy"}, {"ja", "yyyy-MM-dd"}, {"zh", "yyyy-MM-dd"},
    {"ko", "yyyy-MM-dd"}, {"sv", "yyyy-MM-dd"},    {"lt", "yyyy-MM-dd"}};

constexpr const char* kDefaultPattern = "M/d/yyyy";

// The locale name that decides the time format, as the C library picks it.
std::string TimeLocale() {
  for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, and the next one is asked.
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace

std::string ShortDatePattern() {
  const char* own = std::getenv("LINNET_SHORT_DATE");
  if (own && *own) return own;
  // "de_DE.UTF-8@euro" -> "de_DE"
  std::string locale = TimeLocale();
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string language = locale.substr(0, locale.find('_'));
  // The full name goes first so that a territory entry can decide: en_GB finds dd/MM/yyyy here.
  // de_AT has no entry of its own and matches "de" in the second pass; en_US matches in neither
  // and gets the default.
  for (const LanguagePattern& entry : kPatterns) {
    if (locale == entry.language) return entry.pattern;
  }
  for (const LanguagePattern& entry : kPatterns) {
    if (language == entry.language) return entry.pattern;
  }
  return kDefaultPattern;
}

std::string FormatShortDate(double day_number) {
  return FormatDateWithPattern(ShortDatePattern(), day_number);
}

std::optional<double> ParseShortDate(std::string_view text) {
  return ParseDateWithPattern(ShortDatePattern(), text);
}

}  // namespace linnet::platform
