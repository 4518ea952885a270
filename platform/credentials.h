// The platform's credential store: the passwords of the sync accounts, kept nowhere else.
//
// Windows: the Credential Manager, one generic credential per account (CredWriteW, CredReadW,
// CredDeleteW), target name CredentialTarget(...) = "Linnet:CardDAV:<user>@<server address>",
// its user name the account's user, its blob the password in UTF-8, kept on this computer for
// this user (CRED_PERSIST_LOCAL_MACHINE).
//
// Linux: a text file "Linnet.credentials" beside the module (the environment variable
// LINNET_CREDENTIALS_FILE names another, for tests), which must belong to the user and be
// readable and writable by nobody else (mode 0600, as .netrc and .pgpass are): any other file is
// refused with a message and left as it is. One credential a line, "<target>\t<password>", with
// "\\", "\t" and "\n" written as backslash, "\t" and "\n" escapes; the file is replaced whole
// (written beside it with mode 0600, then renamed).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace linnet::platform {

std::string CredentialTarget(std::string_view server_url, std::string_view user);

struct TCredentialResult {
  bool ok = false;                      // the store answered (a missing credential is ok)
  std::optional<std::string> password;  // ReadCredential: the password, when one is stored
  std::string error;                    // when not ok: why, in English (never the password)
};

TCredentialResult ReadCredential(const std::string& target);
TCredentialResult WriteCredential(const std::string& target, const std::string& user,
                                  const std::string& password);
// Removing a credential that is not there is ok.
TCredentialResult DeleteCredential(const std::string& target);

}  // namespace linnet::platform
