/*
 * Drives the plugin's exported copy functions as a host would, and supplies the card text and
 * local files they work on. Put and Get hand over a writable name buffer, read the final name back
 * from it, and on a successful move delete the source themselves. Progress records into statics,
 * which SetUp resets before it registers the callback, so no percents leak from one test into the
 * next.
 */
#include "tests/plugin/copy_fixture.h"

#include <fstream>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "tests/plugin/emulated_host.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;

int LINNET_CALL Progress(int, char16_t*, char16_t*, int percent) {
  Copy::percents.push_back(percent);
  // With abort_at 60, a call with 33 returns 0 and one with 67 returns 1.
  return percent >= Copy::abort_at ? 1 : 0;
}

}  // namespace

std::string Card(const std::string& family, const std::string& given) {
  return Card(family, given, "TEL;WORK:+49 30 1234\r\n");
}

std::string Card(const std::string& family, const std::string& given, const std::string& lines) {
  return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:" + family + ";" + given + "\r\n" + lines +
         "END:VCARD\r\n";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Copy::SetUp() {
  PluginTest::SetUp();
  percents.clear();
  abort_at = 101;
  FsInitW(1, Progress, nullptr, nullptr);
}

fs::path Copy::Local(const std::string& name, const std::string& content) {
  const fs::path path = dir_ / name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

int Copy::Put(const fs::path& local, std::string& remote, int flags) {
  std::u16string wide_local = Utf8ToUtf16(local.string());
  std::u16string buffer = Utf8ToUtf16(remote);
  // The final name is written back into this buffer, so it needs kMaxPath units, not just the
  // length of the name passed in.
  buffer.resize(host::kMaxPath);
  const int result = FsPutFileW(wide_local.data(), buffer.data(), flags);
  remote = Utf16ToUtf8(Utf16View(buffer.data()));
  // Any result but kFileOk, such as a refusal or an abort, leaves the source in place.
  if ((flags & host::kCopyFlagMove) && result == host::kFileOk) fs::remove(local);
  return result;
}

int Copy::Get(const std::string& remote, std::string& local, int flags, int attributes) {
  std::u16string wide_remote = Utf8ToUtf16(remote);
  std::u16string buffer = Utf8ToUtf16(local);
  buffer.resize(host::kMaxPath);
  host::RemoteInfo info{};
  info.Attr = attributes;
  const int result = FsGetFileW(wide_remote.data(), buffer.data(), flags, &info);
  local = Utf16ToUtf8(Utf16View(buffer.data()));
  if ((flags & host::kCopyFlagMove) && result == host::kFileOk) FsDeleteFileW(wide_remote.data());
  return result;
}

void Copy::Answer(const std::string& button) { Host().answers.push_back("click " + button + "\n"); }

void Copy::AnswerForAll(const std::string& button) {
  Host().answers.push_back("set chbForAll 1\nclick " + button + "\n");
}

}  // namespace linnet::testing
