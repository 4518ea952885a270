// Texts and a description of what the reader makes of them, shared by the tests that read a text
// in parts (the lexer in two parts, the card source's segments) and compare with one pass.
#pragma once

#include <string>
#include <vector>

#include "vcard/vcard_document.h"

namespace linnet::testing {

// Everything the reader sets in a document, as text: counts, notes, code page, and each card
// with its properties.
std::string DescribeLexing(const TVCardDocument& doc);
// The same for the cards alone.
std::string DescribeCards(const TVCardDocument& doc);

// Every sample file, and texts whose cards a part's end can fall into: nested cards, an AGENT's
// card, a card cut off, a quoted-printable value running over a BEGIN line, folded 3.0 lines,
// text between cards, cards nested too deep, a card of more properties than are kept, a code page
// declared only by a later card.
std::vector<std::string> LexingSampleTexts();

}  // namespace linnet::testing
