// The e-mail command: names from the host's file list, addresses from the contacts, the link.
#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "plugin/mail_command.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

// Mode 0 ends the name at the first blank or tab, and mode 1 at the tab. Modes 2 and 3 end it at
// the line break, while 4 and 5 take what stands between the first tab and the line break. Mode 0
// also drops the rest of a name with a blank in it: "Anna Smith.vcf" gives "Anna".
TEST(SelectedName, ReadsTheNameByTheHostsTextMode) {
  struct Case {
    const char* text;
    int mode;
    // An empty name means that the mode is known but the text has no name where it should be, as
    // in mode 4 without a tab. nullopt means that the mode itself is unknown, as 6 is.
    std::optional<std::string> name;
  } cases[] = {
      {"Anna Smith.vcf", 0, "Anna"},
      {"Anna Smith.vcf\t12.10.2026", 1, "Anna Smith.vcf"},
      {"Anna Smith.vcf\t12.10.2026", 0, "Anna"},
      {"Anna Smith.vcf\rmore", 2, "Anna Smith.vcf"},
      {"Anna Smith.vcf\r\nmore", 3, "Anna Smith.vcf"},
      {"Anna Smith.vcf\r\nmore", 2, "Anna Smith.vcf"},
      {"x\tAnna Smith.vcf\rmore", 4, "Anna Smith.vcf"},
      {"x\tAnna Smith.vcf\r\nmore", 5, "Anna Smith.vcf"},
      {"no tab here\rmore", 4, ""},
      {"Anna Smith.vcf", 6, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SelectedName(c.text, c.mode), c.name) << c.text;
}

class MailCommandTest : public PluginTest {
 protected:
  // Writes the e-mail column in its stored form: slots divided by '|', each of which may hold
  // several addresses divided by commas. A failed ASSERT leaves this helper only; the test goes
  // on.
  void AddWithEmail(const std::string& path, const std::string& packed) {
    const int id = AddContact(path);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(Book().SetContactText(id, kColEmail, packed));
  }
  void Mail(const std::string& remote = "\\Work\\# E-mail to selected") {
    // Local copies, since the entry point takes pointers to writable text. The result must be 0 in
    // every test here, also where no mail is opened.
    std::u16string r = Utf8ToUtf16(remote);
    std::u16string v = u"open";
    EXPECT_EQ(FsExecuteFileW(7, r.data(), v.data()), 0);
  }
  void Select(std::vector<std::string> texts) {
    Host().list_focused = true;
    // Read before the move below, which may leave texts empty. An empty list means focus without a
    // selection.
    Host().list_selection = !texts.empty();
    Host().list_texts = std::move(texts);
  }
};

TEST_F(MailCommandTest, OpensOneMailToTheAddressesOfTheSelectedContactsInTheirOrder) {
  MkDir("\\Work");
  AddWithEmail("\\Work\\Anna Smith", "anna@work.org|||");
  AddWithEmail("\\Work\\Ben", "");
  AddWithEmail("\\Work\\Cleo", " cleo@work.org, cleo@desk.org |cleo@home.org||cleo@home.org");
  Module()->GetTextMode = 1;
  // Not in alphabetical order, so the link shows that the order of the selection counts. Mode 1
  // cuts the "\tx", and Ben, who has no address, is left out without a message.
  Select({"Cleo.vcf\tx", "Ben.vcf\tx", "Anna Smith.vcf\tx"});
  Mail();
  EXPECT_EQ(Host().opened, std::vector<std::string>{
                               "mailto:cleo@work.org,cleo@desk.org,cleo@home.org,anna@work.org"});
  EXPECT_TRUE(Host().messages.empty());
}

TEST_F(MailCommandTest, ReadsTheCurrentItemWhenNothingIsSelected) {
  AddWithEmail("\\Anna Smith", "||anna@other.org");
  Module()->GetTextMode = 1;
  // Set by hand because Select would also mark the item as selected; here only the current item is
  // there to read.
  Host().list_focused = true;
  Host().list_texts = {"Anna Smith.vcf"};
  Mail("\\# E-mail to selected");
  EXPECT_EQ(Host().opened, std::vector<std::string>{"mailto:anna@other.org"});
}

TEST_F(MailCommandTest, CutsTheNameAtTheFirstBlankInTextModeZero) {
  AddWithEmail("\\Anna Smith", "anna@work.org");
  AddWithEmail("\\Anna", "plain@work.org");
  Module()->GetTextMode = 0;
  Select({"Anna Smith.vcf"});
  Mail("\\# E-mail to selected");
  EXPECT_EQ(Host().opened, std::vector<std::string>{"mailto:plain@work.org"});
}

TEST_F(MailCommandTest, TellsTheUserWhenTheCursorStandsOnAServiceItem) {
  Module()->GetTextMode = 1;
  Host().list_focused = true;
  // The name is read without trouble, but a service item is no contact, so the command ends as if
  // nothing had been chosen.
  Host().list_texts = {"# Configuration"};
  Mail("\\# E-mail to selected");
  EXPECT_TRUE(Host().opened.empty());
  ASSERT_EQ(Host().messages.size(), 1u);
  EXPECT_EQ(Host().messages[0], "Select at least one contact to use this feature.");
}

TEST_F(MailCommandTest, TellsTheUserWhenNoSelectedContactHasAnAddress) {
  AddWithEmail("\\Ben", "|||");
  Module()->GetTextMode = 1;
  // Two ways to have no address: Ben's slots are all empty, and no contact named Nobody exists.
  // Both end in one common message, not one for each name.
  Select({"Ben.vcf", "Nobody.vcf"});
  Mail("\\# E-mail to selected");
  EXPECT_TRUE(Host().opened.empty());
  ASSERT_EQ(Host().messages.size(), 1u);
  EXPECT_EQ(Host().messages[0], "The selected contacts have no e-mail address to write to.");
}

TEST_F(MailCommandTest, DoesNothingOutsideTheHostsFileList) {
  AddWithEmail("\\Anna", "anna@work.org");
  Select({"Anna.vcf"});
  // Focus in a window of another class does not count as the file list. The command then ends
  // without a mail and without a message, although a contact with an address is set as selected.
  Host().list_class = "TEdit";
  Mail("\\# E-mail to selected");
  Host().list_focused = false;
  Mail("\\# E-mail to selected");
  EXPECT_TRUE(Host().opened.empty());
  EXPECT_TRUE(Host().messages.empty());
}

}  // namespace
}  // namespace linnet::testing
