// The configuration dialog's custom-fields page: a working copy of the phone book's custom field
// definitions, stored only on OK.
#include <algorithm>
#include <string>

#include "base/utf.h"
#include "editing/contact_editor.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "ui/custom_fields/field_definition_dialog.h"
#include "ui/dialogs/message_box.h"
#include "ui/options/options_dialog.h"

namespace linnet {
namespace {

constexpr int kSubAttr = 0;
constexpr int kSubGroup = 1;
constexpr int kSubType = 2;

// Lower case for sorting: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic capitals, which
// covers the languages the plugin is translated into.
std::string SortKey(const std::string& text) {
  std::u16string units = Utf8ToUtf16(text);
  for (char16_t& c : units) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
      c = static_cast<char16_t>(c + 32);
    } else if (c >= 0x400 && c <= 0x40F) {
      c = static_cast<char16_t>(c + 80);
    } else if (((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && c % 2 == 0) {
      c = static_cast<char16_t>(c + 1);
    } else if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1) {
      c = static_cast<char16_t>(c + 1);
    }
  }
  return Utf16ToUtf8(units);
}

}  // namespace

const TfmMainOptions::TUserFieldRow& TfmMainOptions::RowRecord(int index) const {
  return records_.at(static_cast<size_t>(lvUserFields->Item(index).data));
}

void TfmMainOptions::FillUserFields() {
  deleted_ids_.clear();
  order_changed_ = false;
  lvUserFields->BeginUpdate();
  lvUserFields->ClearItems();
  records_.clear();
  if (editor_) {
    for (const TUserFieldProperty& f : editor_->book().UserFields())
      AddRow(-1, f.ID, kFieldUnchanged, f.Name, f.vCardAttr, f.FieldGroup, f.Type);
  }
  lvUserFields->EndUpdate();
  if (lvUserFields->Count() > 0) lvUserFields->SetItemIndex(0);
}

int TfmMainOptions::AddRow(int position, int id, int state, const std::string& name,
                           const std::string& attr, int group, int type) {
  records_.push_back({.ID = id, .State = state, .Group = group, .Type = type});
  kit::ListItem item{
      .caption = name,
      .sub_items = {attr, UserFieldGroupText(language_, group), UserFieldTypeText(language_, type)},
      .data = static_cast<std::intptr_t>(records_.size() - 1)};
  if (position < 0 || position >= lvUserFields->Count()) return lvUserFields->AddItem(item);
  lvUserFields->InsertItem(position, item);
  return position;
}

void TfmMainOptions::RefreshUserFieldTexts() {
  for (int i = 0; i < lvUserFields->Count(); ++i) {
    const TUserFieldRow& row = RowRecord(i);
    lvUserFields->SetSubItem(i, kSubGroup, UserFieldGroupText(language_, row.Group));
    lvUserFields->SetSubItem(i, kSubType, UserFieldTypeText(language_, row.Type));
  }
}

std::vector<TUserFieldProperty> TfmMainOptions::WorkingRows() const {
  std::vector<TUserFieldProperty> rows;
  for (int i = 0; i < lvUserFields->Count(); ++i) {
    const kit::ListItem& item = lvUserFields->Item(i);
    const TUserFieldRow& row = RowRecord(i);
    rows.push_back({.ID = row.ID,
                    .State = row.State,
                    .Name = item.caption,
                    .vCardAttr = item.sub_items.empty() ? "" : item.sub_items[kSubAttr],
                    .FieldGroup = row.Group,
                    .Type = row.Type,
                    .FieldOrder = i});
  }
  return rows;
}

void TfmMainOptions::AddClick() {
  TUserFieldProperty field;
  field.FieldGroup = kGroupsWorkHomeOther;
  field.Type = kFieldText;
  const std::optional<TUserFieldProperty> added =
      windows_.edit_user_field.Execute(Handle(), TUserFieldDialogMode::kAdd, field, WorkingRows());
  if (added) {
    const int index = AddRow(lvUserFields->ItemIndex(), -1, kFieldNew, added->Name,
                             added->vCardAttr, added->FieldGroup, added->Type);
    lvUserFields->SetItemIndex(index);
    // The new field is stored at the place it was inserted, which renumbers the others.
    order_changed_ = true;
    FitUserFieldColWidths();
  }
  lvUserFields->SetFocus();
}

