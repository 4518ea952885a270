// Cards of other programs through the phone book and out again: importing round_trip_sources.vcf
// (Android, Nokia and Outlook 2.1, Apple, Google and Evolution 3.0, a 4.0 card) and exporting it in
// every version keeps every property of the source, except those the export writes anew by
// design: FN (from the name parts), REV, PRODID and VERSION. Properties are compared as a reader
// understands them, whatever the version's spelling: type words as a set (without the VOICE of
// a telephone and the INTERNET of an e-mail, which go without saying), values decoded and
// unescaped, telephone URIs as their numbers, dates in one form, pictures as their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "book_fixture.h"
#include "platform/code_page.h"
#include "vcard/base64.h"
#include "vcard/field_text.h"
#include "vcard/imported_fields.h"
#include "vcard/params.h"
#include "vcard/reader.h"
#include "vcard/vcard_file.h"
#include "vcard/vcard_import.h"

namespace linnet {
namespace {

// Written anew by every export.
constexpr std::string_view kRewritten[] = {"FN", "PRODID", "REV", "VERSION"};
// Structured values, compared component by component.
constexpr std::string_view kStructured[] = {"ADR", "GEO", "N", "ORG"};
// Binary values, compared as their bytes.
constexpr std::string_view kBinary[] = {"KEY", "LOGO", "PHOTO", "SOUND"};

template <typename List>
bool In(const List& list, std::string_view name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

std::string Normalised(std::string text) {
  text = ReplaceAll(text, "\r\n", "\n");
  std::replace(text.begin(), text.end(), '\r', '\n');
  return std::string(Trim(text));
}

// "1980-05-17" reads as "19800517", as every date the export writes in its basic form does.
std::string DateForm(std::string text) {
  const bool date = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                    std::all_of(text.begin(), text.end(),
                                [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
  if (date) text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  return text;
}

// One property as a reader understands it: "group.NAME;TYPE=A,B;P=v:value".
std::string Describe(const TVCardRecord& card, const TVCardProperty& p,
                     const TValueDecoder& decoder) {
  const std::string name(p.Name);
  std::set<std::string> types;
  std::set<std::string> params;
  // Names and type words do not depend on case; other values of parameters do.
  for (const std::string& raw_item : Split(p.RawParams, ";")) {
    const std::string item(Trim(raw_item));
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string key = AsciiUpper(eq == std::string::npos ? "TYPE" : item.substr(0, eq));
    const std::string value = eq == std::string::npos ? item : item.substr(eq + 1);
    const std::string upper = AsciiUpper(value);
    if (key == "ENCODING" || key == "CHARSET" || key == "VALUE" || upper == "QUOTED-PRINTABLE" ||
        upper == "BASE64" || upper == "8BIT")
      continue;
    if (key == "PREF" && value == "1") {
      types.insert("PREF");
    } else if (key == "TYPE") {
      for (const std::string& word : Split(value, ",")) {
        std::string w = AsciiUpper(Trim(word));
        w.erase(std::remove(w.begin(), w.end(), '"'), w.end());
        if ((name == "TEL" && w == "VOICE") || (name == "EMAIL" && w == "INTERNET")) continue;
        // The type of a picture follows its bytes.
        if (!In(kBinary, name)) types.insert(w);
      }
    } else {
      params.insert(key + "=" + value);
    }
  }
  std::string value = decoder.Decode(p.Params, p.Value, card);
  const TEscapes escapes = EscapesOf(card.Version);
  if (In(kBinary, name)) {
    std::string_view base64 = value;
    if (const size_t comma = base64.find(','); StartsWith(AsciiUpper(value), "DATA:"))
      base64.remove_prefix(comma + 1);
    const bool is_base64 = IsBase64(p.Params) || StartsWith(AsciiUpper(value), "DATA:");
    value = is_base64 ? "bytes " + Base64Encode(Base64Decode(base64)) : value;
  } else if (In(kStructured, name)) {
    std::vector<std::string> parts = SplitComponents(value, escapes);
    while (!parts.empty() && Trim(parts.back()).empty()) parts.pop_back();
    for (std::string& part : parts) part = ReplaceAll(Normalised(part), ";", "\\;");
    value = Join(parts, ";");
  } else {
    value = DateForm(Normalised(UnescapeText(value, escapes)));
    if (name == "TEL" && StartsWith(AsciiLower(value), "tel:")) value.erase(0, 4);
  }
  std::string out = p.Group.empty() ? "" : AsciiLower(p.Group) + ".";
  out += name;
  if (!types.empty()) {
    std::vector<std::string> sorted(types.begin(), types.end());
    out += ";TYPE=" + Join(sorted, ",");
  }
  for (const std::string& param : params) out += ";" + param;
  return out + ":" + value;
}

// The properties of every card of a file, each card's sorted.
std::vector<std::vector<std::string>> CardsOf(const std::string& bytes) {
  const TVCardDocument doc = testing::ReadText(bytes);
  const TValueDecoder decoder(platform::AnsiCodePage(), doc.UnicodeText);
  std::vector<std::vector<std::string>> cards;
  for (const TVCardRecord& card : doc.Records) {
    std::vector<std::string>& properties = cards.emplace_back();
    for (const TVCardProperty& p : card.Properties)
      if (!In(kRewritten, p.Name) && !Trim(p.Value).empty())
        properties.push_back(Describe(card, p, decoder));
    std::sort(properties.begin(), properties.end());
  }
  return cards;
}

// What `a` has and `b` has not (as multisets).
std::vector<std::string> Missing(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b) {
  std::vector<std::string> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

class SourceRoundTrip : public ::testing::Test, protected testing::BookFixture {
 protected:
  // Imports the file as the copy-in does, the user accepting every custom field the import
  // offers, and stores every contact.
  void ImportAll(const std::string& path) {
    TVCardImport file(path, settings());
    ASSERT_EQ(file.Result(), kReadOk);
    testing::ScriptedQuestions questions;
    questions.define = [](const TUserFieldProperty& proposal) { return proposal; };
    int n = 0;
    for (TPhoneRec& r : file.MapVCardRecords("unnamed")) {
      PrepareImportedContact(r, book(), language(), questions);
      AddContact("\\Contact " + std::to_string(n++), r);
    }
    EXPECT_TRUE(questions.questions_asked.empty());
  }

  std::string ExportAll() {
    TVCardFile file(settings(), book());
    std::string bytes;
    file.WriteAllContacts(bytes);
    return bytes;
  }
};

TEST_F(SourceRoundTrip, EveryVersionKeepsEveryPropertyOfOtherProgramsCards) {
  const std::string source = testing::ReadSample("round_trip_sources.vcf");
  const std::vector<std::vector<std::string>> cards = CardsOf(source);
  ASSERT_EQ(cards.size(), 7u);
  ImportAll(testing::SampleFolder() + "round_trip_sources.vcf");
  for (TVCardVersion version : {TVCardVersion::k21, TVCardVersion::k30, TVCardVersion::k40}) {
    for (bool utf8 : {false, true}) {
      if (utf8 && version != TVCardVersion::k21) continue;
      settings().Export.ExportVCardVersion = version;
      settings().Export.ExportInUTF8 = utf8;
      const std::string exported = ExportAll();
      const std::string label = std::string(VCardVersionText(version)) + (utf8 ? " UTF-8" : "");
      EXPECT_EQ(exported.find("X-LINNET"), std::string::npos) << label;
      const std::vector<std::vector<std::string>> back = CardsOf(exported);
      ASSERT_EQ(back.size(), cards.size()) << label;
      for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(Missing(cards[i], back[i]), std::vector<std::string>())
            << label << ", card " << i << ": lost or changed";
        std::vector<std::string> added = Missing(back[i], cards[i]);
        // A card without a UID of its own has the one its contact was given.
        const auto is_uid = [](const std::string& p) { return p.starts_with("UID:"); };
        if (std::none_of(cards[i].begin(), cards[i].end(), is_uid)) {
          EXPECT_EQ(std::erase_if(added,
                                  [](const std::string& p) {
                                    return p.starts_with("UID:urn:uuid:") && p.size() == 49;
                                  }),
                    1u)
              << label << ", card " << i;
        }
        EXPECT_EQ(added, std::vector<std::string>())
            << label << ", card " << i << ": added or changed";
      }
    }
  }
}

}  // namespace
}  // namespace linnet
