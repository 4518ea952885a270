// Loads the built module the way the host does (from a folder of its own, under its own name)
// and checks what it leaves beside itself.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "plugin/host_api.h"
#include "tests/plugin/emulated_host.h"

namespace linnet {
namespace {

namespace fs = std::filesystem;
using testing::Host;

// Owns one dlopen handle for the length of a scope. Copying is deleted because two owners would
// each call dlclose for a single dlopen.
class LoadedModule {
 public:
  explicit LoadedModule(const fs::path& path)
      : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~LoadedModule() {
    if (handle_) dlclose(handle_);
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  bool ok() const { return handle_ != nullptr; }
  // Gives null when the module does not export the name; the export test relies on that for its
  // hidden symbol. Fn must match the real signature, since the cast checks nothing.
  template <typename Fn>
  Fn Get(const char* name) const {
    return reinterpret_cast<Fn>(dlsym(handle_, name));
  }

 private:
  void* handle_;
};

class ModuleFolder : public ::testing::Test {
 protected:
  // Process id and test name keep runs apart. The inner folder has a blank and letters outside
  // ASCII, so each load also goes through such a path.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("linnet-module-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
           "Телефон Müller";
    fs::remove_all(dir_.parent_path());
    fs::create_directories(dir_);
    Host().Clear();
  }
  // Removes the outer folder, of which dir_ is a child. The test body's LoadedModule has been
  // destroyed by then, so the module is already unloaded.
  void TearDown() override { fs::remove_all(dir_.parent_path()); }

  // copy_file fails if the target exists, so a test can install a given name once.
  fs::path Install(const std::string& name) {
    const fs::path target = dir_ / name;
    fs::copy_file(LINNET_MODULE_PATH, target);
    return target;
  }

  fs::path dir_;
};

TEST_F(ModuleFolder, CreatesItsDatabaseBesideItselfUnderItsOwnName) {
  for (const std::string name : {"Linnet.so", "Other.so"}) {
    const fs::path module = Install(name);
    {
      // The inner scope unloads this copy before the next one is installed and loaded.
      LoadedModule loaded(module);
      ASSERT_TRUE(loaded.ok()) << dlerror();
      EXPECT_TRUE(fs::exists(fs::path(module).replace_extension(".db"))) << name;
    }
    EXPECT_TRUE(Host().messages.empty());
  }
  // Neither copy bears this name, so such a file would mean the name was not taken from the loaded
  // file.
  EXPECT_FALSE(fs::exists(dir_ / "libLinnet.db"));
}

TEST_F(ModuleFolder, OffersItsRootNameCutToTheBuffer) {
  LoadedModule loaded(Install("Linnet.so"));
  ASSERT_TRUE(loaded.ok()) << dlerror();
  const auto root = loaded.Get<void (*)(char*, int)>("FsGetDefRootName");
  ASSERT_NE(root, nullptr);
  char buffer[260];
  root(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "Phonebook");
  char small[8] = "xxxxxxx";
  // The size counts the terminator: 5 leaves room for four letters and the zero at small[4], so
  // small[5] must keep its "x".
  root(small, 5);
  EXPECT_STREQ(small, "Phon");
  EXPECT_EQ(small[5], 'x');  // nothing written past the size
}

TEST_F(ModuleFolder, LoadsWithoutItsDatabaseAndTellsTheUserOnce) {
  // A folder where the database file should be: SQLite cannot open it.
  fs::create_directory(dir_ / "Linnet.db");
  LoadedModule loaded(Install("Linnet.so"));
  ASSERT_TRUE(loaded.ok()) << dlerror();
  // The failure is held back until FsInitW, the first call after loading.
  EXPECT_TRUE(Host().messages.empty()) << "nothing is shown while the module loads";
  const auto init =
      loaded.Get<int (*)(int, host::ProgressProcW, host::LogProcW, host::RequestProcW)>("FsInitW");
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init(1, nullptr, nullptr, nullptr), 0);
  // Both calls return 0 despite the missing database, and the second adds no message.
  EXPECT_EQ(init(1, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(Host().messages.size(), 1u);
  EXPECT_NE(Host().messages[0].find("Linnet.db"), std::string::npos) << Host().messages[0];
}

TEST_F(ModuleFolder, ExportsOnlyTheHostInterface) {
  LoadedModule loaded(Install("Linnet.so"));
  ASSERT_TRUE(loaded.ok()) << dlerror();
  for (const char* name : {"FsInit", "FsInitW", "FsSetDefaultParams", "FsGetDefRootName"})
    EXPECT_NE(loaded.Get<void*>(name), nullptr) << name;
  // A mangled C++ name, found only if the module's internal symbols were exported as well.
  EXPECT_EQ(loaded.Get<void*>("_ZN6linnet6ModuleEv"), nullptr) << "internal names stay hidden";
}

}  // namespace
}  // namespace linnet
