#include "plugin/export_command.h"

#include "platform/host_window.h"
#include "plugin/copy_out.h"
#include "plugin/file_system.h"
#include "plugin/host_link.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "settings/texts/filter_names.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/toolkit.h"
#include "ui/options/options_dialog.h"

namespace linnet {
namespace {

constexpr std::string_view kVCardExtension = ".vcf";
// How often pending messages run while the host's answer is awaited.
constexpr int kReplyRounds = 10;

// The configuration form takes the host's answer.
static_assert(kHostReplyKind == host::kTargetPanelReply);

}  // namespace

std::string ExportFilter(const TLanguage& language) {
  const std::string ext(kVCardExtension);
  return language.Text(kFilterVCards) + " (*" + ext + ")|*" + ext + "|" +
         language.Text(kFilterAllFiles) + " (*.*)|*.*";
}

ExportProposal ProposeExportFile(const std::optional<std::string>& target_panel,
                                 std::string_view last_export_file) {
  ExportProposal proposal;
  proposal.file_name = std::string(FileName(last_export_file));
  if (target_panel && !target_panel->empty()) {
    // The host names the panel's folder; a missing final separator is added, not taken as a
    // file name.
    proposal.folder = WithFinalSeparator(*target_panel);
  } else {
    proposal.folder = FileFolder(last_export_file);
  }
  return proposal;
}

std::string ExportTarget(std::string_view chosen) {
  const std::string_view extension = FileExtension(chosen);
  return std::string(chosen.substr(0, chosen.size() - extension.size())) +
         std::string(kVCardExtension);
}

void ExportCommand(TFileSystem& fs, THostLink& host, TVCardFile& vcard, TfmMainOptions& form) {
  form.ClearLastHostReply();
  // The host answers with a copy-data message to the form; the emulated host on Linux returns
  // its answer here instead.
  if (std::optional<std::string> reply =
          platform::SendCopyData(host.HostWindow(), form.Handle(), host::kTargetPanelRequest,
                                 std::string_view(host::kTargetPanelRequestBytes,
                                                  sizeof host::kTargetPanelRequestBytes))) {
    form.ReceiveHostReply(*reply);
  }
  for (int round = 0; round < kReplyRounds && form.LastHostReply().empty(); ++round)
    form.toolkit().ProcessMessages();

  std::string& export_file = fs.settings().Export.ExportFileName;
  const std::optional<std::string> panel =
      form.LastHostReply().empty() ? std::nullopt : std::optional(form.LastHostReply());
  const ExportProposal proposal = ProposeExportFile(panel, export_file);
  kit::SaveDialog& dialog = *form.sdSaveDialog;
  dialog.default_ext = std::string(kVCardExtension.substr(1));
  dialog.filter = ExportFilter(fs.language());
  dialog.initial_dir = proposal.folder;
  dialog.file_name = proposal.file_name;
  if (!dialog.Execute()) return;
  export_file = ExportTarget(dialog.file_name);
  ExportAll(fs, host, vcard, export_file);
}

}  // namespace linnet
