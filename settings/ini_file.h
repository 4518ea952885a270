// An INI file held in memory: the whole file is parsed when the object is made, reads and changes
// work on the memory copy, and only UpdateFile() writes the file back.
//
// Section and key names are compared without regard to ASCII case; names and values are trimmed;
// the first of two equal keys in a section is the one read and written, and a section named twice
// is one section. Lines that are not "key=value" (comments, stray text) are kept in place and
// written back unchanged.
//
// Encoding: a file that starts with the UTF-8 byte-order mark, or that does not exist yet, is
// UTF-8 and is written with the mark; any other file is read in the ANSI code page
// (platform/code_page.h) and written back in it, unless a value cannot be represented there, in
// which case it is written as UTF-8 with the mark so that nothing is lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace linnet {

class TIniFile {
 public:
  enum class Encoding { kUtf8, kAnsi };

  // Opens `path`, choosing the encoding by the rule above. A missing or unreadable file gives an
  // empty INI file (it is created by the first UpdateFile()).
  explicit TIniFile(std::string path);
  // Opens `path` in a given encoding (a leading UTF-8 mark is skipped either way).
  TIniFile(std::string path, Encoding encoding);

  const std::string& FileName() const { return path_; }
  Encoding FileEncoding() const { return encoding_; }

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  // Decimal (or "$"/"0x" hexadecimal) integer; the default when absent or not a number.
  int ReadInteger(std::string_view section, std::string_view key, int default_value) const;
  // Any integer other than 0 is true; the default when absent or not a number.
  bool ReadBool(std::string_view section, std::string_view key, bool default_value) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" or "0"

  // Removes every entry of the key from the section.
  void DeleteKey(std::string_view section, std::string_view key);

  // All "key=value" entries of the section in file order, duplicates included.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(
      std::string_view section) const;

  // The file text as it would be written (UTF-8, CR LF line ends, no byte-order mark).
  std::string Text() const;
  // Writes the memory copy to the file; false when the file could not be written.
  bool UpdateFile();

 private:
  struct Line {
    std::string key;  // empty for a line kept as it is
    std::string value;
    std::string raw;
  };
  struct Section {
    std::string name;
    bool has_header = true;  // false only for lines before the first section header
    std::vector<Line> lines;
  };

  void Load(std::string_view bytes);
  void Parse(std::string_view text);
  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  static const Line* FindLine(const Section& section, std::string_view key);

  std::string path_;
  Encoding encoding_;
  std::vector<Section> sections_;
};

// Reads an integer the way INI values are read: optional blanks and sign, decimal digits, or
// hexadecimal after "$" or "0x"; nullopt otherwise or when it does not fit an int.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace linnet
