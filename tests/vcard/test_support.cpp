/*
 * Gives the vCard tests a default time zone and code page, sample and temporary files, and short
 * ways to parse text and look up a decoded value. The environment is set during static
 * initialisation, ahead of the tests; ScopedEnv changes one variable for a scope and then puts it
 * back.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/code_page.h"
#include "vcard/reader.h"

namespace linnet::testing {
namespace {

// ctest sets these; a direct run of the binary gets the same.
const bool kEnvironment = [] {
  // The 0 keeps a value that is already set.
  setenv("TZ", "Europe/Berlin", 0);
  setenv("LINNET_ANSI_CODEPAGE", "1252", 0);
  tzset();
  return true;
}();

}  // namespace

std::string SampleFolder() { return LINNET_VCARD_SAMPLES "/"; }

std::string ReadSample(std::string_view name) {
  std::ifstream in(SampleFolder() + std::string(name), std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TVCardDocument ReadText(std::string text, TUtf8WithoutCharset without_encoding_as_utf8) {
  (void)kEnvironment;
  TVCardDocument doc;
  EXPECT_EQ(ReadVCardBytes(std::move(text), without_encoding_as_utf8, doc), kReadOk);
  return doc;
}

// A missing card or property gives a marker text, which a test can tell from a property with an
// empty value.
std::string Value(const TVCardDocument& doc, size_t card, std::string_view name, size_t index) {
  if (card >= doc.Records.size()) return "<none>";
  const TVCardRecord& record = doc.Records[card];
  const auto found = record.Find(name);
  if (index >= found.size()) return "<none>";
  const TValueDecoder decoder(platform::AnsiCodePage(), doc.UnicodeText);
  return decoder.Decode(found[index].Params, found[index].Value, record);
}

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  const char* old = getenv(name);
  had_old_ = old != nullptr;
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  if (old) old_ = old;
  setenv(name, value, 1);
  tzset();
}

ScopedEnv::~ScopedEnv() {
  if (had_old_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
  tzset();
}

TempFolder::TempFolder() : cwd_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "linnet_vcard_XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, hence the mutable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Leaves the folder before deleting it: from a deleted directory, current_path would fail for
  // the next TempFolder. The error codes keep these calls from throwing out of the destructor.
  std::filesystem::current_path(cwd_, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path p = path_ / name;
  // The temporary stream is closed at the end of this statement, before the caller gets the path.
  std::ofstream(p, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p.string();
}

}  // namespace linnet::testing
