/*
 * Gives a fuzz target one temporary folder and one settings object per process, both made on first
 * use and kept between inputs, and cuts raw input into pieces. Files written under the same name
 * replace each other, while changes to the settings carry over to later inputs.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "settings/font.h"
#include "settings/settings.h"

namespace linnet::fuzz {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "linnet-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call.
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

const std::string& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

std::string WriteScratchFile(const std::string& name, std::string_view bytes) {
  const std::string path = ScratchFolder() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

TSettings& ScratchSettings() {
  // Made after the scratch folder, so it is saved before the folder is removed.
  ScratchFolder();
  static TSettings settings(ScratchFolder() + "/Linnet.wfx", TFontDescription{});
  return settings;
}

std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size, size_t count) {
  std::vector<std::string_view> pieces;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  // Stopping one short leaves later NUL bytes in the last piece: with count 2, "a", NUL, "b", NUL,
  // "c" gives "a" and "b", NUL, "c". The pieces are views into data.
  while (pieces.size() + 1 < count) {
    const size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) break;
    pieces.push_back(rest.substr(0, nul));
    rest.remove_prefix(nul + 1);
  }
  pieces.push_back(rest);
  pieces.resize(count);
  return pieces;
}

void CheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace linnet::fuzz
