// The export command: all contacts into one vCard file the user chooses, proposed in the host's
// target panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace linnet {

class THostLink;
class TLanguage;
class TSettings;
class TVCardFile;
class TfmExportFile;

// The save dialog's filter: vCard files, then all files.
std::string ExportFilter(const TLanguage& language);

struct ExportProposal {
  std::string folder;  // with its trailing separator, or "" for the current folder
  std::string file_name;
};

// Where the save dialog starts: the host's target panel when it answered (`target_panel`, a
// folder with or without its trailing separator), else the folder of the last export file; the
// file name is always that of the last export file.
ExportProposal ProposeExportFile(const std::optional<std::string>& target_panel,
                                 std::string_view last_export_file);

// The file the user chose with its extension made ".vcf".
std::string ExportTarget(std::string_view chosen);

// Asks the host for its target panel, lets the user choose the file in the export's own save
// dialog, and writes every contact into it; the chosen file is kept in `settings` as the last
// export file.
void ExportCommand(TSettings& settings, const TLanguage& language, THostLink& host,
                   TVCardFile& vcard, TfmExportFile& file);

}  // namespace linnet
