/*
 * Checks the conversion between Windows code pages and UTF-8, the mark for lost characters, and
 * the choice of the ANSI code page, which on Linux comes from an environment variable.
 */
#include "platform/code_page.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace linnet::platform {
namespace {

TEST(CodePage, ConvertsBothWaysInCommonWindowsCodePages) {
  struct Case {
    unsigned cp;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {1252, "M\xFCller \x80", "M\xC3\xBCller \xE2\x82\xAC"},
      {1251, "\xC0\xED\xED\xE0", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0"},
      {932, "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},  // "日本" in Shift_JIS
      {kCodePageUtf8, "\xC3\xA4", "\xC3\xA4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePageToUtf8(c.cp, c.bytes), c.utf8) << c.cp;
    // Starts with the opposite of the expected answer, so the test fails if the call leaves it
    // unset.
    bool lossy = true;
    EXPECT_EQ(Utf8ToCodePage(c.cp, c.utf8, &lossy), c.bytes) << c.cp;
    EXPECT_FALSE(lossy) << c.cp;
  }
}

TEST(CodePage, ReplacesWhatTheCodePageCannotHoldAndSaysSo) {
  bool lossy = false;
  // The literals are split because a "b" right after \x90 would be read as another hex digit. One
  // question mark stands for each lost character, not for each of its bytes.
  EXPECT_EQ(Utf8ToCodePage(1252,
                           "a\xD0\x90"
                           "b\xE6\x97\xA5",
                           &lossy),
            "a?b?");
  EXPECT_TRUE(lossy);
  // Bytes that are not valid in the code page become U+FFFD, the rest survives.
  EXPECT_EQ(CodePageToUtf8(932, "a\x81"), "a\xEF\xBF\xBD");
}

TEST(CodePage, AnsiCodePageFollowsTheEnvironmentOnLinux) {
  const char* saved = std::getenv("LINNET_ANSI_CODEPAGE");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string old = saved ? saved : "";
  setenv("LINNET_ANSI_CODEPAGE", "1251", 1);
  EXPECT_EQ(AnsiCodePage(), 1251u);
  EXPECT_EQ(AnsiToUtf8("\xC0"), "\xD0\x90");
  setenv("LINNET_ANSI_CODEPAGE", "not a number", 1);
  EXPECT_EQ(AnsiCodePage(), 1252u);
  setenv("LINNET_ANSI_CODEPAGE", "99999", 1);  // unknown code page: the default
  EXPECT_EQ(AnsiCodePage(), 1252u);
  if (saved)
    setenv("LINNET_ANSI_CODEPAGE", old.c_str(), 1);
  else
    unsetenv("LINNET_ANSI_CODEPAGE");
}

}  // namespace
}  // namespace linnet::platform
