// A folder in which no file can be made while the object lives, the way a standard installation
// under Program Files is for a user. Permissions do not stop root, so as root the folder is made
// immutable (chattr +i, which needs CAP_LINUX_IMMUTABLE and a file system that knows the flag);
// otherwise its write permissions are taken away. Made() says whether it worked: a test that
// needs the folder read-only skips when neither way is open to it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace linnet::testing {

class ScopedReadOnlyFolder {
 public:
  explicit ScopedReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
    if (geteuid() == 0) {
      immutable_ = std::system(("chattr +i '" + folder_ + "' 2>/dev/null").c_str()) == 0;
    } else {
      ::chmod(folder_.c_str(), 0555);
    }
    const std::string probe = folder_ + "/probe-of-the-test";
    made_ = !std::ofstream(probe).is_open();
    ::unlink(probe.c_str());
  }
  ~ScopedReadOnlyFolder() {
    if (immutable_)
      std::system(("chattr -i '" + folder_ + "' 2>/dev/null").c_str());
    else
      ::chmod(folder_.c_str(), 0755);
  }
  ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
  ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

  bool Made() const { return made_; }

 private:
  std::string folder_;
  bool immutable_ = false;
  bool made_ = false;
};

}  // namespace linnet::testing
