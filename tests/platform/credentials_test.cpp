#include "platform/credentials.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace linnet::platform {
namespace {

class CredentialsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("linnet-credentials-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "Linnet.credentials").string();
    setenv("LINNET_CREDENTIALS_FILE", path_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LINNET_CREDENTIALS_FILE");
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(CredentialsFile, KeepsPasswordsOfManyAccountsInAnOwnerOnlyFile) {
  const std::string anna = CredentialTarget("https://dav.example.com/", "anna");
  const std::string bob = CredentialTarget("https://dav.example.com/", "bob");
  EXPECT_EQ(anna, "Linnet:CardDAV:anna@https://dav.example.com/");
  auto read = ReadCredential(anna);
  EXPECT_TRUE(read.ok) << read.error;  // no file yet: nothing stored, no failure
  EXPECT_EQ(read.password, std::nullopt);

  const std::string awkward = "p\\a\ts\ns w:o=r\"d \xC3\xA4";
  ASSERT_TRUE(WriteCredential(anna, "anna", awkward).ok);
  ASSERT_TRUE(WriteCredential(bob, "bob", "second").ok);
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadCredential(anna).password, awkward);
  EXPECT_EQ(ReadCredential(bob).password, "second");

  ASSERT_TRUE(WriteCredential(bob, "bob", "changed").ok);
  EXPECT_EQ(ReadCredential(bob).password, "changed");
  ASSERT_TRUE(DeleteCredential(anna).ok);
  EXPECT_EQ(ReadCredential(anna).password, std::nullopt);
  EXPECT_EQ(ReadCredential(bob).password, "changed");
  EXPECT_TRUE(DeleteCredential(anna).ok);  // gone already
  // One line a credential, nothing else left beside the file.
  EXPECT_EQ(*ReadWholeFile(path_), "Linnet:CardDAV:bob@https://dav.example.com/\tchanged\n");
  EXPECT_FALSE(FileExists(path_ + ".new"));
}

TEST_F(CredentialsFile, RefusesAFileOthersMayRead) {
  const std::string target = CredentialTarget("https://dav.example.com/", "anna");
  ASSERT_TRUE(WriteCredential(target, "anna", "secret").ok);
  for (const mode_t mode : {0644, 0640, 0604, 0660, 0606}) {
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    for (const auto& result : {ReadCredential(target), WriteCredential(target, "anna", "new"),
                               DeleteCredential(target)}) {
      EXPECT_FALSE(result.ok) << std::oct << mode;
      EXPECT_EQ(result.password, std::nullopt);
      EXPECT_NE(result.error.find("chmod 600"), std::string::npos) << result.error;
      EXPECT_EQ(result.error.find("secret"), std::string::npos);
    }
  }
  // Refused, the file was left as it was.
  ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
  EXPECT_EQ(ReadCredential(target).password, "secret");
}

TEST_F(CredentialsFile, RefusesALinkInPlaceOfTheFile) {
  const std::string elsewhere = (dir_ / "elsewhere").string();
  ASSERT_TRUE(WriteWholeFile(elsewhere, "x\ty\n"));
  chmod(elsewhere.c_str(), 0600);
  std::filesystem::create_symlink(elsewhere, path_);
  EXPECT_FALSE(ReadCredential("x").ok);
}

}  // namespace
}  // namespace linnet::platform
