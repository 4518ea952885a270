/*
 * Turns a copy-data message from the host's window into a UTF-8 reply, which stays until Clear or
 * a newer answer replaces it.
 */
#include "plugin/host_reply_window.h"

#include <algorithm>

#include "base/utf.h"
#include "plugin/host_api.h"

namespace linnet {

THostReplyWindow::THostReplyWindow(kit::Toolkit& toolkit, kit::WindowHandle host_window)
    : Form(toolkit, "fmHostReply"), host_window_(host_window) {
  SetOwnerWindow(host_window);
  // The handler captures `this`, so it must not be called once the window is gone.
  on_copy_data = [this](kit::WindowHandle sender, std::uintptr_t kind, std::string_view bytes) {
    return CopyData(sender, kind, bytes);
  };
}

bool THostReplyWindow::CopyData(kit::WindowHandle sender, std::uintptr_t kind,
                                std::string_view bytes) {
  // A message turned away here leaves an earlier reply untouched.
  if (sender != host_window_ || kind != host::kTargetPanelReply) return false;
  // UTF-16 text, usually with its terminating zero; an odd last byte is not part of it.
  std::u16string text(bytes.size() / 2, u'\0');
  // Low byte first. Without the unsigned casts a byte such as 0xE9 could be sign-extended and
  // spoil the high half.
  for (size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  // With no zero in the text find gives npos, and min keeps the full length.
  text.resize(std::min(text.size(), text.find(u'\0')));
  reply_ = Utf16ToUtf8(text);
  return true;
}

}  // namespace linnet
