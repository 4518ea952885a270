#include "vcard/card_source.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "base/text.h"
#include "platform/files.h"
#include "vcard/lexer.h"
#include "vcard/reader.h"

namespace linnet {
namespace {

constexpr size_t kMostParts = 4;

// A part of the window lexed alone, as the first pass lexes: its segments of whole cards, each
// with its cards and the lines it read.
struct TLexedPart {
  struct TPiece {
    size_t offset = 0;  // in the part
    size_t bytes = 0;
    size_t lines = 0;
    TVCardDocument cards;
  };
  std::vector<TPiece> pieces;
  bool whole = false;  // it ended between cards: the part after it lexes alone
  bool holds_vcard = false;
};

// Lexes `part`, which starts between cards and ends where a line reading "BEGIN:VCARD" starts,
// into segments as Scan cuts them, the first of `quota` cards. Lookahead past the part's end
// (a folded line, a card's VERSION) would find that line, which is neither, so what the part
// gives before a card that runs past its end is what a single pass gives.
void LexPart(std::string_view part, TUtf8WithoutCharset mode, const TCardSource::TLimits& limits,
             size_t quota, TLexedPart& out) {
  size_t from = 0;
  while (from < part.size()) {
    TLexedPart::TPiece piece;
    {
      TVCardLexer lexer(piece.cards, part.substr(from), mode, false);
      lexer.KeepPropertiesOnlyOfUndeclaredText();
      size_t cut = std::string_view::npos;
      while (lexer.ReadCard(limits.SegmentBytes)) {
        if (piece.cards.Records.size() >= quota || lexer.Position() >= limits.SegmentBytes) {
          cut = lexer.Position();
          break;
        }
      }
      if (cut == std::string_view::npos) {
        if (!lexer.BetweenCards()) return;  // a card runs on past the part
        cut = part.size() - from;
      }
      piece.offset = from;
      piece.bytes = cut;
      piece.lines = lexer.LinesRead();
    }
    out.holds_vcard = out.holds_vcard || HoldsVCard(part.substr(from, piece.bytes));
    from += piece.bytes;
    out.pieces.push_back(std::move(piece));
    quota = std::min(limits.SegmentCards, 2 * quota);
  }
  out.whole = true;
}

}  // namespace

TCardSource::TCardSource(const std::string& path, TUtf8WithoutCharset mode, unsigned ansi_code_page)
    : TCardSource(path, mode, ansi_code_page, TLimits{}) {}

TCardSource::TCardSource(const std::string& path, TUtf8WithoutCharset mode, unsigned ansi_code_page,
                         TLimits limits)
    : mode_(mode), limits_(limits), file_(std::make_unique<platform::TFileReader>(path)) {
  if (!file_->IsOpen()) {
    result_ = kReadCannotOpen;
    return;
  }
  std::string head;
  Read(0, 3, head);
  if (StartsWith(head, "\xFF\xFE") || StartsWith(head, "\xFE\xFF")) {
    // UTF-16 is turned into UTF-8 whole.
    std::optional<std::string> bytes = platform::ReadWholeFile(path);
    if (!bytes) {
      result_ = kReadCannotOpen;
      return;
    }
    file_.reset();
    memory_ = std::move(*bytes);
    unicode_text_ = TakeByteOrderMark(memory_);
    Scan(0, ansi_code_page);
    return;
  }
  unicode_text_ = StartsWith(head, "\xEF\xBB\xBF");
  Scan(unicode_text_ ? 3 : 0, ansi_code_page);
}

TCardSource::TCardSource(TMemory, std::string bytes, TUtf8WithoutCharset mode,
                         unsigned ansi_code_page, TLimits limits)
    : mode_(mode), limits_(limits), memory_(std::move(bytes)) {
  unicode_text_ = TakeByteOrderMark(memory_);
  Scan(0, ansi_code_page);
}

std::unique_ptr<TCardSource> TCardSource::FromBytes(std::string bytes, TUtf8WithoutCharset mode,
                                                    unsigned ansi_code_page, TLimits limits) {
  return std::unique_ptr<TCardSource>(
      new TCardSource(TMemory{}, std::move(bytes), mode, ansi_code_page, limits));
}

TCardSource::~TCardSource() = default;

size_t TCardSource::Read(uint64_t offset, size_t size, std::string& out) const {
  std::lock_guard<std::mutex> lock(reading_);
  if (file_) return file_->ReadAt(offset, size, out);
  if (offset >= memory_.size()) return 0;
  const size_t n = std::min<size_t>(size, memory_.size() - static_cast<size_t>(offset));
  out.append(memory_, static_cast<size_t>(offset), n);
  return n;
}

void TCardSource::Scan(uint64_t start, unsigned ansi_code_page) {
  undeclared_ = TUndeclaredText(unicode_text_);
  bool holds_vcard = false;
  // The window holds the file's bytes from window_at on; the segment being lexed starts at
  // `from` in it.
  std::string window;
  uint64_t window_at = start;
  size_t from = 0;
  bool at_end = false;
  size_t want = limits_.WindowBytes;
  size_t quota = std::max<size_t>(1, std::min(limits_.FirstSegmentCards, limits_.SegmentCards));
  size_t lines_before = 0;
  // Past `cut` bytes of the window lexed.
  const auto advance = [&](size_t cut) {
    from += cut;
    if (from >= window.size() / 2) {
      window.erase(0, from);
      window_at += from;
      from = 0;
    }
    if (want > limits_.WindowBytes) {
      // A large card made the window grow: it goes back to its size.
      want = limits_.WindowBytes;
      if (window.capacity() > 2 * want) std::string(window).swap(window);
    }
  };
  for (;;) {
    if (!at_end && window.size() - from < want) {
      const size_t asked = want - (window.size() - from);
      at_end = Read(window_at + window.size(), asked, window) < asked;
      largest_window_ = std::max(largest_window_, window.size() - from);
    }
    const std::string_view text = std::string_view(window).substr(from);
    if (text.empty()) break;
    // Not while the window has grown for a card larger than it: a part would end inside it.
    if (const size_t taken = want > limits_.WindowBytes ? 0
                                                        : ScanParts(text, window_at + from, quota,
                                                                    lines_before, holds_vcard);
        taken > 0) {
      advance(taken);
      continue;
    }
    TVCardDocument segment;
    TVCardLexer lexer(segment, text, mode_, !at_end);
    lexer.KeepPropertiesOnlyOfUndeclaredText();
    size_t cut = std::string_view::npos;
    while (lexer.ReadCard(limits_.SegmentBytes) && !lexer.RanOut()) {
      if (segment.Records.size() >= quota || lexer.Position() >= limits_.SegmentBytes) {
        cut = lexer.Position();
        break;
      }
    }
    if (lexer.RanOut()) {
      // A card or a line runs past the window: read again from the segment's start in a larger
      // one.
      want = std::max(want, text.size()) * 2;
      continue;
    }
    if (cut == std::string_view::npos) {
      lexer.Finish();
      cut = text.size();
    }
    holds_vcard = holds_vcard || HoldsVCard(text.substr(0, cut));
    if (!segment.Records.empty())
      segments_.push_back({window_at + from, cut, lines_before, segment.Records.size()});
    Take(segment, lines_before);
    lines_before += lexer.LinesRead();
    quota = std::min(limits_.SegmentCards, 2 * quota);
    advance(cut);
  }
  if (!holds_vcard) {
    // No line begins with BEGIN:VCARD: no vCard, whatever the lexer made of it.
    result_ = kReadNotVCard;
    cards_ = 0;
    skipped_ = recovered_ = 0;
    notes_.clear();
    ignored_lines_ = 0;
    segments_.clear();
    undeclared_ = TUndeclaredText(unicode_text_);
    return;
  }
  if (undeclared_.NeedsFileCodePage()) {
    // A card needs the code page another card declares: the first that does, read again.
    TVCardDocument segment;
    bool found = false;
    for (size_t i = 0; i < segments_.size() && !found; ++i) {
      LexSegment(i, segment);
      for (const TVCardRecord& card : segment.Records)
        if ((found = undeclared_.FindsFileCodePage(card))) break;
    }
  }
  undeclared_.Choose(ansi_code_page);
  result_ = kReadOk;
}

size_t TCardSource::ScanParts(std::string_view text, uint64_t at, size_t& quota,
                              size_t& lines_before, bool& holds_vcard) {
  if (limits_.PartBytes == 0 || text.size() < 2 * limits_.PartBytes) return 0;
  // The parts end at card starts about evenly apart; what follows the last is left to Scan,
  // which reads the window on past its end.
  const size_t wanted = std::min(kMostParts, text.size() / limits_.PartBytes - 1);
  const size_t step = text.size() / (wanted + 1);
  std::vector<size_t> ends;
  for (size_t i = 1; i <= wanted; ++i) {
    const size_t end = CardStartFrom(text, std::max(ends.empty() ? 0 : ends.back(), i * step));
    if (end == std::string_view::npos) break;
    if (ends.empty() || end > ends.back()) ends.push_back(end);
  }
  if (ends.size() < 2) return 0;
  const auto part = [&](size_t i) {
    const size_t start = i == 0 ? 0 : ends[i - 1];
    return text.substr(start, ends[i] - start);
  };
  std::vector<TLexedPart> parts(ends.size());
  {
    std::vector<std::thread> threads;
    struct Joiner {
      std::vector<std::thread>& threads;
      ~Joiner() {
        for (std::thread& thread : threads) thread.join();
      }
    } joiner{threads};
    for (size_t i = 1; i < ends.size(); ++i) {
      try {
        threads.emplace_back([&, i] {
          try {
            LexPart(part(i), mode_, limits_, limits_.SegmentCards, parts[i]);
          } catch (...) {
            parts[i] = TLexedPart();  // not taken: Scan lexes it again
          }
        });
      } catch (const std::system_error&) {
        break;  // no thread: the parts left are not taken
      }
    }
    LexPart(part(0), mode_, limits_, quota, parts[0]);
  }
  size_t taken = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const size_t start = i == 0 ? 0 : ends[i - 1];
    for (TLexedPart::TPiece& piece : parts[i].pieces) {
      if (!piece.cards.Records.empty())
        segments_.push_back(
            {at + start + piece.offset, piece.bytes, lines_before, piece.cards.Records.size()});
      Take(piece.cards, lines_before);
      lines_before += piece.lines;
      taken = start + piece.offset + piece.bytes;
      if (i == 0) quota = std::min(limits_.SegmentCards, 2 * quota);
    }
    holds_vcard = holds_vcard || parts[i].holds_vcard;
    if (!parts[i].whole) break;
  }
  return taken;
}

