// An INI file held in memory: the whole file is parsed when the object is made, reads and changes
// work on the memory copy, and only UpdateFile() writes the file back.
//
// Section and key names are compared without regard to ASCII case; names and values are trimmed;
// the first of two equal keys in a section is the one read and written, and a section named twice
// is one section. Lines that are not "key=value" (comments, stray text) are kept in place and
// written back unchanged.
//
// Sections and keys are found through hash tables, so reading a file and every lookup take time
// in proportion to the text, whatever the number of sections. A file larger than
// kMaxIniFileBytes is not read at all (Refused()): the object starts empty and UpdateFile()
// leaves the file as it is, so settings someone sent cannot cost memory and time at every start
// and a file that was not read is never overwritten.
//
// Encoding: a file that starts with the UTF-8 byte-order mark, or that does not exist yet, is
// UTF-8 and is written with the mark; any other file is read in the ANSI code page
// (platform/code_page.h) and written back in it, unless a value cannot be represented there, in
// which case it is written as UTF-8 with the mark so that nothing is lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace linnet {

// The largest settings or language file read: far beyond any the plugin writes or ships.
inline constexpr uint64_t kMaxIniFileBytes = 2 * 1024 * 1024;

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
  // The file was larger than kMaxIniFileBytes and was not read.
  bool Refused() const { return refused_; }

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
  // Writes the memory copy to the file (platform/file_writer.h: the old file stays unless the
  // new one is written whole); false when the file could not be written or was refused.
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
    // The first line of each key, by the key in lower case.
    std::unordered_map<std::string, size_t> keys;
  };

  // The file's bytes, unless it is too large (then marked refused) or cannot be read.
  std::optional<std::string> ReadAllowed();
  void Load(std::string_view bytes);
  void Parse(std::string_view text);
  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  Section& AddSection(std::string name, bool has_header);
  static const Line* FindLine(const Section& section, std::string_view key);
  static void AddLine(Section& section, Line line);

  std::string path_;
  Encoding encoding_;
  bool refused_ = false;
  std::vector<Section> sections_;
  // The sections with a header, by their name in lower case.
  std::unordered_map<std::string, size_t> section_index_;
};

// Reads an integer the way INI values are read: optional blanks and sign, decimal digits, or
// hexadecimal after "$" or "0x"; nullopt otherwise or when it does not fit an int.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace linnet
