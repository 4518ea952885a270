// Where the phone book and the settings live. Next to the module when the module's folder is
// writable (a portable installation, as always); otherwise, as in a standard installation under
// Program Files where a user may not write, in a folder that is: the folder of the host's own
// settings file (COMMANDER_INI), else the plugin's folder in the user's application-data folder
// ("Linnet" there). A phone book and settings file that lie next to the module are copied there
// once, the first time, so that nothing of them is lost; after that the copies are the ones used.
#pragma once

#include <string>

namespace linnet {

struct TDataPlace {
  std::string Folder;            // with its final separator
  std::string DatabaseFileName;  // Folder + the module's name with ".db"
  std::string IniFileName;       // Folder + the module's name with ".ini"
  bool BesideModule = true;      // Folder is the module's folder
};

// Chooses the place for the module `module_file_name` by the rule above, making the folder in the
// application-data folder when it is chosen, and copies the files next to the module there when
// it has none of its own. `host_ini_file` may be empty.
TDataPlace ChooseDataPlace(const std::string& module_file_name, const std::string& host_ini_file);

}  // namespace linnet
