#include "plugin/importer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "base/text.h"
#include "editing/contact_merge.h"
#include "editing/person_finder.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "plugin/file_system.h"
#include "plugin/host_api.h"
#include "plugin/host_link.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/texts/messages.h"
#include "store/contact_name.h"
#include "store/item_properties.h"
#include "store/phone_book.h"
#include "store/transaction.h"
#include "store/virtual_path.h"
#include "vcard/import_mapping.h"
#include "vcard/imported_fields.h"
#include "vcard/vcard_import.h"

namespace linnet {
namespace {

// A name ending in a vCard extension is stored without it, as every contact is.
std::string WithoutVCardExtension(std::string name) {
  const std::string_view extension = PathExtension(name);
  if (IsVCardExtension(extension)) name.resize(name.size() - extension.size());
  return name;
}

bool IsContact(uint32_t attributes) {
  // A folder whose Type carries the hidden or another file bit is still a folder.
  return (attributes & kAttrFileBits) && !(attributes & kAttrDirectory);
}

}  // namespace

TImportReport TImporter::Import(TVCardImport& file, const std::string& target,
                                const std::string& local, std::string name, bool overwrite) {
  TImportReport report;
  report.Cards = file.CardCount();
  report.Recovered = file.RecoveredCards();
  report.Skipped = file.SkippedCards();
  report.Notes = file.Notes();
  report.CodePage = {file.UndeclaredCodePage(), file.UndeclaredCodePageChoice()};
  if (report.Cards == 0) return report;
  local_ = local;
  many_ = report.Cards > 1;
  overwrite_ = overwrite;
  same_for_all_.reset();
  namesake_for_all_.reset();
  changed_.clear();
  numbers_.clear();
  nameless_ = 0;
  first_added_ = kNoItem;
  last_percent_ = -1;
  unknown_ = {};
  if (many_) {
    // Named after the file, not after the first card: that is somebody else.
    file_name_ = FileBaseName(local);
    if (file_name_.empty()) file_name_ = name.empty() ? file.ImportName() : name;
  } else {
    if (name.empty()) name = file.ImportName();
    if (name.empty()) name = FileBaseName(local);
    if (name.empty()) {
      report.Refused = report.Cards;
      return report;
    }
  }
  report.AskedMany = many_;
  if (many_ && !questions_.ConfirmImportMany(report.Cards, local, report.CodePage)) {
    report.Aborted = true;
    report.Told = true;
    return report;
  }

  // One transaction for the whole file: the file is written once, and an abort keeps what was
  // imported so far. A failure rolls the whole import back.
  Transaction batch(book_.Database());
  const std::string folder = ParentFolder(target);
  const int folder_id = ImportFolder(folder, target);
  if (folder_id == kNoItem) {
    report.Refused = report.Cards;
    report.Told = true;
    return report;
  }
  index_ = {};
  if (many_) {
    // Sized for the folder's names and the file's.
    names_.Clear(book_.CountChildren(folder_id) + report.Cards);
    book_.ForEachChildName(folder_id, [this](std::string_view child) { names_.Add(child); });
  } else {
    names_.Clear(0);
  }
  index_built_ = false;
  const uint32_t type = platform::FileAttributeWord(local);
  const std::string target_path(
      Trim(ChildPath(folder, WithoutVCardExtension(std::string(FileNamePart(target))))));
  // The cards of a larger file get their names here when they have none of their own.
  const std::unique_ptr<TRecordStream> records = file.StreamRecords(many_ ? "" : name);
  TPhoneRec record;
  for (size_t i = 0; i < report.Cards && records->Next(record); ++i) {
    std::string path;
    full_name_.clear();
    card_keys_.reset();
    if (!many_) {
      path = target_path;
    } else if (HasNameOfItsOwn(record)) {
      path = CardPath(folder, record);
    } else {
      path = NamelessPath(folder, folder_id, record);
    }
    if (many_) {
      const double share = 100.0 / static_cast<double>(report.Cards) * static_cast<double>(i + 1);
      const int percent = static_cast<int>(std::lround(share));
      // The host hears of each percent once, with the card that reaches it: a file of many
      // thousand cards would call it a hundred times for every percent. Its abort stops the
      // import at the same card, the first of a percent at or past the one it answered at.
      if (percent != last_percent_) {
        last_percent_ = percent;
        if (host_.ReportProgress(local, path, percent) == host::kProgressAbort) {
          report.Aborted = true;
          break;
        }
      }
    }
    const bool go_on = many_ ? StoreCardOfMany(folder_id, path, type, record, report)
                             : StoreCard(folder_id, path, type, record, report);
    if (!go_on) break;
  }
  batch.Commit();
  report.FieldsLeftOut = unknown_.OverCap.size();
  return report;
}

int TImporter::ImportFolder(const std::string& folder, const std::string& target) {
  if (IsContact(fs_.ItemAttributes(folder))) {
    fs_.TellCreateRefusal(kNameParentIsFile, target);
    return kNoItem;
  }
  if (!fs_.ItemExists(folder) && fs_.CreateItem(folder, kAttrDirectory, nullptr) != kNameAllowed)
    return kNoItem;
  return book_.ResolvePath(folder);
}

std::string TImporter::CardPath(const std::string& folder, const TPhoneRec& record) {
  full_name_ = ContactFullName(settings_, record);
  // Made safe after the extension goes: "Anna..vcf" would end in a dot without it.
  const std::string item = SafeImportName(WithoutVCardExtension(full_name_));
  return std::string(Trim(ChildPath(folder, item)));
}

std::string TImporter::NamelessPath(const std::string& folder, int folder_id, TPhoneRec& record) {
  // Without a file name to go by the card has no name: it is refused as such.
  if (file_name_.empty()) return CardPath(folder, record);
  std::string path, previous;
  for (;;) {
    ++nameless_;
    record.FirstName =
        nameless_ == 1 ? file_name_ : file_name_ + " (" + std::to_string(nameless_) + ")";
    path = CardPath(folder, record);
    const std::string_view item = FileNamePart(path);
    // IDs only grow: an item of this name made by this import has one from the first on.
    const int found = item.empty() ? kNoItem : FindInFolder(folder_id, item);
    if (found == kNoItem || first_added_ == kNoItem || found < first_added_ || item == previous)
      return path;
    previous = item;  // a full-name format without the first name gives every number one name
  }
}

int TImporter::FindInFolder(int folder_id, std::string_view name) {
  if (many_) {
    if (!names_.MayHold(name)) return kNoItem;
    if (const std::optional<int> known = names_.Holder(name)) return *known;
  }
  const int found = book_.FindChild(folder_id, name);
  if (many_ && found != kNoItem) names_.Remember(name, found);
  return found;
}

int TImporter::CheckName(int folder_id, std::string_view name) {
  if (name.empty()) return kNameMissing;
  if (FindInFolder(folder_id, name) != kNoItem) return kNameExists;
  return fs_.CheckNameText(name);
}

bool TImporter::StoreCard(int folder_id, const std::string& path, uint32_t type, TPhoneRec& record,
                          TImportReport& report) {
  const std::string name(FileNamePart(path));
  const int code = CheckName(folder_id, name);
  if (code != kNameAllowed && code != kNameExists) {
    // The one contact of a file is refused as the host's copy of one file is.
    fs_.TellCreateRefusal(code, path);
    ++report.Refused;
    return true;
  }
  if (code == kNameExists) {
    switch (OnCollision(folder_id, path)) {
      case TCollision::kStop:
        report.Aborted = true;
        return false;
      case TCollision::kKeep:
        ++report.Kept;
        return true;
      case TCollision::kRefuse:
        ++report.Refused;
        return true;
      case TCollision::kReplace:
        break;
    }
  }
  PrepareImportedContact(record, book_, language_, questions_, unknown_);
  if (code == kNameExists) {
    // In place: the item keeps its name, place and attributes.
    if (Rewrite(book_.FindChild(folder_id, name), record))
      ++report.Replaced;
    else
      ++report.Refused;
    return true;
  }
  AddCard(folder_id, name, type, record);
  ++report.Added;
  return true;
}

bool TImporter::StoreCardOfMany(int folder_id, const std::string& path, uint32_t type,
                                TPhoneRec& record, TImportReport& report) {
  using TAnswer = TImportQuestions::TExistingAnswer;
  const std::string name(FileNamePart(path));
  // One lookup of the name: most names of a large file are taken by a namesake.
  const int named = name.empty() ? kNoItem : FindInFolder(folder_id, name);
  const int code = name.empty()       ? kNameMissing
                   : named != kNoItem ? kNameExists
                                      : fs_.CheckNameText(name);
  // A folder is never replaced, nor kept beside: its contents would be lost with it.
  // A contact this import made is no folder: its type needs no lookup.
  if ((code != kNameAllowed && code != kNameExists) ||
      (named != kNoItem && !Touched(named) && IsFolderType(book_.GetItemType(named)))) {
    ++report.Refused;
    return true;
  }
  PrepareImportedContact(record, book_, language_, questions_, unknown_);
  // Most cards meet nobody: neither their name nor a UID is known here.
  TFoundPerson found;
  if (named != kNoItem || !record.UID.empty()) {
    // Made at the first card that needs it, from the folder as it is by then; kept up to date
    // from there on.
    if (!index_built_) {
      book_.ForEachContactAddresses(folder_id, [this](int id, const TPhoneRec& keys) {
        index_.Add(id, keys, ContactFullName(settings_, keys));
      });
      index_built_ = true;
    }
    card_keys_ = TPersonIndex::KeysOf(record, full_name_);
    found = FindSamePerson(book_, &settings_, record, folder_id, name, &index_, full_name_,
                           &*card_keys_);
  }
  int meets = found.ID;
  TAnswer answer = TAnswer::kUpdate;
  TPhoneRec merged;
  if (meets != kNoItem) {
    merged = std::move(found.Stored);
    if (!MergeCard(merged, record, book_.UserFields())) {
      ++report.Identical;
      return true;
    }
    // A second card of a person this import brought: one contact, unasked.
    if (Touched(meets)) {
      if (Rewrite(meets, merged))
        ++report.Merged;
      else
        ++report.Refused;
      return true;
    }
    answer = AskExisting(meets, name, true);
  } else if (named == kNoItem) {
    if (AddCard(folder_id, name, type, record))
      ++report.Added;
    else
      ++report.Refused;
    return true;
  } else if (Touched(named)) {
    // A namesake of a contact this import made: both are kept unasked.
    if (AddCard(folder_id, FreeNumberedName(folder_id, name), type, record))
      ++report.Added;
    else
      ++report.Refused;
    return true;
  } else {
    meets = named;
    answer = AskExisting(meets, name, false);
    if (answer == TAnswer::kUpdate) {
      book_.ReadContact(meets, merged, true);
      MergeCard(merged, record, book_.UserFields());
    }
  }
  switch (answer) {
    case TAnswer::kUpdate:
      if (Rewrite(meets, merged))
        ++report.Updated;
      else
        ++report.Refused;
      return true;
    case TAnswer::kReplace:
      if (Rewrite(meets, record))
        ++report.Replaced;
      else
        ++report.Refused;
      return true;
    case TAnswer::kKeepBoth: {
      // The card's own name where the contact it meets has another (in another folder, or
      // renamed since); the UID that contact holds stays its own.
      const std::string kept = named == kNoItem ? name : FreeNumberedName(folder_id, name);
      if (AddCard(folder_id, kept, type, record))
        ++report.KeptBoth;
      else
        ++report.Refused;
      return true;
    }
    case TAnswer::kSkip:
      ++report.Kept;
      return true;
    case TAnswer::kCancel:
      break;
  }
  report.Aborted = true;
  return false;
}

TImportQuestions::TExistingAnswer TImporter::AskExisting(int id, const std::string& card_name,
                                                         bool same_person) {
  std::optional<TImportQuestions::TExistingAnswer>& for_all =
      same_person ? same_for_all_ : namesake_for_all_;
  if (for_all) return *for_all;
  const std::string stored = book_.ItemPath(id).value_or(std::string());
  const TImportQuestions::TExistingChoice choice =
      questions_.AskExistingContact(stored, card_name, same_person);
  if (choice.ForAll && choice.Answer != TImportQuestions::TExistingAnswer::kCancel)
    for_all = choice.Answer;
  return choice.Answer;
}

bool TImporter::Touched(int id) const {
  return (first_added_ != kNoItem && id >= first_added_) || changed_.contains(id);
}

bool TImporter::AddCard(int folder_id, const std::string& name, uint32_t type,
                        const TPhoneRec& record) {
  if (FindInFolder(folder_id, name) != kNoItem || fs_.CheckNameText(name) != kNameAllowed)
    return false;
  TItemProperties item;
  item.Type = type;
  item.DateTime = platform::NowUtc();
  item.DateTimeMod = item.DateTime;
  const int id = book_.AddContactToFolder(folder_id, name, item, record, full_name_);
  if (first_added_ == kNoItem) first_added_ = id;
  if (many_) {
    names_.Add(name);
    if (card_keys_)
      index_.Add(id, *card_keys_);
    else if (index_built_)
      index_.Add(id, record, full_name_.empty() ? ContactFullName(settings_, record) : full_name_);
  }
  return true;
}

std::string TImporter::FreeNumberedName(int folder_id, const std::string& name) {
  int& number = numbers_[name];
  number = std::max(number, 1);
  for (;;) {
    std::string numbered = name + " (" + std::to_string(++number) + ")";
    if (FindInFolder(folder_id, numbered) == kNoItem) return numbered;
  }
}

bool TImporter::Rewrite(int id, const TPhoneRec& contact) {
  const std::optional<std::string> path = book_.ItemPath(id);
  if (!path || book_.UpdateContact(*path, contact, book_.GetItemName(id)) != StoreResult::kOk)
    return false;
  book_.WriteUnusedFields(id, contact.UnusedFields);
  if (!Touched(id)) changed_.insert(id);
  if (many_ && index_built_) index_.Add(id, contact, ContactFullName(settings_, contact));
  return true;
}

TImporter::TCollision TImporter::OnCollision(int folder_id, const std::string& path) {
  const std::string name(FileNamePart(path));
  if (IsFolderType(book_.GetItemType(book_.FindChild(folder_id, name)))) {
    // A folder is never replaced: its contents would be lost with it.
    host_.ShowError(FormatText(language_.Message(TMessage::kFolderOverwrittenByFile),
                               {DisplayPath(path), local_}));
    return TCollision::kRefuse;
  }
  if (overwrite_) return TCollision::kReplace;
  fs_.TellCreateRefusal(kNameExists, path);
  return TCollision::kRefuse;
}

}  // namespace linnet
