#include "plugin/copy_in.h"

#include <cmath>

#include "base/text.h"
#include "base/utf.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "plugin/file_system.h"
#include "plugin/host_api.h"
#include "plugin/progress.h"
#include "plugin/user_message.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "store/contact_name.h"
#include "store/item_properties.h"
#include "store/phone_book.h"
#include "store/transaction.h"
#include "store/virtual_path.h"
#include "vcard/reader.h"
#include "vcard/vcard_file.h"

namespace linnet {
namespace {

// Characters a name taken from a card or a file may not keep.
constexpr std::string_view kImportNameSymbols = kForbiddenNameSymbols;

std::string SafeName(std::string name) {
  for (char& c : name)
    if (kImportNameSymbols.find(c) != std::string_view::npos) c = '_';
  return name;
}

std::string Message(const TFileSystem& fs, int key, std::initializer_list<std::string_view> args) {
  return FormatText(fs.language().Message(key), args);
}

// 1 usable, -1 cannot be opened, -2 no vCard; the user is told about the last two.
int CheckImportFile(TFileSystem& fs, TVCardFile& vcard, const std::string& local) {
  const int result = vcard.ReadVCardFile(local);
  if (result == kReadNotVCard) ShowUserError(Message(fs, 20, {DisplayPath(local)}));
  if (result == kReadCannotOpen) ShowUserError(Message(fs, 1, {DisplayPath(local)}));
  return result;
}

// The folder the many contacts of a file go to, made when it is missing; kNoItem when it is a
// contact, or when it cannot be made (the user has then been told why).
int ImportFolder(TFileSystem& fs, const std::string& folder) {
  if (fs.ItemAttributes(folder) & kAttrFileBits) return kNoItem;
  if (!fs.ItemExists(folder) && fs.CreateItem(folder, kAttrDirectory, nullptr) != kNameAllowed)
    return kNoItem;
  return fs.phone_book().ResolvePath(folder);
}

// CheckNewName of a contact's name in the import's folder, which exists: one lookup.
int CheckImportName(TFileSystem& fs, int folder_id, std::string_view name) {
  if (name.empty()) return kNameMissing;
  if (fs.phone_book().FindChild(folder_id, name) != kNoItem) return kNameExists;
  return fs.CheckNameText(name);
}

// Adds a contact whose name CheckImportName has just allowed. A name ending in a vCard
// extension goes through CreateItem, which checks it again without the extension.
void AddCheckedContact(TFileSystem& fs, int folder_id, const std::string& path, uint32_t type,
                       const TPhoneRec& record) {
  if (IsVCardExtension(PathExtension(path))) {
    fs.CreateItem(path, type, &record);
    return;
  }
  TItemProperties item;
  item.Type = type;
  item.DateTime = platform::NowUtc();
  item.DateTimeMod = item.DateTime;
  fs.phone_book().AddContactToFolder(folder_id, std::string(FileNamePart(path)), item, record);
}

// The cards are mapped a batch ahead while the contacts of the batch before are stored: a
// large file's records are never all held at once.
void ImportMany(TFileSystem& fs, TVCardFile& vcard, TImportQuestions& questions,
                const std::string& default_name, const std::string& remote,
                const std::string& local, uint32_t type) {
  const size_t count = vcard.CardCount();
  if (AskUser(Message(fs, 22, {std::to_string(count), local}), kMbYes | kMbNo, kMbYes) !=
      kit::mrYes)
    return;
  TPhoneBook& book = fs.phone_book();
  const std::string folder = ParentFolder(remote);
  kit::ModalResult replace = kit::mrNo;
  // One transaction for the whole file: the file is written once, and an abort keeps what was
  // imported so far. A failure rolls the whole import back.
  Transaction batch(book.Database());
  const int folder_id = ImportFolder(fs, folder);
  if (folder_id == kNoItem) return;
  const std::unique_ptr<TRecordStream> records = vcard.StreamRecords(default_name);
  TPhoneRec record;
  for (size_t i = 0; i < count && records->Next(record); ++i) {
    const std::string name = SafeName(ContactFullName(fs.settings(), record, -1));
    const std::string path(Trim(ChildPath(folder, name)));
    const int percent = static_cast<int>(std::lround(100.0 / static_cast<double>(count) * (i + 1)));
    if (ReportProgress(local, path, percent) == 1) break;
    const int code = CheckImportName(fs, folder_id, FileNamePart(path));
    if (code == kNameAllowed) {
      vcard.PrepareImportedContact(record, fs.language(), questions);
      AddCheckedContact(fs, folder_id, path, type, record);
    } else if (code == kNameExists) {
      if (replace != kit::mrYesToAll) {
        replace =
            AskUser(Message(fs, 23, {name}), kMbYes | kMbYesToAll | kMbNo | kMbCancel, kMbYes);
      }
      if (replace == kit::mrCancel) break;
      if (replace == kit::mrYes || replace == kit::mrYesToAll) book.UpdateContact(path, record, "");
    }
  }
  batch.Commit();
}

}  // namespace

void ImportFile(TFileSystem& fs, TVCardFile& vcard, TImportQuestions& questions,
                const std::string& remote, const std::string& local, std::string name,
                bool overwrite) {
  if (name.empty()) name = vcard.ImportName();
  if (name.empty()) name = FileBaseName(local);
  if (name.empty()) return;
  const uint32_t type = platform::FileAttributeWord(local);
  if (vcard.CardCount() == 1) {
    TPhoneRec record = vcard.MapVCardRecord(0, name);
    if (overwrite) fs.phone_book().DeleteItem(remote, true);
    vcard.PrepareImportedContact(record, fs.language(), questions);
    fs.CreateItem(remote, type, &record);
  } else if (vcard.CardCount() > 1) {
    ImportMany(fs, vcard, questions, name, remote, local, type);
  }
  if (const int skipped = vcard.SkippedCards(); skipped > 0)
    ShowUserError(Message(fs, 42, {std::to_string(skipped), local}));
}

int PutFile(TFileSystem& fs, TVCardFile& vcard, TImportQuestions& questions,
            const std::string& local, std::string& remote, int flags) {
  if (CheckImportFile(fs, vcard, local) != kReadOk) return host::kFileOk;
  std::string name;
  if (fs.settings().Export.ImportNameSource == 1) {
    name = vcard.ImportName();
    if (name.empty()) name = FileBaseName(local);
    name = SafeName(name);
    remote = SiblingPath(remote, name + ".vcf");
  }
  if (fs.IsServiceItem(remote)) {
    const std::string& prefix = fs.ServicePrefix();
    const size_t at = remote.find(prefix);
    remote.replace(at, prefix.size(), std::string(Utf16Length(prefix), '_'));
  }
  const std::string extension(PathExtension(remote));
  const std::string lower = AsciiLower(extension);
  remote.replace(remote.size() - extension.size(), extension.size(), lower);
  if (!fs.settings().Display.ShowExt && IsVCardExtension(lower))
    remote.resize(remote.size() - lower.size());

  const bool overwrite = flags & host::kCopyFlagOverwrite;
  const bool resume = flags & host::kCopyFlagResume;
  const std::string storage = fs.StorageName(remote);
  if (!overwrite && !resume && fs.ItemExists(storage)) return host::kFileExistsResumeAllowed;
  if (overwrite)
    ImportFile(fs, vcard, questions, storage, local, name, true);
  else if (!resume)
    ImportFile(fs, vcard, questions, storage, local, "", false);
  return host::kFileOk;
}

}  // namespace linnet
