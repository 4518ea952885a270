// Copying out of the plugin's drive: a contact becomes a vCard file on disk, the export service
// item a file with every contact.
#pragma once

#include <cstdint>
#include <string>

namespace linnet {

class TFileSystem;
class THostLink;
class TLanguage;
class TPhoneBook;
class TSettings;
class TVCardFile;

// FsGetFileW: `local` is the host's local name, which may change (the export item's file name,
// the ".vcf" of a contact listed without extension). Returns the host's result: 0 when the file
// was written; 7 when the local file exists and neither overwrite nor resume was asked for; 2
// when the contact is gone; 4 when the local file could not be written (the user has been told
// through `host`); 6 for a service item that is no file (only the export item is one) and for a
// resume, which writes nothing. Only a 0 lets the host delete the source of a move. Copying the
// sync's service item runs the sync (plugin/sync_command.h) with `book`, `settings` and
// `language`.
int GetFile(const TFileSystem& fs, TPhoneBook& book, const TSettings& settings,
            const TLanguage& language, THostLink& host, TVCardFile& vcard,
            const std::string& remote, std::string& local, int flags, uint32_t listed_attributes);

bool CopyOutContact(TPhoneBook& book, const TLanguage& language, THostLink& host, TVCardFile& vcard,
                    const std::string& path, const std::string& local, uint32_t listed_attributes);
bool ExportAll(const TLanguage& language, THostLink& host, TVCardFile& vcard,
               const std::string& local);

}  // namespace linnet
