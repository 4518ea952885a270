// Copying out of the plugin's drive: a contact becomes a vCard file on disk, the export service
// item a file with every contact.
#pragma once

#include <cstdint>
#include <string>

namespace linnet {

class TFileSystem;
class TVCardFile;

// FsGetFileW: `local` is the host's local name, which may change (the export item's file name,
// the ".vcf" of a contact listed without extension). Returns the host's result: 0; 7 when the
// local file exists and neither overwrite nor resume was asked for; 2 when the contact is gone;
// 4 when the local file could not be written (the user has been told).
int GetFile(TFileSystem& fs, TVCardFile& vcard, const std::string& remote, std::string& local,
            int flags, uint32_t listed_attributes);

bool CopyOutContact(TFileSystem& fs, TVCardFile& vcard, const std::string& path,
                    const std::string& local, uint32_t listed_attributes);
bool ExportAll(TFileSystem& fs, TVCardFile& vcard, const std::string& local);

}  // namespace linnet
