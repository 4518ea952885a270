/*
 * Checks that variables written between percent signs are expanded, and that unknown names and
 * stray signs stay as they are.
 */
#include "platform/environment.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace linnet::platform {
namespace {

TEST(Environment, ExpandsKnownVariablesAndKeepsTheRest) {
  setenv("LINNET_TEST_DIR", "/opt/host", 1);
  unsetenv("LINNET_TEST_MISSING");
  // In the fourth row the first sign encloses no name and is kept; the second one opens the
  // variable.
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"%LINNET_TEST_DIR%\\wincmd.ini", "/opt/host\\wincmd.ini"},
      {"%LINNET_TEST_MISSING%\\x", "%LINNET_TEST_MISSING%\\x"},
      {"100% sure", "100% sure"},
      {"%%LINNET_TEST_DIR%", "%/opt/host"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandEnvironment(c.in), c.want) << c.in;
  EXPECT_EQ(GetEnvironment("LINNET_TEST_DIR"), "/opt/host");
  EXPECT_EQ(GetEnvironment("LINNET_TEST_MISSING"), std::nullopt);
}

}  // namespace
}  // namespace linnet::platform
