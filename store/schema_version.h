// Layout versions of the database file: the label recorded in the table Service, its four
// numbers, and the name of the backup copy made before an older file is upgraded.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace linnet {

// The full version text of this program and the label written into Service (its first nine
// characters).
inline constexpr std::string_view kProgramVersion = "0.9.7.0 beta 0.9.0";
inline constexpr std::string_view kSchemaVersionLabel = "0.9.7.0 b";

using SchemaVersion = std::array<int, 4>;

// Reads the first four "."-separated pieces; a piece that is not a number keeps its digits
// when it is longer than one character ("0 beta 0" gives 0), otherwise counts 0.
// "0.9.7.0 beta 0.9.0" gives 0.9.6.0, "1.2" gives 1.2.0.0, "" gives 0.0.0.0.
SchemaVersion ParseVersion(std::string_view text);

// +1 when a is older than b, -1 when a is newer, 0 when equal.
int CompareVersion(const SchemaVersion& a, const SchemaVersion& b);

// "<database without extension>-<the four numbers run together>-<yyyymmdd-hhnnss>.dbbak",
// e.g. Linnet-0940-20140301-101530.dbbak next to Linnet.db; `local_time` is a day number.
std::string BackupFileName(const std::string& database_file, const SchemaVersion& stored,
                           double local_time);

}  // namespace linnet
