// Helpers of the settings tests: a temporary folder that the test makes and removes, and scoped
// changes of environment variables.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace linnet::testing {

class TempFolder {
 public:
  TempFolder() : cwd_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "linnet_settings_XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::current_path(cwd_, ec);  // the settings move into the plugin folder
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Full path of `name` (which may hold sub-folders) inside the folder.
  std::string Path(std::string_view name) const { return (path_ / name).string(); }
  std::string Folder() const { return path_.string() + "/"; }

  // Writes `bytes` as they are, making sub-folders as needed.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }

  std::optional<std::string> Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  bool Exists(std::string_view name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path cwd_;
  std::filesystem::path path_;
};

// Sets (or, with nullopt, removes) an environment variable and restores it on destruction.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    if (const char* old = getenv(name_.c_str())) old_ = old;
    if (value)
      setenv(name_.c_str(), value->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// The environment of a plugin that runs without a host around it: no host INI, no registry file,
// no CD-ROM folder, the ANSI code page windows-1252.
class PlainEnvironment {
 public:
  PlainEnvironment()
      : ini_("COMMANDER_INI", std::nullopt),
        path_("COMMANDER_PATH", std::nullopt),
        registry_("LINNET_REGISTRY_FILE", std::nullopt),
        cdrom_("LINNET_CDROM_FOLDER", std::nullopt),
        code_page_("LINNET_ANSI_CODEPAGE", "1252") {}

 private:
  ScopedEnv ini_, path_, registry_, cdrom_, code_page_;
};

}  // namespace linnet::testing
