// What "Test connection" of a sync account tells the user: the address books discovery found,
// or why it found none, in plain words of the current language (no such host, the certificate
// refused, the user name or password refused, not a CardDAV server, no address book...).
#pragma once

#include <string>

#include "sync/discovery.h"

namespace linnet {
class TLanguage;
}

namespace linnet::sync {

std::string ConnectionCheckText(const TLanguage& language, const TDiscovery& discovery,
                                const std::string& server_url);

}  // namespace linnet::sync
