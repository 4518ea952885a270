#include "plugin/export_command.h"

#include "plugin/local_path.h"
#include "settings/language.h"

namespace linnet {
namespace {

constexpr std::string_view kVCardExtension = ".vcf";

bool EndsWithSeparator(std::string_view path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

}  // namespace

std::string ExportFilter(const TLanguage& language) {
  const std::string ext(kVCardExtension);
  return language.Text("FilterNames", "1") + " (*" + ext + ")|*" + ext + "|" +
         language.Text("FilterNames", "0") + " (*.*)|*.*";
}

ExportProposal ProposeExportFile(const std::optional<std::string>& target_panel,
                                 std::string_view last_export_file) {
  ExportProposal proposal;
  proposal.file_name = std::string(LocalFileName(last_export_file));
  if (target_panel && !target_panel->empty()) {
    // The host names the panel's folder; a missing final separator is added, not taken as a
    // file name.
    proposal.folder = *target_panel + (EndsWithSeparator(*target_panel) ? "" : "\\");
  } else {
    proposal.folder = LocalFolder(last_export_file);
  }
  return proposal;
}

std::string ExportTarget(std::string_view chosen) {
  const std::string_view extension = LocalExtension(chosen);
  return std::string(chosen.substr(0, chosen.size() - extension.size())) +
         std::string(kVCardExtension);
}

}  // namespace linnet
