#include "vcard/kept_properties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings_fixture.h"
#include "vcard/writer.h"

namespace linnet {
namespace {

using testing::Lines;

TEST(KeptProperties, ReadBackAsTheyAreStored) {
  struct Case {
    std::string key, stored;
    std::string group, name, params, value;
    bool original;
  } cases[] = {
      {"TEL", "X-LINNET-ORIGINAL;TYPE=PAGER:555", "", "TEL", "TYPE=PAGER", "555", true},
      {"item1.EMAIL", "X-LINNET-ORIGINAL:a@example.com", "item1", "EMAIL", "", "a@example.com",
       true},
      {"item1.X-ABLABEL", ":_$!<Other>!$_", "item1", "X-ABLABEL", "", "_$!<Other>!$_", false},
      // Entries of earlier versions: no mark, parameters as read.
      {"ROLE", "WORK:Lead", "", "ROLE", "WORK", "Lead", false},
      {"GEO", ":52.5;13.4", "", "GEO", "", "52.5;13.4", false},
      {"X-LINNET-ORIGINALS", "X-LINNET-ORIGINALS=1:x", "", "X-LINNET-ORIGINALS",
       "X-LINNET-ORIGINALS=1", "x", false},
  };
  for (const auto& c : cases) {
    const TKeptProperty p = ParseKept(c.key, c.stored);
    EXPECT_EQ(p.Group + "|" + p.Name + "|" + p.Params + "|" + p.Value,
              c.group + "|" + c.name + "|" + c.params + "|" + c.value)
        << c.stored;
    EXPECT_EQ(p.Original, c.original) << c.stored;
    EXPECT_EQ(p.Key(), c.key);
    EXPECT_EQ(p.Stored(), c.stored);
  }
  EXPECT_EQ(WithoutOriginalMark("X-LINNET-ORIGINAL;TYPE=PAGER"), "TYPE=PAGER");
  EXPECT_EQ(TextForm({"Main St 1\r\nBldg 2", "Town, North", "a;b\\c"}),
            "Main St 1\\nBldg 2;Town\\, North;a\\;b\\\\c");
  EXPECT_EQ(Components("Main St 1\\nBldg 2;Town\\, North;a\\;b\\\\c"),
            (std::vector<std::string>{"Main St 1\r\nBldg 2", "Town, North", "a;b\\c"}));
}

// The writer puts an original in place of the line it would make while the field still holds
// what the original put there, and drops it once the user changed the field; every other kept
// property is written as it was kept.
class KeptWriterTest : public ::testing::Test {
 protected:
  std::string Body(TPhoneRec c) {
    std::string out;
    TVCardWriter(env_.settings(), fields_, version_).WriteContact(c, out);
    const size_t from = out.find("\r\n", out.find("PRODID:")) + 2;
    return out.substr(from, out.find("REV") - from);
  }

  static TPhoneRec Anna() {
    TPhoneRec c;
    c.FirstName = "Anna";
    c.LastName = "Smith";
    return c;
  }

  testing::SettingsFixture env_;
  std::vector<TUserFieldProperty> fields_;
  TVCardVersion version_ = TVCardVersion::k21;
};

TEST_F(KeptWriterTest, WritesTheOriginalOfAValueWhileTheFieldHoldsIt) {
  TPhoneRec c = Anna();
  c.Phone = "|555 0100|555 0199";
  c.UnusedFields = {{"TEL", "X-LINNET-ORIGINAL;TYPE=PAGER:555 0199"},
                    {"item1.TEL", "X-LINNET-ORIGINAL:555 0100"},
                    {"item1.X-ABLABEL", ":school"}};
  // The group's original fits the home piece only if its parameters say HOME: it does not, so
  // the home number is written from the field; its label stays.
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "TEL;HOME;VOICE:555 0100",
                            "TEL;TYPE=PAGER:555 0199", "item1.X-ABLABEL:school"}));
  c.UnusedFields = {{"TEL", "X-LINNET-ORIGINAL;TYPE=PAGER:555 0199"},
                    {"item1.TEL", "X-LINNET-ORIGINAL;HOME:555 0100"}};
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "item1.TEL;HOME:555 0100",
                            "TEL;TYPE=PAGER:555 0199"}));
  // The user changed the pager's number and moved the other to work.
  c.Phone = "555 0100||555 0198";
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "TEL;WORK;VOICE:555 0100",
                            "TEL;VOICE:555 0198"}));
}

