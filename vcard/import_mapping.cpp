#include "vcard/import_mapping.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "base/text.h"
#include "settings/full_name.h"
#include "vcard/field_slots.h"
#include "vcard/kept_properties.h"
#include "vcard/params.h"
#include "vcard/photo_import.h"
#include "vcard/property_names.h"
#include "vcard/record_values.h"
#include "vcard/vcard_date.h"

namespace linnet {
namespace {

// A component missing at the end reads as empty, so callers need no length checks for a short N,
// ORG or ADR.
std::string Piece(const std::vector<std::string>& parts, size_t n) {
  return n < parts.size() ? parts[n] : std::string();
}

bool HasLineBreak(std::string_view text) { return FindLineBreak(text) != std::string_view::npos; }

// The lines of a label joined into the one line of a street.
std::string LabelAsStreet(const std::string& label) {
  std::vector<std::string> lines;
  for (const std::string& escaped_line : Split(label, "\\n"))
    for (const std::string& line : Split(SingleLine(escaped_line, TEscapes::kNone, "\n"), "\n"))
      if (!Trim(line).empty()) lines.emplace_back(Trim(line));
  return Join(lines, ", ");
}

void Append(std::string& list, std::string_view value) {
  if (!list.empty()) list += ", ";
  list += value;
}

// The date forms the writer writes (ExportDateFormat): "19800517" and "1980-05-17".
bool IsWrittenDateForm(std::string_view text) {
  const auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (text.size() == 8) return digits(text);
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && digits(text.substr(0, 4)) &&
         digits(text.substr(5, 2)) && digits(text.substr(8, 2));
}

class RecordMapper {
 public:
  RecordMapper(TVCardRecord& record, const TValueDecoder& decoder, const TMappingOptions& options)
      : record_(record), decoder_(decoder), options_(options), escapes_(EscapesOf(record.Version)) {
    for (const TVCardProperty& p : record.Properties)
      if (!p.Group.empty()) ++group_sizes_[AsciiUpper(p.Group)];
  }

  TPhoneRec Map() {
    auto& props = record_.Properties;
    // Equal names must stand next to each other: a second run of TEL would overwrite the numbers
    // stored by the first. The span points into the property vector, which must not grow or shrink
    // while a run is mapped.
    for (size_t i = 0; i < props.size();) {
      size_t j = i + 1;
      while (j < props.size() && props[j].Name == props[i].Name) ++j;
      MapProperty(props[i].Name, std::span<TVCardProperty>(props.data() + i, j - i));
      i = j;
    }
    // Must follow the loop, since PRODID, FN and LABEL may come after the properties they affect.
    Finish();
    return std::move(c_);
  }

 private:
  // The decoded value of an occurrence, which is marked used; "|" never leaves the reader.
  std::string Take(TVCardProperty& p) {
    p.Used = true;
    std::string value;
    decoder_.Decode(p.Params, p.Value, record_, value);
    ReplaceSeparators(value);
    return value;
  }

  // A value without anything in it. An N of empty components ("N:;;;;", as phones write a
  // contact without a name) names nobody: FN or the default name does.
  bool IsBlankValue(const TVCardProperty& p, std::string_view value) const {
    if (Trim(value).empty()) return true;
    if (p.Name != "N") return false;
    const std::vector<std::string> parts = SplitComponents(value, escapes_);
    return std::all_of(parts.begin(), parts.end(),
                       [](const std::string& part) { return Trim(part).empty(); });
  }

