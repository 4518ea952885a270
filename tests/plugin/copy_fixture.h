// Copying contacts out as vCard files and vCard files in, through the exported functions, as
// the host does it: with its copy flags, its progress callback (which can answer "abort"), and
// on a move its delete of every source reported as copied.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plugin/host_api.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {

// A vCard 2.1 card with a work phone.
// A card with a work telephone, or with `lines` (each ending in CR LF) instead.
std::string Card(const std::string& family, const std::string& given);
std::string Card(const std::string& family, const std::string& given, const std::string& lines);
std::string ReadFile(const std::filesystem::path& path);

class Copy : public PluginTest {
 public:
  // The progress the host was told (percents, in order), and the percent from which it answers
  // "abort" (101: never).
  static inline std::vector<int> percents;
  static inline int abort_at = 101;

 protected:
  void SetUp() override;

  // Writes a local file beside the module.
  std::filesystem::path Local(const std::string& name, const std::string& content);
  // FsPutFileW; `remote` receives the final name. With the move flag the source is deleted
  // afterwards when the result says it was copied, as the host does.
  int Put(const std::filesystem::path& local, std::string& remote, int flags);
  // FsGetFileW with the listed attributes; `local` receives the final name. With the move flag
  // the contact is deleted afterwards (FsDeleteFileW) when the result says it was copied.
  int Get(const std::string& remote, std::string& local, int flags, int attributes = 0x80);
  // Queues a click on a button of the next window.
  void Answer(const std::string& button);
  // The same with the message box's check box "for all" ticked first.
  void AnswerForAll(const std::string& button);
};

}  // namespace linnet::testing
