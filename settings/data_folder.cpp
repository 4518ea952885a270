#include "settings/data_folder.h"

#include <optional>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/module.h"
#include "settings/path_names.h"

namespace linnet {
namespace {

TDataPlace PlaceIn(const std::string& folder, const std::string& module_file_name) {
  const std::string name(FileName(module_file_name));
  TDataPlace place;
  place.Folder = folder;
  place.DatabaseFileName = folder + ChangeFileExtension(name, ".db");
  place.IniFileName = folder + ChangeFileExtension(name, ".ini");
  return place;
}

// The folders tried after the module's own, in order.
std::vector<std::string> OtherFolders(const std::string& host_ini_file) {
  std::vector<std::string> folders;
  if (!host_ini_file.empty()) {
    const std::string host_folder = FileFolder(platform::ExpandEnvironment(host_ini_file));
    if (!host_folder.empty()) folders.push_back(host_folder);
  }
  if (const std::optional<std::string> data = platform::UserDataFolder())
    folders.push_back(*data + "Linnet" + platform::kPathSeparator);
  return folders;
}

// The file next to the module goes to the new place once: a copy there is never replaced.
void CopyOnce(const std::string& from, const std::string& to) {
  if (platform::FileExists(to) || !platform::FileExists(from)) return;
  platform::CopyFileReplacing(from, to);
}

}  // namespace

TDataPlace ChooseDataPlace(const std::string& module_file_name, const std::string& host_ini_file) {
  const std::string module_folder = FileFolder(module_file_name);
  TDataPlace beside = PlaceIn(module_folder, module_file_name);
  if (module_folder.empty() || platform::FolderIsWritable(module_folder)) return beside;
  for (const std::string& folder : OtherFolders(host_ini_file)) {
    if (!platform::MakeFolders(folder) || !platform::FolderIsWritable(folder)) continue;
    TDataPlace place = PlaceIn(folder, module_file_name);
    place.BesideModule = false;
    CopyOnce(beside.DatabaseFileName, place.DatabaseFileName);
    CopyOnce(beside.IniFileName, place.IniFileName);
    return place;
  }
  // Nowhere to write: the files next to the module are read as they are.
  return beside;
}

}  // namespace linnet
