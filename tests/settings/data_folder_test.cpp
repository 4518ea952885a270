// Where the phone book and the settings live: next to the module when its folder is writable,
// else where the user may write, with the files next to the module copied there once.
#include "settings/data_folder.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "test_files.h"
#include "tests/platform/read_only_folder.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::ScopedEnv;
using testing::ScopedReadOnlyFolder;
using testing::TempFolder;

TEST(DataFolder, IsTheModulesFolderWhenItIsWritable) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("host/wincmd.ini", "");
  dir.Write("Plugins/Other.wfx", "");
  const TDataPlace place =
      ChooseDataPlace(dir.Path("Plugins/Other.wfx"), dir.Path("host/wincmd.ini"));
  EXPECT_EQ(place.Folder, dir.Folder() + "Plugins/");
  EXPECT_EQ(place.DatabaseFileName, dir.Folder() + "Plugins/Other.db");
  EXPECT_EQ(place.IniFileName, dir.Folder() + "Plugins/Other.ini");
  EXPECT_TRUE(place.BesideModule);
  EXPECT_FALSE(platform::FileExists(dir.Path("host/Other.db"))) << "nothing made elsewhere";
}

TEST(DataFolder, IsTheHostsOrTheUsersFolderWhenTheModulesIsNotWritable) {
  PlainEnvironment env;
  TempFolder dir;
  dir.Write("Program Files/Plugins/Linnet.db", "the phone book");
  dir.Write("Program Files/Plugins/Linnet.ini", "[State]\nConfigPage=4\n");
  dir.Write("host/wincmd.ini", "");
  ScopedEnv data("XDG_DATA_HOME", dir.Path("data"));
  ScopedReadOnlyFolder read_only(dir.Path("Program Files/Plugins"));
  if (!read_only.Made()) GTEST_SKIP() << "no way to make a folder read-only here";
  const std::string module = dir.Path("Program Files/Plugins/Linnet.wfx");

  const TDataPlace host = ChooseDataPlace(module, dir.Path("host/wincmd.ini"));
  EXPECT_EQ(host.Folder, dir.Folder() + "host/");
  EXPECT_FALSE(host.BesideModule);
  EXPECT_EQ(platform::ReadWholeFile(host.DatabaseFileName), "the phone book") << "copied";
  EXPECT_EQ(platform::ReadWholeFile(host.IniFileName), "[State]\nConfigPage=4\n");
  // Once: the copies are the phone book from now on.
  ASSERT_TRUE(platform::WriteWholeFile(host.DatabaseFileName, "changed since"));
  EXPECT_EQ(platform::ReadWholeFile(
                ChooseDataPlace(module, dir.Path("host/wincmd.ini")).DatabaseFileName),
            "changed since");

  // Without the host's settings file: the user's application-data folder, made when missing.
  const TDataPlace user = ChooseDataPlace(module, "");
  EXPECT_EQ(user.Folder, dir.Folder() + "data/Linnet/");
  EXPECT_EQ(user.DatabaseFileName, dir.Folder() + "data/Linnet/Linnet.db");
  EXPECT_EQ(platform::ReadWholeFile(user.DatabaseFileName), "the phone book");
}

}  // namespace
}  // namespace linnet
