// Copying into the plugin's drive: a .vcf or .vcard file is read and its cards imported, one
// contact or many (plugin/importer.h).
#pragma once

#include <string>

namespace linnet {

class TFileSystem;
class THostLink;
class TImportQuestions;
class TLanguage;
class TPhoneBook;
class TSettings;

// FsPutFileW: `remote` is the host's remote name, which becomes the final name. The file's
// cards are held only during the call. Returns the host's result: 0 when every card was
// imported (or kept by the user's answer); 7 when the target exists and neither overwrite nor
// resume was asked for; 6 for a file that holds no vCard and for a resume, which imports
// nothing; 3 when the file cannot be read or a card of it was damaged; 5 when the user stopped
// the import (what was imported before stays); 4 when a card's name or folder cannot be made.
// The user is told through `host`, and once after the import what the reader recovered, skipped
// or guessed (plugin/import_report.h); every question goes to `questions`. `settings` say how the
// file is read and named, `fs` checks the names and `book` takes the cards.
int PutFile(TFileSystem& fs, TPhoneBook& book, const TSettings& settings, const TLanguage& language,
            THostLink& host, TImportQuestions& questions, const std::string& local,
            std::string& remote, int flags);

}  // namespace linnet
