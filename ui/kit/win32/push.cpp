// Bringing native windows in line with their controls (Push) and reading back what the user
// changed without an event (Pull).
#include <windows.h>
// The common-controls headers need the base definitions first.
#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/win32/system_time.h"
#include "ui/kit/kit.h"
#include "ui/kit/win32/win32_backend.h"

namespace linnet::kit::win32 {
namespace {

LRESULT Send(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
  return SendMessageW(window, message, wparam, lparam);
}

void SetText(HWND window, const std::string& text) {
  const std::wstring wide = Wide(text);
  SetWindowTextW(window, wide.c_str());
}

void PushItems(Win32Peer& peer) {
  // Runs inside the PushScope of PushProperty, directly or by way of PushColumns, so notifications
  // sent while lists are emptied and filled are not taken for the user's doing.
  HWND w = peer.hwnd;
  switch (peer.control.Kind()) {
    case ControlKind::ListBox: {
      auto& list = static_cast<ListBox&>(peer.control);
      // Painting is off while the rows change, so a long list does not flicker or slow down. It
      // has to be switched on again and the window invalidated, because changes made meanwhile
      // were not drawn.
      Send(w, WM_SETREDRAW, FALSE);
      Send(w, LB_RESETCONTENT);
      for (const std::string& item : list.Items()) {
        const std::wstring wide = Wide(item);
        Send(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
      }
      // The selection can be set only once the rows exist, since emptying the list dropped it. An
      // index of -1 clears it.
      Send(w, LB_SETCURSEL, static_cast<WPARAM>(list.ItemIndex()));
      Send(w, WM_SETREDRAW, TRUE);
      InvalidateRect(w, nullptr, TRUE);
      break;
    }
    case ControlKind::ComboBox: {
      auto& combo = static_cast<ComboBox&>(peer.control);
      Send(w, CB_RESETCONTENT);
      for (const std::string& item : combo.Items()) {
        const std::wstring wide = Wide(item);
        Send(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
      }
      Send(w, CB_SETCURSEL, static_cast<WPARAM>(combo.ItemIndex()));
      // The text comes last because both emptying the list and setting the selection change the
      // edit field. With index -1 and the text "abc", CB_SETCURSEL blanks the field and this puts
      // "abc" back.
      if (combo.Style() == ComboStyle::DropDown) SetText(w, combo.Text());
      break;
    }
    case ControlKind::ListView: {
      auto& view = static_cast<ListView&>(peer.control);
      Send(w, WM_SETREDRAW, FALSE);
      Send(w, LVM_DELETEALLITEMS);
      for (int i = 0; i < view.Count(); ++i) {
        const ListItem& item = view.Item(i);
        // The structure wants a writable pointer, so the text is kept in a local that is not
        // const. The list view copies it during the call.
        std::wstring caption = Wide(item.caption);
        LVITEMW row{};
        row.mask = LVIF_TEXT;
        row.iItem = i;
        row.pszText = caption.data();
        Send(w, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
        for (size_t s = 0; s < item.sub_items.size(); ++s) {
          std::wstring sub = Wide(item.sub_items[s]);
          LVITEMW cell{};
          // Column 0 is the item's caption, so sub_items[0] belongs in column 1.
          cell.iSubItem = static_cast<int>(s) + 1;
          cell.pszText = sub.data();
          Send(w, LVM_SETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&cell));
        }
      }
      Send(w, WM_SETREDRAW, TRUE);
      // Deleting the rows lost the selection, so it is applied again from the control.
      PushProperty(peer.backend, peer, Prop::ItemIndex);
      break;
    }
    case ControlKind::RadioGroup:
      for (HWND part : peer.parts) {
        // The button is cut off from the peer before it is destroyed, so that messages sent during
        // its destruction no longer lead there.
        UnsubclassNative(part);
        peer.backend.Unregister(part);
        DestroyWindow(part);
      }
      peer.parts.clear();
      for (const std::string& item : static_cast<RadioGroup&>(peer.control).Items()) {
        const std::wstring wide = Wide(item);
        // Buttons start with no size and are placed by LayoutRadioButtons once the number of them
        // is known. BS_RADIOBUTTON does not check itself when clicked: the click goes through
        // OnCommand to the control, and the mark follows from Prop::ItemIndex.
        HWND radio = CreateWindowExW(0, L"BUTTON", wide.c_str(),
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON, 0, 0, 0,
                                     0, w, nullptr, peer.backend.Module(), nullptr);
        Send(radio, WM_SETFONT,
             reinterpret_cast<WPARAM>(peer.backend.fonts().Get(peer.control.GetFont())), TRUE);
        // Registered under the group's peer, which is how OnCommand gets from a clicked button to
        // its group.
        peer.backend.Register(radio, &peer);
        SubclassNative(radio, peer);
        peer.parts.push_back(radio);
      }
      LayoutRadioButtons(peer.backend, peer);
      PushProperty(peer.backend, peer, Prop::ItemIndex);
      break;
    case ControlKind::BitButton:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::DateTimePicker:
    case ControlKind::DrawGrid:
    case ControlKind::Edit:
    case ControlKind::Form:
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Memo:
    case ControlKind::PageControl:
    case ControlKind::Panel:
    case ControlKind::ScrollBox:
    case ControlKind::TabSheet:
    case ControlKind::UpDown:
    case ControlKind::SystemIcon:
    default:
      break;
  }
}

void PushColumns(Win32Peer& peer) {
  auto& view = static_cast<ListView&>(peer.control);
  // Without a header the column count is taken as zero, so any stored columns are inserted from
  // scratch.
  HWND header = reinterpret_cast<HWND>(Send(peer.hwnd, LVM_GETHEADER));
  const int native = header ? static_cast<int>(Send(header, HDM_GETITEMCOUNT)) : 0;
  const std::vector<ListColumn>& columns = view.StoredColumns();
  // With an equal count the captions and widths are changed in place and the rows stay as they
  // are; only a different count costs a full rebuild.
  const bool rebuild = native != static_cast<int>(columns.size());
  if (rebuild) {
    // Deleting from the last column down keeps the indexes of those still to be deleted valid.
    for (int i = native - 1; i >= 0; --i) Send(peer.hwnd, LVM_DELETECOLUMN, static_cast<WPARAM>(i));
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    std::wstring caption = Wide(columns[i].caption);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = columns[i].width;
    column.pszText = caption.data();
    Send(peer.hwnd, rebuild ? LVM_INSERTCOLUMNW : LVM_SETCOLUMNW, i,
         reinterpret_cast<LPARAM>(&column));
  }
  // The cells went with the deleted columns, so the rows are written anew once the new columns are
  // there.
  if (rebuild) PushItems(peer);
}

void PushPages(Win32Peer& peer) {
  auto& pages = static_cast<PageControl&>(peer.control);
  HWND w = peer.hwnd;
  Send(w, TCM_DELETEALLITEMS);
  // This list translates tab positions to page indexes for OnNotify, so it must be rebuilt
  // together with the tabs.
  peer.tab_pages.clear();
  int active_tab = -1;
  for (int i = 0; i < pages.PageCount(); ++i) {
    TabSheet* sheet = pages.Page(i);
    // A page without a tab takes no position. With page 1 of 0, 1 and 2 hidden and page 2 active,
    // tab_pages becomes {0, 2} and active_tab becomes 1. If the active page itself has no tab,
    // active_tab stays -1 and no tab is selected.
    if (!sheet->TabVisible()) continue;
    std::wstring caption = Wide(sheet->Caption());
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = caption.data();
    const int index = static_cast<int>(peer.tab_pages.size());
    Send(w, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    if (i == pages.ActivePageIndex()) active_tab = index;
    peer.tab_pages.push_back(i);
  }
  // Setting the current tab by message does not send TCN_SELCHANGE, so the sheets are shown and
  // hidden by hand below.
  Send(w, TCM_SETCURSEL, static_cast<WPARAM>(active_tab));
  for (int i = 0; i < pages.PageCount(); ++i) {
    TabSheet* sheet = pages.Page(i);
    // A sheet may have no window yet; it is then skipped here.
    if (HWND sheet_window = reinterpret_cast<HWND>(peer.backend.Handle(*sheet))) {
      ShowWindow(sheet_window,
                 sheet->Visible() && i == pages.ActivePageIndex() ? SW_SHOW : SW_HIDE);
    }
  }
}

void PushScrollInfo(HWND window, int max, int page, int position, bool shown) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // Windows counts nMax as part of the range, so callers pass the last position and not the number
  // of positions. An empty range arrives as -1 and becomes 0.
  info.nMax = std::max(max, 0);
  info.nPage = static_cast<UINT>(std::max(page, 0));
  info.nPos = position;
  SetScrollInfo(window, SB_VERT, &info, TRUE);
  // SetScrollInfo can show or hide the bar by itself when the page covers the range, so the wanted
  // visibility is set after it.
  ShowScrollBar(window, SB_VERT, shown ? TRUE : FALSE);
}

void PushIcon(Win32Peer& peer) {
  auto& form = static_cast<Form&>(peer.control);
  // The peer owns the icon it loaded and has to destroy it before taking another. A resource
  // number of 0 means no icon, and the null handle sent below then removes the one the window had.
  if (peer.icon) DestroyIcon(peer.icon);
  peer.icon = nullptr;
  if (form.IconResource() != 0) {
    const int size = form.IconSize() > 0 ? form.IconSize() : 16;
    peer.icon =
        static_cast<HICON>(LoadImageW(peer.backend.Module(), MAKEINTRESOURCEW(form.IconResource()),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  }
  // One handle serves as both the small and the big icon, so there is a single object to destroy
  // later.
  Send(peer.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(peer.icon));
  Send(peer.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(peer.icon));
}

// The system's own icon (the OEM icons OIC_HAND, OIC_QUES, OIC_BANG, OIC_NOTE), made at the
// control's size so that it is drawn sharp at any scale.
void PushSystemIcon(Win32Peer& peer) {
  auto& control = static_cast<SystemIcon&>(peer.control);
  int id = 0;
  switch (control.Icon()) {
    case SystemIconKind::Error:
      id = 32513;
      break;
    case SystemIconKind::Question:
      id = 32514;
      break;
    case SystemIconKind::Warning:
      id = 32515;
      break;
    case SystemIconKind::Information:
      id = 32516;
      break;
    case SystemIconKind::None:
      break;
  }
  // The old icon is destroyed only after the control has received its replacement, so the control
  // does not hold a dead handle in between.
  HICON old = peer.icon;
  // The size is kept at 1 or more because a zero would make LoadImageW use the resource's own size
  // instead of the control's.
  peer.icon = id == 0 ? nullptr
                      : static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(id), IMAGE_ICON,
                                                      std::max(control.Width(), 1),
                                                      std::max(control.Height(), 1), 0));
  Send(peer.hwnd, STM_SETICON, reinterpret_cast<WPARAM>(peer.icon), 0);
  if (old) DestroyIcon(old);
}

void PushWindowState(Win32Peer& peer) {
  auto& form = static_cast<Form&>(peer.control);
  WINDOWPLACEMENT placement{};
  // GetWindowPlacement fails unless length is filled in first. Reading the current placement lets
  // the fields not set below keep their values.
  placement.length = sizeof(placement);
  GetWindowPlacement(peer.hwnd, &placement);
  const Rect normal = form.NormalBounds();
  placement.rcNormalPosition = {normal.left, normal.top, normal.right, normal.bottom};
  // Each of the show commands other than SW_HIDE would make a hidden window appear, so a form that
  // is not visible yet stays hidden whatever its state.
  const bool visible = IsWindowVisible(peer.hwnd) != FALSE;
  switch (form.GetWindowState()) {
    case WindowState::Maximized:
      placement.showCmd = visible ? SW_SHOWMAXIMIZED : SW_HIDE;
      break;
    case WindowState::Minimized:
      placement.showCmd = visible ? SW_SHOWMINIMIZED : SW_HIDE;
      break;
    case WindowState::Normal:
      placement.showCmd = visible ? SW_SHOWNORMAL : SW_HIDE;
      break;
  }
  SetWindowPlacement(peer.hwnd, &placement);
}

void PushStyle(Win32Backend& backend, Win32Peer& peer) {
  Control& control = peer.control;
  switch (control.Kind()) {
    case ControlKind::Form: {
      DWORD style = 0;
      DWORD ex = 0;
      NativeStyles(control, &style, &ex);
      // Visibility is one of the style bits. Writing the style without it would mark a window that
      // is on the screen as hidden.
      if (IsWindowVisible(peer.hwnd)) style |= WS_VISIBLE;
      SetWindowLongPtrW(peer.hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
      SetWindowLongPtrW(peer.hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(ex));
      // For a top-level window this index sets the owner, not a parent.
      SetWindowLongPtrW(peer.hwnd, GWLP_HWNDPARENT,
                        static_cast<LONG_PTR>(static_cast<Form&>(control).OwnerWindow()));
      // Windows keeps frame measurements from the old style until SWP_FRAMECHANGED makes it work
      // them out again. Position, size and order are left alone here; PlaceWindow follows because
      // another frame leaves a different amount of room inside.
      SetWindowPos(peer.hwnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      backend.PlaceWindow(peer);
      break;
    }
    case ControlKind::Button:
      Send(peer.hwnd, BM_SETSTYLE,
           static_cast<Button&>(control).Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
      break;
    case ControlKind::Edit: {
      auto& edit = static_cast<Edit&>(control);
      Send(peer.hwnd, EM_SETREADONLY, edit.ReadOnly() ? TRUE : FALSE);
      // A limit of 0 does not forbid typing: the edit then uses its own largest length.
      Send(peer.hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(edit.MaxLength()));
      break;
    }
    case ControlKind::Memo:
    case ControlKind::ComboBox:
    case ControlKind::Label:
    case ControlKind::ListView:
    case ControlKind::DateTimePicker:
      // Some styles of these controls take effect only when the window is created, so it is
      // replaced. The peer has another window handle afterwards.
      RecreateWindow(backend, peer);
      break;
    case ControlKind::ScrollBox:
    case ControlKind::DrawGrid: {
      DWORD style = 0;
      DWORD ex = 0;
      NativeStyles(control, &style, &ex);
      // Only the extended style is written. The ordinary style of the live window also holds bits
      // that change while it runs, such as visibility and the scroll bar that PushScrollInfo shows
      // or hides.
      SetWindowLongPtrW(peer.hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(ex));
      SetWindowPos(peer.hwnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      break;
    }
    case ControlKind::BitButton:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
    case ControlKind::ListBox:
    case ControlKind::PageControl:
    case ControlKind::Panel:
    case ControlKind::RadioGroup:
    case ControlKind::TabSheet:
    case ControlKind::UpDown:
    case ControlKind::SystemIcon:
    default:
      InvalidateRect(peer.hwnd, nullptr, TRUE);
      break;
  }
}

}  // namespace

std::string NativeText(const Control& control) {
  // A multi-line edit breaks lines only at CR LF.
  if (control.Kind() != ControlKind::Memo) return control.Text();
  // Existing pairs are reduced to LF first so that no CR is doubled: "a\r\nb\nc" becomes "a\nb\nc"
  // and then "a\r\nb\r\nc". Replacing LF directly would turn the first break into CR CR LF.
  return ReplaceAll(ReplaceAll(control.Text(), "\r\n", "\n"), "\n", "\r\n");
}

void LayoutRadioButtons(Win32Backend& backend, Win32Peer& peer) {
  auto& group = static_cast<RadioGroup&>(peer.control);
  const int count = static_cast<int>(peer.parts.size());
  // With no buttons rows would be 0, and the height below divides by it.
  if (count == 0) return;
  // The height of a single digit stands for one line of the group's font, whatever the captions
  // are.
  const int caption = backend.MeasureText(group.GetFont(), "0", 0, kTextNoPrefix).height;
  const int columns = std::max(group.Columns(), 1);
  // Rounded up, and the buttons run down one column before the next begins: 5 buttons in 2 columns
  // need 3 rows, with 0 to 2 on the left and 3 and 4 on the right.
  const int rows = (count + columns - 1) / columns;
  const int top = caption + 2;
  // For a caption height of 15 and a group of 216 by 100 with those 5 buttons, top is 17, each row
  // gets (100 - 17 - 4) / 3 = 26 and each column (216 - 16) / 2 = 100. Button 4 lands at x = 108,
  // y = 43 and is 21 high. The lower bound of 1 keeps sizes positive in a group that is too small.
  const int height = std::max((group.Height() - top - 4) / rows, 1);
  const int width = std::max((group.Width() - 16) / columns, 1);
  for (int i = 0; i < count; ++i) {
    const int x = 8 + (i / rows) * width;
    const int y = top + (i % rows) * height;
    SetWindowPos(peer.parts[i], nullptr, x, y, width, std::min(height, caption + 6),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void PushProperty(Win32Backend& backend, Win32Peer& peer, Prop what) {
  // A control can change while it has no window. Such changes are dropped here without loss, since
  // PushAll reads the control's state when the window has been made.
  if (!peer.hwnd) return;
  // Marks the backend as the source of the change until this function returns. Pushes call each
  // other (Bounds leads to Grid, Items to ItemIndex), so scopes may be nested.
  Win32Backend::PushScope scope(backend);
  Control& control = peer.control;
  HWND w = peer.hwnd;
  const ControlKind kind = control.Kind();
  switch (what) {
    case Prop::Bounds:
      // The window gets its new size first, since the steps after it arrange contents within that
      // size.
      backend.PlaceWindow(peer);
      if (auto* container = dynamic_cast<Container*>(&control)) backend.PlaceChildren(*container);
      if (kind == ControlKind::RadioGroup) LayoutRadioButtons(backend, peer);
      if (kind == ControlKind::DrawGrid) PushProperty(backend, peer, Prop::Grid);
      if (kind == ControlKind::ScrollBox) PushProperty(backend, peer, Prop::Scroll);
      if (kind == ControlKind::SystemIcon) PushSystemIcon(peer);  // made at the new size
      break;
    case Prop::Text:
      if (kind == ControlKind::TabSheet) break;  // its page control shows the caption
      // A drop-down list has no edit field; what it shows is the selected item, which
      // Prop::ItemIndex sets.
      if (kind == ControlKind::ComboBox &&
          static_cast<ComboBox&>(control).Style() == ComboStyle::DropDownList) {
        break;
      }
      SetText(w, NativeText(control));
      if (kind == ControlKind::Panel || kind == ControlKind::GroupBox ||
          kind == ControlKind::RadioGroup || kind == ControlKind::BitButton) {
        InvalidateRect(w, nullptr, TRUE);
      }
      break;
    case Prop::Visible:
      if (kind == ControlKind::Form) break;  // forms show through ShowModal and Show
      if (kind == ControlKind::TabSheet) {
        const auto& sheet = static_cast<TabSheet&>(control);
        // Being visible is not enough for a sheet: it must also be the active page, the same rule
        // that PushPages applies.
        ShowWindow(w, sheet.Visible() && sheet.Pages().ActivePage() == &sheet ? SW_SHOW : SW_HIDE);
      } else {
        // SW_SHOWNA shows the child without activating it.
        ShowWindow(w, control.Visible() ? SW_SHOWNA : SW_HIDE);
      }
      break;
    case Prop::Enabled:
      EnableWindow(w, control.Enabled() ? TRUE : FALSE);
      // A disabled parent blocks input to its children but does not make them look disabled, so
      // each radio button is told as well.
      for (HWND part : peer.parts) EnableWindow(part, control.Enabled() ? TRUE : FALSE);
      break;
    case Prop::Font: {
      if (kind == ControlKind::Form) {
        const int scale = static_cast<const Form&>(control).Px(1000);
        // The number itself is stored in place of a handle, so there is nothing to free when the
        // property goes.
        SetPropW(w, kScaleProperty, reinterpret_cast<HANDLE>(static_cast<intptr_t>(scale)));
      }
      // The font stays the property of the backend's cache; WM_SETFONT does not hand it over, so
      // the cache must keep it for as long as a window uses it.
      HFONT font = backend.fonts().Get(control.GetFont());
      Send(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
      for (HWND part : peer.parts) Send(part, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
      if (kind == ControlKind::ComboBox) {
        // A combo box takes its height from its font. The height it ended up with is read back
        // into the control, while the width stays the control's own.
        RECT r{};
        GetWindowRect(w, &r);
        control.UserResized(control.Width(), r.bottom - r.top);
      }
      break;
    }
    // A new colour needs no message of its own: OnControlColor reads it when the repaint asks for
    // it.
    case Prop::Colour:
    case Prop::Repaint:
    case Prop::Glyph:
      if (what == Prop::Glyph && kind == ControlKind::BitButton) {
        const std::string& resource = static_cast<BitButton&>(control).GlyphResource();
        // The reset frees the previous bitmap. An empty name, or a resource that cannot be loaded,
        // leaves null, and DrawBitButton then draws the caption alone.
        peer.glyph.reset(resource.empty() ? nullptr
                                          : static_cast<HBITMAP>(LoadImageW(
                                                backend.Module(), Wide(resource).c_str(),
                                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
      }
      InvalidateRect(w, nullptr, TRUE);
      break;
    case Prop::Style:
      // This may replace the window, after which w is a dead handle, so nothing may use w after
      // this call.
      PushStyle(backend, peer);
      break;
    case Prop::Items:
      PushItems(peer);
      break;
    case Prop::ItemIndex:
      if (kind == ControlKind::ListBox) {
        Send(w, LB_SETCURSEL, static_cast<WPARAM>(static_cast<ListBox&>(control).ItemIndex()));
      } else if (kind == ControlKind::ComboBox) {
        auto& combo = static_cast<ComboBox&>(control);
        Send(w, CB_SETCURSEL, static_cast<WPARAM>(combo.ItemIndex()));
        // Index -1 makes CB_SETCURSEL blank the edit field, so typed text that matches no item is
        // put back. With a real index the combo box fills in the item's text itself.
        if (combo.Style() == ComboStyle::DropDown && combo.ItemIndex() < 0)
          SetText(w, combo.Text());
      } else if (kind == ControlKind::RadioGroup) {
        const int index = static_cast<RadioGroup&>(control).ItemIndex();
        // These buttons do not clear each other, so each gets its state: a mark for the chosen one
        // and none for the rest.
        for (size_t i = 0; i < peer.parts.size(); ++i) {
          Send(peer.parts[i], BM_SETCHECK,
               static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED);
        }
      } else if (kind == ControlKind::ListView) {
        const int index = static_cast<ListView&>(control).ItemIndex();
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = 0;
        // Row -1 stands for all rows: the old selection and focus are cleared everywhere before
        // one row gets them. With a negative index it ends there, and nothing is selected.
        Send(w, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        if (index >= 0) {
          state.state = LVIS_SELECTED | LVIS_FOCUSED;
          Send(w, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
          // FALSE asks for the whole row to be in view; a partly visible one is scrolled in.
          Send(w, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
        }
      }
      break;
    case Prop::Checked:
      // The cast does not look at the kind, so this property may be pushed for check boxes only;
      // PushAll skips it for the others.
      Send(w, BM_SETCHECK, static_cast<CheckBox&>(control).Checked() ? BST_CHECKED : BST_UNCHECKED);
      break;
    case Prop::Selection: {
      auto& edit = static_cast<Edit&>(control);
      const int start = edit.StoredSelStart();
      // The message takes two ends, not a length: start 3 with length 4 is sent as 3 and 7.
      Send(w, EM_SETSEL, static_cast<WPARAM>(start),
           static_cast<LPARAM>(start + edit.StoredSelLength()));
      break;
    }
    case Prop::Columns:
      if (kind == ControlKind::ListView) PushColumns(peer);
      break;
    case Prop::Pages:
      if (kind == ControlKind::PageControl) PushPages(peer);
      break;
    case Prop::Value:
      if (kind == ControlKind::UpDown) {
        auto& arrows = static_cast<UpDown&>(control);
        // The edit it belongs to, for whoever asks the arrows (they move nothing themselves).
        Send(
            w, UDM_SETBUDDY,
            arrows.Associate() ? reinterpret_cast<WPARAM>(backend.Handle(*arrows.Associate())) : 0);
        // The range goes before the position, because the arrows force a position into the range
        // they have at that moment: 150 sent while the range is still 0 to 100 would end as 100.
        Send(w, UDM_SETRANGE32, static_cast<WPARAM>(arrows.Min()),
             static_cast<LPARAM>(arrows.Max()));
        Send(w, UDM_SETPOS32, 0, static_cast<LPARAM>(arrows.Position()));
      } else if (kind == ControlKind::DateTimePicker) {
        auto& picker = static_cast<DateTimePicker&>(control);
        SYSTEMTIME st = platform::ToSystemTime(picker.Date());
        if (picker.ShowCheckBox() && !picker.Checked()) {
          // The date stays for when the box is ticked again. The time goes with "no date" too:
          // some pickers (Wine's) refuse GDT_NONE without one and keep the box ticked.
          Send(w, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
          Send(w, DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&st));
        } else {
          Send(w, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
        }
      }
      break;
    case Prop::Grid:
      if (kind == ControlKind::DrawGrid) {
        auto& grid = static_cast<DrawGrid&>(control);
        // The highest position Windows lets the thumb reach is nMax - page + 1. With a MaxTopRow
        // of 90 and 10 visible rows, nMax is 99 and the thumb stops at 99 - 10 + 1 = 90, the last
        // valid top row.
        const int page = grid.VisibleRowCount();
        PushScrollInfo(w, grid.MaxTopRow() + page - 1, page, grid.TopRow(),
                       grid.VertScrollBarShown());
        InvalidateRect(w, nullptr, FALSE);
      }
      break;
    case Prop::Scroll:
      if (kind == ControlKind::ScrollBox) {
        auto& box = static_cast<ScrollBox&>(control);
        // The range is in pixels and its last position is one less than its length: 500 pixels of
        // content in a client height of 200 give 0 to 499, and the thumb stops at 300.
        PushScrollInfo(w, box.VertRange() - 1, box.ClientHeight(), box.ScrollPos(),
                       box.VertScrollBarShown());
        // The children are real windows, so scrolling means placing them again.
        backend.PlaceChildren(box);
      }
      break;
    case Prop::Icon:
      if (kind == ControlKind::Form) PushIcon(peer);
      if (kind == ControlKind::SystemIcon) PushSystemIcon(peer);
      break;
    case Prop::WindowState:
      if (kind == ControlKind::Form) PushWindowState(peer);
      break;
    case Prop::DroppedDown:
      Send(w, CB_SHOWDROPDOWN, static_cast<ComboBox&>(control).DroppedDown() ? TRUE : FALSE);
      break;
  }
}

void PushAll(Win32Backend& backend, Win32Peer& peer) {
  // The order matters. The font comes before the bounds because it decides a combo box's height,
  // columns before the items that fill them, and items before the index that selects one.
  // Visibility is last, so the window appears finished. Style is left out: for several kinds it
  // leads to RecreateWindow, which calls this function again.
  for (Prop what : {Prop::Font, Prop::Bounds, Prop::Columns, Prop::Items, Prop::ItemIndex,
                    Prop::Checked, Prop::Pages, Prop::Value, Prop::Grid, Prop::Scroll, Prop::Glyph,
                    Prop::Icon, Prop::Enabled, Prop::Visible}) {
    const ControlKind kind = peer.control.Kind();
    if (what == Prop::Checked && kind != ControlKind::CheckBox) continue;
    if (what == Prop::DroppedDown) continue;
    PushProperty(backend, peer, what);
  }
  // A new edit window shows the control's text; the caret goes where the control says.
  if (dynamic_cast<Edit*>(&peer.control)) PushProperty(backend, peer, Prop::Selection);
}

void RecreateWindow(Win32Backend& backend, Win32Peer& peer) {
  HWND old = peer.hwnd;
  if (!old) return;
  // Asked before the window is destroyed, since destroying it takes the focus away.
  const bool had_focus = GetFocus() == old;
  // Everything that leads from the window to the peer is undone before DestroyWindow, which sends
  // messages while it runs. With hwnd null, a push arriving in that time returns at once.
  if (peer.subclassed) UnsubclassNative(old);
  backend.Unregister(old);
  peer.hwnd = nullptr;
  peer.subclassed = false;
  // Windows expects a program to remove the properties it attached before the window is destroyed.
  for (const wchar_t* property : {kNameProperty, kPicturesProperty}) RemovePropW(old, property);
  DestroyWindow(old);
  CreateNativeWindow(backend, peer);
  PushAll(backend, peer);
  // The handle is checked because the new window may not have been created; PushAll has then done
  // nothing either.
  if (had_focus && peer.hwnd) SetFocus(peer.hwnd);
}

void PullProperty(Win32Backend& backend, Win32Peer& peer, Prop what) {
  (void)backend;
  Control& control = peer.control;
  switch (what) {
    case Prop::Selection:
      if (auto* edit = dynamic_cast<Edit*>(&control)) {
        // The ends are fetched through pointers because the message's return value has just 16
        // bits for each, too few for long texts.
        DWORD start = 0;
        DWORD end = 0;
        Send(peer.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
             reinterpret_cast<LPARAM>(&end));
        // The window gives two ends and the control wants a length: 3 and 7 become start 3, length
        // 4.
        edit->UserSelectionChanged(static_cast<int>(start), static_cast<int>(end - start));
      }
      break;
    case Prop::Columns:
      if (auto* view = dynamic_cast<ListView*>(&control)) {
        HWND header = reinterpret_cast<HWND>(Send(peer.hwnd, LVM_GETHEADER));
        const int native = header ? static_cast<int>(Send(header, HDM_GETITEMCOUNT)) : 0;
        // The number of columns comes from the window and not from the control, so each index
        // asked for exists there. Widths are reported whether or not they changed.
        for (int i = 0; i < native; ++i) {
          view->UserColumnResized(i, static_cast<int>(Send(peer.hwnd, LVM_GETCOLUMNWIDTH, i)));
        }
      }
      break;
    case Prop::Bounds:
    case Prop::Checked:
    case Prop::Colour:
    case Prop::DroppedDown:
    case Prop::Enabled:
    case Prop::Font:
    case Prop::Glyph:
    case Prop::Grid:
    case Prop::Icon:
    case Prop::ItemIndex:
    case Prop::Items:
    case Prop::Pages:
    case Prop::Repaint:
    case Prop::Scroll:
    case Prop::Style:
    case Prop::Text:
    case Prop::Value:
    case Prop::Visible:
    case Prop::WindowState:
    default:
      break;
  }
}

}  // namespace linnet::kit::win32