  // Keeps `p` for the export with `value`: its parameters as written, less those of the
  // encoding its raw value had (a Base64 value is still Base64).
  void KeepProperty(const TVCardProperty& p, std::string value, bool original) {
    if (!options_.KeepUnusedFields) return;
    const std::string params = WithoutOriginalMark(
        IsBase64(p.Params) ? std::string(p.RawParams) : TextEncodingFree(p.RawParams));
    TKeptProperty kept;
    kept.Group = std::string(p.Group);
    kept.Name = std::string(p.Name);
    kept.Params = params;
    kept.Value = std::move(value);
    kept.Original = original;
    Keep(kept, c_);
  }
  void KeepText(const TVCardProperty& p, std::string_view value, bool original) {
    KeepProperty(p, TextForm({UnescapeText(value, escapes_)}), original);
  }
  void KeepStructured(const TVCardProperty& p, std::string_view value, bool original) {
    KeepProperty(p, TextForm(SplitComponents(value, escapes_)), original);
  }

  // Whether the writer's line for a value of a field that takes neither type words nor
  // parameters gives back all of `p`.
  static bool PlainLineGivesBack(const TVCardProperty& p) {
    bool pref = false;
    return p.Group.empty() && WriterGivesBack(p.Params, {}, "", false, pref);
  }

  // A property whose first value fills one field: `fill` takes the value and says whether it
  // did. The card's other occurrences are kept as they are, and the one that filled the field
  // as an original when `needs_original` says that the field's line would say less. With
  // `keep_others` off, other occurrences are dropped (FN and REV are written anew).
  template <typename Fill, typename NeedsOriginal>
  void MapSingle(std::span<TVCardProperty> occ, bool structured, Fill fill,
                 NeedsOriginal needs_original, bool keep_others = true) {
    bool filled = false;
    for (TVCardProperty& p : occ) {
      if (p.Used) continue;
      std::string value = Take(p);
      if (IsBlankValue(p, value)) continue;
      bool fills = false;
      if constexpr (std::is_invocable_v<Fill, const TVCardProperty&, std::string&>) {
        fills = !filled && fill(p, value);  // may take the value over
      } else {
        fills = !filled && fill(std::as_const(value));
      }
      filled = filled || fills;
      if (fills ? !needs_original(p, value) : !keep_others) continue;
      if (structured) {
        KeepStructured(p, value, fills);
      } else {
        KeepText(p, value, fills);
      }
    }
  }

  void MapText(std::span<TVCardProperty> occ, std::string& field, bool multi_line = false) {
    MapSingle(
        occ, false,
        [&](const TVCardProperty& p, std::string& v) {
          // A note kept only in its field (as below) takes the decoded value over.
          if (multi_line && PlainLineGivesBack(p))
            field = MultiLine(std::move(v), escapes_);
          else
            field = multi_line ? MultiLine(v, escapes_) : SingleLine(v, escapes_);
          return true;
        },
        [&](const TVCardProperty& p, const std::string& v) {
          return !PlainLineGivesBack(p) || (!multi_line && HasLineBreak(UnescapeText(v, escapes_)));
        });
  }

