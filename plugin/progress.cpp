/*
 * Passes copy progress to whichever host callback is registered, preferring the UTF-16 one.
 */
#include "plugin/progress.h"

#include "base/utf.h"
#include "platform/code_page.h"
#include "plugin/module_state.h"

namespace linnet {

int ReportProgress(const std::string& source, const std::string& target, int percent) {
  const auto& state = Module();
  if (state.Callbacks.progress_w) {
    // Non-const locals give the callback writable buffers that live until it returns.
    std::u16string s = Utf8ToUtf16(source);
    std::u16string t = Utf8ToUtf16(target);
    return state.Callbacks.progress_w(state.PluginNumber, s.data(), t.data(), percent);
  }
  if (state.Callbacks.progress_a) {
    std::string s = platform::Utf8ToAnsi(source);
    std::string t = platform::Utf8ToAnsi(target);
    return state.Callbacks.progress_a(state.PluginNumber, s.data(), t.data(), percent);
  }
  // Without a callback nobody can ask to abort, so the copy goes on.
  return 0;
}

}  // namespace linnet
