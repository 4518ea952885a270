// The common dialogs and popup menus of the Windows backend.
#include <windows.h>
// The common-controls headers need the base definitions first.
#include <commdlg.h>

#include <array>
#include <vector>

#include "base/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/win32/win32_backend.h"

namespace linnet::kit::win32 {
namespace {

// Shows popup menus and the font, colour and save dialogs, each modal to the window of the form it
// belongs to. Every dialog follows one path: the portable settings are copied into a Windows
// structure, the call blocks until the user is done, and the results are copied back only on
// success. When a dialog returns false, its settings are therefore unchanged. The structures hold
// bare pointers to local strings and buffers, which must stay alive until the call returns.
HWND OwnerOf(Win32Backend& backend, Form& form) {
  return reinterpret_cast<HWND>(backend.Handle(form));
}

struct MenuDestroyer {
  void operator()(HMENU menu) const {
    if (menu) DestroyMenu(menu);
  }
};

// The save dialog carries its component's name like the plugin's own windows, so whoever drives
// the windows (the host emulator) finds it by name. The hook sees the dialog's inner page; its
// parent is the dialog itself. lCustData points at the name's UTF-16 text, alive while it shows.
UINT_PTR CALLBACK NameFileDialog(HWND page, UINT message, WPARAM, LPARAM lparam) {
  // For this message, lparam is the OPENFILENAMEW that was passed to the dialog, which is how the
  // name gets here without a global.
  if (message == WM_INITDIALOG) {
    const auto* save = reinterpret_cast<const OPENFILENAMEW*>(lparam);
    SetPropW(GetParent(page), kNameProperty, reinterpret_cast<HANDLE>(save->lCustData));
  } else if (message == WM_DESTROY) {
    RemovePropW(GetParent(page), kNameProperty);
  }
  // Zero leaves the message to the dialog's default handling.
  return 0;
}

// "ColorA=A4A857" gives 0xA4A857 (BBGGRR); "FFFFFFFF" or rubbish gives white.
COLORREF ParseCustomColor(const std::string& entry) {
  const size_t equals = entry.find('=');
  const std::string hex = equals == std::string::npos ? entry : entry.substr(equals + 1);
  unsigned long value = 0xFFFFFF;
  try {
    // stoul reads up to the first character that is not a hex digit, and throws if there is none
    // to read or the number is too large. "FFFFFFFF" parses without error and is turned white by
    // the range check below.
    value = std::stoul(hex, nullptr, 16);
  } catch (...) {
    value = 0xFFFFFF;
  }
  return value > 0xFFFFFF ? 0xFFFFFF : static_cast<COLORREF>(value);
}

}  // namespace

void Win32Backend::Popup(PopupMenu& menu, Point screen) {
  std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer> native(CreatePopupMenu());
  if (!native) return;
  const auto& items = menu.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = *items[i];
    if (!item.Visible()) continue;
    const std::wstring caption = Wide(item.Caption());
    UINT flags = MF_STRING;
    if (!item.Enabled()) flags |= MF_GRAYED;
    if (item.Checked()) flags |= MF_CHECKED;
    if (item.Caption() == "-") flags = MF_SEPARATOR;
    // Ids are the item's index plus one, because TrackPopupMenu returns 0 when nothing is chosen.
    // Hidden items keep their number: with the second of three hidden, the ids are 1 and 3, and 3
    // leads back to items[2].
    AppendMenuW(native.get(), flags, i + 1, caption.c_str());
  }
  // TPM_RETURNCMD hands back the id instead of posting WM_COMMAND, so the click handler runs here,
  // after the menu has closed.
  const int chosen = TrackPopupMenu(native.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x,
                                    screen.y, 0, OwnerOf(*this, menu.form()), nullptr);
  if (chosen > 0 && static_cast<size_t>(chosen) <= items.size()) items[chosen - 1]->Click();
}

