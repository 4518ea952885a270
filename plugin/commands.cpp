#include "plugin/commands.h"

#include "base/text.h"
#include "plugin/edit_commands.h"
#include "plugin/export_command.h"
#include "plugin/file_system.h"
#include "plugin/host_link.h"
#include "plugin/mail_command.h"
#include "plugin/sync_command.h"
#include "store/virtual_path.h"
#include "ui/edit_contact/edit_contact_dialog.h"
#include "ui/options/options_dialog.h"
#include "ui/view_contact/view_contact_window.h"

namespace linnet {
namespace {

constexpr unsigned kWmKeyUp = 0x0101;
constexpr unsigned kVkMenu = 18;  // the Alt key

bool Has(uint32_t kind, ServiceItem item) { return kind & ServiceListingFlag(item); }

void ViewContactCommand(TFileSystem& fs, TfmShowItem& form, platform::WindowHandle window,
                        const std::string& remote) {
  if (form.ViewContact(fs.StorageName(remote)) == kit::mrOk) {
    platform::PostWindowMessage(window, host::kHostCommandMessage, host::kHostCommandRereadSource,
                                0);
  }
}

void ConfigCommand(THostLink& host, TfmMainOptions& form) {
  form.CentreOver(host.HostWindow());
  if (form.ShowModal() == kit::mrOk) host.RereadSourcePanel();
}

}  // namespace

TCommand CommandFor(TFileSystem& fs, const std::string& remote, const std::string& verb) {
  if (verb == "open") {
    const uint32_t kind = fs.ServiceItemKind(remote);
    if (Has(kind, ServiceItem::kCreate)) return TCommand::kCreate;
    if (Has(kind, ServiceItem::kConfig)) return TCommand::kConfig;
    if (Has(kind, ServiceItem::kMail)) return TCommand::kMail;
    if (Has(kind, ServiceItem::kExport)) return TCommand::kExport;
    if (Has(kind, ServiceItem::kSync)) return TCommand::kSync;
    return TCommand::kView;
  }
  if (verb == "properties") {
    if (remote == "\\" || FileNamePart(remote) == "..") return TCommand::kConfig;
    if (fs.IsServiceItem(remote)) return TCommand::kNone;
    return (fs.ItemAttributes(remote) & kAttrDirectory) ? TCommand::kNone : TCommand::kEdit;
  }
  std::vector<std::string> words;
  for (const std::string& word : Split(AsciiLower(verb), " "))
    if (!word.empty()) words.push_back(word);
  if (words.size() < 2 || words[0] != "quote") return TCommand::kNone;
  if (words[1] == "create") return TCommand::kCreate;
  if (words[1] == "config") return TCommand::kConfig;
  if (words[1] == "email") return TCommand::kMail;
  if (words[1] == "export" && words.size() > 2 && words[2] == "all") return TCommand::kExport;
  if (words[1] == "sync") return TCommand::kSync;
  return TCommand::kNone;
}

void ExecuteFile(TFileSystem& fs, const TCommandContext& context, platform::WindowHandle window,
                 const std::string& remote, const std::string& verb) {
  // "properties" on ".." comes with the Alt key still down in the host: release it there first.
  if (verb == "properties" && FileNamePart(remote) == "..")
    platform::PostWindowMessage(window, kWmKeyUp, kVkMenu, 0);
  switch (CommandFor(fs, remote, verb)) {
    case TCommand::kView:
      ViewContactCommand(fs, context.ShowItem, window, remote);
      break;
    case TCommand::kEdit:
      EditContact(fs, context.Host, context.EditItem, remote, -1);
      break;
    case TCommand::kCreate:
      CreateContactCommand(fs, context.Host, context.EditItem, remote);
      break;
    case TCommand::kConfig:
      ConfigCommand(context.Host, context.MainOptions);
      break;
    case TCommand::kMail:
      MailCommand(fs, context.Host, context.Toolkit, context.GetTextMode, remote);
      break;
    case TCommand::kExport:
      ExportCommand(fs, context.Host, context.VCardFile, context.ExportFile);
      break;
    case TCommand::kSync:
      SyncCommand(fs, context.Host, remote);
      break;
    case TCommand::kNone:
    default:
      break;
  }
}

}  // namespace linnet
