#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_writer.h"
#include "tests/platform/file_size_limit.h"

namespace linnet::platform {
namespace {

TEST(Files, ReadWriteCopyAndRemoveUnderNonAsciiNames) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("linnet-files-" + std::to_string(::getpid())))
          .string() +
      "/Müller Телефон";
  // Going through u8string tells the library that the bytes are UTF-8, whatever the narrow
  // encoding of the system is.
  std::filesystem::create_directories(std::filesystem::path(std::u8string(dir.begin(), dir.end())));
  const std::string a = dir + "/a.db";
  const std::string b = dir + "/b.dbbak";
  EXPECT_FALSE(ReadWholeFile(a).has_value());
  // The length is given because the text would otherwise end at its zero byte.
  ASSERT_TRUE(WriteWholeFile(a, std::string("x\0y", 3)));
  EXPECT_EQ(ReadWholeFile(a), std::string("x\0y", 3));
  ASSERT_TRUE(WriteWholeFile(b, "old"));
  EXPECT_TRUE(CopyFileReplacing(a, b));
  EXPECT_EQ(ReadWholeFile(b), std::string("x\0y", 3));
  EXPECT_TRUE(FileExists(b));
  EXPECT_TRUE(DirectoryExists(dir));
  EXPECT_FALSE(FileExists(dir));
  EXPECT_TRUE(RemoveFile(b));
  EXPECT_FALSE(FileExists(b));
  // Removes the folder with the process id, one level above the one with the non-ASCII name.
  std::filesystem::remove_all(
      std::filesystem::path(std::u8string(dir.begin(), dir.end())).parent_path());
}

TEST(Files, StampChangesWithTheSizeOrTheWriteTimeOfAFile) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("linnet-stamp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "Linnet.ini").string();
  EXPECT_EQ(FileStamp(file), std::nullopt);
  EXPECT_EQ(FileStamp(dir.string()), std::nullopt);  // a folder is no file
  ASSERT_TRUE(WriteWholeFile(file, "[Sync]\n"));
  const auto first = FileStamp(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, 7u);
  EXPECT_EQ(FileStamp(file), first);  // looked at again, unchanged
  ASSERT_TRUE(WriteWholeFile(file, "[Sync]\nA=1\n"));
  EXPECT_NE(FileStamp(file), first);
  // Written again with the same size: told by the time.
  const auto second = FileStamp(file);
  ASSERT_TRUE(WriteWholeFile(file, "[Sync]\nA=2\n"));
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  EXPECT_EQ(FileStamp(file)->size, second->size);
  EXPECT_NE(FileStamp(file), second);
  std::filesystem::remove_all(dir);
}

TEST(Files, ReadsEmptyAndLargeFilesWhole) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("linnet-read-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(dir);
  std::string large(300 * 1024 + 7, '\0');
  // The pattern repeats after 251 bytes, which does not divide a block size such as 4096, so a
  // block that is lost or read twice changes the content.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
  for (const std::string& bytes : {std::string(), std::string("\r\n"), large}) {
    ASSERT_TRUE(WriteWholeFile(dir + "/f", bytes));
    const auto read = ReadWholeFile(dir + "/f");
    ASSERT_TRUE(read.has_value());
    // Compared inside EXPECT_TRUE so that a failure does not print 300 KB of bytes.
    EXPECT_TRUE(*read == bytes) << read->size() << " bytes read of " << bytes.size();
  }
  std::filesystem::remove_all(dir);
}

