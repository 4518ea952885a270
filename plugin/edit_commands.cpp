#include "plugin/edit_commands.h"

#include "plugin/file_system.h"
#include "plugin/host_commands.h"
#include "plugin/user_message.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/virtual_path.h"
#include "ui/edit_contact/edit_contact_dialog.h"
#include "ui/kit/toolkit.h"

namespace linnet {
namespace {

constexpr uint32_t kContactType = 128;

}  // namespace

void EditContact(TFileSystem& fs, TfmEditItem& dialog, const std::string& remote, int page) {
  const std::string old_path = fs.StorageName(remote);
  const std::string old_name(FileNamePart(old_path));
  dialog.SetMode(kEditItemEdit);
  dialog.ItemName = old_name;
  // A path that does not resolve leaves the record empty.
  fs.phone_book().ReadContact(old_path, dialog.Contact);
  if (page >= 0) fs.settings().State.EditPage = page;
  if (dialog.ShowModal() != kit::mrOk) return;
  dialog.toolkit().ProcessMessages();

  const std::string new_name = dialog.FileName();
  const std::string new_path = SiblingPath(remote, new_name);
  const int code = fs.CheckRenameTarget(old_path, new_path);
  const std::string shown = DisplayPath(SiblingPath(remote, new_name + fs.DisplayExtension()));
  if (code == kNameExists && new_name != old_name) {
    ShowUserError(FormatText(fs.language().Message(6), {remote, shown}));
    return;
  }
  if (code != kNameAllowed && code != kNameExists) return;  // the user has been told why
  if (fs.phone_book().UpdateContact(old_path, dialog.Contact, new_name) != StoreResult::kOk)
    ShowUserError(FormatText(fs.language().Message(9), {remote, shown}));
  RereadSourcePanel();
}

void CreateContactCommand(TFileSystem& fs, TfmEditItem& dialog, const std::string& remote) {
  dialog.SetMode(kEditItemCreate);
  if (dialog.ShowModal() != kit::mrOk) return;
  if (fs.CreateItem(SiblingPath(remote, dialog.FileName()), kContactType, &dialog.Contact) == 0)
    RereadSourcePanel();
}

}  // namespace linnet