bool Win32Backend::RunFontDialog(FontDialog& dialog) {
  LOGFONTW font{};
  font.lfHeight = -MulDiv(dialog.font.size, Dpi(), 72);
  font.lfWeight = (dialog.font.style & kBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = (dialog.font.style & kItalic) ? TRUE : FALSE;
  font.lfUnderline = (dialog.font.style & kUnderline) ? TRUE : FALSE;
  font.lfStrikeOut = (dialog.font.style & kStrikeOut) ? TRUE : FALSE;
  font.lfCharSet = dialog.font.charset;
  const std::wstring face = Wide(dialog.font.name);
  // Cuts the name to 31 characters plus the terminator, the most lfFaceName can hold.
  lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = OwnerOf(*this, dialog.form());
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  choose.rgbColors = ToColorRef(dialog.font.color);
  if (!ChooseFontW(&choose)) return false;
  dialog.font.name = Narrow(std::wstring(font.lfFaceName));
  // iPointSize is in tenths of a point and the division drops the fraction: 105, or 10.5 points,
  // is stored as 10.
  dialog.font.size = choose.iPointSize / 10;
  dialog.font.style = static_cast<FontStyles>(
      (font.lfWeight >= FW_BOLD ? kBold : 0) | (font.lfItalic ? kItalic : 0) |
      (font.lfUnderline ? kUnderline : 0) | (font.lfStrikeOut ? kStrikeOut : 0));
  dialog.font.charset = font.lfCharSet;
  dialog.font.color = choose.rgbColors;
  return true;
}

bool Win32Backend::RunColorDialog(ColorDialog& dialog) {
  // ChooseColorW needs exactly 16 entries. Unused ones stay white, and colours past the sixteenth
  // are ignored.
  std::array<COLORREF, 16> custom{};
  custom.fill(0xFFFFFF);
  for (size_t i = 0; i < dialog.custom_colors.size() && i < custom.size(); ++i) {
    custom[i] = ParseCustomColor(dialog.custom_colors[i]);
  }
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = OwnerOf(*this, dialog.form());
  choose.rgbResult = ToColorRef(dialog.color);
  choose.lpCustColors = custom.data();
  choose.Flags = CC_RGBINIT | (dialog.full_open ? CC_FULLOPEN : 0);
  if (!ChooseColorW(&choose)) return false;
  dialog.color = choose.rgbResult;
  return true;
}

bool Win32Backend::RunSaveDialog(SaveDialog& dialog) {
  // "Text|*.txt|All|*.*" becomes the double-zero-terminated list the dialog reads.
  std::wstring filter;
  for (const std::string& part : Split(dialog.filter, "|")) {
    filter += Wide(part);
    filter.push_back(L'\0');
  }
  filter.push_back(L'\0');
  // One buffer carries the suggested name in and the chosen path out, so it is sized for long
  // paths and not for the initial name.
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring initial = Wide(dialog.file_name);
  lstrcpynW(file.data(), initial.c_str(), static_cast<int>(file.size()));
  const std::wstring title = Wide(dialog.title);
  const std::wstring folder = Wide(dialog.initial_dir);
  const std::wstring extension = Wide(dialog.default_ext);
  OPENFILENAMEW save{};
  save.lStructSize = sizeof(save);
  save.hwndOwner = OwnerOf(*this, dialog.form());
  save.lpstrFilter = dialog.filter.empty() ? nullptr : filter.c_str();
  save.nFilterIndex = static_cast<DWORD>(dialog.filter_index);
  save.lpstrFile = file.data();
  save.nMaxFile = static_cast<DWORD>(file.size());
  save.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  save.lpstrTitle = title.empty() ? nullptr : title.c_str();
  save.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // Must be a named variable: the hook publishes this pointer as a window property for as long as
  // the dialog is open.
  const std::wstring name = Wide(dialog.Name());
  save.lCustData = reinterpret_cast<LPARAM>(name.c_str());
  save.lpfnHook = NameFileDialog;
  // OFN_ENABLEHOOK is what makes Windows use lpfnHook, and OFN_NOCHANGEDIR keeps browsing from
  // changing the process's current directory.
  save.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_ENABLEHOOK;
  if (dialog.overwrite_prompt) save.Flags |= OFN_OVERWRITEPROMPT;
  if (dialog.hide_read_only) save.Flags |= OFN_HIDEREADONLY;
  // An Explorer-style dialog with a hook cannot be resized unless this flag asks for it.
  if (dialog.enable_sizing) save.Flags |= OFN_ENABLESIZING;
  if (!GetSaveFileNameW(&save)) return false;
  dialog.file_name = Narrow(std::wstring(file.data()));
  // The index counts filter pairs from 1, going in as well as coming out.
  dialog.filter_index = static_cast<int>(save.nFilterIndex);
  return true;
}

}  // namespace linnet::kit::win32
