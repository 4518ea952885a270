/*
 * Holds an INI file in memory as sections of lines in file order, with lookup tables from
 * lower-case names to positions. A constructor reads and parses the file; from then on reads and
 * changes touch only the memory, in UTF-8, until UpdateFile writes everything back. Comments and
 * lines that are not "key=value" are kept as raw text, so they survive the rewrite. The tables
 * hold positions, so whatever removes lines must rebuild them.
 */
#include "settings/ini_file.h"

#include <charconv>
#include <climits>

#include "base/text.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace linnet {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

// The whole text must be a number: "12x", "0x" and an empty text give nothing. Sign and
// hexadecimal prefix combine, so "-$10" gives -16.
std::optional<int> ParseIniInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  // The sign is taken off here because from_chars accepts none for an unsigned type; a second
  // sign, as in "--5", is therefore refused.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  unsigned long long magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // from_chars stops at the first character that does not fit, so the end is checked as well as
  // the error, which covers overflow.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (base == 16 && !negative && magnitude <= 0xFFFFFFFFull) {
    // Hexadecimal values name 32-bit words; the high bit makes them negative, as colour codes are.
    return static_cast<int>(static_cast<unsigned>(magnitude));
  }
  if (negative) {
    // The negative range reaches one further, to -2147483648. The negation is done in long long,
    // since that magnitude does not fit an int.
    if (magnitude > static_cast<unsigned long long>(INT_MAX) + 1) return std::nullopt;
    return static_cast<int>(-static_cast<long long>(magnitude));
  }
  if (magnitude > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
  return static_cast<int>(magnitude);
}

// A file without the UTF-8 mark counts as ANSI. One that is missing or too large leaves the object
// empty and set to UTF-8.
TIniFile::TIniFile(std::string path) : path_(std::move(path)), encoding_(Encoding::kUtf8) {
  const auto bytes = ReadAllowed();
  if (!bytes) return;
  encoding_ = StartsWith(*bytes, kUtf8Mark) ? Encoding::kUtf8 : Encoding::kAnsi;
  Load(*bytes);
}

// The caller's encoding is how bytes without a mark are read and what UpdateFile writes. A mark in
// the file changes the reading only.
TIniFile::TIniFile(std::string path, Encoding encoding)
    : path_(std::move(path)), encoding_(encoding) {
  if (const auto bytes = ReadAllowed()) Load(*bytes);
}

std::optional<std::string> TIniFile::ReadAllowed() {
  const std::optional<uint64_t> size = platform::FileSize(path_);
  if (size && *size > kMaxIniFileBytes) {
    // Remembered so that UpdateFile does not replace a file whose contents were never loaded.
    refused_ = true;
    return std::nullopt;
  }
  return platform::ReadWholeFile(path_);
}

void TIniFile::Load(std::string_view bytes) {
  if (StartsWith(bytes, kUtf8Mark)) {
    // Left in place, the mark would stand before the "[" of a first header and hide it.
    bytes.remove_prefix(kUtf8Mark.size());
    Parse(bytes);
  } else if (encoding_ == Encoding::kAnsi) {
    Parse(platform::AnsiToUtf8(bytes));
  } else {
    Parse(bytes);
  }
}

void TIniFile::Parse(std::string_view text) {
  Section* current = nullptr;
  size_t start = 0;
  while (start < text.size()) {
    // Lines end at CR LF, LF or a lone CR.
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
    const std::string_view line = Trim(raw);
    // Blank lines are not kept; Text puts one after each section instead.
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      std::string name(Trim(line.substr(1, line.size() - 2)));
      // A header that appears again continues the section already there, so the two parts are
      // merged under the first header.
      current = FindSection(name);
      if (!current) current = &AddSection(std::move(name), true);
      continue;
    }
    // Lines before the first header: the headerless section, which then comes first.
    if (!current) current = &AddSection("", false);
    // The first "=" divides the line: "a=b=c" gives the key "a" and the value "b=c". A line that
    // starts with "=" has no key and stays raw.
    const size_t eq = line.find('=');
    if (line.front() == ';' || eq == std::string_view::npos || eq == 0) {
      AddLine(*current, Line{"", "", std::string(line)});
    } else {
      AddLine(*current, Line{std::string(Trim(line.substr(0, eq))),
                             std::string(Trim(line.substr(eq + 1))), ""});
    }
  }
}

