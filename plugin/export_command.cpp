#include "plugin/export_command.h"

#include "plugin/copy_out.h"
#include "plugin/host_link.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "settings/texts/filter_names.h"
#include "ui/dialogs/export_file_dialog.h"
#include "ui/kit/dialogs.h"

namespace linnet {
namespace {

constexpr std::string_view kVCardExtension = ".vcf";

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

void ExportCommand(TSettings& settings, const TLanguage& language, THostLink& host,
                   TVCardFile& vcard, TfmExportFile& file) {
  std::string& export_file = settings.Export.ExportFileName;
  const ExportProposal proposal = ProposeExportFile(host.TargetPanel(), export_file);
  kit::SaveDialog& dialog = *file.sdSaveDialog;
  dialog.default_ext = std::string(kVCardExtension.substr(1));
  dialog.filter = ExportFilter(language);
  dialog.initial_dir = proposal.folder;
  dialog.file_name = proposal.file_name;
  if (!dialog.Execute()) return;
  export_file = ExportTarget(dialog.file_name);
  ExportAll(language, host, vcard, export_file);
}

}  // namespace linnet
