/*
 * Turns the host's verb and path into a command, and runs two of them: the contact view and the
 * configuration. CommandFor only decides, by the verb's words and by what the file system says of
 * the path; it opens no window. The two window commands wait for their window to close and ask the
 * host to reread only when it ended with OK.
 */
#include "plugin/commands.h"

#include "base/text.h"
#include "plugin/file_system.h"
#include "plugin/host_link.h"
#include "store/virtual_path.h"
#include "ui/options/options_dialog.h"
#include "ui/view_contact/view_contact_window.h"

namespace linnet {
namespace {

constexpr unsigned kWmKeyUp = 0x0101;
constexpr unsigned kVkMenu = 18;  // the Alt key

bool Has(uint32_t kind, ServiceItem item) { return kind & ServiceListingFlag(item); }

}  // namespace

TCommand CommandFor(const TFileSystem& fs, const std::string& remote, const std::string& verb) {
  if (verb == "open") {
    const uint32_t kind = fs.ServiceItemKind(remote);
    if (Has(kind, ServiceItem::kCreate)) return TCommand::kCreate;
    if (Has(kind, ServiceItem::kConfig)) return TCommand::kConfig;
    if (Has(kind, ServiceItem::kMail)) return TCommand::kMail;
    if (Has(kind, ServiceItem::kExport)) return TCommand::kExport;
    if (Has(kind, ServiceItem::kSync)) return TCommand::kSync;
    // A path with none of these service flags is taken for a contact.
    return TCommand::kView;
  }
  if (verb == "properties") {
    // The root and ".." are settled first, so the directory test below, which answers kNone, never
    // decides for them.
    if (remote == "\\" || FileNamePart(remote) == "..") return TCommand::kConfig;
    if (fs.IsServiceItem(remote)) return TCommand::kNone;
    return (fs.ItemAttributes(remote) & kAttrDirectory) ? TCommand::kNone : TCommand::kEdit;
  }
  // The command line is matched without regard to case or repeated spaces: "QUOTE  Export all"
  // becomes quote, export, all and starts the export. "quote export" alone starts nothing, and
  // words after the ones tested are ignored.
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

void ReleaseHostAltKey(platform::WindowHandle window, const std::string& remote,
                       const std::string& verb) {
  if (verb == "properties" && FileNamePart(remote) == "..")
    platform::PostWindowMessage(window, kWmKeyUp, kVkMenu, 0);
}

void ViewContactCommand(const TFileSystem& fs, TfmShowItem& form, platform::WindowHandle window,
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

}  // namespace linnet