  void MapProperty(std::string_view name, std::span<TVCardProperty> occ) {
    const auto never = [](const TVCardProperty&, const std::string&) { return false; };
    if (name == "ORG") {
      MapSingle(
          occ, true,
          [&](const std::string& v) {
            const std::vector<std::string> components = SplitComponents(v, escapes_);
            const auto parts = OrganisationParts(components);
            c_.Company = parts[0], c_.Department = parts[1], c_.Office = parts[2];
            components_ = components.size();
            return true;
          },
          [&](const TVCardProperty& p, const std::string& v) {
            return !PlainLineGivesBack(p) || components_ > 3 || HasLineBreak(v);
          });
    } else if (name == "FN") {
      MapSingle(
          occ, false,
          [&](const std::string& v) {
            fn_ = SingleLine(v, escapes_);
            return true;
          },
          never, false);
    } else if (name == "N") {
      MapSingle(
          occ, true, [&](const std::string& v) { return MapName(v); },
          [&](const TVCardProperty& p, const std::string& v) {
            return !PlainLineGivesBack(p) || name_parts_ > 5 || HasLineBreak(v);
          });
    } else if (name == "TITLE") {
      MapText(occ, c_.Post);
    } else if (name == "NICKNAME") {
      MapText(occ, c_.Nickname);
    } else if (name == "NOTE") {
      MapText(occ, c_.Note, true);
    } else if (name == "BDAY") {
      // The first birthday that reads as a date; the others (another form, a day without a
      // year) are kept. A birthday is a calendar day: a time part must not move it.
      MapSingle(
          occ, false,
          [&](const std::string& v) {
            const auto date = ParseVCardCalendarDate(Trim(v));
            c_.HasBirthDay = date.has_value();
            c_.BirthDay = date.value_or(0);
            return c_.HasBirthDay;
          },
          [&](const TVCardProperty& p, const std::string& v) {
            return !PlainLineGivesBack(p) || !IsWrittenDateForm(Trim(v));
          });
    } else if (name == "REV") {
      MapSingle(
          occ, false,
          [&](const std::string& v) {
            const auto date = ParseVCardDate(Trim(v), record_.Version >= kVCard30);
            c_.HasDateTimeMod = date.has_value();
            c_.DateTimeMod = date.value_or(0);
            return c_.HasDateTimeMod;
          },
          never, false);
    } else if (name == "UID") {
      // Who the card is, kept as it was written (escapes included: it is compared and written
      // back exactly); a second UID names nobody else and goes.
      MapSingle(
          occ, false,
          [&](const std::string& v) {
            c_.UID = v;
            std::erase_if(c_.UID, [](char ch) { return ch == '\r' || ch == '\n'; });
            c_.UIDMade = false;
            return !c_.UID.empty();
          },
          never, false);
    } else if (name == "TEL") {
      MapList(occ, kTelephone);
    } else if (name == "EMAIL") {
      MapList(occ, kEmail);
    } else if (name == "URL") {
      MapList(occ, kWebPage);
    } else if (name == "ADR") {
      MapAddresses(occ);
    } else if (name == "LABEL") {
      // A label serves as the street of an address without one; every label is kept.
      for (TVCardProperty& p : occ) {
        if (p.Used) continue;
        const std::string value = Take(p);
        if (Trim(value).empty()) continue;
        std::optional<std::string>& label = label_[PieceOf(p.Params)];
        if (!label) label = MultiLine(value, escapes_);
        KeepText(p, value, false);
      }
    } else if (name == "PHOTO") {
      MapPhotos(occ);
    } else if (name == "BEGIN" || name == "VERSION" || name == "END" || name == "PRODID") {
      // Framing, and the product that wrote the card: the export writes its own.
    } else if (PropertyKind(name) == TPropertyKind::kUnused) {
      for (TVCardProperty& p : occ) {
        if (!IsTextFormName(name)) {
          KeepAsRead(p);
        } else if (!p.Used) {
          const std::string value = Take(p);
          if (!value.empty()) KeepText(p, value, false);
        }
      }
    } else {
      MapExtensions(name, occ);
    }
  }

  // Keeps an occurrence with its value as the card had it, decoded.
  void KeepAsRead(TVCardProperty& p) {
    if (p.Used) return;
    std::string value = Take(p);
    if (!value.empty()) KeepProperty(p, std::move(value), false);
  }

  bool MapName(const std::string& value) {
    const std::vector<std::string> parts = SplitComponents(value, escapes_);
    const auto name = NameParts(parts);
    c_.LastName = name[0], c_.FirstName = name[1], c_.MiddleName = name[2];
    c_.Prefix = name[3], c_.Suffix = name[4];
    name_parts_ = parts.size();
    return true;
  }

  enum ListKind { kTelephone, kEmail, kWebPage };

