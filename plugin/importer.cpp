#include "plugin/importer.h"

#include <cmath>
#include <functional>
#include <memory>

#include "base/text.h"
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

size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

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
  replace_all_ = false;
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
  Transaction batch(fs_.phone_book().Database());
  const std::string folder = ParentFolder(target);
  const int folder_id = ImportFolder(folder, target);
  if (folder_id == kNoItem) {
    report.Refused = report.Cards;
    report.Told = true;
    return report;
  }
  names_.clear();
  if (many_) {
    fs_.phone_book().ForEachChildName(folder_id,
                                      [this](std::string_view name) { names_.insert(Hash(name)); });
  }
  const uint32_t type = platform::FileAttributeWord(local);
  const std::string target_path(
      Trim(ChildPath(folder, WithoutVCardExtension(std::string(FileNamePart(target))))));
  // The cards of a larger file get their names here when they have none of their own.
  const std::unique_ptr<TRecordStream> records = file.StreamRecords(many_ ? "" : name);
  TPhoneRec record;
  for (size_t i = 0; i < report.Cards && records->Next(record); ++i) {
    std::string path;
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
    if (!StoreCard(folder_id, path, type, record, report)) break;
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
  return fs_.phone_book().ResolvePath(folder);
}

std::string TImporter::CardPath(const std::string& folder, const TPhoneRec& record) const {
  // Made safe after the extension goes: "Anna..vcf" would end in a dot without it.
  const std::string item = SafeImportName(
      WithoutVCardExtension(ContactFullName(fs_.settings(), record, kNoPartOmitted)));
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
  if (many_ && !names_.contains(Hash(name))) return kNoItem;
  return fs_.phone_book().FindChild(folder_id, name);
}

int TImporter::CheckName(int folder_id, std::string_view name) {
  if (name.empty()) return kNameMissing;
  if (FindInFolder(folder_id, name) != kNoItem) return kNameExists;
  return fs_.CheckNameText(name);
}

bool TImporter::StoreCard(int folder_id, const std::string& path, uint32_t type, TPhoneRec& record,
                          TImportReport& report) {
  TPhoneBook& book = fs_.phone_book();
  const std::string name(FileNamePart(path));
  const int code = CheckName(folder_id, name);
  if (code != kNameAllowed && code != kNameExists) {
    // The one contact of a file is refused as the host's copy of one file is; the cards of a
    // larger file are counted.
    if (!many_) fs_.TellCreateRefusal(code, path);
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
  PrepareImportedContact(record, book, fs_.language(), questions_, unknown_);
  if (code == kNameExists) {
    // In place: the item keeps its name, place and attributes.
    if (book.UpdateContact(path, record, name) == StoreResult::kOk)
      ++report.Replaced;
    else
      ++report.Refused;
    return true;
  }
  TItemProperties item;
  item.Type = type;
  item.DateTime = platform::NowUtc();
  item.DateTimeMod = item.DateTime;
  const int id = book.AddContactToFolder(folder_id, name, item, record);
  if (first_added_ == kNoItem) first_added_ = id;
  if (many_) names_.insert(Hash(name));
  ++report.Added;
  return true;
}

TImporter::TCollision TImporter::OnCollision(int folder_id, const std::string& path) {
  const std::string name(FileNamePart(path));
  TPhoneBook& book = fs_.phone_book();
  if (IsFolderType(book.GetItemType(book.FindChild(folder_id, name)))) {
    // A folder is never replaced: its contents would be lost with it.
    if (!many_) {
      host_.ShowError(FormatText(fs_.language().Message(TMessage::kFolderOverwrittenByFile),
                                 {DisplayPath(path), DisplayPath(local_)}));
    }
    return TCollision::kRefuse;
  }
  if (!many_) {
    if (overwrite_) return TCollision::kReplace;
    fs_.TellCreateRefusal(kNameExists, path);
    return TCollision::kRefuse;
  }
  if (replace_all_) return TCollision::kReplace;
  switch (questions_.AskReplace(name)) {
    case TImportQuestions::TReplaceAnswer::kYesToAll:
      replace_all_ = true;
      return TCollision::kReplace;
    case TImportQuestions::TReplaceAnswer::kYes:
      return TCollision::kReplace;
    case TImportQuestions::TReplaceAnswer::kNo:
      return TCollision::kKeep;
    case TImportQuestions::TReplaceAnswer::kCancel:
      break;
  }
  return TCollision::kStop;
}

}  // namespace linnet
