#include "plugin/importer.h"

#include <cmath>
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

int TImportReport::HostResult() const {
  if (Aborted) return host::kFileUserAbort;
  if (Refused > 0) return host::kFileWriteError;
  if (Damaged > 0) return host::kFileReadError;
  return host::kFileOk;
}

TImportReport TImporter::Import(TVCardImport& file, const std::string& target,
                                const std::string& local, std::string name, bool overwrite) {
  TImportReport report;
  report.Cards = file.CardCount();
  report.Damaged = file.SkippedCards();
  if (report.Cards == 0) return report;
  if (name.empty()) name = file.ImportName();
  if (name.empty()) name = FileBaseName(local);
  if (name.empty()) {
    report.Refused = report.Cards;
    return report;
  }
  local_ = local;
  many_ = report.Cards > 1;
  overwrite_ = overwrite;
  replace_all_ = false;
  if (many_ && !questions_.ConfirmImportMany(report.Cards, local)) {
    report.Aborted = true;
    return report;
  }

  // One transaction for the whole file: the file is written once, and an abort keeps what was
  // imported so far. A failure rolls the whole import back.
  Transaction batch(fs_.phone_book().Database());
  const std::string folder = ParentFolder(target);
  const int folder_id = ImportFolder(folder, target);
  if (folder_id == kNoItem) {
    report.Refused = report.Cards;
    return report;
  }
  const uint32_t type = platform::FileAttributeWord(local);
  const std::string target_name(FileNamePart(target));
  const std::unique_ptr<TRecordStream> records = file.StreamRecords(name);
  TPhoneRec record;
  for (size_t i = 0; i < report.Cards && records->Next(record); ++i) {
    const std::string item = many_ ? CardName(record) : target_name;
    const std::string path(Trim(ChildPath(folder, WithoutVCardExtension(item))));
    if (many_) {
      const double share = 100.0 / static_cast<double>(report.Cards) * static_cast<double>(i + 1);
      if (host_.ReportProgress(local, path, static_cast<int>(std::lround(share))) ==
          host::kProgressAbort) {
        report.Aborted = true;
        break;
      }
    }
    if (!StoreCard(folder_id, path, type, record, report)) break;
  }
  batch.Commit();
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

std::string TImporter::CardName(const TPhoneRec& record) const {
  return SafeImportName(ContactFullName(fs_.settings(), record, kNoPartOmitted));
}

int TImporter::CheckName(int folder_id, std::string_view name) {
  if (name.empty()) return kNameMissing;
  if (fs_.phone_book().FindChild(folder_id, name) != kNoItem) return kNameExists;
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
  PrepareImportedContact(record, book, fs_.language(), questions_);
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
  book.AddContactToFolder(folder_id, name, item, record);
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
