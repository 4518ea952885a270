/*
 * Checks reading, writing, copying and removing of whole files, and the writer that builds a file
 * from pieces. Each test works in its own temporary folder, named with the process id so that
 * parallel runs do not meet, and removes it at the end. Failures are expected as return values,
 * not as exceptions.
 */
#include "platform/files.h"

#include <filesystem>

#include <gtest/gtest.h>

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

TEST(Files, WriterReplacesTheFileWithItsPiecesAndTellsAFailure) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("linnet-writer-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(WriteWholeFile(dir + "/f", "old and longer"));
  {
    TFileWriter file(dir + "/f");
    EXPECT_TRUE(file.Write("BEGIN"));
    // An empty piece adds nothing but still counts as success.
    EXPECT_TRUE(file.Write(""));
    EXPECT_TRUE(file.Write(std::string(70000, 'x')));
    EXPECT_TRUE(file.Close());
  }
  EXPECT_EQ(ReadWholeFile(dir + "/f"), "BEGIN" + std::string(70000, 'x'));
  TFileWriter nowhere(dir + "/missing/f");
  // The folder does not exist. The failed opening shows up in Write and again in Close, so a
  // caller that checks only Close still learns of it.
  EXPECT_FALSE(nowhere.Write("x"));
  EXPECT_FALSE(nowhere.Close());
  TFileWriter unopened(dir + "/missing/g");
  EXPECT_FALSE(unopened.Close()) << "nothing written, still a failure";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace linnet::platform
