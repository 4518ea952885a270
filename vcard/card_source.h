// A vCard file read in two passes through a bounded window, so that a file of any size is never
// held whole (the 32-bit module shares 2 GB of address space with its host).
//
// The first pass lexes the file a window at a time (vcard/lexer.h) and keeps only what the
// import needs before its first card: how many cards there are, the broken ones with their lines
// (the notes of the import's report), the code page of undeclared text (vcard/undeclared_text.h;
// when a card needs the code page another card declares, the segments are lexed again from the
// first until one does), and where the file can be cut into segments of whole cards: after a card
// that no other card holds, where the lexer is between cards. A segment holds a few cards (16 at
// first, up to 256) and ends after the card that reaches a megabyte; a larger card is a segment of
// its own, and the window grows to hold it. The second pass reads one segment at a time
// (ReadSegment, from any thread) and lexes it alone, which gives the cards a single pass over the
// whole file gives, with the lines of the file and their code pages. The first pass itself lexes
// a large window in parts at once (ScanParts), each part ending at a line that reads
// "BEGIN:VCARD": a part is taken when the one before it ended between cards there, and the
// window is lexed on from the first that did not.
//
// A file with a UTF-16 byte-order mark is turned into UTF-8 first and held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/file_reader.h"
#include "settings/import_export_modes.h"
#include "vcard/undeclared_text.h"
#include "vcard/vcard_document.h"

namespace linnet {

// Cards of the file that lex alone: from Offset, Bytes long, after LinesBefore lines.
struct TCardSegment {
  uint64_t Offset = 0;
  size_t Bytes = 0;
  size_t LinesBefore = 0;
  size_t Cards = 0;
};

class TCardSource {
 public:
  struct TLimits {
    size_t WindowBytes = size_t{4} << 20;   // the window of the first pass, unless a card is larger
    size_t SegmentBytes = size_t{1} << 20;  // a segment ends after the card that reaches it
    size_t FirstSegmentCards = 16;          // the first segment ends after as many cards ...
    size_t SegmentCards = 256;              // ... and each next after twice as many, up to this
    // The first pass lexes up to four parts of its window at once, three on threads of their
    // own, when the window holds at least twice this many bytes (0: never).
    size_t PartBytes = size_t{256} << 10;
  };

  // Reads the file at `path` (UTF-8) through the first pass. `mode` is the setting
  // ImportWithoutEncodingAsUTF8; `ansi_code_page` wins a guess among equals.
  TCardSource(const std::string& path, TUtf8WithoutCharset mode, unsigned ansi_code_page);
  TCardSource(const std::string& path, TUtf8WithoutCharset mode, unsigned ansi_code_page,
              TLimits limits);
  // The same for the bytes of a file in memory.
  static std::unique_ptr<TCardSource> FromBytes(std::string bytes, TUtf8WithoutCharset mode,
                                                unsigned ansi_code_page, TLimits limits);
  ~TCardSource();
  TCardSource(const TCardSource&) = delete;
  TCardSource& operator=(const TCardSource&) = delete;

  // kReadOk, kReadCannotOpen or kReadNotVCard (vcard/reader.h); without kReadOk there are no
  // cards.
  int Result() const { return result_; }
  size_t CardCount() const { return cards_; }
  // The file's account, as a document read whole has it (vcard/vcard_document.h).
  int Skipped() const { return skipped_; }
  int Recovered() const { return recovered_; }
  const std::vector<TCardNote>& Notes() const { return notes_; }
  size_t IgnoredLines() const { return ignored_lines_; }
  bool UnicodeText() const { return unicode_text_; }
  unsigned CodePage() const { return undeclared_.CodePage(); }
  TCodePageChoice CodePageChoice() const { return undeclared_.Choice(); }
  // The most text the first pass held in its window at once: about WindowBytes, or the largest
  // card and what follows it up to the window's end.
  size_t LargestWindow() const { return largest_window_; }
  // The segments that hold cards, in file order.
  const std::vector<TCardSegment>& Segments() const { return segments_; }

  // Replaces `document` by the cards of segment `index`: lexed, with the lines of the file and
  // the code pages the first pass chose. May be called from several threads at once. A file
  // changed since the first pass gives what its bytes there hold now.
  void ReadSegment(size_t index, TVCardDocument& document) const;

 private:
  struct TMemory {};
  TCardSource(TMemory, std::string bytes, TUtf8WithoutCharset mode, unsigned ansi_code_page,
              TLimits limits);
  // Appends up to `size` bytes from `offset` of the file (or the bytes in memory) to `out`.
  size_t Read(uint64_t offset, size_t size, std::string& out) const;
  // The first pass, from `start` (after a UTF-8 byte-order mark).
  void Scan(uint64_t start, unsigned ansi_code_page);
  // Lexes parts of `text`, the window from a place between cards at `at` in the file, at once
  // and takes their segments in file order while each part ended between cards. The bytes
  // taken (0: the window is too small for parts, or the first part's first card runs past it).
  // `quota`, `lines_before` and `holds_vcard` go on as Scan keeps them.
  size_t ScanParts(std::string_view text, uint64_t at, size_t& quota, size_t& lines_before,
                   bool& holds_vcard);
  // The cards of segment `index` with the lines of the file, without their code pages.
  void LexSegment(size_t index, TVCardDocument& document) const;
  // Takes the account of a segment the first pass lexed.
  void Take(TVCardDocument& segment, size_t lines_before);

  const TUtf8WithoutCharset mode_;
  const TLimits limits_;
  std::unique_ptr<platform::TFileReader> file_;
  std::string memory_;  // the bytes when there is no file
  mutable std::mutex reading_;
  bool unicode_text_ = false;
  TUndeclaredText undeclared_{false};
  int result_ = 0;
  size_t cards_ = 0;
  int skipped_ = 0;
  int recovered_ = 0;
  std::vector<TCardNote> notes_;
  size_t ignored_lines_ = 0;
  std::vector<TCardSegment> segments_;
  size_t largest_window_ = 0;
};

}  // namespace linnet
