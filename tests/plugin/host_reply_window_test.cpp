// The window the host answers to: only the host's reply of the target panel's kind is taken.
#include "plugin/host_reply_window.h"

#include <gtest/gtest.h>

#include "plugin/host_api.h"
#include "ui/kit/headless/headless_toolkit.h"

namespace linnet {
namespace {

constexpr kit::WindowHandle kHostWindow = 0x4242;

std::string Utf16Bytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

TEST(HostReplyWindow, KeepsTheHostsReplyFromTheHostWindowOnly) {
  kit::HeadlessToolkit tk;
  THostReplyWindow window(tk, kHostWindow);
  const std::string bytes = Utf16Bytes(std::u16string(u"D:\\Backup\\\u00C4") + u'\0' + u"junk");
  EXPECT_FALSE(window.UserCopyData(0x999, host::kTargetPanelReply, bytes));
  EXPECT_FALSE(window.UserCopyData(kHostWindow, host::kTargetPanelRequest, bytes));
  EXPECT_EQ(window.Reply(), std::nullopt);
  EXPECT_TRUE(window.UserCopyData(kHostWindow, host::kTargetPanelReply, bytes));
  EXPECT_EQ(window.Reply(), "D:\\Backup\\\xC3\x84");
  window.Clear();
  EXPECT_EQ(window.Reply(), std::nullopt);
  // Without its terminating zero, and with an odd byte at the end.
  EXPECT_TRUE(window.UserCopyData(kHostWindow, host::kTargetPanelReply, Utf16Bytes(u"E:") + "x"));
  EXPECT_EQ(window.Reply(), "E:");
}

}  // namespace
}  // namespace linnet
