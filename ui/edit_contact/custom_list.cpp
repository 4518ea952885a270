// The values of the custom-field lists: filling a page's list from a contact, adding, editing,
// merging and deleting values, and collecting the list back into a value list.
#include "ui/edit_contact/custom_list.h"

#include <algorithm>

#include "platform/date_format.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "ui/custom_fields/field_value_dialog.h"
#include "ui/dialogs/message_box.h"

namespace linnet {
namespace {

// The value column of a list item; an item without sub-items counts as having an empty value.
std::string SubItem(const kit::ListItem& item) {
  return item.sub_items.empty() ? std::string() : item.sub_items.front();
}

// The definition of a field, or one that no value belongs to (no group, no order, no name)
// when the field is not loaded.
const TUserFieldProperty& OrNone(const TUserFieldProperty* field) {
  // Static, because callers receive a reference that has to outlive the call. Group 0 makes every
  // mask test against it fail, so PrepareCustomList treats the values of a field that is not
  // loaded as hidden.
  static const TUserFieldProperty kNone = [] {
    TUserFieldProperty none;
    none.FieldGroup = 0;
    none.FieldOrder = -1;
    return none;
  }();
  return field ? *field : kNone;
}
const TUserFieldProperty& FieldWithId(const TPhoneBook& book, int id) {
  return OrNone(book.FindUserField(&TUserFieldProperty::ID, id));
}
// List items carry the field only as their caption, so the name is the way back from an item to
// its definition.
const TUserFieldProperty& FieldNamed(const TPhoneBook& book, const std::string& name) {
  return OrNone(book.FindUserField(&TUserFieldProperty::Name, name));
}

}  // namespace

// The field's definition, not the value's own Type, decides how the value is shown. A date field
// without a date gives an empty text.
std::string TCustomFieldLists::ValueText(const TUserFieldValue& value) const {
  if (FieldWithId(book_, value.PropertyID).Type != kFieldDate) return value.Text;
  return value.HasDate ? platform::FormatShortDate(value.Date) : std::string();
}

// Refills the page's list from `values`; a null pointer leaves it empty. Values that do not belong
// on the page are set aside in tab.HiddenValues, from which CollectCustomValues returns them.
void TCustomFieldLists::PrepareCustomList(TTabInfo& tab,
                                          const std::vector<TUserFieldValue>* values) {
  kit::ListView& list = *tab.List;
  list.ClearItems();
  tab.HiddenValues.clear();

  const std::vector<int>& widths = settings_.State.UserFieldsValuesColWidths;
  // The stored widths and the list's columns may differ in number; only the columns that have both
  // are set.
  const int columns = std::min(list.ColumnCount(), static_cast<int>(widths.size()));
  for (int i = 0; i < columns; ++i) list.SetColumnWidth(i, widths[static_cast<size_t>(i)]);

  // A page seen for the first time starts with its list shown.
  const bool collapsed = settings_.EditCollapsedGroups[CustomListGroupKey(tab.Group)];
  list.SetVisible(!collapsed);
  tab.ButtonsPanel->SetVisible(!collapsed);
  DrawExpandGlyph(*tab.ExpandButton, !collapsed);

  if (values) {
    list.BeginUpdate();
    for (const TUserFieldValue& value : *values) {
      // Groups are bit masks: a field with FieldGroup 5 (1 + 4) shows a value of group 4, as 5 & 4
      // is 4, but not one of group 2, as 5 & 2 is 0.
      if ((FieldWithId(book_, value.PropertyID).FieldGroup & value.Group) == 0) {
        tab.HiddenValues.push_back(value);
        continue;
      }
      list.AddItem(
          {.caption = FieldWithId(book_, value.PropertyID).Name, .sub_items = {ValueText(value)}});
    }
    list.EndUpdate();
  }
  if (list.Count() > 0) list.SetItemIndex(0);
}

// The reverse of PrepareCustomList: turns each item's caption and text back into a value,
// replacing what `target` held. The hidden values follow after the listed ones, so they are kept
// but may change their place.
void TCustomFieldLists::CollectCustomValues(const TTabInfo& tab,
                                            std::vector<TUserFieldValue>& target) const {
  target.clear();
  for (const kit::ListItem& item : tab.List->Items()) {
    TUserFieldValue value;
    value.PropertyID = FieldNamed(book_, item.caption).ID;
    value.Type = FieldNamed(book_, item.caption).Type == kFieldDate ? kFieldDate : kFieldText;
    value.Group = tab.Group;
    if (value.Type == kFieldDate) {
      // The date is taken back from its displayed text, so FormatShortDate and ParseShortDate must
      // agree on the format. HasDate is set only when the text parses.
      if (const auto date = platform::ParseShortDate(SubItem(item))) {
        value.Date = *date;
        value.HasDate = true;
      }
    } else {
      value.Text = SubItem(item);
    }
    target.push_back(std::move(value));
  }
  target.insert(target.end(), tab.HiddenValues.begin(), tab.HiddenValues.end());
}

void TCustomFieldLists::Select(kit::ListView& list, int index) {
  list.SetItemIndex(index);
  // The list can be hidden, as it is for a collapsed group, so the focus is requested only where
  // it can be taken.
  if (list.CanFocus()) list.SetFocus();
}

// Puts `value` into the existing item at `index`. Texts are appended, "a" and "b" becoming "a, b";
// a date can only be replaced, and only after the user agrees. Returns false when the old date
// stays, which EditValue relies on.
bool TCustomFieldLists::Merge(kit::ListView& list, int index, const TUserFieldValue& value) {
  const kit::ListItem& item = list.Item(index);
  if (FieldWithId(book_, value.PropertyID).Type != kFieldDate) {
    const std::string old = SubItem(item);
    list.SetSubItem(index, 0, old.empty() ? value.Text : old + ", " + value.Text);
    return true;
  }
  const std::string question =
      FormatText(language_.Message(TMessage::kReplaceCustomValue), {item.caption});
  // Any result but Yes keeps the old date; Esc answers No with these buttons.
  if (message_box_.ShowMessageBox(owner_.Handle(), question, TMessageKind::Confirmation,
                                  kMbYes | kMbNo, kMbYes) != kit::mrYes) {
    return false;
  }
  list.SetSubItem(index, 0, ValueText(value));
  return true;
}

void TCustomFieldLists::AddValue(TTabInfo& tab) {
  kit::ListView& list = *tab.List;
  TUserFieldValue start;
  start.Group = tab.Group;
  // The field of the selected item is offered as the starting choice.
  if (list.ItemIndex() >= 0)
    start.PropertyID = FieldNamed(book_, list.Item(list.ItemIndex()).caption).ID;
  // The dialog tells about a group without fields itself (message 34) and returns nothing.
  const auto chosen = value_dialog_.Execute(owner_.Handle(), TUserFieldDialogMode::kAdd, start);
  if (!chosen) return;

  const std::string name = FieldWithId(book_, chosen->PropertyID).Name;
  int index = list.IndexOfCaption(name);
  if (index >= 0) {
    // The result is not needed here: whether or not the date was replaced, the existing item is
    // selected.
    Merge(list, index, *chosen);
  } else {
    // Keep the list in field order: after the last item whose field comes no later.
    const int order = FieldNamed(book_, name).FieldOrder;
    // The last match wins: among items of order 1, 3 and 5 a new one of order 3 goes to index 2,
    // behind its equal. Without a match it goes to the top.
    index = 0;
    for (int i = 0; i < list.Count(); ++i)
      if (FieldNamed(book_, list.Item(i).caption).FieldOrder <= order) index = i + 1;
    list.InsertItem(index, {.caption = name, .sub_items = {ValueText(*chosen)}});
  }
  Select(list, index);
}

void TCustomFieldLists::EditValue(TTabInfo& tab) {
  kit::ListView& list = *tab.List;
  const int index = list.ItemIndex();
  if (index < 0) return;
  // A copy, so that the caption and data remain usable while the dialog runs and the list item is
  // replaced.
  const kit::ListItem item = list.Item(index);

  TUserFieldValue start;
  start.Group = tab.Group;
  start.PropertyID = FieldNamed(book_, item.caption).ID;
  start.Type = FieldNamed(book_, item.caption).Type == kFieldDate ? kFieldDate : kFieldText;
  if (start.Type == kFieldDate) {
    if (const auto date = platform::ParseShortDate(SubItem(item))) {
      start.Date = *date;
      start.HasDate = true;
    }
  } else {
    start.Text = SubItem(item);
  }
  const auto chosen = value_dialog_.Execute(owner_.Handle(), TUserFieldDialogMode::kEdit, start);
  if (!chosen) return;

  const std::string name = FieldWithId(book_, chosen->PropertyID).Name;
  const int other = list.IndexOfCaption(name);
  // The item is rewritten in place, with its data kept, when the field is unchanged or no other
  // item holds the newly chosen field.
  if (chosen->PropertyID == start.PropertyID || other < 0 || other == index) {
    list.SetItem(index, {.caption = name, .sub_items = {ValueText(*chosen)}, .data = item.data});
    Select(list, index);
    return;
  }
  // The edited value joins the item of the field it now belongs to. When the user keeps that
  // item's date, the edited item stays as it was rather than being lost.
  if (!Merge(list, other, *chosen)) {
    Select(list, index);
    return;
  }
  // Deleted only after the merge has succeeded. Items behind it move up by one: with index 1 and
  // other 3, the merged item ends at 2.
  list.DeleteItem(index);
  Select(list, other > index ? other - 1 : other);
}

void TCustomFieldLists::DeleteValue(TTabInfo& tab) {
  kit::ListView& list = *tab.List;
  const int index = list.ItemIndex();
  if (index < 0) return;
  list.DeleteItem(index);
  if (list.Count() > 0) {
    // The item that moves up into the gap is selected, or the new last one: deleting index 2 of
    // three items selects min(2, 1) = 1.
    Select(list, std::min(index, list.Count() - 1));
  } else if (list.CanFocus()) {
    list.SetFocus();
  }
}

}  // namespace linnet
