/*
 * Writes the result of lexing as plain text, so that two documents can be compared as strings, and
 * supplies texts that are hard to lex. DescribeLexing puts the counts and notes before the cards
 * that DescribeCards lists. The texts come from the sample folder and from cases built here.
 */
#include "lexing_samples.h"

#include <filesystem>
#include <sstream>

#include "test_support.h"

namespace linnet::testing {

// A field left out here is one whose differences the string comparison can't notice.
std::string DescribeCards(const TVCardDocument& doc) {
  std::ostringstream out;
  for (const TVCardRecord& card : doc.Records) {
    out << "card " << card.Line << " v" << card.Version << " utf8 " << card.Utf8 << " 8bit "
        << card.UndeclaredText << " cp " << card.CodePage << "\n";
    for (const TVCardProperty& p : card.Properties)
      out << "  " << p.Group << "|" << p.Name << "|" << p.Params << "|" << p.RawParams << "|"
          << p.Value << "|" << p.Used << "\n";
  }
  return out.str();
}

std::string DescribeLexing(const TVCardDocument& doc) {
  std::ostringstream out;
  out << "skipped " << doc.Skipped << " recovered " << doc.Recovered << " ignored "
      << doc.IgnoredLines << " code page " << doc.CodePage << " "
      << static_cast<int>(doc.CodePageChoice) << "\n";
  for (const TCardNote& note : doc.Notes)
    out << "note " << note.Line << " " << static_cast<int>(note.Repair) << " " << note.LeftOut
        << "\n";
  return out.str() + DescribeCards(doc);
}

std::vector<std::string> LexingSampleTexts() {
  std::vector<std::string> texts;
  // The order of directory entries is unspecified, so callers can't rely on a text's position in
  // the list.
  for (const auto& entry : std::filesystem::directory_iterator(SampleFolder()))
    if (entry.path().extension() == ".vcf")
      texts.push_back(ReadSample(entry.path().filename().string()));
  // BEGIN:VCARD appears here as a nested card, a folded line, the continuation of a soft line
  // break and an AGENT value. The last card has no END.
  texts.push_back(Lines({"BEGIN:VCARD", "N:Outer",     "BEGIN:VCARD",
                         "N:Inner",     "END:VCARD",   "BEGIN:VCARD",
                         "N:Second",    "END:VCARD",   "TEL:1",
                         "END:VCARD",   "note",        "BEGIN:VCARD",
                         "VERSION:3.0", "NOTE:folded", " BEGIN:VCARD",
                         "END:VCARD",   "BEGIN:VCARD", "NOTE;ENCODING=QUOTED-PRINTABLE:soft=",
                         "BEGIN:VCARD", "END:VCARD",   "BEGIN:VCARD",
                         "AGENT:",      "BEGIN:VCARD", "N:Agent",
                         "END:VCARD",   "N:Boss",      "END:VCARD",
                         "BEGIN:VCARD", "N:Last;One"}));
  std::string deep;
  // Twelve cards open inside one another before the first one closes, and a plain card follows to
  // show whether lexing recovers.
  for (int i = 0; i < 12; ++i) deep += "BEGIN:VCARD\nN:Level" + std::to_string(i) + "\n";
  for (int i = 0; i < 12; ++i) deep += "END:VCARD\n";
  texts.push_back(deep + "BEGIN:VCARD\nN:After\nEND:VCARD\n");
  // A card of more properties than are kept, between two others.
  std::string full = "BEGIN:VCARD\nN:Before\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\n";
  // VERSION counts towards the cap too, so eleven properties are too many. Each has a folded line,
  // which must not join a kept property once its own is left out.
  for (size_t i = 0; i < kMaxCardProperties + 10; ++i)
    full += (i % 2 ? "TEL:" : "EMAIL:") + std::to_string(i) + "\n folded\n";
  texts.push_back(full + "END:VCARD\nBEGIN:VCARD\nN:After\nEND:VCARD\n");
  // Undeclared 8-bit text in the first cards, the code page named only by the last; a folded
  // END, a line ending in CR CR LF, lines before and after the cards.
  texts.push_back(
      "mail header\r\nBEGIN:VCARD\r\nN:\xcf\xe5\xf2\xf0\xee\xe2\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Two\r\nEND:VCARD\r\n x\r\n"
      "BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:=E9t=\r\n=E9\r\nEND:VCARD\r\r\n"
      "BEGIN:VCARD\r\nN;CHARSET=WINDOWS-1251:\xc8\xe2\xe0\xed\r\nEND:VCARD\r\ntrailer\r\n");
  return texts;
}

}  // namespace linnet::testing
