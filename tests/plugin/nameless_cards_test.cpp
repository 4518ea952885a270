// Cards without a name of their own in a file of many, through FsPutFileW: phones write a
// contact that has only a number, an e-mail address or a company without N, or with an N of
// empty components. Each becomes a contact of its own, named after the file with a number.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/schema.h"
#include "tests/plugin/copy_fixture.h"
#include "tests/plugin/emulated_host.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string PhoneFile() {
  return ReadFile(fs::path(LINNET_SOURCE_DIR) / "tests/data/vcard/nameless_phone_21.vcf");
}

std::string Nameless(const std::string& tel) {
  return "BEGIN:VCARD\r\nVERSION:2.1\r\nTEL;CELL:" + tel + "\r\nEND:VCARD\r\n";
}

class NamelessCards : public Copy {
 protected:
  std::string Column(const std::string& path, int column) {
    const int id = Book().ResolvePath(path);
    if (id == -1) return "<none>";
    const auto value = Book().GetContactColumn(id, column);
    return value ? value->Text : "<null>";
  }
  Names Contacts(const std::string& folder) {
    Names names;
    for (const std::string& name : LsNames(folder))
      if (name[0] != '#') names.push_back(name);
    return names;
  }
};

// Five cards of a phone that name nobody (only a number, only an e-mail address, only a
// company, "N:;;;;", "N:;;;;" with an empty FN) and one named only by FN: six contacts. A
// company is no name (a card is named by N, else FN, else the file), so Pizza Roma's card is
// numbered too, and keeps its company.
TEST_F(NamelessCards, EachGetsTheFilesNameWithANumberOfItsOwn) {
  std::string remote = "\\Phone\\phone.vcf";
  Answer("btYes");
  ASSERT_EQ(Put(Local("phone.vcf", PhoneFile()), remote, 0), 0);
  const Names told = TakeMessages();
  ASSERT_EQ(told.size(), 2u) << "the question and the account: no name was taken";
  EXPECT_EQ(told[1].substr(told[1].find('\n')), "\nnew contacts: 6");
  EXPECT_EQ(Contacts("\\Phone"), (Names{"phone.vcf", "phone (2).vcf", "phone (3).vcf",
                                        "phone (4).vcf", "phone (5).vcf", "Anna Smith.vcf"}));
  const struct {
    std::string path;
    int column;
    std::string value;
  } fields[] = {
      {"\\Phone\\phone", kColPhoneMobile, "||+49 171 5550101"},
      {"\\Phone\\phone (2)", kColEmail, "||info@pizza-roma.example|"},
      {"\\Phone\\phone (3)", kColCompany, "Pizza Roma"},
      {"\\Phone\\phone (3)", kColFirstName, "phone (3)"},
      {"\\Phone\\phone (4)", kColPhoneMobile, "||+49 171 5550103"},
      {"\\Phone\\phone (5)", kColPhone, "|+49 30 5550104|"},
      {"\\Phone\\Anna Smith", kColFirstName, "Anna Smith"},
  };
  for (const auto& f : fields) EXPECT_EQ(Column(f.path, f.column), f.value) << f.path;
  EXPECT_EQ(percents, (std::vector<int>{17, 33, 50, 67, 83, 100}));

  // The same file again: the host finds "phone" there and asks to overwrite it first. Then
  // each card meets the contact it made, the same person with nothing new; none lands on
  // another.
  const int third = Book().ResolvePath("\\Phone\\phone (3)");
  ASSERT_EQ(Put(Local("phone.vcf", PhoneFile()), remote, 0), host::kFileExistsResumeAllowed);
  Answer("btYes");
  ASSERT_EQ(Put(Local("phone.vcf", PhoneFile()), remote, host::kCopyFlagOverwrite), 0);
  const Names asked = TakeMessages();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[1].find("\nidentical to a contact (nothing to do): 6"), std::string::npos)
      << asked[1];
  EXPECT_EQ(Contacts("\\Phone").size(), 6u);
  EXPECT_EQ(Book().ResolvePath("\\Phone\\phone (3)"), third);
  EXPECT_EQ(Column("\\Phone\\phone (3)", kColCompany), "Pizza Roma");
}

// A number that a contact of this import holds is passed over; a contact of that name stored
// before is asked about as any other, and kept on Skip.
TEST_F(NamelessCards, PassOverNamesOfThisImportAndAskAboutContactsStoredBefore) {
  AddContact("\\calls (3)");
  const std::string file = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:calls (2)\r\nEND:VCARD\r\n" +
                           Nameless("1") + Nameless("2") + Nameless("3");
  std::string remote = "\\calls.vcf";
  Answer("btYes");
  Answer("btSkip");  // keep the "calls (3)" stored before, skipping the card
  ASSERT_EQ(Put(Local("calls.vcf", file), remote, 0), 0) << "a contact kept by the user's answer";
  const Names asked = TakeMessages();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[1].substr(0, asked[1].find('\n')),
            "\"Phonebook:\\calls (3)\" has the name of the card \"calls (3)\" of the file, but "
            "does not look like the same person.");
  EXPECT_EQ(Contacts("\\"),
            (Names{"calls (3).vcf", "calls (2).vcf", "calls.vcf", "calls (4).vcf"}));
  EXPECT_EQ(Column("\\calls", kColPhoneMobile), "||1");
  EXPECT_EQ(Column("\\calls (4)", kColPhoneMobile), "||3");
  EXPECT_EQ(Column("\\calls (2)", kColPhoneMobile), "||") << "the named card, not a nameless one";
}

// A file of one card that names nobody keeps the name the host gave it.
TEST_F(NamelessCards, OneCardKeepsTheHostsName) {
  std::string remote = "\\Pizza.vcf";
  ASSERT_EQ(Put(Local("pizza.vcf", Nameless("+49 30 5550102")), remote, 0), 0);
  EXPECT_EQ(remote, "\\Pizza.vcf");
  EXPECT_EQ(Column("\\Pizza", kColPhoneMobile), "||+49 30 5550102");
  EXPECT_EQ(Column("\\Pizza", kColFirstName), "pizza") << "named after the file it came from";
}

}  // namespace
}  // namespace linnet::testing
