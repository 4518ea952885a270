/*
 * Checks a change to a contact, writes it to the phone book and then lets the item's name follow.
 * SetText refuses bad input before anything is written, and hands a changed name part to
 * FollowFullName, which asks the host about the new path before it renames.
 * RenameContactsByFullName runs that same step over the whole book in one transaction. The book,
 * settings, language and host are held by reference and must outlive the editor.
 */
#include "editing/contact_editor.h"

#include "base/text.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/contact_fields.h"
#include "store/contact_name.h"
#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "store/transaction.h"
#include "store/virtual_path.h"

namespace linnet {

TContactEditor::TContactEditor(TPhoneBook& book, const TSettings& settings,
                               const TLanguage& language, TEditorHost& host)
    : book_(book), settings_(settings), language_(language), host_(host) {}

int TContactEditor::ContactId(std::string_view path) { return book_.ResolvePath(path); }

bool TContactEditor::ReadContact(int id, TPhoneRec& contact) {
  return book_.ReadContact(id, contact, true);
}

std::optional<TStoredValue> TContactEditor::Column(int id, int column) {
  return book_.GetContactColumn(id, column);
}

std::optional<TStoredValue> TContactEditor::CustomValue(int row_id, int field_id) {
  return book_.ReadUserFieldValue(row_id, field_id);
}

std::optional<std::string> TContactEditor::ItemPath(int id) { return book_.ItemPath(id); }

int TContactEditor::CountFieldValues(int field_id, int group) {
  return book_.CountUserFieldValues(field_id, group);
}

bool TContactEditor::SetText(int id, int column, int piece, std::string_view text) {
  const TContactField* field = FieldOfColumn(column);
  // The upper bound is exclusive: a field with two pieces refuses piece 2.
  if (!field || !IsTextField(*field) || piece < kWholeColumn || piece >= PieceCount(*field))
    return false;
  const std::optional<TStoredValue> stored = book_.GetContactColumn(id, column);
  if (!stored || !stored->IsText) return false;
  // Blanks count as empty. The check has to precede the write, since a refusal must leave the
  // column as it was.
  if (Trim(text).empty() && !KeepsAName(id, *field)) return false;
  std::string value(text);
  if (piece != kWholeColumn) {
    if (text.find(kPieceSeparator) != std::string_view::npos) {
      // The separator would shift every later piece of the column into the wrong field.
      Tell(TMessage::kSymbolInFields, {std::string_view(&kPieceSeparator, 1)});
      return false;
    }
    value = ReplacePiece(stored->Text, piece, text);
  }
  if (!book_.SetContactText(id, column, value)) return false;
  // Comes after the write, because FollowFullName reads the contact back to build the name. Its
  // outcome is ignored: the value is stored, so a refused rename still returns true.
  if (field->RenamesContact) FollowFullName(id, true);
  return true;
}

bool TContactEditor::SetDate(int id, int column, std::optional<double> date) {
  if (!book_.GetContactColumn(id, column)) return false;
  // A missing date goes as 0 with the flag set; the flag tells it from a real date of 0.
  return book_.SetContactReal(id, column, date.value_or(0), !date);
}

bool TContactEditor::SetCustomText(int row_id, int field_id, int id, std::string_view text) {
  return book_.SetUserFieldText(row_id, field_id, id, text);
}

bool TContactEditor::SetCustomDate(int row_id, int field_id, int id, std::optional<double> date) {
  return book_.SetUserFieldReal(row_id, field_id, id, date.value_or(0), !date);
}

std::optional<StoreResult> TContactEditor::SaveContact(std::string_view remote,
                                                       const TPhoneRec& contact,
                                                       std::string_view new_name) {
  const std::string& extension = settings_.Display.ContactExtension;
  const std::string old_path = StorageName(remote, extension);
  const std::string new_path = SiblingPath(remote, new_name);
  const std::string shown = DisplayPath(SiblingPath(remote, std::string(new_name) + extension));
  const TEditorHost::Verdict verdict = host_.CheckRename(old_path, new_path, true);
  // A name the item already bears is let through, so a save without a rename still reaches the
  // store.
  if (verdict == TEditorHost::Verdict::kTaken && new_name != FileNamePart(old_path)) {
    Tell(TMessage::kRenameNameTaken, {remote, shown});
    return std::nullopt;
  }
  // Silent here, because CheckRename was asked to tell the user itself.
  if (verdict == TEditorHost::Verdict::kRefused) return std::nullopt;
  const StoreResult result = book_.UpdateContact(old_path, contact, new_name);
  if (result != StoreResult::kOk) Tell(TMessage::kRenameFailed, {remote, shown});
  return result;
}

void TContactEditor::RenameContactsByFullName() {
  std::vector<int> pending = book_.ListContactIds();
  // One change: the file is written once, and a failure leaves every name as it was.
  Transaction transaction(book_.Database());
  // A rename may free a name, so it earns the refused contacts another round. If contact 1 wants
  // the name that 2 gives up, round one refuses 1 and renames 2, and round two renames 1. Each
  // further round starts with a shorter list, so the loop ends.
  for (bool renamed = true; renamed && !pending.empty();) {
    renamed = false;
    std::vector<int> refused;
    for (int id : pending) {
      const Naming naming = FollowFullName(id, false);
      renamed = renamed || naming == Naming::kRenamed;
      if (naming == Naming::kRefused) refused.push_back(id);
    }
    pending = std::move(refused);
  }
  transaction.Commit();
  // One message for all of them: a format can refuse the names of hundreds of contacts.
  if (!pending.empty()) Tell(TMessage::kContactsKeepTheirNames, {std::to_string(pending.size())});
}

void TContactEditor::SaveFieldDefinitions(std::vector<TUserFieldProperty> fields, bool save_order) {
  book_.UserFields() = std::move(fields);
  try {
    book_.SaveUserFields(save_order);
  } catch (...) {
    // Nothing was stored; the loaded list must not keep the pending states.
    book_.LoadUserFields();
    throw;
  }
  book_.LoadUserFields();
}

// Builds the name from the stored record without the part that this column holds. A column that is
// no name part, or a record that cannot be read, gives true and leaves the decision to the
// caller's later steps.
bool TContactEditor::KeepsAName(int id, const TContactField& field) {
  const std::optional<int> part = NamePartOfColumn(field.Column);
  if (!part) return true;
  TPhoneRec contact;
  if (!book_.ReadContact(id, contact, false)) return true;
  return !ContactFullName(settings_, contact, *part).empty();
}

// kKept means there was nothing to do, kRefused that a wanted name was not given.
// RenameContactsByFullName retries just the refused ones, so the two must stay apart.
TContactEditor::Naming TContactEditor::FollowFullName(int id, bool tell) {
  TPhoneRec contact;
  if (!book_.ReadContact(id, contact, false) || !contact.StrByFullName) return Naming::kKept;
  const std::optional<std::string> path = book_.ItemPath(id);
  // Tabs are replaced before the comparison with the present name; otherwise a name with a tab
  // would look changed on every call.
  const std::string name = ReplaceAll(ContactFullName(settings_, contact), "\t", " ");
  // Without any name part left the item keeps its name rather than vanish from listings.
  if (!path || Trim(name).empty() || name == FileNamePart(*path)) return Naming::kKept;
  if (name.find(kVirtualSeparator) != std::string::npos) {
    // The path model never sees this name whole: the separator would make it a path.
    if (tell) Tell(TMessage::kRenameUnallowedSymbols, {name, kForbiddenNameSymbols});
    return Naming::kRefused;
  }
  const std::string target = SiblingPath(*path, name);
  switch (host_.CheckRename(*path, target, tell)) {
    case TEditorHost::Verdict::kFree:
      book_.RenameItem(id, name);
      return Naming::kRenamed;
    case TEditorHost::Verdict::kTaken:
      if (tell) Tell(TMessage::kRenameNameTaken, {DisplayPath(*path), DisplayPath(target)});
      return Naming::kRefused;
    case TEditorHost::Verdict::kRefused:
      break;
  }
  return Naming::kRefused;
}

void TContactEditor::Tell(TMessage message, std::initializer_list<std::string_view> args) {
  host_.ShowError(FormatText(language_.Message(message), args));
}

}  // namespace linnet