void TfmMainOptions::EditClick(bool double_click) {
  const int index = lvUserFields->ItemIndex();
  if (index < 0) {
    if (lvUserFields->Count() == 0 && !double_click) return;
    AddClick();
    if (lvUserFields->ItemIndex() < 0 && lvUserFields->Count() > 0) lvUserFields->SetItemIndex(0);
    return;
  }
  TUserFieldRow& row = records_.at(static_cast<size_t>(lvUserFields->Item(index).data));
  const std::vector<TUserFieldProperty> rows = WorkingRows();
  const std::optional<TUserFieldProperty> edited =
      windows_.edit_user_field.Execute(Handle(), TUserFieldDialogMode::kEdit, rows[index], rows);
  if (!edited) return;
  row.Group = edited->FieldGroup;
  if (row.State == kFieldUnchanged) row.State = kFieldChanged;
  lvUserFields->SetItemCaption(index, edited->Name);
  lvUserFields->SetSubItem(index, kSubAttr, edited->vCardAttr);
  lvUserFields->SetSubItem(index, kSubGroup, UserFieldGroupText(language_, row.Group));
  lvUserFields->SetSubItem(index, kSubType, UserFieldTypeText(language_, row.Type));
  FitUserFieldColWidths();
}

void TfmMainOptions::DeleteClick() {
  const int index = lvUserFields->ItemIndex();
  if (index < 0) return;
  const TUserFieldRow row = RowRecord(index);
  // A field added in this showing has neither a definition nor values yet.
  const bool stored = row.ID > 0;
  const int values = stored && editor_ ? editor_->CountFieldValues(row.ID, 0) : 0;
  if (values != 0 && windows_.message_box.ShowMessageBox(
                         Handle(),
                         FormatText(language_.Message(TMessage::kCustomFieldDeleteValues),
                                    {std::to_string(values)}),
                         TMessageKind::Confirmation, kMbYes | kMbNo, kMbNo) != kit::mrYes)
    return;
  if (stored) deleted_ids_.push_back(row.ID);
  lvUserFields->DeleteItem(index);
  if (lvUserFields->Count() > 0)
    lvUserFields->SetItemIndex(std::min(index, lvUserFields->Count() - 1));
  FitUserFieldColWidths();
}

void TfmMainOptions::MoveClick(int direction) {
  const int index = lvUserFields->ItemIndex();
  const int target = index + direction;
  if (index < 0 || target < 0 || target >= lvUserFields->Count()) return;
  lvUserFields->ExchangeItems(index, target);
  lvUserFields->SetItemIndex(target);
  order_changed_ = true;
}

void TfmMainOptions::SortByColumn(int column) {
  if (column < 0 || column >= 4) return;
  sort_column_ = column;
  sort_directions_[column] = -sort_directions_[column];
  const int direction = sort_directions_[column];
  auto text = [column](const kit::ListItem& item) {
    if (column == 0) return SortKey(item.caption);
    const size_t sub = static_cast<size_t>(column - 1);
    return sub < item.sub_items.size() ? SortKey(item.sub_items[sub]) : std::string();
  };
  const int selected = lvUserFields->ItemIndex();
  const std::intptr_t selected_data = selected >= 0 ? lvUserFields->Item(selected).data : -1;
  lvUserFields->SortItems([&](const kit::ListItem& a, const kit::ListItem& b) {
    const std::string ka = text(a);
    const std::string kb = text(b);
    return ka < kb ? direction : kb < ka ? -direction : 0;
  });
  // The selected field stays selected wherever it went.
  for (int i = 0; i < lvUserFields->Count(); ++i)
    if (lvUserFields->Item(i).data == selected_data) lvUserFields->SetItemIndex(i);
  order_changed_ = true;
}

void TfmMainOptions::StoreUserFields() {
  if (!editor_) return;
  std::vector<TUserFieldProperty> fields = WorkingRows();
  for (int id : deleted_ids_) {
    TUserFieldProperty deleted;
    deleted.ID = id;
    deleted.State = kFieldDeleted;
    fields.push_back(deleted);
  }
  editor_->SaveFieldDefinitions(std::move(fields), order_changed_);
}

}  // namespace linnet
