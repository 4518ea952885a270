/*
 * Shows an empty form with no script, where ShowModal must return mrCancel without waiting.
 */
#include <gtest/gtest.h>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/kit.h"

namespace linnet::kit {
namespace {

TEST(KitForm, Placeholder) {
  HeadlessToolkit tk;
  Form form(tk, "fmTest");
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

}  // namespace
}  // namespace linnet::kit