  // Telephones, e-mails and web pages: every value goes into its column's piece; one whose line
  // from the column would say less (a PAGER, a group, a value with a comma, which the column
  // would split) is kept as an original too. The first PREF value of a column is its preferred.
  void MapList(std::span<TVCardProperty> occ, ListKind kind) {
    for (TVCardProperty& p : occ) {
      if (p.Used) continue;
      const std::string value = Take(p);
      const std::string text = ListValue(value, escapes_, kind == kTelephone);
      if (text.empty()) continue;
      const TPiece piece = PieceOf(p.Params);
      const TPhoneColumn column =
          kind == kTelephone ? PhoneColumnOf(p.Params) : TPhoneColumn::kPhone;
      const int index = kind == kTelephone ? static_cast<int>(column) : 2 + kind;
      Append(lists_[index][piece], text);
      bool pref = false;
      const std::string_view implied = kind == kTelephone ? "VOICE"
                                       : kind == kEmail   ? "INTERNET"
                                                          : "";
      const bool gives_back =
          WriterGivesBack(p.Params, FieldWords(piece, column), implied, true, pref);
      bool exact = gives_back && p.Group.empty() && text.find(',') == std::string::npos;
      if (pref) {
        std::optional<std::string>& preferred = preferred_[index];
        if (!preferred) preferred = text;
        exact = exact && *preferred == text;
      }
      if (!exact) KeepText(p, value, true);
    }
  }

  // The first address of each kind fills that kind's columns (an original keeps what the
  // columns cannot: a post-office box, an extended address, the lines of a street, a group);
  // further addresses of the kind are kept as they are.
  void MapAddresses(std::span<TVCardProperty> occ) {
    for (TVCardProperty& p : occ) {
      if (p.Used) continue;
      const std::string value = Take(p);
      if (Trim(value).empty()) continue;
      const TPiece piece = PieceOf(p.Params);
      if (adr_[piece]) {
        KeepStructured(p, value, false);
        continue;
      }
      std::vector<std::string> parts = SplitComponents(value, escapes_);
      bool pref = false;
      bool exact = p.Group.empty() && parts.size() <= 7 &&
                   WriterGivesBack(p.Params, FieldWords(piece), "", false, pref);
      for (size_t k = 0; k < parts.size() && exact; ++k)
        exact = (k >= 2 || parts[k].empty()) && !HasLineBreak(parts[k]);
      if (!exact) KeepStructured(p, value, true);
      adr_[piece] = std::move(parts);
    }
  }

  void MapPhotos(std::span<TVCardProperty> occ) {
    for (TVCardProperty& p : occ) {
      if (p.Used) continue;
      if (c_.Photo.empty()) {
        c_.Photo = StoredPhoto(p.Params, p.Value);
        if (!c_.Photo.empty()) {
          p.Used = true;
          continue;
        }
      }
      KeepAsRead(p);  // a photo given by its address, one of an unknown format, a second one
    }
  }

  // "X-" values wait for their custom fields, by group; one whose line would say less (a group,
  // other parameters, a comma, components) is kept as an original too. A property that shares its
  // group with others (Apple's labels: "item1.X-ABLabel" beside "item1.EMAIL") belongs to them and
  // is kept with its group.
  void MapExtensions(std::string_view name, std::span<TVCardProperty> occ) {
    std::map<std::string, std::string>* maps[] = {&c_.XWork, &c_.XHome, &c_.XOther};
    for (TVCardProperty& p : occ) {
      if (p.Used) continue;
      if (!p.Group.empty() && group_sizes_[AsciiUpper(p.Group)] > 1) {
        KeepAsRead(p);
        continue;
      }
      const std::string value = Take(p);
      const std::string text = SingleLine(value, escapes_);
      if (Trim(text).empty()) continue;
      const TPiece piece = PieceOf(p.Params);
      Append((*maps[piece])[std::string(name)], text);
      // A value of several components (Android's X-ANDROID-CUSTOM) keeps them apart.
      const bool structured = SplitComponents(value, escapes_).size() > 1;
      bool pref = false;
      if (!p.Group.empty() || structured || text.find(',') != std::string::npos ||
          !WriterGivesBack(p.Params, FieldWords(piece), "", false, pref)) {
        if (structured) {
          KeepStructured(p, value, true);
        } else {
          KeepText(p, value, true);
        }
      }
    }
  }

