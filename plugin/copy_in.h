// Copying into the plugin's drive: a .vcf or .vcard file is imported, one contact or many.
#pragma once

#include <string>

namespace linnet {

class TFileSystem;
class TVCardFile;
class TImportQuestions;

// FsPutFileW: `remote` is the host's remote name, which becomes the final name. Returns the
// host's result: 0, or 7 when the target exists and neither overwrite nor resume was asked for.
int PutFile(TFileSystem& fs, TVCardFile& vcard, TImportQuestions& questions,
            const std::string& local, std::string& remote, int flags);

// Imports the cards of the file last read by `vcard` to the storage path `remote` (one card) or
// into its folder (many cards, named by their full names).
void ImportFile(TFileSystem& fs, TVCardFile& vcard, TImportQuestions& questions,
                const std::string& remote, const std::string& local, std::string name,
                bool overwrite);

}  // namespace linnet