void TCardSource::Take(TVCardDocument& segment, size_t lines_before) {
  for (TVCardRecord& card : segment.Records) undeclared_.Add(card);
  cards_ += segment.Records.size();
  skipped_ += segment.Skipped;
  recovered_ += segment.Recovered;
  ignored_lines_ += segment.IgnoredLines;
  // In the order of their lines, as the lexer leaves them when it finishes a text.
  std::stable_sort(segment.Notes.begin(), segment.Notes.end(),
                   [](const TCardNote& a, const TCardNote& b) { return a.Line < b.Line; });
  for (TCardNote note : segment.Notes) {
    note.Line += lines_before;
    notes_.push_back(note);
  }
}

void TCardSource::ReadSegment(size_t index, TVCardDocument& document) const {
  LexSegment(index, document);
  for (TVCardRecord& card : document.Records) undeclared_.Apply(card);
  document.CodePage = undeclared_.CodePage();
  document.CodePageChoice = undeclared_.Choice();
}

void TCardSource::LexSegment(size_t index, TVCardDocument& document) const {
  const TCardSegment& segment = segments_.at(index);
  std::string bytes;
  bytes.reserve(segment.Bytes);
  Read(segment.Offset, segment.Bytes, bytes);
  document = TVCardDocument();
  document.UnicodeText = unicode_text_;
  document.SetText(std::move(bytes));
  TVCardLexer lexer(document, document.Text(), mode_, false);
  while (lexer.ReadCard()) {
  }
  lexer.Finish();
  for (TVCardRecord& card : document.Records) card.Line += segment.LinesBefore;
  for (TCardNote& note : document.Notes) note.Line += segment.LinesBefore;
}

}  // namespace linnet