TEST_F(KeptWriterTest, WritesAnAddressAsItCameWhileItsColumnsHoldIt) {
  TPhoneRec c = Anna();
  c.Address = "|Mannerheimintie 5, Asunto 7|";
  c.City = "|Helsinki|";
  c.PostalCode = "|00100|";
  c.Country = "|Suomi|";
  c.UnusedFields = {
      {"ADR",
       "X-LINNET-ORIGINAL;HOME:PL 12;Rappu B;Mannerheimintie 5\\nAsunto 7;Helsinki;;00100;Suomi"},
      {"ADR", "HOME:;;Kes\xC3\xA4tie 3;Porvoo;;06100;Suomi"},
      {"LABEL", "HOME:Mannerheimintie 5\\nAsunto 7\\n00100 Helsinki"}};
  env_.settings().Export.ExportLabelProperty = true;  // the kept label stands for the home one
  version_ = TVCardVersion::k30;
  EXPECT_EQ(Body(c),
            Lines({"FN:Anna Smith", "N:Smith;Anna;;;",
                   "ADR;TYPE=HOME:PL 12;Rappu B;Mannerheimintie 5\\nAsunto 7;Helsinki;;00100;Suo",
                   " mi", "ADR;TYPE=HOME:;;Kes\xC3\xA4tie 3;Porvoo;;06100;Suomi",
                   "LABEL;TYPE=HOME:Mannerheimintie 5\\nAsunto 7\\n00100 Helsinki"}));
  c.City = "|Espoo|";
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;",
                            "ADR;TYPE=HOME:;;Mannerheimintie 5\\, Asunto 7;Espoo;;00100;Suomi",
                            "ADR;TYPE=HOME:;;Kes\xC3\xA4tie 3;Porvoo;;06100;Suomi",
                            "LABEL;TYPE=HOME:Mannerheimintie 5\\nAsunto 7\\n00100 Helsinki"}));
}

TEST_F(KeptWriterTest, WritesKeptValuesInEachVersionsForm) {
  TPhoneRec c = Anna();
  c.Note = "first";
  c.UnusedFields = {{"NOTE", ":second\\; with a\\, b\\nand a line"},
                    {"N", "X-LINNET-ORIGINAL;LANGUAGE=de:Smith;Anna;;;"},
                    {"ORG", ":Club;Board"}};
  // Kept properties that no field holds come after the addresses, as unused ones always did.
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N;LANGUAGE=de:Smith;Anna;;;",
                            "NOTE;ENCODING=QUOTED-PRINTABLE:second\\; with a, b=0D=0Aand a line",
                            "ORG:Club;Board", "NOTE:first"}));
  version_ = TVCardVersion::k40;
  EXPECT_EQ(Body(c),
            Lines({"FN:Anna Smith", "N;LANGUAGE=de:Smith;Anna;;;",
                   "NOTE:second\\; with a\\, b\\nand a line", "ORG:Club;Board", "NOTE:first"}));
}

TEST_F(KeptWriterTest, WritesACustomValueWithCommasAsItsOriginal) {
  TUserFieldProperty assistant;
  assistant.ID = 7;
  assistant.Name = "Assistant";
  assistant.vCardAttr = "X-ASSISTANT";
  fields_ = {assistant};
  TUserFieldValue v;
  v.PropertyID = 7;
  v.Text = "Dubois, Zo\xC3\xAB, Bob";
  TPhoneRec c = Anna();
  c.CustomPerson = {v};
  c.UnusedFields = {{"X-ASSISTANT", "X-LINNET-ORIGINAL:Dubois\\, Zo\xC3\xAB"}};
  version_ = TVCardVersion::k30;
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "X-ASSISTANT:Dubois\\, Zo\xC3\xAB",
                            "X-ASSISTANT:Bob"}));
}

}  // namespace
}  // namespace linnet
