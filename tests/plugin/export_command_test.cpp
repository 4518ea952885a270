// The export command: where the save dialog starts, the file written, the setting kept.
#include <gtest/gtest.h>

#include "plugin/export_command.h"

#include "base/utf.h"
#include "platform/files.h"
#include "platform/module.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"
#include "ui/dialogs/export_file_dialog.h"
#include "ui/kit/dialogs.h"

namespace linnet::testing {
namespace {

// A local path written with "\\" in the form of the system the tests run on.
std::string Local(std::string_view path) {
  // Expected values go through the same change, so one table of paths fits any system; where the
  // separator is a backslash nothing changes.
  std::string local(path);
  for (char& c : local)
    if (c == '\\') c = platform::kPathSeparator;
  return local;
}

TEST(ProposeExportFile, StartsInTheTargetPanelWithTheLastFileName) {
  // The folder comes from the target panel, with a separator added if it lacks one; a missing or
  // empty panel falls back to the folder of the last export. The file name is taken from the last
  // export in each case: panel "D:\Backup" and last "C:\Old\all.vcf" propose all.vcf in
  // "D:\Backup\".
  struct Case {
    std::optional<std::string> panel;
    const char* last;
    const char* folder;
    const char* file;
  } cases[] = {
      {"D:\\Backup\\", "contacts.vcf", "D:\\Backup\\", "contacts.vcf"},
      {"D:\\Backup", "contacts.vcf", "D:\\Backup\\", "contacts.vcf"},
      {"D:\\Backup\\", "C:\\Old\\all.vcf", "D:\\Backup\\", "all.vcf"},
      {std::nullopt, "C:\\Old\\all.vcf", "C:\\Old\\", "all.vcf"},
      {"", "C:\\Old\\all.vcf", "C:\\Old\\", "all.vcf"},
      {std::nullopt, "contacts.vcf", "", "contacts.vcf"},
  };
  for (const auto& c : cases) {
    std::optional<std::string> panel;
    // A case without a panel stays without a value, so that "no answer" and "empty answer" are
    // tested as different inputs.
    if (c.panel) panel = Local(*c.panel);
    const ExportProposal proposal = ProposeExportFile(panel, Local(c.last));
    EXPECT_EQ(proposal.folder, Local(c.folder)) << c.last;
    EXPECT_EQ(proposal.file_name, c.file) << c.last;
  }
}

TEST(ExportTarget, MakesTheExtensionVcf) {
  // An extension is replaced, a missing one added, and a dot in a folder name such as "a.b" is not
  // taken for the start of one.
  EXPECT_EQ(ExportTarget("D:\\Backup\\all.txt"), "D:\\Backup\\all.vcf");
  EXPECT_EQ(ExportTarget("D:\\Backup\\all"), "D:\\Backup\\all.vcf");
  EXPECT_EQ(ExportTarget("D:\\a.b\\all.vcf"), "D:\\a.b\\all.vcf");
}

class ExportFilterTest : public PluginTest {};

class ExportCommandTest : public PluginTest {
 protected:
  // Runs the command as the host does when the user opens the service item. The result is 0
  // whether the dialog is confirmed or cancelled.
  void Export() {
    std::u16string remote = u"\\# Export all in one file";
    std::u16string verb = u"open";
    EXPECT_EQ(FsExecuteFileW(7, remote.data(), verb.data()), 0);
  }
  // The form stays in the module's state after it closes, so a test can read what the dialog was
  // given once Export has returned.
  kit::SaveDialog& Dialog() { return *Module()->fmExportFile->sdSaveDialog; }
  std::string P(const std::string& name) const { return (dir_ / name).string(); }
  static std::string ReadFile(const std::string& path) {
    // A file that cannot be read gives an empty text, so a search for its content fails with an
    // ordinary test message.
    return platform::ReadWholeFile(path).value_or("");
  }
};

TEST_F(ExportCommandTest, ProposesTheTargetPanelAndWritesTheChosenFileAsVcf) {
  AddContact("\\Anna Smith");
  // Has to be set before Export, which asks the host for the panel while it runs.
  Host().target_panel = P("panel");
  const std::string chosen = P("all.txt");
  Host().answers.push_back("set FileName " + chosen + "\nclick OK\n");
  Export();
  EXPECT_EQ(Host().copy_data, std::vector<std::string>{"22343 TP"});
  EXPECT_EQ(Host().forms, std::vector<std::string>{"sdSaveDialog"});
  // The panel was given without a trailing separator; the proposal adds it.
  EXPECT_EQ(Dialog().initial_dir, P("panel") + platform::kPathSeparator);
  EXPECT_EQ(Dialog().default_ext, "vcf");
  const std::string written = P("all.vcf");
  // The setting keeps the path really written, all.vcf, not the all.txt that was typed.
  EXPECT_EQ(Module()->Settings->Export.ExportFileName, written);
  // The contact has no first or last name, so its item name fills the first part of N and the
  // other parts stay empty.
  EXPECT_NE(ReadFile(written).find("N:Anna Smith;;;;"), std::string::npos) << ReadFile(written);
}

TEST_F(ExportCommandTest, WithoutTheHostsAnswerStartsInTheFolderOfTheLastExport) {
  Module()->Settings->Export.ExportFileName = P(Local("old\\last.vcf"));
  // The host has no target panel set and no answer queued, so the folder can only come from the
  // last export.
  Export();  // the save dialog is cancelled (Esc)
  EXPECT_EQ(Host().copy_data, std::vector<std::string>{"22343 TP"});
  EXPECT_EQ(Dialog().initial_dir, P(Local("old\\")));
  EXPECT_EQ(Dialog().file_name, "last.vcf");
  // Cancelling must leave the stored name untouched, or the next proposal would start somewhere
  // else.
  EXPECT_EQ(Module()->Settings->Export.ExportFileName, P(Local("old\\last.vcf")));
}

TEST_F(ExportFilterTest, ListsVCardFilesThenAllFiles) {
  // Descriptions and patterns alternate, separated by "|"; the vCard pair comes first.
  EXPECT_EQ(ExportFilter(*Module()->Language),
            "Electronic business cards (*.vcf)|*.vcf|All files (*.*)|*.*");
}

}  // namespace
}  // namespace linnet::testing
