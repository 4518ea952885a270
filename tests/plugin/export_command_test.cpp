// The export command: where the save dialog starts, the file written, the setting kept.
#include <gtest/gtest.h>

#include "plugin/export_command.h"
#include "plugin/module_state.h"
#include "settings/language.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

TEST(ProposeExportFile, StartsInTheTargetPanelWithTheLastFileName) {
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
    const ExportProposal proposal = ProposeExportFile(c.panel, c.last);
    EXPECT_EQ(proposal.folder, c.folder) << c.last;
    EXPECT_EQ(proposal.file_name, c.file) << c.last;
  }
}

TEST(ExportTarget, MakesTheExtensionVcf) {
  EXPECT_EQ(ExportTarget("D:\\Backup\\all.txt"), "D:\\Backup\\all.vcf");
  EXPECT_EQ(ExportTarget("D:\\Backup\\all"), "D:\\Backup\\all.vcf");
  EXPECT_EQ(ExportTarget("D:\\a.b\\all.vcf"), "D:\\a.b\\all.vcf");
}

class ExportFilterTest : public PluginTest {};

TEST_F(ExportFilterTest, ListsVCardFilesThenAllFiles) {
  EXPECT_EQ(ExportFilter(*Module().language),
            "Electronic business cards (*.vcf)|*.vcf|All files (*.*)|*.*");
}

}  // namespace
}  // namespace linnet::testing
