/*
 * Reads one vCard file and stores its cards in the phone book. The file is read in full before
 * anything is decided, so an unreadable one is refused while the book is still untouched. Then the
 * target name is settled step by step in `remote`, the overwrite and resume flags are weighed
 * against that final name, and only after that does the importer run. What the import has to tell
 * is shown once, at the end.
 */
#include "plugin/copy_in.h"

#include "base/text.h"
#include "base/utf.h"
#include "plugin/file_system.h"
#include "plugin/host_api.h"
#include "plugin/host_link.h"
#include "plugin/import_report.h"
#include "plugin/importer.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "store/virtual_path.h"
#include "vcard/reader.h"
#include "vcard/vcard_import.h"

namespace linnet {
namespace {

std::string Message(const TLanguage& language, TMessage message,
                    std::initializer_list<std::string_view> args) {
  return FormatText(language.Message(message), args);
}

}  // namespace

int PutFile(TFileSystem& fs, TPhoneBook& book, const TSettings& settings, const TLanguage& language,
            THostLink& host, TImportQuestions& questions, const std::string& local,
            std::string& remote, int flags) {
  TVCardImport file(local, settings);
  if (file.Result() == kReadNotVCard) {
    host.ShowError(Message(language, TMessage::kImportUnknownFormat, {local}));
    return host::kFileNotSupported;
  }
  if (file.Result() != kReadOk) {
    host.ShowError(Message(language, TMessage::kCannotOpenFile, {local}));
    return host::kFileReadError;
  }
  std::string name;
  // With any other name source `name` stays empty and the host's remote name is kept. Here cards
  // that give no name fall back to the base name of the local file.
  if (settings.Export.ImportNameSource == TImportNameSource::kVCardProperties) {
    name = file.ImportName();
    if (name.empty()) name = FileBaseName(local);
    name = SafeImportName(name);
    remote = SiblingPath(remote, name + ".vcf");
  }
  // A contact must not look like a service item, so the prefix is masked with one underscore for
  // each UTF-16 unit, not for each UTF-8 byte.
  if (fs.IsServiceItem(remote)) {
    const std::string& prefix = fs.ServicePrefix();
    const size_t at = remote.find(prefix);
    remote.replace(at, prefix.size(), std::string(Utf16Length(prefix), '_'));
  }
  // The extension is copied because `remote` is changed next: "Ann.VCF" becomes "Ann.vcf", or
  // "Ann" when extensions are not shown.
  const std::string extension(PathExtension(remote));
  const std::string lower = AsciiLower(extension);
  remote.replace(remote.size() - extension.size(), extension.size(), lower);
  if (!settings.Display.ShowExt && IsVCardExtension(lower))
    remote.resize(remote.size() - lower.size());

  const bool overwrite = flags & host::kCopyFlagOverwrite;
  const bool resume = flags & host::kCopyFlagResume;
  // Looked up only now, since the steps above may have changed the name.
  const std::string storage = fs.StorageName(remote);
  if (!overwrite && !resume && fs.ItemExists(storage)) return host::kFileExistsResumeAllowed;
  // Nothing is resumed: the contact stays as it is, and so does the source of a move.
  if (resume && !overwrite) return host::kFileNotSupported;

  TImporter importer(fs, book, settings, language, host, questions);
  const TImportReport report =
      importer.Import(file, storage, local, overwrite ? name : std::string(), overwrite);
  const std::string told = ClosingMessage(report, language, local, flags & host::kCopyFlagMove);
  if (!told.empty()) host.ShowError(told);
  return report.HostResult();
}

}  // namespace linnet