  void Finish() {
    if (name_parts_ == 0) c_.FirstName = fn_.empty() ? options_.DefaultName : fn_;
    c_.StrByFullName = true;
    std::string* columns[] = {&c_.Phone, &c_.PhoneMobile, &c_.PhoneFax, &c_.Email, &c_.WebPage};
    for (int i = 0; i < 5; ++i) {
      const auto& pieces = lists_[i];
      *columns[i] = pieces[kPieceWork] + "|" + pieces[kPieceHome] + "|" + pieces[kPieceOther];
      // The e-mail column always has its preferred piece; the others where there is one.
      if (preferred_[i] || columns[i] == &c_.Email) *columns[i] += "|" + preferred_[i].value_or("");
    }
    std::string* address[] = {&c_.Address, &c_.City, &c_.Region, &c_.PostalCode, &c_.Country};
    for (int g = 0; g < kPieceCount; ++g) {
      const std::vector<std::string> parts = adr_[g].value_or(std::vector<std::string>());
      std::array<std::string, 5> fields = AddressParts(parts);
      // An address without a street part takes its street from the label.
      if (parts.size() <= 2) fields[0] = LabelAsStreet(label_[g].value_or(""));
      for (size_t k = 0; k < 5; ++k) {
        if (g > 0) *address[k] += "|";
        *address[k] += fields[k];
      }
    }
  }

  TVCardRecord& record_;
  const TValueDecoder& decoder_;
  const TMappingOptions& options_;
  const TEscapes escapes_;
  std::map<std::string, int> group_sizes_;  // properties of each group (upper case)
  TPhoneRec c_;
  std::string fn_;
  size_t name_parts_ = 0;  // of the N that filled the name
  size_t components_ = 0;  // of the ORG that filled the organisation
  // Phone, mobile, fax, e-mail, web page: the values of each piece, and the preferred one.
  std::array<std::array<std::string, kPieceCount>, 5> lists_;
  std::array<std::optional<std::string>, 5> preferred_;
  std::array<std::optional<std::vector<std::string>>, kPieceCount> adr_;
  std::array<std::optional<std::string>, kPieceCount> label_;
};

}  // namespace

// Marks the card's properties as used, so a second mapping of the same card would find them
// already taken.
TPhoneRec MapVCardRecord(TVCardRecord& record, const TValueDecoder& decoder,
                         const TMappingOptions& options) {
  return RecordMapper(record, decoder, options).Map();
}

std::vector<TPhoneRec> MapVCardRecords(TVCardDocument& document, const TValueDecoder& decoder,
                                       const TMappingOptions& options) {
  std::vector<TPhoneRec> records;
  records.reserve(document.Records.size());
  for (TVCardRecord& record : document.Records)
    records.push_back(MapVCardRecord(record, decoder, options));
  return records;
}

bool HasNameOfItsOwn(const TPhoneRec& record) {
  return !record.FirstName.empty() || !record.LastName.empty() || !record.MiddleName.empty() ||
         !record.Prefix.empty() || !record.Suffix.empty();
}

std::string ImportName(const TVCardDocument& document, const TValueDecoder& decoder,
                       const TSettings& settings) {
  const TEscapes escapes =
      document.Records.empty() ? TEscapes::k21 : EscapesOf(document.Records[0].Version);
  if (const auto n = FirstRecordValue(decoder, document, "N")) {
    std::vector<std::string> p = SplitComponents(*n, escapes);
    for (std::string& part : p) part = SingleLine(part, TEscapes::kNone);
    std::string name = BuildName(settings, Piece(p, 1), Piece(p, 2), Piece(p, 0), Piece(p, 3),
                                 Piece(p, 4), Piece(p, 5), kNoPartOmitted, "");
    // An N of empty components names nobody; FN may.
    if (!Trim(name).empty()) return name;
  }
  return SingleLine(FirstRecordValue(decoder, document, "FN").value_or(""), escapes);
}

}  // namespace linnet
