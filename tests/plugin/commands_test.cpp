// The host's verbs through FsExecuteFileW.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/utf.h"
#include "plugin/commands.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

// For only asks which command a verb means and runs nothing, whereas Execute goes through the
// exported function and may open dialogs, which the emulated host answers and records.
class Commands : public PluginTest {
 protected:
  TCommand For(const std::string& remote, const std::string& verb) {
    return CommandFor(*Module()->FileSystem, remote, verb);
  }
  int Execute(const std::string& remote, const std::string& verb) {
    // The strings are copied into locals because the exported function takes pointers to writable
    // text, which must stay valid during the call.
    std::u16string r = Utf8ToUtf16(remote);
    std::u16string v = Utf8ToUtf16(verb);
    return FsExecuteFileW(7, r.data(), v.data());
  }
};

TEST_F(Commands, TellsTheCommandOfEachVerb) {
  MkDir("\\Work");
  AddContact("\\Work\\Anna Smith");
  // The same item can mean different commands: opening "# Configuration" configures, its
  // properties do nothing. After "quote" the command word is matched whatever its case and with
  // extra blanks before it, but "quote export" lacks its "all" and gives no command.
  struct Case {
    const char* remote;
    const char* verb;
    TCommand command;
  } cases[] = {
      {"\\Work\\Anna Smith.vcf", "open", TCommand::kView},
      {"\\Work\\# Create contact", "open", TCommand::kCreate},
      {"\\# Configuration", "open", TCommand::kConfig},
      {"\\Work\\# E-mail to selected", "open", TCommand::kMail},
      {"\\# Export all in one file", "open", TCommand::kExport},
      {"\\Work\\Anna Smith.vcf", "properties", TCommand::kEdit},
      {"\\Work", "properties", TCommand::kNone},
      {"\\", "properties", TCommand::kConfig},
      {"\\Work\\..", "properties", TCommand::kConfig},
      {"\\# Configuration", "properties", TCommand::kNone},
      {"\\Work", "quote create", TCommand::kCreate},
      {"\\Work", "quote Create", TCommand::kCreate},
      {"\\", "QUOTE  config", TCommand::kConfig},
      {"\\", "quote email", TCommand::kMail},
      {"\\", "quote export all", TCommand::kExport},
      {"\\", "quote export", TCommand::kNone},
      {"\\", "quote", TCommand::kNone},
      {"\\", "Open", TCommand::kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(For(c.remote, c.verb), c.command) << c.remote << " " << c.verb;
}

TEST_F(Commands, ShowsAContactAndAsksTheHostToReread) {
  AddContact("\\Anna Smith");
  EXPECT_EQ(Execute("\\Anna Smith.vcf", "open"), 0);
  ASSERT_EQ(Host().forms.size(), 1u);
  EXPECT_EQ(Host().forms[0], "fmShowItem");
  // One message is posted to the host after the contact was shown: the request to reread its
  // panel.
  EXPECT_EQ(Host().posted, std::vector<unsigned>{1075});
}

TEST_F(Commands, ReleasesTheAltKeyBeforePropertiesOfTheParentEntry) {
  Execute("\\Work\\..", "properties");
  // The list is checked first, since reading element 0 of an empty vector would be undefined.
  ASSERT_FALSE(Host().posted.empty());
  EXPECT_EQ(Host().posted[0], 0x0101u);  // WM_KEYUP
}

TEST_F(Commands, PropertiesRenameAContactButNeverOntoAnother) {
  AddContact("\\Anna");
  AddContact("\\Ben");
  // The script for the next dialog: it switches off naming by the full name, so that the typed
  // file name is used, and confirms.
  Host().answers.push_back("set chbFileNameByFullName 0\nset ledFileName Ben\nclick btOk\n");
  Execute("\\Anna.vcf", "properties");
  EXPECT_EQ(Host().forms, (std::vector<std::string>{"fmEditItem", "fmMessage"}));
  // Index 1 belongs to the second form, the message box; the edit dialog takes index 0.
  EXPECT_EQ(
      Host().messages[1],
      "Cannot copy/rename \"\\Anna.vcf\" to \"Phonebook:\\Ben.vcf\". An item with the same name "
      "already exists.");
  // The refused rename changed nothing to show, so the host is not asked to reread.
  EXPECT_TRUE(Host().posted.empty());
  // Without this the forms and messages of the first attempt would be counted with those of the
  // second.
  Host().Clear();
  Host().answers.push_back("set chbFileNameByFullName 0\nset ledFileName Cleo\nclick btOk\n");
  Execute("\\Anna.vcf", "properties");
  EXPECT_EQ(Host().forms, std::vector<std::string>{"fmEditItem"});
  EXPECT_EQ(Host().posted, std::vector<unsigned>{1075});
  const std::vector<std::string> names = LsNames("\\");
  EXPECT_NE(std::find(names.begin(), names.end(), "Cleo.vcf"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "Anna.vcf"), names.end());
}

TEST_F(Commands, CreateContactMakesTheTypedContactInTheItemsFolder) {
  MkDir("\\Work");
  Host().answers.push_back(
      "set ledFirstNameSummary Anna\nset ledLastNameSummary Smith\nclick btOk\n");
  Execute("\\Work\\# Create contact", "open");
  EXPECT_EQ(Host().forms, std::vector<std::string>{"fmEditItem"});
  // The contact is listed behind the service items, so the last name is the new one. The folder
  // comes from the item that was opened, not from anything typed.
  EXPECT_EQ(LsNames("\\Work").back(), "Anna Smith.vcf");
  EXPECT_EQ(Host().posted, std::vector<unsigned>{1075});
}

}  // namespace
}  // namespace linnet::testing
