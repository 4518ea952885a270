// Icons of the items through FsExtractCustomIconW; on Linux a handle names the icon resource
// and size that the module chose.
#include <gtest/gtest.h>

#include <cstring>

#include "base/utf.h"
#include "plugin/custom_icons.h"
#include "plugin/entry_points.h"
#include "plugin/icon_loader.h"
#include "plugin/module_state.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

class CustomIcons : public PluginTest {
 protected:
  // "<number> <size>" for an extracted icon, "default" for the host's own.
  std::string Icon(const std::string& path, bool small) {
    std::u16string wide = Utf8ToUtf16(path);
    void* icon = nullptr;
    const int result = FsExtractCustomIconW(wide.data(), small ? host::kIconFlagSmall : 0, &icon);
    // A default result should come with no handle. The odd text makes a mismatch fail the
    // comparison and say why.
    if (result == host::kIconUseDefault) return icon ? "default, but a handle" : "default";
    if (result != host::kIconExtracted || !icon) return "result " + std::to_string(result);
    const auto* record = static_cast<const TIconRecord*>(icon);
    return std::to_string(record->number) + " " + std::to_string(record->size);
  }
};

class CustomIconsWithoutExtension : public CustomIcons {
 protected:
  // Without the extension in the list, contacts get the module's own icon; the base fixture leaves
  // the setting out and gets the host's icon for them.
  std::string SettingsText() const override { return "[Display]\nShowExt=0\n"; }
};

TEST_F(CustomIconsWithoutExtension, ChoosesByKindOfItem) {
  MkDir("\\Work");
  MkDir("\\Hidden");
  // These calls are ASSERTs because the expected icons below depend on the attributes being set.
  ASSERT_EQ(SetAttr("\\Hidden", 0x2), 1);
  AddContact("\\Anna");
  AddContact("\\Archived");
  ASSERT_EQ(SetAttr("\\Archived", 0x20), 1);
  AddContact("\\Odd");
  ASSERT_EQ(SetAttr("\\Odd", 0x2000), 1);
  AddContact("\\Work\\Bob");
  // The second value is the icon number alone; the loop adds the size. "1003" is compared as "1003
  // 16" for the small icon and "1003 32" for the large one, while "default" has no size.
  const std::pair<const char*, const char*> cases[] = {
      {"\\# Create contact", "1001"},
      {"\\Work\\# Create contact", "1001"},
      {"\\# Configuration", "1004"},
      {"\\# E-mail to selected", "1006"},
      {"\\# Export all in one file", "1007"},
      {"\\# Synchronize", "1008"},
      {"\\Work\\# Synchronize", "1008"},
      {"\\# Notes", "default"},  // the prefix alone makes no service item
      {"\\Anna", "1003"},
      {"\\Work\\Bob", "1003"},
      {"\\Archived", "1003"},
      {"\\Odd", "default"},  // none of the file bits
      {"\\Anna.vcf", "default"},
      {"\\Work", "default"},
      {"\\Hidden", "default"},  // a folder, whatever bits its Type carries
      {"\\", "default"},
      {"\\Missing", "default"},
  };
  for (const auto& [path, want] : cases) {
    const std::string expected(want);
    const bool own = expected != "default";
    EXPECT_EQ(Icon(path, true), own ? expected + " 16" : expected) << path;
    EXPECT_EQ(Icon(path, false), own ? expected + " 32" : expected) << path;
  }
}

TEST_F(CustomIcons, LeavesContactsListedWithTheExtensionToTheHost) {
  // With the extension shown, the host can pick the icon by file type, so the module steps back
  // for contacts but still serves its own items.
  AddContact("\\Anna");
  EXPECT_EQ(Icon("\\Anna.vcf", true), "default");
  EXPECT_EQ(Icon("\\# Create contact", false), "1001 32");
}

TEST_F(CustomIcons, LoadsEachIconOncePerSize) {
  std::u16string path = u"\\# Configuration";
  void* first = nullptr;
  void* again = nullptr;
  void* large = nullptr;
  ASSERT_EQ(FsExtractCustomIconW(path.data(), host::kIconFlagSmall, &first), 1);
  EXPECT_EQ(Module()->Icons.size(), 1u);
  ASSERT_EQ(FsExtractCustomIconW(path.data(), host::kIconFlagSmall, &again), 1);
  // The second request must return the same handle, not an equal copy, and leave the number of
  // stored icons at one.
  EXPECT_EQ(first, again);
  EXPECT_EQ(Module()->Icons.size(), 1u);
  ASSERT_EQ(FsExtractCustomIconW(path.data(), 0, &large), 1);
  EXPECT_NE(first, large);
  // The large icon is an entry of its own: the same item in two sizes makes two.
  EXPECT_EQ(Module()->Icons.size(), 2u);
  // The icons go with the module's state at detach; the next attach loads them anew.
  Reload();
  // Handles fetched before the reload went with the old state, so they are not used from here on;
  // `again` is filled anew before it is read.
  EXPECT_EQ(Module()->Icons.size(), 0u);
  ASSERT_EQ(FsExtractCustomIconW(path.data(), 0, &again), 1);
  EXPECT_EQ(static_cast<const TIconRecord*>(again)->number, kIconConfiguration);
}

TEST_F(CustomIcons, ExtractsForTheAnsiHostWithoutChangingTheName) {
  char path[host::kMaxPath] = "\\# E-mail to selected";
  void* icon = nullptr;
  ASSERT_EQ(FsExtractCustomIcon(path, 0, &icon), 1);
  EXPECT_EQ(static_cast<const TIconRecord*>(icon)->number, kIconMail);
  // The name is converted for the call, and the host's buffer has to come back as it was.
  EXPECT_STREQ(path, "\\# E-mail to selected");
  // With nowhere to put the handle the call returns 0, the same as for an item without an icon of
  // its own.
  EXPECT_EQ(FsExtractCustomIcon(path, 0, nullptr), 0);
  char folder[host::kMaxPath] = "\\";
  // `icon` still holds the handle of the earlier call, so only the result says anything here.
  EXPECT_EQ(FsExtractCustomIcon(folder, 0, &icon), 0);
}

}  // namespace
}  // namespace linnet::testing
