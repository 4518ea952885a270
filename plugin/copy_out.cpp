#include "plugin/copy_out.h"

#include "platform/file_writer.h"
#include "platform/files.h"
#include "plugin/file_system.h"
#include "plugin/host_api.h"
#include "plugin/host_link.h"
#include "plugin/sync_command.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/virtual_path.h"
#include "vcard/vcard_file.h"

namespace linnet {
namespace {

// Tells the user that `local` could not be written; false.
bool CannotWrite(const TLanguage& language, THostLink& host, const std::string& local) {
  host.ShowError(FormatText(language.Message(TMessage::kCannotOpenFile), {local}));
  return false;
}

}  // namespace

bool CopyOutContact(TPhoneBook& book, const TLanguage& language, THostLink& host, TVCardFile& vcard,
                    const std::string& path, const std::string& local, uint32_t listed_attributes) {
  TPhoneRec contact;
  if (!book.ReadContact(path, contact)) return false;
  std::string bytes;
  // The vCard writer ends every line with CR LF, as a file opened in text mode on Windows would.
  vcard.WriteContact(contact, bytes);
  if (!platform::WriteWholeFile(local, bytes)) return CannotWrite(language, host, local);
  platform::SetFileAttributeWord(local, listed_attributes);
  return true;
}

bool ExportAll(const TLanguage& language, THostLink& host, TVCardFile& vcard,
               const std::string& local) {
  platform::TFileWriter file(local);
  const bool written =
      vcard.WriteAllContacts([&file](std::string_view bytes) { return file.Write(bytes); }) >= 0;
  return (written && file.Commit()) || CannotWrite(language, host, local);
}

int GetFile(const TFileSystem& fs, TPhoneBook& book, const TSettings& settings,
            const TLanguage& language, THostLink& host, TVCardFile& vcard,
            const std::string& remote, std::string& local, int flags, uint32_t listed_attributes) {
  const uint32_t kind = fs.ServiceItemKind(remote);
  const uint32_t export_kind = kAttrService + ServiceListingFlag(ServiceItem::kExport);
  // Copying the service item of the sync runs it, as opening it does; nothing is copied.
  if (kind == kAttrService + ServiceListingFlag(ServiceItem::kSync)) {
    SyncCommand(book, settings, language, host, remote);
    return host::kFileNotSupported;
  }
  // The other service items start commands; there is nothing to copy.
  if (kind != 0 && kind != export_kind) return host::kFileNotSupported;
  if (kind == export_kind) {
    const std::string& name = settings.Export.ExportFileName;
    local = FileFolder(local) + FileBaseName(name) + ".vcf";
  } else if (!settings.Display.ShowExt) {
    if (!IsVCardExtension(FileExtension(local))) local += ".vcf";
  }
  const bool overwrite = flags & host::kCopyFlagOverwrite;
  const bool resume = flags & host::kCopyFlagResume;
  if (!overwrite && !resume && platform::FileExists(local)) return host::kFileExistsResumeAllowed;
  // Nothing is resumed: the file stays as it is, and so does the source of a move.
  if (resume && !overwrite) return host::kFileNotSupported;
  // A copy that failed is not reported as done: after a move the host would delete the contact.
  if (kind == export_kind)
    return ExportAll(language, host, vcard, local) ? host::kFileOk : host::kFileWriteError;
  const std::string path = fs.StorageName(remote);
  if (!fs.ItemExists(path)) return host::kFileNotFound;
  return CopyOutContact(book, language, host, vcard, path, local, listed_attributes)
             ? host::kFileOk
             : host::kFileWriteError;
}

}  // namespace linnet
