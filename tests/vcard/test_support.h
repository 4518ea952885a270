// Helpers of the vCard tests: reading a card from text, decoding a property of it, and the
// fixed environment every test expects (the time zone of Berlin, the ANSI code page 1252) when
// the binary is run directly rather than through ctest.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "settings/import_export_modes.h"
#include "vcard/value_decoder.h"
#include "vcard/vcard_document.h"

namespace linnet::testing {

// The folder of the sample files (tests/data/vcard), with a trailing "/".
std::string SampleFolder();
std::string ReadSample(std::string_view name);

// Reads `text` as the bytes of a file; fails the test when it is not a vCard file.
TVCardDocument ReadText(std::string text, TUtf8WithoutCharset without_encoding_as_utf8 =
                                              TUtf8WithoutCharset::kWhenCardDeclaresUtf8);

// The decoded value of occurrence `index` of `name` in card `card`; "<none>" when absent.
std::string Value(const TVCardDocument& doc, size_t card, std::string_view name, size_t index = 0);

// Joins lines with CR LF, ending with one.
std::string Lines(std::initializer_list<std::string_view> lines);

// Sets an environment variable for the life of the object, and the time zone with it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool had_old_;
};

// A temporary folder, removed with everything in it; the current directory is restored (the
// settings move it into the plugin's folder).
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(std::string_view name) const { return (path_ / name).string(); }
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path cwd_;
  std::filesystem::path path_;
};

}  // namespace linnet::testing
