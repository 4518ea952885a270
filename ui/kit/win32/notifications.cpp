// The messages a window gets about its children: commands and notifications of standard
// controls, their colours, and the drawing of picture buttons. Each becomes the child control's
// User... entry point; nothing is reported while the backend itself changes a control.
#include <windows.h>
// The common-controls headers need the base definitions first.
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/ole_date.h"
#include "ui/kit/kit.h"
#include "ui/kit/win32/win32_backend.h"

namespace linnet::kit::win32 {
namespace {

// ---- Messages a parent window gets about its children. ----

void OnCommand(Win32Backend& backend, HWND child, int code) {
  // The radio buttons of a group are registered under the group's own peer, so the peer found here
  // may belong to a control whose main window is not this child.
  Win32Peer* peer = backend.PeerOf(child);
  // Setting a control from code makes Windows send the same codes as typing does: SetWindowTextW
  // on an edit sends EN_CHANGE. Without this check a pushed value would come back as if the user
  // had entered it.
  if (!peer || backend.pushing()) return;
  Control& control = peer->control;
  backend.RunGuarded([&] {
    switch (control.Kind()) {
      case ControlKind::Button:
      case ControlKind::BitButton:
      case ControlKind::CheckBox:
        if (code == BN_CLICKED) control.UserClick();
        break;
      case ControlKind::RadioGroup:
        if (code == BN_CLICKED) {
          // PushItems makes one button for each item, in item order, so the position in parts is
          // the item's index. The group's own window leads to the same peer but is not in parts,
          // hence the check for end().
          auto it = std::find(peer->parts.begin(), peer->parts.end(), child);
          if (it != peer->parts.end()) {
            static_cast<RadioGroup&>(control).UserSelect(
                static_cast<int>(it - peer->parts.begin()));
          }
        }
        break;
      case ControlKind::Edit:
      case ControlKind::Memo:
        // EN_CHANGE arrives after the edit has taken the change, so the text read here is already
        // the new one.
        if (code == EN_CHANGE) static_cast<Edit&>(control).UserTextChanged(WindowText(child));
        break;
      case ControlKind::ComboBox: {
        auto& combo = static_cast<ComboBox&>(control);
        if (code == CBN_SELCHANGE) {
          // When CBN_SELCHANGE arrives the list has its new selection but the edit field may still
          // show the old text, so the index is reported and not the text. With nothing selected
          // the message answers CB_ERR, which is -1.
          combo.UserSelect(static_cast<int>(SendMessageW(child, CB_GETCURSEL, 0, 0)));
        } else if (code == CBN_EDITCHANGE) {
          combo.UserTextChanged(WindowText(child));
        } else if (code == CBN_DROPDOWN || code == CBN_CLOSEUP) {
          combo.UserDroppedDown(code == CBN_DROPDOWN);
        }
        break;
      }
      case ControlKind::ListBox:
        if (code == LBN_SELCHANGE) {
          // LB_GETCURSEL answers LB_ERR (-1) when no row is selected, and that value is passed on
          // as it is.
          static_cast<ListBox&>(control).UserSelect(
              static_cast<int>(SendMessageW(child, LB_GETCURSEL, 0, 0)));
        } else if (code == LBN_DBLCLK) {
          control.UserDoubleClick();
        }
        break;
      case ControlKind::Label:
        // A static control sends these codes only if it was created with SS_NOTIFY.
        if (code == STN_CLICKED) control.UserClick();
        if (code == STN_DBLCLK) control.UserDoubleClick();
        break;
      case ControlKind::DateTimePicker:
      case ControlKind::DrawGrid:
      case ControlKind::Form:
      case ControlKind::GroupBox:
      case ControlKind::ListView:
      case ControlKind::PageControl:
      case ControlKind::Panel:
      case ControlKind::ScrollBox:
      case ControlKind::TabSheet:
      case ControlKind::UpDown:
      case ControlKind::SystemIcon:
      default:
        break;
    }
  });
}

// Returns true when the answer in result must go back to the sender. That is the case for the
// arrows of an UpDown; after other notifications result is left untouched and the message goes on
// to its usual handling.
bool OnNotify(Win32Backend& backend, const NMHDR& header, LRESULT& result) {
  Win32Peer* peer = backend.PeerOf(header.hwndFrom);
  if (!peer || backend.pushing()) return false;
  Control& control = peer->control;
  bool handled = false;
  backend.RunGuarded([&] {
    switch (control.Kind()) {
      case ControlKind::ListView: {
        auto& view = static_cast<ListView&>(control);
        // The view is formed before the code is known, but its fields are read only for
        // LVN_ITEMCHANGED and LVN_COLUMNCLICK, whose data is an NMLISTVIEW. For the mouse codes
        // the header alone is used.
        const auto& item = reinterpret_cast<const NMLISTVIEW&>(header);
        // Only a flip of the selected bit counts. With LVIS_FOCUSED as 1 and LVIS_SELECTED as 2,
        // going from 0 to 3 gives 3 & 2, a selection; going from 3 to 2 gives 1 & 2, which is
        // zero, so a mere loss of focus is ignored.
        if (header.code == LVN_ITEMCHANGED && (item.uChanged & LVIF_STATE) &&
            ((item.uNewState ^ item.uOldState) & LVIS_SELECTED)) {
          if (item.uNewState & LVIS_SELECTED) {
            // A row that loses its selection does not by itself mean that nothing is selected. The
            // other branch searches from before the first row and reports -1 when no selected row
            // is left.
            view.UserSelect(item.iItem);
          } else if (SendMessageW(header.hwndFrom, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                  LVNI_SELECTED) == -1) {
            view.UserSelect(-1);
          }
        } else if (header.code == LVN_COLUMNCLICK) {
          view.UserColumnClick(item.iSubItem);
        } else if (header.code == NM_DBLCLK) {
          control.UserDoubleClick();
        } else if (header.code == NM_CLICK) {
          control.UserClick();
        }
        break;
      }
      case ControlKind::PageControl:
        if (header.code == TCN_SELCHANGE) {
          const int tab = static_cast<int>(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0));
          // Tabs and pages are numbered differently because a page with a hidden tab gets no tab.
          // With pages 0, 1 and 2 and page 1 hidden, tab_pages is {0, 2}, so tab 1 selects page 2.
          // A current tab of -1 falls out here.
          if (tab >= 0 && tab < static_cast<int>(peer->tab_pages.size())) {
            static_cast<PageControl&>(control).UserSelectPage(peer->tab_pages[tab]);
          }
        }
        break;
      case ControlKind::DateTimePicker:
        if (header.code == DTN_DATETIMECHANGE) {
          auto& picker = static_cast<DateTimePicker&>(control);
          const auto& change = reinterpret_cast<const NMDATETIMECHANGE&>(header);
          // GDT_VALID is zero, so it has to be compared and cannot be tested as a bit. When the
          // box is unticked the notification carries no usable date, and the control's own date is
          // reported back unchanged.
          const bool checked = change.dwFlags == GDT_VALID;
          double date = picker.Date();
          if (checked) {
            // The picker edits the day; the time of day the control held stays.
            const double time = date - static_cast<long long>(date);
            // For a held value of 45000.75 the fraction is 0.75; picking the day numbered 45010
            // gives 45010.75. A fraction that is not positive adds nothing.
            date = EncodeOleDate({change.st.wYear, change.st.wMonth, change.st.wDay}) +
                   (time > 0 ? time : 0);
          }
          picker.UserChanged(date, checked);
        }
        break;
      case ControlKind::UpDown:
        if (header.code == UDN_DELTAPOS) {
          const auto& step = reinterpret_cast<const NMUPDOWN&>(header);
          // The size of iDelta can grow while an arrow is held down, so only its sign is used:
          // each notification is one step. The new position reaches the arrows again through
          // Prop::Value.
          static_cast<UpDown&>(control).UserStep(step.iDelta > 0 ? 1 : -1);
          result = TRUE;  // the control's position is ours to set
          handled = true;
        }
        break;
      case ControlKind::BitButton:
      case ControlKind::Button:
      case ControlKind::CheckBox:
      case ControlKind::ComboBox:
      case ControlKind::DrawGrid:
      case ControlKind::Edit:
      case ControlKind::Form:
      case ControlKind::GroupBox:
      case ControlKind::Label:
      case ControlKind::ListBox:
      case ControlKind::Memo:
      case ControlKind::Panel:
      case ControlKind::RadioGroup:
      case ControlKind::ScrollBox:
      case ControlKind::SystemIcon:
      case ControlKind::TabSheet:
      default:
        break;
    }
  });
  return handled;
}

// The brush returned stays ours: it is a stock object or belongs to the backend's cache, and
// Windows does not delete it after painting. Null makes RouteChildMessage leave the message to the
// default colours.
HBRUSH OnControlColor(Win32Backend& backend, HDC dc, HWND child) {
  Win32Peer* peer = backend.PeerOf(child);
  if (!peer) return nullptr;
  Control& control = peer->control;
  SetTextColor(dc, ToColorRef(control.Enabled() ? control.GetFont().color : kColorGrayText));
  // With a hollow brush and a transparent text background nothing is painted behind the letters,
  // so what lies under the label stays visible.
  if (auto* label = dynamic_cast<Label*>(&control); label && label->Transparent()) {
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  // A disabled edit shows the platform's grey unless it has a colour of its own.
  Color color = control.GetColor();
  // The cast covers memos too, since Memo derives from Edit.
  if (dynamic_cast<Edit*>(&control) && !control.Enabled() && color == kColorWindow) {
    color = kColorBtnFace;
  }
  // The background colour fills the cells behind the text and the brush fills the rest of the
  // control, so both must come from the same colour or the text would stand in a box.
  SetBkColor(dc, ToColorRef(color));
  return backend.brushes().Get(color);
}

// A picture button: frame, glyph (transparent where the bottom-left pixel's colour is), caption.
void DrawBitButton(Win32Backend& backend, const DRAWITEMSTRUCT& item) {
  Win32Peer* peer = backend.PeerOf(item.hwndItem);
  if (!peer) return;
  // The cast relies on owner-drawn buttons being BitButtons; RouteChildMessage checks only that
  // the item is a button.
  auto& button = static_cast<BitButton&>(peer->control);
  RECT r = item.rcItem;
  const bool pushed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  // The default button's black frame takes one pixel on each side, and the smaller rectangle is
  // what the frame, the contents and the focus mark are laid out in.
  if (button.Default()) {
    FrameRect(item.hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&r, -1, -1);
  }
  DrawFrameControl(item.hDC, &r, DFC_BUTTON,
                   DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
  // A drawn glyph is copied from its image's own device context (its bitmap cannot be selected
  // into a second one); a resource glyph is selected into a context of its own.
  HDC source = nullptr;
  // The order of these two matters: locals are destroyed in reverse, so the bitmap is taken out of
  // the context before the context is deleted. The peer keeps the bitmap for the next drawing.
  UniqueDc resource_dc;
  std::optional<Selection> resource_in;
  int glyph_width = 0;
  int glyph_height = 0;
  // A drawn glyph takes precedence over one loaded from a resource. With neither, source stays
  // null and the sizes stay zero, which leaves the caption alone in the middle.
  if (!button.Glyph().Empty()) {
    source = ImageDc(button.Glyph().image());
    glyph_width = button.Glyph().Width();
    glyph_height = button.Glyph().Height();
  } else if (HBITMAP resource = peer->glyph.get()) {
    BITMAP info{};
    GetObjectW(resource, sizeof(info), &info);
    glyph_width = info.bmWidth;
    glyph_height = std::abs(info.bmHeight);
    resource_dc.reset(CreateCompatibleDC(item.hDC));
    resource_in.emplace(resource_dc.get(), resource);
    source = resource_dc.get();
  }
  const std::wstring caption = Wide(button.Caption());
  SIZE text{};
  // The font must be in the context before the caption is measured, and it stays there until the
  // function returns, so measuring and drawing agree.
  Selection font(item.hDC, backend.fonts().Get(button.GetFont()));
  GetTextExtentPoint32W(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text);
  const int gap = source && !caption.empty() ? 4 : 0;
  // Glyph, gap and caption are centred as one block. In a button from 0 to 100 with a glyph of 16
  // and a caption of 40, total is 60 and x is 20: the glyph is at 20 and the text at 40, or, with
  // the glyph on the right, the text at 20 and the glyph at 64. A pressed button shifts everything
  // by one pixel.
  const int total = glyph_width + gap + text.cx;
  int x = (r.left + r.right - total) / 2 + (pushed ? 1 : 0);
  const int y = (r.top + r.bottom) / 2 + (pushed ? 1 : 0);
  const bool glyph_right = button.Layout() == GlyphLayout::Right;
  const int glyph_x = glyph_right ? x + text.cx + gap : x;
  const int text_x = glyph_right ? x : x + glyph_width + gap;
  std::vector<PictureMark> marks;
  if (source) {
    const COLORREF transparent = GetPixel(source, 0, glyph_height - 1);
    const POINT at{glyph_x, y - glyph_height / 2};
    TransparentBlt(item.hDC, at.x, at.y, glyph_width, glyph_height, source, 0, 0, glyph_width,
                   glyph_height, transparent);
    marks.push_back(MarkPicture(source, glyph_width, glyph_height, at, transparent));
  }
  NotePictures(*peer, marks);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  // Halving rounds down, so the extra 1 keeps odd heights whole: a text 13 high around y = 15 gets
  // 9 to 22.
  RECT text_rect{text_x, y - text.cy / 2, text_x + text.cx, y + text.cy / 2 + 1};
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text_rect,
            DT_SINGLELINE | DT_NOCLIP);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(item.hDC, &focus);
  }
}

}  // namespace

// What every window that holds controls does with its children's messages.
bool RouteChildMessage(Win32Backend& backend, UINT message, WPARAM wparam, LPARAM lparam,
                       LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // A zero lparam means that the command comes from a menu or an accelerator and not from a
      // child. False is returned in both cases, so the caller may still handle the command itself.
      if (lparam) OnCommand(backend, reinterpret_cast<HWND>(lparam), HIWORD(wparam));
      return false;
    case WM_NOTIFY:
      return OnNotify(backend, *reinterpret_cast<const NMHDR*>(lparam), result);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (HBRUSH brush = OnControlColor(backend, reinterpret_cast<HDC>(wparam),
                                        reinterpret_cast<HWND>(lparam))) {
        result = reinterpret_cast<LRESULT>(brush);
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      // Owner-drawn menus, lists and the like use the same message; they are left to the caller.
      if (item.CtlType != ODT_BUTTON) return false;
      DrawBitButton(backend, item);
      result = TRUE;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace linnet::kit::win32
