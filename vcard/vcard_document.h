// The cards of one vCard file as the reader leaves them: for each card its properties with
// their parameters and raw (still encoded) values. The import mapping decodes what it uses.
//
// A document owns the file's text and every text made while reading; the views in its records
// point into them and stay valid while the document lives (also after it is moved).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {

struct TVCardProperty {
  std::string_view Name;    // upper case, without a group prefix ("item1.EMAIL" gives EMAIL)
  std::string_view Params;  // the text between the name and the ":", upper case, trimmed
  std::string_view Value;   // the raw value, trimmed; continuation lines joined (vcard/lexer.h)
  bool Used = false;        // set by the import once a field took the value
};

inline constexpr int kVCard21 = 21;
inline constexpr int kVCard30 = 30;
inline constexpr int kVCard40 = 40;

struct TVCardRecord {
  // Ordered by name; the occurrences of one name keep their file order.
  std::vector<TVCardProperty> Properties;
  bool Utf8 = false;       // values without a CHARSET parameter are UTF-8
  int Version = kVCard21;  // from VERSION: kVCard21, kVCard30 or kVCard40

  // The occurrences of `name` (upper case) in file order; empty when there is none.
  std::span<TVCardProperty> Find(std::string_view name);
  std::span<const TVCardProperty> Find(std::string_view name) const;
};

class TVCardDocument {
 public:
  TVCardDocument();
  TVCardDocument(TVCardDocument&&) noexcept;
  TVCardDocument& operator=(TVCardDocument&&) noexcept;
  ~TVCardDocument();

  std::vector<TVCardRecord> Records;  // in file order
  int Skipped = 0;                    // broken cards left out (bad Base64, no END)
  bool UnicodeText = false;           // the file began with a byte-order mark: its text is UTF-8

  // Takes the file's text; views into Text() stay valid for the document's life.
  void SetText(std::string text);
  std::string_view Text() const { return *text_; }
  // Keeps a copy of `text` for the document's life.
  std::string_view Keep(std::string_view text);

 private:
  std::unique_ptr<std::string> text_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t block_left_ = 0;
  char* block_next_ = nullptr;
};

}  // namespace linnet
