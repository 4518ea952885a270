// A contact as the card the sync uploads, and a card from the server as a contact, without a
// question to the user: the import's mapping and the export's writer, with the sync's rules for
// what the import would ask about.
//
//  - Upload: the writer in 4.0 where the collection takes it, else 3.0; never 2.1, whose bare
//    type words servers rewrite ("TEL;CELL;PREF" becomes a bare TEL on Radicale).
//  - Download: the card's "X-" properties that a custom field takes become its values (in the
//    groups the field allows); the others are kept as unused properties, which every export
//    and upload writes back, so nothing of the card is dropped.
//  - The card's hash (FNV-1a, 16 hexadecimal digits) tells whether a contact changed since the
//    card the sync last made of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "store/phone_rec.h"

namespace linnet {
class TPhoneBook;
class TSettings;
}  // namespace linnet

namespace linnet::sync {

// The version to upload of those a collection takes (empty: it does not say, 3.0).
TVCardVersion UploadVersion(const std::vector<std::string>& versions);

class TCardCodec {
 public:
  TCardCodec(TPhoneBook& book, const TSettings& settings, TVCardVersion version);

  // The card of a stored contact (read with its extras).
  std::string CardOf(int structure_id);
  std::string CardOf(TPhoneRec contact);
  // The contact of a card; nullopt when the text holds no card.
  std::optional<TPhoneRec> ContactOf(std::string_view card);
  // The name the contact takes in its folder (its full name, characters no name may hold
  // replaced).
  std::string NameOf(const TPhoneRec& contact) const;

 private:
  TPhoneBook& book_;
  const TSettings& settings_;
  TVCardVersion version_;
};

std::string CardHash(std::string_view card);

}  // namespace linnet::sync
