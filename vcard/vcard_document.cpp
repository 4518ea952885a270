/*
 * Keeps the memory behind the views of a parsed file: one string with the text, and blocks for
 * copies. Both are held by pointer and stay in place when the document is moved, so the views in
 * its records remain valid. Rewrite reuses the text where it can and otherwise turns to Keep;
 * Append takes over records and blocks without copying their characters.
 */
#include "vcard/vcard_document.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace linnet {
namespace {

constexpr size_t kBlockSize = 64 * 1024;

struct NameLess {
  bool operator()(const TVCardProperty& p, std::string_view name) const { return p.Name < name; }
  // equal_range compares in both directions, hence the two overloads. They must follow the order
  // in which Properties is sorted, or Find misses occurrences.
  bool operator()(std::string_view name, const TVCardProperty& p) const { return name < p.Name; }
};

}  // namespace

std::span<TVCardProperty> TVCardRecord::Find(std::string_view name) {
  auto [first, last] = std::equal_range(Properties.begin(), Properties.end(), name, NameLess{});
  return {first, last};
}

std::span<const TVCardProperty> TVCardRecord::Find(std::string_view name) const {
  auto [first, last] = std::equal_range(Properties.begin(), Properties.end(), name, NameLess{});
  return {first, last};
}

// The string is on the heap because moving a short std::string moves its characters too, which
// would break the views.
TVCardDocument::TVCardDocument() : text_(std::make_unique<std::string>()) {}
TVCardDocument::TVCardDocument(TVCardDocument&&) noexcept = default;
TVCardDocument& TVCardDocument::operator=(TVCardDocument&&) noexcept = default;
TVCardDocument::~TVCardDocument() = default;

void TVCardDocument::SetText(std::string text) { *text_ = std::move(text); }

std::string_view TVCardDocument::Rewrite(const char* at, std::string_view bytes) {
  char* const begin = text_->data();
  const auto address = reinterpret_cast<uintptr_t>(at);
  const auto first = reinterpret_cast<uintptr_t>(begin);
  // The offset is checked before it is subtracted from the size, so neither subtraction can wrap
  // around.
  if (address < first || address - first > text_->size() ||
      bytes.size() > text_->size() - (address - first))
    return Keep(bytes);  // not in the text: a copy of its own
  const size_t offset = address - first;
  // memmove, because `bytes` may itself lie in the text and overlap its new place.
  std::memmove(begin + offset, bytes.data(), bytes.size());
  return {begin + offset, bytes.size()};
}

void TVCardDocument::Append(TVCardDocument&& tail, size_t lines) {
  // The tail's records go as they come, so that its blocks are freed on the way.
  while (!tail.Records.empty()) {
    Records.push_back(std::move(tail.Records.front()));
    Records.back().Line += lines;
    tail.Records.pop_front();
  }
  for (TCardNote note : tail.Notes) {
    note.Line += lines;
    Notes.push_back(note);
  }
  Skipped += tail.Skipped;
  Recovered += tail.Recovered;
  IgnoredLines += tail.IgnoredLines;
  for (auto& block : tail.blocks_) blocks_.push_back(std::move(block));
  // This frees the tail's own text, so its views must point into this document's text or into the
  // blocks just taken over.
  tail = TVCardDocument();
}

std::string_view TVCardDocument::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > block_left_) {
    // Large texts (a photo) get a block of their own; the open block stays in use.
    const size_t size = std::max(kBlockSize, text.size());
    blocks_.push_back(std::unique_ptr<char[]>(new char[size]));  // no need to clear it
    // With 100 bytes left, a text of 100,000 gets its own block and the 100 stay usable; one of
    // 200 opens a new block and gives them up.
    if (size > kBlockSize) {
      std::memcpy(blocks_.back().get(), text.data(), text.size());
      return {blocks_.back().get(), text.size()};
    }
    block_next_ = blocks_.back().get();
    block_left_ = size;
  }
  char* at = block_next_;
  std::memcpy(at, text.data(), text.size());
  block_next_ += text.size();
  block_left_ -= text.size();
  return {at, text.size()};
}

}  // namespace linnet
