/*
 * Keeps passwords as generic entries of the Windows Credential Manager, found by target name. A
 * missing entry is no failure: reading it answers ok without a password, and deleting it answers
 * ok.
 */
#include "platform/credentials.h"

#include <windows.h>

#include <wincred.h>

#include "platform/win32/wide.h"

namespace linnet::platform {
namespace {

TCredentialResult Answer(bool ok, std::string error = {}) {
  TCredentialResult result;
  result.ok = ok;
  result.error = std::move(error);
  return result;
}

std::string Failure(const char* what, DWORD code) {
  return std::string("the Credential Manager could not ") + what + " the password (error " +
         std::to_string(code) + ")";
}

}  // namespace

TCredentialResult ReadCredential(const std::string& target) {
  PCREDENTIALW found = nullptr;
  if (!CredReadW(Wide(target).c_str(), CRED_TYPE_GENERIC, 0, &found)) {
    // Taken at once, before another system call can replace the code.
    const DWORD code = GetLastError();
    return code == ERROR_NOT_FOUND ? Answer(true) : Answer(false, Failure("read", code));
  }
  TCredentialResult result = Answer(true);
  // The blob is counted bytes without a terminator, so the length must be given.
  result.password.emplace(reinterpret_cast<const char*>(found->CredentialBlob),
                          found->CredentialBlobSize);
  // Wiped before it is freed, so that the password does not linger in released memory.
  SecureZeroMemory(found->CredentialBlob, found->CredentialBlobSize);
  CredFree(found);
  return result;
}

TCredentialResult WriteCredential(const std::string& target, const std::string& user,
                                  const std::string& password) {
  // The structure wants writable pointers, hence these copies; they must outlive the CredWriteW
  // call.
  std::wstring target_name = Wide(target);
  std::wstring user_name = Wide(user);
  CREDENTIALW credential{};
  credential.Type = CRED_TYPE_GENERIC;
  credential.TargetName = target_name.data();
  credential.UserName = user_name.data();
  credential.CredentialBlobSize = static_cast<DWORD>(password.size());
  credential.CredentialBlob = reinterpret_cast<LPBYTE>(const_cast<char*>(password.data()));
  // The entry outlasts the log-on session but stays on this computer.
  credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
  if (!CredWriteW(&credential, 0)) return Answer(false, Failure("store", GetLastError()));
  return Answer(true);
}

TCredentialResult DeleteCredential(const std::string& target) {
  if (!CredDeleteW(Wide(target).c_str(), CRED_TYPE_GENERIC, 0)) {
    const DWORD code = GetLastError();
    return code == ERROR_NOT_FOUND ? Answer(true) : Answer(false, Failure("remove", code));
  }
  return Answer(true);
}

}  // namespace linnet::platform
