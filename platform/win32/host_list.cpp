/*
 * Reads item texts from the list box that has the keyboard focus, provided its window class
 * matches. ReadFocusedList prefers the selected rows of a multiple-selection list and otherwise
 * takes the one row at the caret, with ItemText fetching each text. GetFocus sees only windows of
 * the calling thread's message queue, so the call must come from the list's own thread.
 */
#include "platform/host_list.h"

#include <windows.h>

#include "base/utf.h"

namespace linnet::platform {
namespace {

// A failure gives an empty text, which the caller still adds as a row.
std::string ItemText(HWND list, int index) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return {};
  // The list reports the length without the terminating zero; LB_GETTEXT writes it too.
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  const LRESULT copied =
      SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  if (copied == LB_ERR) return {};
  // LB_GETTEXTLEN may report more than the text really has, so the count from LB_GETTEXT decides
  // the length.
  text.resize(static_cast<size_t>(copied));
  return Utf16ToUtf8(text);
}

}  // namespace

std::optional<FocusedListItems> ReadFocusedList(std::string_view class_name) {
  HWND list = GetFocus();
  if (!list) return std::nullopt;
  wchar_t name[256] = {};
  const int name_length = GetClassNameW(list, name, 256);
  if (name_length <= 0 || Utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(name),
                                                     name_length)) != class_name) {
    return std::nullopt;
  }
  FocusedListItems items;
  // A single-selection list answers LB_ERR here: it has no selected items in this sense.
  const LRESULT count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
  if (count > 0) {
    std::vector<int> indices(static_cast<size_t>(count));
    const LRESULT got =
        SendMessageW(list, LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(indices.data()));
    if (got > 0) {
      items.selection = true;
      for (LRESULT i = 0; i < got; ++i) items.texts.push_back(ItemText(list, indices[i]));
      return items;
    }
  }
  const LRESULT current = SendMessageW(list, LB_GETCARETINDEX, 0, 0);
  const LRESULT total = SendMessageW(list, LB_GETCOUNT, 0, 0);
  // In an empty list total is 0 and no index passes: the result then has no texts, but is not
  // nullopt.
  if (current != LB_ERR && current >= 0 && current < total)
    items.texts.push_back(ItemText(list, static_cast<int>(current)));
  return items;
}

}  // namespace linnet::platform
