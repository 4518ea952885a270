// The custom-field lists of the edit-contact dialog: on the contact-person, work, personal and
// other pages a list of the contact's custom values of the page's group, with buttons to add,
// edit and delete values (through the custom-value dialog) and a button that shows or hides the
// list. The collapse state of each page's list and the column widths live in the settings.
//
// Values whose field no longer admits the page's group are not shown; they are kept in the
// page's HiddenValues and come back unchanged when the lists are collected after OK.
//
// A date is shown in the system's short date format and read back the same way; the lists only
// ever hold dates written by that format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/user_field.h"
#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TPhoneBook;
class TSettings;
class TfmMessage;
class TfmEditUserFieldValue;

// One page of the edit-contact dialog. Pages without a list (summary, note) keep the list's
// controls null and Group 0; the note page has no scroll box either.
struct TTabInfo {
  kit::TabSheet* Sheet = nullptr;
  kit::ScrollBox* Box = nullptr;
  kit::BitButton* ExpandButton = nullptr;
  kit::ListView* List = nullptr;
  kit::Panel* ButtonsPanel = nullptr;
  kit::BitButton* AddButton = nullptr;
  kit::BitButton* EditButton = nullptr;
  kit::BitButton* DeleteButton = nullptr;
  int Group = 0;
  std::vector<TUserFieldValue> HiddenValues;
};

// The key of a group in the settings' collapse states: "Contact person", "Work", "Personal",
// "Other" (the contact grid's keys); "" for any other group.
std::string CustomListGroupKey(int group);

// Creates the expand button (tag 1), the buttons panel (tag 2) with its three buttons and the
// list (tag -1) on the page's box, the button at `top` and the list below it; control names end
// in `suffix` ("Person", "Work", ...).
void CreateCustomListControls(TTabInfo& tab, const std::string& suffix, int top);

// Draws the expand button's glyph: a white square of the button's height - 8 pixels with a
// black triangle pointing down while the list is shown, right while it is hidden.
void DrawExpandGlyph(kit::BitButton& button, bool list_shown);

class TCustomFieldLists {
 public:
  // `owner`: the edit-contact dialog, over which the value dialog and messages are shown.
  TCustomFieldLists(kit::Form& owner, TSettings& settings, const TLanguage& language,
                    const TPhoneBook& book, TfmMessage& message_box,
                    TfmEditUserFieldValue& value_dialog);

  // Wires the buttons and the list of a page; `relayout` lays the page out again after the
  // list was shown or hidden.
  void Connect(TTabInfo& tab, std::function<void()> relayout);
  // Gives the captions, column titles and hints of a page's list the current language.
  void ApplyTexts(TTabInfo& tab) const;

  // Empties the list and HiddenValues, applies the column widths and the collapse state and,
  // with `values`, fills the items in list order.
  void PrepareCustomList(TTabInfo& tab, const std::vector<TUserFieldValue>* values);
  // Replaces `target` with the page's items in list order followed by its HiddenValues.
  void CollectCustomValues(const TTabInfo& tab, std::vector<TUserFieldValue>& target) const;

  void AddValue(TTabInfo& tab);
  void EditValue(TTabInfo& tab);
  void DeleteValue(TTabInfo& tab);
  void ToggleExpand(TTabInfo& tab);

 private:
  std::string ValueText(const TUserFieldValue& value) const;
  // Puts a value into the item of its field; false when the user refused to replace a date.
  bool Merge(kit::ListView& list, int index, const TUserFieldValue& value);
  void Select(kit::ListView& list, int index);
  void DoubleClicked(TTabInfo& tab);

  kit::Form& owner_;
  TSettings& settings_;
  const TLanguage& language_;
  const TPhoneBook& book_;
  TfmMessage& message_box_;
  TfmEditUserFieldValue& value_dialog_;
};

}  // namespace linnet
