/*
 * Converts contacts to vCard text and back for the sync. CardOf writes with the version fixed at
 * construction; ContactOf parses a text, maps its first record and moves the "X-" values left over
 * to the unused properties. CardHash works on the text alone, so a card written in another version
 * or under other settings can give another hash although the contact is the same.
 */
#include "sync/card_codec.h"

#include <cstdint>

#include "platform/code_page.h"
#include "settings/settings.h"
#include "store/contact_name.h"
#include "store/phone_book.h"
#include "store/virtual_path.h"
#include "vcard/import_mapping.h"
#include "vcard/reader.h"
#include "vcard/value_decoder.h"
#include "vcard/writer.h"

namespace linnet::sync {
namespace {

// An "X-" value as the unused property an export writes back: its type word and its value.
void KeepExtensions(std::map<std::string, std::string>& values, std::string_view params,
                    TPhoneRec& contact) {
  for (const auto& [name, value] : values) {
    // The mapping joins several values of one property with line breaks.
    size_t start = 0;
    // With no further line break `end` is the size and `start` goes one past it, which ends the
    // loop. "a\r\nb" gives the pieces "a" and "b"; empty pieces are skipped.
    while (start <= value.size()) {
      size_t end = value.find('\n', start);
      if (end == std::string::npos) end = value.size();
      std::string piece = value.substr(start, end - start);
      if (!piece.empty() && piece.back() == '\r') piece.pop_back();
      if (!piece.empty()) contact.UnusedFields.emplace(name, std::string(params) + ":" + piece);
      start = end + 1;
    }
  }
  // The values now live in the unused properties; left here as well, the contact would hold them
  // twice.
  values.clear();
}

}  // namespace

TVCardVersion UploadVersion(const std::vector<std::string>& versions) {
  for (const auto& version : versions)
    if (version == "4.0") return TVCardVersion::k40;
  return TVCardVersion::k30;
}

// 2.1 is raised to 3.0 here, so no later step has to check the version.
TCardCodec::TCardCodec(TPhoneBook& book, const TSettings& settings, TVCardVersion version)
    : book_(book),
      settings_(settings),
      version_(version == TVCardVersion::k21 ? TVCardVersion::k30 : version) {}

std::string TCardCodec::CardOf(int structure_id) {
  TPhoneRec contact;
  // An empty string tells the caller that the contact could not be read.
  if (!book_.ReadContact(structure_id, contact, true)) return {};
  return CardOf(std::move(contact));
}

std::string TCardCodec::CardOf(TPhoneRec contact) {
  const TVCardWriter writer(settings_, book_.UserFields(), version_);
  std::string card;
  writer.WriteContact(contact, card);
  return card;
}

std::optional<TPhoneRec> TCardCodec::ContactOf(std::string_view card) {
  TVCardDocument document;
  // A text that parses but holds no record counts as a failure too, which makes front() below
  // valid. Records after the first are ignored.
  if (ReadVCardBytes(std::string(card), settings_.Export.ImportWithoutEncodingAsUTF8, document) !=
          kReadOk ||
      document.Records.empty())
    return std::nullopt;
  // Needs what the reader found out about the text's encoding, so the reading comes first.
  const TValueDecoder decoder(platform::AnsiCodePage(), document.UnicodeText);
  TMappingOptions options;
  options.KeepUnusedFields = true;  // a card's every property stays, whatever the import keeps
  TPhoneRec contact = MapVCardRecord(document.Records.front(), decoder, options);
  KeepExtensions(contact.XWork, "TYPE=WORK", contact);
  KeepExtensions(contact.XHome, "TYPE=HOME", contact);
  KeepExtensions(contact.XOther, "", contact);
  return contact;
}

std::string TCardCodec::NameOf(const TPhoneRec& contact) const {
  std::string name = SafeImportName(ContactFullName(settings_, contact, kNoPartOmitted));
  // For a contact without any usable name. The result is not checked against the names already in
  // the folder.
  if (name.empty()) name = "Contact";
  return name;
}

std::string CardHash(std::string_view card) {
  uint64_t hash = 14695981039346656037ull;
  // The unsigned char keeps bytes above 127 from being sign-extended into the upper bits, and the
  // product wraps at 64 bits, as FNV-1a requires. An empty card gives the start value,
  // "cbf29ce484222325".
  for (const unsigned char c : card) hash = (hash ^ c) * 1099511628211ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  // From the highest four bits to the lowest, leading zeros included, so the text has 16 digits
  // for every hash.
  for (int shift = 60; shift >= 0; shift -= 4) text += kHex[(hash >> shift) & 15];
  return text;
}

}  // namespace linnet::sync
