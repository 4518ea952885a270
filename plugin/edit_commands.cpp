#include "plugin/edit_commands.h"

#include "editing/contact_editor.h"
#include "plugin/file_system.h"
#include "plugin/host_link.h"
#include "settings/settings.h"
#include "store/virtual_path.h"
#include "ui/edit_contact/edit_contact_dialog.h"
#include "ui/kit/toolkit.h"

namespace linnet {
namespace {

constexpr uint32_t kContactType = 128;

}  // namespace

void EditContact(const TFileSystem& fs, TSettings& settings, TContactEditor& editor,
                 THostLink& host, TfmEditItem& dialog, const std::string& remote, int page) {
  const std::string old_path = fs.StorageName(remote);
  dialog.SetMode(kEditItemEdit);
  dialog.ItemName = std::string(FileNamePart(old_path));
  // A path that does not resolve leaves the record empty.
  editor.ReadContact(editor.ContactId(old_path), dialog.Contact);
  if (page >= 0) settings.State.EditPage = page;
  if (dialog.ShowModal() != kit::mrOk) return;
  dialog.toolkit().ProcessMessages();
  // Refused before anything was stored: the user has been told why, the panel stays.
  if (editor.SaveContact(remote, dialog.Contact, dialog.FileName())) host.RereadSourcePanel();
}

void CreateContactCommand(TFileSystem& fs, THostLink& host, TfmEditItem& dialog,
                          const std::string& remote) {
  dialog.SetMode(kEditItemCreate);
  if (dialog.ShowModal() != kit::mrOk) return;
  if (fs.CreateItem(SiblingPath(remote, dialog.FileName()), kContactType, &dialog.Contact) == 0)
    host.RereadSourcePanel();
}

}  // namespace linnet
