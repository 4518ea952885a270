// Copying contacts out of the plugin's drive as vCard files, through FsGetFileW.
#include <filesystem>

#include <gtest/gtest.h>

#include "plugin/entry_points.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/plugin/copy_fixture.h"
#include "tests/plugin/emulated_host.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

using CopyOut = Copy;

// The contact sits in a subfolder, so the whole path, not just the name, has to lead to it; ".vcf"
// is the extension the item is listed with and no part of the contact's own name.
TEST_F(CopyOut, WritesAContactAsOneVCardWithCrLfLines) {
  MkDir("\\Work");
  const int id = AddContact("\\Work\\Anna Smith");
  Book().SetContactText(id, kColFirstName, "Anna");
  std::string local = (dir_ / "Anna Smith.vcf").string();
  EXPECT_EQ(Get("\\Work\\Anna Smith.vcf", local, 0), 0);
  const std::string text = ReadFile(local);
  EXPECT_EQ(text.rfind("BEGIN:VCARD\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nEND:VCARD\r\n"), std::string::npos);
  // Visits each line feed and wants a carriage return right before it; ASSERT ends the test at the
  // first bare one instead of repeating the failure for each line.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    ASSERT_EQ(text[at - 1], '\r') << "line " << at;
  // Depends on the copy above: the file it left is why the same call, again without an overwrite
  // flag, now returns 7.
  EXPECT_EQ(Get("\\Work\\Anna Smith.vcf", local, 0), 7) << "exists: the host asks first";
}

TEST_F(CopyOut, ExportsEveryContactUnderTheConfiguredName) {
  AddContact("\\Anna");
  AddContact("\\Bob");
  std::string local = (dir_ / "whatever.txt").string();
  // Only the folder of `local` counts for this item. The file name comes from the settings, and
  // Get writes the final path back, so whatever.txt turns into contacts.vcf.
  EXPECT_EQ(Get("\\# Export all in one file", local, 0), 0);
  EXPECT_EQ(local, (dir_ / "contacts.vcf").string());
  const std::string text = ReadFile(local);
  size_t cards = 0;
  // The ++at steps past the start of the match just found; without it find would return the same
  // position forever.
  for (size_t at = 0; (at = text.find("BEGIN:VCARD", at)) != std::string::npos; ++at) ++cards;
  EXPECT_EQ(cards, 2u);
}

TEST_F(CopyOut, FailsAndTellsWhenTheLocalFileCannotBeWritten) {
  AddContact("\\Anna");
  // The folder "missing" is never made, so the file cannot be opened; the export must not create
  // the folder either.
  std::string local = (dir_ / "missing" / "contacts.vcf").string();
  EXPECT_EQ(Get("\\# Export all in one file", local, 0), 4) << "a failed copy is not done";
  const Names messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Cannot open file \"" + local + "\".");
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  std::string gone = (dir_ / "Bob.vcf").string();
  // No contact Bob was added: the copy returns 2 and may not leave an empty file behind.
  EXPECT_EQ(Get("\\Bob.vcf", gone, 0), 2);
  EXPECT_FALSE(fs::exists(gone));
}

// A move out deletes the contact only when the copy was written; every refusal keeps it.
TEST_F(CopyOut, MovesOutOnlyWhatWasWritten) {
  // One contact serves the whole test: each refusal has to leave it in place for the next case,
  // and the last step finally moves it.
  AddContact("\\Anna");
  std::string existing = (dir_ / "old.vcf").string();
  Local("old.vcf", "old");
  const struct {
    const char* what;
    std::string remote;
    fs::path local;
    int flags;
    int result;
  } refused[] = {
      {"folder that does not exist", "\\Anna.vcf", dir_ / "missing" / "Anna.vcf", 0, 4},
      {"resume, which writes nothing", "\\Anna.vcf", existing, host::kCopyFlagResume, 6},
      {"local file exists", "\\Anna.vcf", existing, 0, 7},
      {"service item that starts a command", "\\# Configuration", dir_ / "config", 0, 6},
      {"service item that starts a command", "\\# Create contact", dir_ / "create", 0, 6},
  };
  for (const auto& c : refused) {
    std::string local = c.local.string();
    // The move flag is added to every case, so each refusal is checked where a wrong result would
    // cost the contact.
    EXPECT_EQ(Get(c.remote, local, c.flags | host::kCopyFlagMove), c.result) << c.what;
    EXPECT_NE(Book().ResolvePath("\\Anna"), -1) << c.what;
    EXPECT_FALSE(fs::exists(dir_ / "config") || fs::exists(dir_ / "create")) << c.what;
    TakeMessages();
  }
  EXPECT_EQ(ReadFile(existing), "old");
  std::string local = (dir_ / "Anna.vcf").string();
  EXPECT_EQ(Get("\\Anna.vcf", local, host::kCopyFlagMove), 0);
  EXPECT_NE(ReadFile(local).find("BEGIN:VCARD"), std::string::npos);
  EXPECT_EQ(Book().ResolvePath("\\Anna"), -1) << "moved: the host deleted the contact";
}

// A device is no file: writing into it loses the card, and after a move the contact too.
TEST_F(CopyOut, WritesIntoNoDeviceAndKeepsTheContactOfAMove) {
  AddContact("\\Anna");
  // The overwrite flag is set because the device paths exist: without it the answer could be 7, as
  // for any existing file, and the device check would not be reached.
  for (const char* device : {"/dev/null", "/dev/zero"}) {
    std::string local = device;
    EXPECT_EQ(Get("\\Anna.vcf", local, host::kCopyFlagMove | host::kCopyFlagOverwrite), 4)
        << device;
    EXPECT_NE(Book().ResolvePath("\\Anna"), -1) << device << ": the contact was deleted";
    const Names messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u) << device;
    EXPECT_NE(messages[0].find(device), std::string::npos) << messages[0];
  }
}

}  // namespace
}  // namespace linnet::testing