// The names in a folder, to see that no temporary file stays behind.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The folder of a path, with its final "/".
std::string FileFolder(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

std::string TestFolder(const std::string& name) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(Files, WriterReplacesTheFileWithItsPiecesAtCommit) {
  const std::string dir = TestFolder("linnet-writer");
  ASSERT_TRUE(WriteWholeFile(dir + "/f", "old and longer"));
  {
    TFileWriter file(dir + "/f");
    EXPECT_TRUE(file.Write("BEGIN"));
    EXPECT_TRUE(file.Write(""));
    EXPECT_TRUE(file.Write(std::string(70000, 'x')));
    EXPECT_EQ(ReadWholeFile(dir + "/f"), "old and longer") << "nothing replaced before Commit";
    EXPECT_EQ(FileFolder(file.TemporaryPath()), dir + "/") << "written beside its target";
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(file.TemporaryPath(), "");
    EXPECT_FALSE(file.Commit()) << "once only";
  }
  EXPECT_EQ(ReadWholeFile(dir + "/f"), "BEGIN" + std::string(70000, 'x'));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"f"});
  TFileWriter nowhere(dir + "/missing/f");
  EXPECT_FALSE(nowhere.Write("x"));
  EXPECT_FALSE(nowhere.Commit());
  TFileWriter unopened(dir + "/missing/g");
  EXPECT_FALSE(unopened.Commit()) << "nothing written, still a failure";
  std::filesystem::remove_all(dir);
}

TEST(Files, WriterLeavesTheOldFileWholeWhenTheDiskFillsAtAnyPoint) {
  const std::string dir = TestFolder("linnet-full");
  const std::string old(5000, 'o');
  const std::string fresh = "BEGIN" + std::string(70000, 'n');
  for (const uint64_t room : {0, 1, 4095, 4096, 5000, 65536, 70004}) {
    ASSERT_TRUE(WriteWholeFile(dir + "/f", old));
    bool committed = true;
    {
      testing::ScopedFileSizeLimit limit(room);
      TFileWriter file(dir + "/f");
      file.Write(fresh.substr(0, 5));
      file.Write(fresh.substr(5));
      committed = file.Commit();
    }
    EXPECT_FALSE(committed) << room;
    EXPECT_TRUE(ReadWholeFile(dir + "/f") == old) << room << " bytes free: the old file is lost";
    EXPECT_EQ(Names(dir), std::vector<std::string>{"f"}) << room;
  }
  {
    // Given up before Commit: the target stays, the temporary file goes.
    TFileWriter file(dir + "/f");
    ASSERT_TRUE(file.Write(fresh));
    ASSERT_TRUE(FileExists(file.TemporaryPath()));
  }
  EXPECT_TRUE(ReadWholeFile(dir + "/f") == old);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"f"});
  std::filesystem::remove_all(dir);
}

TEST(Files, WriterReplacesOnlyADiskFileThatMayBeWritten) {
  const std::string dir = TestFolder("linnet-targets");
  ASSERT_TRUE(WriteWholeFile(dir + "/locked", "kept"));
  ::chmod((dir + "/locked").c_str(), 0444);
  std::filesystem::create_directory(dir + "/folder");
  for (const std::string& target : {std::string("/dev/null"), dir + "/folder", dir + "/locked"}) {
    const auto before = Names(FileFolder(target));
    TFileWriter file(target);
    EXPECT_FALSE(file.Write("BEGIN:VCARD")) << target;
    EXPECT_FALSE(file.Commit()) << target;
    EXPECT_EQ(Names(FileFolder(target)), before) << target << ": nothing made beside it";
  }
  EXPECT_EQ(ReadWholeFile(dir + "/locked"), "kept");
  EXPECT_TRUE(DirectoryExists(dir + "/folder"));
  std::filesystem::remove_all(dir);
}

TEST(Files, WriterFollowsALinkAndKeepsThePermissions) {
  const std::string dir = TestFolder("linnet-link");
  std::filesystem::create_directory(dir + "/real");
  ASSERT_TRUE(WriteWholeFile(dir + "/real/f", "old"));
  ::chmod((dir + "/real/f").c_str(), 0640);
  std::filesystem::create_symlink(dir + "/real/f", dir + "/link");
  ASSERT_TRUE(WriteWholeFile(dir + "/link", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link"));
  EXPECT_EQ(ReadWholeFile(dir + "/real/f"), "new");
  struct stat info {};
  ASSERT_EQ(::stat((dir + "/real/f").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(dir + "/real"), std::vector<std::string>{"f"});
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace linnet::platform
