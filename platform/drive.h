// What kind of drive a path lies on.
//
// On Windows this is the drive type of the path's drive ("C:" or "\\server\share"). On Linux a
// path is on a CD-ROM when its file system is ISO 9660 or UDF, or when it lies inside the folder
// named by the environment variable LINNET_CDROM_FOLDER (tests and the host emulator use it to
// play a read-only installation).
#pragma once

#include <string>

namespace linnet::platform {

bool IsOnCdRomDrive(const std::string& path);

}  // namespace linnet::platform
