// What the first sync of a binding would do, found out before it changes anything: the cards of
// the address book and the contacts of the folder are listed and matched by the first sync's
// rules (sync/local_folder.h: UID, then the full name with an e-mail address or telephone
// number), and counted: matched (merged into one), to upload (only in the folder), to download
// (only on the server). Nothing is written to either side.
#pragma once

#include <string>

#include "platform/http.h"

namespace linnet {
class TPhoneBook;
class TSettings;
}  // namespace linnet

namespace linnet::sync {

struct TFirstSyncPreview {
  int Contacts = 0;  // in the folder
  int Cards = 0;     // in the address book
  int Matched = 0;
  int Upload = 0;
  int Download = 0;
  int Requests = 0;
  std::string Error;  // the address book could not be listed
  bool ok() const { return Error.empty(); }
  // Both sides hold contacts: the case a user is asked about before the first sync.
  bool BothHoldContacts() const { return Contacts > 0 && Cards > 0; }
};

TFirstSyncPreview PreviewFirstSync(TPhoneBook& book, const TSettings& settings,
                                   platform::THttpSession& session, const std::string& folder_path,
                                   const std::string& collection_url);

}  // namespace linnet::sync