TIniFile::Section& TIniFile::AddSection(std::string name, bool has_header) {
  // The size before push_back is the new section's position. The headerless section gets no entry,
  // so lookups by name do not reach it, though Text still writes it.
  if (has_header) section_index_.emplace(AsciiLower(name), sections_.size());
  sections_.push_back(Section{std::move(name), has_header, {}, {}});
  return sections_.back();
}

void TIniFile::AddLine(Section& section, Line line) {
  // Raw lines have no key and get no entry. A repeated key still adds its line, so no line of the
  // file is lost.
  if (!line.key.empty()) section.keys.emplace(AsciiLower(line.key), section.lines.size());
  section.lines.push_back(std::move(line));
}

const TIniFile::Section* TIniFile::FindSection(std::string_view name) const {
  const auto found = section_index_.find(AsciiLower(name));
  return found == section_index_.end() ? nullptr : &sections_[found->second];
}

TIniFile::Section* TIniFile::FindSection(std::string_view name) {
  // Casting const away is allowed because this overload runs on an object that is not const.
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const TIniFile::Line* TIniFile::FindLine(const Section& section, std::string_view key) {
  const auto found = section.keys.find(AsciiLower(key));
  return found == section.keys.end() ? nullptr : &section.lines[found->second];
}

bool TIniFile::SectionExists(std::string_view section) const {
  return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return Read(section, key).has_value();
}

std::optional<std::string> TIniFile::Read(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  if (!s) return std::nullopt;
  const Line* l = FindLine(*s, key);
  if (!l) return std::nullopt;
  return l->value;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view default_value) const {
  auto value = Read(section, key);
  return value ? std::move(*value) : std::string(default_value);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int default_value) const {
  const auto value = Read(section, key);
  if (!value) return default_value;
  // Text that is not a number gives the default, just as a missing key does.
  return ParseIniInteger(*value).value_or(default_value);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool default_value) const {
  // Any number other than 0 is true; a word such as "yes" is no number and gives the default.
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // A key without a name could not be read back.
  if (Trim(key).empty()) return;
  // Section, key and value are trimmed as Parse trims them, so a lookup finds the same names
  // before and after the file is written and read again.
  Section* s = FindSection(Trim(section));
  if (!s) s = &AddSection(std::string(Trim(section)), true);
  if (Line* l = const_cast<Line*>(FindLine(*s, Trim(key)))) {
    l->value = std::string(Trim(value));
    return;
  }
  AddLine(*s, Line{std::string(Trim(key)), std::string(Trim(value)), ""});
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  Section* s = FindSection(section);
  if (!s) return;
  // Removes every line with this key, repeated ones too. Raw lines have an empty key and stay even
  // when the key asked for is empty.
  std::erase_if(s->lines,
                [&](const Line& l) { return !l.key.empty() && EqualsIgnoreCase(l.key, key); });
  // The lines after the removed ones moved up.
  s->keys.clear();
  for (size_t i = 0; i < s->lines.size(); ++i)
    if (!s->lines[i].key.empty()) s->keys.emplace(AsciiLower(s->lines[i].key), i);
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> values;
  // Values come in file order, with repeated keys included; a missing section gives an empty list.
  if (const Section* s = FindSection(section))
    for (const Line& l : s->lines)
      if (!l.key.empty()) values.emplace_back(l.key, l.value);
  return values;
}

std::string TIniFile::Text() const {
  std::string text;
  for (const Section& s : sections_) {
    if (s.has_header) text += "[" + s.name + "]\r\n";
    // Raw lines return as they were, trimmed. Pairs are put together anew, so "a = b" becomes
    // "a=b".
    for (const Line& l : s.lines) text += (l.key.empty() ? l.raw : l.key + "=" + l.value) + "\r\n";
    text += "\r\n";
  }
  return text;
}

bool TIniFile::UpdateFile() {
  if (refused_) return false;
  const std::string text = Text();
  if (encoding_ == Encoding::kAnsi) {
    bool lossy = false;
    std::string bytes = platform::Utf8ToAnsi(text, &lossy);
    // ANSI bytes are written only when the conversion lost nothing.
    if (!lossy) return platform::WriteWholeFile(path_, bytes);
    // The code page cannot hold every value: keep them all by switching the file to UTF-8.
    encoding_ = Encoding::kUtf8;
  }
  // The mark is what lets the constructor without an encoding recognise the file as UTF-8 next
  // time; without it the text would be read as ANSI.
  return platform::WriteWholeFile(path_, std::string(kUtf8Mark) + text);
}

}  // namespace linnet
