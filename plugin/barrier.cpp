// The barrier's report reaches the module state: it belongs to the exported functions.
#include "plugin/barrier.h"

#include <new>
#include <string>

#include "platform/host_window.h"
#include "plugin/host_api.h"
#include "plugin/module_state.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/text_table.h"
#include "settings/texts/messages.h"

namespace linnet {
namespace {

// The text of `message` in the user's language; its English default while there is no
// language (a start-up that failed before it was made).
std::string MessageText(const TModuleState* state, TMessage message) {
  if (state && state->Language) return state->Language->Message(message);
  const TTextEntry* entry = FindTextEntry(kMessagesSection, MessageKey(message));
  return entry ? std::string(entry->English) : std::string();
}

std::string FailureText(const TModuleState* state, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return MessageText(state, TMessage::kNoMemory);
  } catch (const std::exception& e) {
    return FormatText(MessageText(state, TMessage::kOperationFailedWith), {e.what()});
  } catch (...) {
  }
  return MessageText(state, TMessage::kOperationFailed);
}

}  // namespace

void ReportFailure(const std::exception_ptr& failure) noexcept {
  try {
    TModuleState* state = Module();
    const std::string text = FailureText(state, failure);
    if (state) {
      state->Host.ShowError(text);
    } else {
      platform::ShowSystemMessage(platform::FindTopLevelWindow(host::kHostWindowClass), "Linnet",
                                  text);
    }
  } catch (...) {
  }
}

}  // namespace linnet
