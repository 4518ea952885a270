/*
 * Keeps account passwords in one text file, which is read whole on each call and rewritten whole
 * on each change. Load turns the file into a map from target to password, the public functions
 * look up or alter that map, and Save writes it back through a temporary file and a rename.
 * Nothing is cached between calls. An error from Load ends the call before Save, so a refused file
 * is never overwritten.
 */
#include "platform/credentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "base/text.h"
#include "platform/environment.h"
#include "platform/module.h"

namespace linnet::platform {
namespace {

std::string StorePath() {
  if (const auto file = GetEnvironment("LINNET_CREDENTIALS_FILE"); file && !file->empty())
    return *file;
  const std::string module = ModuleFileName();
  // When the module name is empty, rfind gives npos, npos + 1 wraps to 0, and the bare file name
  // is then relative to the current directory.
  return module.substr(0, module.rfind('/') + 1) + "Linnet.credentials";
}

// Leaves no raw tab or newline in the result, which lets Load split on those two characters.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Taking both characters of a pair at once keeps a password of backslash and "t" intact: it is
    // stored as two backslashes and "t", and does not come back as a tab. A lone backslash at the
    // end stays.
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

TCredentialResult Refused(std::string text) {
  TCredentialResult result;
  result.error = std::move(text);
  return result;
}

// The file's credentials; an error when it exists but may be read by others or is not ours.
struct TStoreFile {
  std::map<std::string, std::string> entries;
  std::string error;
};

TStoreFile Load(const std::string& path) {
  TStoreFile store;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // A file that does not exist yet counts as an empty store, so the first WriteCredential can
    // create it.
    if (errno != ENOENT)
      store.error = "the credentials file " + path + " cannot be read: " + std::strerror(errno);
    return store;
  }
  struct stat info {};
  // The checks use the open descriptor, not the path, so they apply to the very file that is read
  // below.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    store.error = "the credentials file " + path + " is not a plain file";
  } else if (info.st_uid != geteuid()) {
    store.error = "the credentials file " + path + " belongs to another user; it is not used";
  } else if ((info.st_mode & 077) != 0) {
    // Any group or other bit refuses the file: 0640 & 077 leaves 040, while 0600 leaves 0.
    store.error = "the credentials file " + path +
                  " may be read by other users; it is not used until its mode is 0600 "
                  "(chmod 600)";
  }
  if (store.error.empty()) {
    std::string bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
    for (const auto& line : Split(bytes, "\n")) {
      const size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      // If a target occurs twice, the later line wins.
      store.entries[Unescape(line.substr(0, tab))] = Unescape(line.substr(tab + 1));
    }
  }
  close(fd);
  return store;
}

TCredentialResult Save(const std::string& path, const std::map<std::string, std::string>& entries) {
  std::string bytes;
  for (const auto& [target, password] : entries)
    bytes += Escape(target) + "\t" + Escape(password) + "\n";
  const std::string temporary = path + ".new";
  // O_EXCL below fails on an existing file, so a leftover from an interrupted save must go first.
  unlink(temporary.c_str());
  const int fd =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return Refused("the credentials file " + path + " cannot be written: " + std::strerror(errno));
  // The umask can take bits away from the mode given to open; this sets exactly 0600.
  bool written = fchmod(fd, 0600) == 0;
  for (size_t at = 0; written && at < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
    if (n <= 0)
      written = false;
    else
      at += static_cast<size_t>(n);
  }
  // fsync and close stand before "&& written" so that both run even after a failed write.
  written = fsync(fd) == 0 && written;
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return Refused("the credentials file " + path + " cannot be written: " + std::strerror(errno));
  }
  TCredentialResult result;
  result.ok = true;
  return result;
}

}  // namespace

TCredentialResult ReadCredential(const std::string& target) {
  const TStoreFile store = Load(StorePath());
  if (!store.error.empty()) return Refused(store.error);
  TCredentialResult result;
  result.ok = true;
  if (const auto found = store.entries.find(target); found != store.entries.end())
    result.password = found->second;
  return result;
}

TCredentialResult WriteCredential(const std::string& target, const std::string&,
                                  const std::string& password) {
  const std::string path = StorePath();
  TStoreFile store = Load(path);
  if (!store.error.empty()) return Refused(store.error);
  store.entries[target] = password;
  return Save(path, store.entries);
}

TCredentialResult DeleteCredential(const std::string& target) {
  const std::string path = StorePath();
  TStoreFile store = Load(path);
  if (!store.error.empty()) return Refused(store.error);
  // Nothing was removed, so the file is neither rewritten nor created.
  if (store.entries.erase(target) == 0) {
    TCredentialResult result;
    result.ok = true;
    return result;
  }
  return Save(path, store.entries);
}

}  // namespace linnet::platform
