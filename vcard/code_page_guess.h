// Guessing the single-byte code page of 8-bit text that does not name its own, such as the
// names and notes of an old phone's vCard file.
//
// Each candidate code page turns the bytes into characters, which are scored the way a reader
// would judge them: letters of one script per word with a plausible case ("Петров", "Müller")
// count for a page; a byte the page has no character for, a symbol between letters ("£ódŸ"), a
// word that changes script or turns from lower to upper case ("пЕТРОВ"), and a Latin word made
// mostly of accented letters ("Ïåòðîâ", Cyrillic read as Western) count against it. Latin text
// reads as letters in every Western code page, so among equal scores the ANSI code page wins,
// then the candidates in their order.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace linnet {

// The code pages a guess chooses from (those the platform converts are tried): Windows 1250 to
// 1257, KOI8-R and KOI8-U, ISO 8859-1 to -9, -13 and -15.
std::span<const unsigned> GuessableCodePages();

// The candidate (or the ANSI code page) in which `samples` read best.
unsigned GuessCodePage(std::span<const std::string> samples, unsigned ansi_code_page);

// The score of UTF-8 text by the rules above; higher is more plausible.
long ScoreText(std::string_view utf8);

}  // namespace linnet
