// Looks at a phone book file from a connection of its own, beside the module's, through the
// system's file layer: so a test sees the file as the next program to open it would (a
// transaction left half-written is rolled back from its journal first).
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace linnet::testing {

// "ok" when SQLite finds the file sound, else its first complaint.
std::string IntegrityCheck(const std::filesystem::path& file);

// Everything the file holds, as text: the schema, then every row of every table in table and
// row order. Times are left out (they say when, not what), so two files that went through the
// same changes at other times read the same.
std::string Snapshot(const std::filesystem::path& file);

// Runs statements (several allowed) on the file: "" when all went well, else SQLite's error.
std::string ExecuteSql(const std::filesystem::path& file, const std::string& sql);

// One line per contact: its Structure row (ID, parent, name) and its names.
std::set<std::string> Contacts(const std::filesystem::path& file);

}  // namespace linnet::testing
