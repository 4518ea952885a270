#include "platform/credentials.h"

namespace linnet::platform {

std::string CredentialTarget(std::string_view server_url, std::string_view user) {
  return "Linnet:CardDAV:" + std::string(user) + "@" + std::string(server_url);
}

}  // namespace linnet::platform
