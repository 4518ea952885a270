// A generator of large vCard files in the shape phones write them (vCard 2.1, names and notes
// in quoted-printable UTF-8 with soft line breaks, folded Base64 photos), for benchmarks of the
// reader, the import and the export. Deterministic: the same options give the same bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/phone_rec.h"

namespace linnet::testing {

struct TSampleCardsOptions {
  int Contacts = 10000;
  int PhotoEvery = 10;       // every n-th card carries a photo; 0: none
  size_t PhotoBytes = 2304;  // the JPEG-like picture: 3 KB of Base64
  unsigned Seed = 1;
};

// The bytes of a file of `Contacts` cards, lines ending in CR LF. Names are Cyrillic and German
// in turns; each card has 2 to 4 phones, two e-mails, two addresses, an organisation and a note
// of several lines.
std::string MakeSampleCards(const TSampleCardsOptions& options = {});
// Writes MakeSampleCards to `path`; false when the file cannot be written.
bool WriteSampleCards(const std::string& path, const TSampleCardsOptions& options = {});

// The same contacts as records, as the store would hand them to the writer.
std::vector<TPhoneRec> MakeSampleContacts(const TSampleCardsOptions& options = {});

}  // namespace linnet::testing
