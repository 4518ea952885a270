// Exported functions of the host's "open", "properties" and command-line verbs.
#include "base/utf.h"
#include "plugin/ansi_bridge.h"
#include "plugin/barrier.h"
#include "plugin/commands.h"
#include "plugin/edit_commands.h"
#include "plugin/entry_points.h"
#include "plugin/export_command.h"
#include "plugin/mail_command.h"
#include "plugin/module_state.h"
#include "plugin/remote_path.h"
#include "plugin/sync_command.h"

using namespace linnet;

namespace {

// Starts the command `verb` names on `remote` with the members of the state it works with.
void RunCommand(TModuleState& state, platform::WindowHandle window, const std::string& remote,
                const std::string& verb) {
  TFileSystem& fs = *state.FileSystem;
  // Comes before the command is chosen and started, because many of the commands open a dialog.
  ReleaseHostAltKey(window, remote, verb);
  // CommandFor decides from both the item and the verb, so one verb can start different commands
  // on a contact and on a service item. A combination that names no command does nothing.
  switch (CommandFor(fs, remote, verb)) {
    case TCommand::kView:
      ViewContactCommand(fs, *state.fmShowItem, window, remote);
      break;
    case TCommand::kEdit:
      // The page -1 leaves the stored page alone, so the dialog opens where it was last.
      EditContact(fs, *state.Settings, *state.ContactEditor, state.Host, *state.fmEditItem, remote,
                  -1);
      break;
    case TCommand::kCreate:
      CreateContactCommand(fs, state.Host, *state.fmEditItem, remote);
      break;
    case TCommand::kConfig:
      ConfigCommand(state.Host, *state.fmMainOptions);
      break;
    case TCommand::kMail:
      MailCommand(fs, *state.PhoneBook, *state.Language, state.Host, *state.Toolkit,
                  state.GetTextMode, remote);
      break;
    case TCommand::kExport:
      // `remote` is not passed on: the export does not depend on the item it was started from.
      ExportCommand(*state.Settings, *state.Language, state.Host, *state.VCardFile,
                    *state.fmExportFile);
      break;
    case TCommand::kSync:
      // The same command runs when the sync item is copied out of the drive (plugin/copy_out.cpp).
      SyncCommand(*state.PhoneBook, *state.Settings, *state.Language, state.Host, remote);
      break;
    case TCommand::kNone:
    default:
      break;
  }
}

}  // namespace

extern "C" {

// Answers kExecOk in every case: after a command, when none fits, without a phone book and after a
// caught exception. The host therefore learns nothing of a failure from the result.
LINNET_EXPORT int LINNET_CALL FsExecuteFileW(intptr_t window, char16_t* remote, char16_t* verb) {
  return Guarded(static_cast<int>(host::kExecOk), [&] {
    if (TModuleState* state = ModuleWithPhoneBook())
      RunCommand(*state, static_cast<platform::WindowHandle>(window), RemotePath(remote),
                 Utf16ToUtf8(Utf16View(verb)));
    return static_cast<int>(host::kExecOk);
  });
}

// Both converted strings are locals that outlive the wide call, which gets pointers into them.
// Nothing is copied back, so the host's own buffers stay as they were.
LINNET_EXPORT int LINNET_CALL FsExecuteFile(intptr_t window, char* remote, char* verb) {
  return Guarded(static_cast<int>(host::kExecOk), [&] {
    std::u16string wide_remote = AnsiToUtf16(remote, host::kMaxPath - 1);
    std::u16string wide_verb = AnsiToUtf16(verb);
    return FsExecuteFileW(window, wide_remote.data(), wide_verb.data());
  });
}

}  // extern "C"
