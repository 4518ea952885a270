#include "vcard/import_mapping.h"

#include <array>
#include <map>
#include <optional>
#include <span>

#include "base/text.h"
#include "settings/full_name.h"
#include "vcard/field_text.h"
#include "vcard/params.h"
#include "vcard/property_names.h"
#include "vcard/record_values.h"
#include "vcard/vcard_date.h"

namespace linnet {
namespace {

enum Group { kWork, kHome, kOther, kGroupCount };
constexpr std::array<std::string_view, kGroupCount> kGroupWords = {"WORK", "HOME", ""};

std::string Piece(const std::vector<std::string>& parts, size_t n) {
  return n < parts.size() ? parts[n] : std::string();
}

// A 4.0 telephone number comes as a "tel:" URI.
std::string WithoutTelScheme(std::string text) {
  std::string out;
  for (const std::string& value : Split(text, ", ")) {
    std::string_view v = Trim(value);
    if (v.size() >= 4 && EqualsIgnoreCase(v.substr(0, 4), "tel:")) v.remove_prefix(4);
    if (!out.empty()) out += ", ";
    out += v;
  }
  return out;
}

// The lines of a label joined into the one line of a street.
std::string LabelAsStreet(const std::string& label) {
  std::vector<std::string> lines;
  for (const std::string& escaped_line : Split(label, "\\n"))
    for (const std::string& line : Split(SingleLine(escaped_line, false, "\n"), "\n"))
      if (!Trim(line).empty()) lines.emplace_back(Trim(line));
  return Join(lines, ", ");
}

class RecordMapper {
 public:
  RecordMapper(TVCardRecord& record, const TValueDecoder& decoder, const TMappingOptions& options)
      : record_(record),
        decoder_(decoder),
        options_(options),
        escaped_(record.Version >= kVCard30) {}

  TPhoneRec Map() {
    auto& props = record_.Properties;
    for (size_t i = 0; i < props.size();) {
      size_t j = i + 1;
      while (j < props.size() && props[j].Name == props[i].Name) ++j;
      MapProperty(props[i].Name, std::span<TVCardProperty>(props.data() + i, j - i));
      i = j;
    }
    Finish();
    return std::move(c_);
  }

 private:
  std::string Collect(std::span<TVCardProperty> occurrences, std::string_view word1,
                      std::string_view word2 = {}, TCollectOptions options = {}) {
    std::string target;
    CollectValues(decoder_, occurrences, record_, target, word1, word2, options);
    return target;
  }

  std::string Line(std::string_view text) const { return SingleLine(text, escaped_); }

  void MapProperty(std::string_view name, std::span<TVCardProperty> occ) {
    if (name == "PRODID") {
      prodid_ = Collect(occ, "");
    } else if (name == "ORG") {
      const std::vector<std::string> parts = SplitComponents(Collect(occ, ""), escaped_);
      c_.Company = SingleLine(Piece(parts, 0), false);
      c_.Department = SingleLine(Piece(parts, 1), false);
      c_.Office = SingleLine(Piece(parts, 2), false);
    } else if (name == "FN") {
      fn_ = Line(Collect(occ, ""));
    } else if (name == "N") {
      MapName(Collect(occ, ""));
    } else if (name == "TITLE") {
      c_.Post = Line(Collect(occ, ""));
    } else if (name == "NICKNAME") {
      c_.Nickname = Line(Collect(occ, ""));
    } else if (name == "NOTE") {
      c_.Note = MultiLine(Collect(occ, ""), escaped_);
    } else if (name == "BDAY") {
      // A birthday is a calendar day: its time part, if any, must not move it to another day.
      const auto date = ParseVCardCalendarDate(Trim(Collect(occ, "")));
      c_.HasBirthDay = date.has_value();
      c_.BirthDay = date.value_or(0);
    } else if (name == "REV") {
      const auto date = ParseVCardDate(Trim(Collect(occ, "")), record_.Version >= kVCard30);
      c_.HasDateTimeMod = date.has_value();
      c_.DateTimeMod = date.value_or(0);
    } else if (name == "TEL") {
      MapPhones(occ);
    } else if (name == "EMAIL") {
      if (!preferred_email_) {
        std::string pref = Collect(occ, "PREF", "", {.MarkUsed = false});
        if (!pref.empty()) preferred_email_ = Line(pref);
      }
      for (int g = 0; g < kGroupCount; ++g) email_[g] = Line(Collect(occ, kGroupWords[g]));
    } else if (name == "URL") {
      for (int g = 0; g < kGroupCount; ++g) url_[g] = Line(Collect(occ, kGroupWords[g]));
    } else if (name == "ADR") {
      for (int g = 0; g < kGroupCount; ++g) adr_[g] = Collect(occ, kGroupWords[g]);
    } else if (name == "LABEL") {
      for (int g = 0; g < kGroupCount; ++g)
        label_[g] = MultiLine(Collect(occ, kGroupWords[g]), escaped_);
    } else if (name == "PHOTO") {
      MapPhoto(occ);
    } else if (name == "BEGIN" || name == "VERSION" || name == "END") {
      // Framing only.
    } else if (PropertyKind(name) == TPropertyKind::kUnused) {
      if (!options_.KeepUnusedFields) return;
      MapUnused(name, occ);
    } else {
      std::map<std::string, std::string>* maps[] = {&c_.XWork, &c_.XHome, &c_.XOther};
      for (int g = 0; g < kGroupCount; ++g)
        if (std::string v = Line(Collect(occ, kGroupWords[g])); !v.empty())
          (*maps[g])[std::string(name)] = std::move(v);
    }
  }

  // One entry per occurrence (work ones first, then home, then the rest), so that each is
  // written back as it came: its parameters, ":" and its decoded value. Parameters that said
  // how the value was encoded are left out, as the value is no longer encoded.
  void MapUnused(std::string_view name, std::span<TVCardProperty> occ) {
    std::string value;
    for (std::string_view word : kGroupWords) {
      for (TVCardProperty& p : occ) {
        if (p.Used || !ParamsContain(p.Params, word)) continue;
        p.Used = true;
        decoder_.Decode(p.Params, p.Value, record_, value);
        if (value.empty()) continue;
        ReplaceSeparators(value);
        const bool base64 = IsBase64(p.Params);
        c_.UnusedFields.emplace(
            std::string(name),
            (base64 ? std::string(p.Params) : TextEncodingFree(p.Params)) + ":" + value);
      }
    }
  }

  void MapName(const std::string& value) {
    if (value.empty()) return;
    const std::vector<std::string> parts = SplitComponents(value, escaped_);
    c_.LastName = SingleLine(Piece(parts, 0), false);
    c_.FirstName = SingleLine(Piece(parts, 1), false);
    c_.MiddleName = SingleLine(Piece(parts, 2), false);
    c_.Prefix = SingleLine(Piece(parts, 3), false);
    c_.Suffix = SingleLine(Piece(parts, 4), false);
    name_parts_ = parts.size();
  }

  void MapPhones(std::span<TVCardProperty> occ) {
    // The order matters: a mobile or fax number must not land among the voice numbers.
    struct Question {
      std::string_view word1, word2;
      std::string* target;
    } const questions[] = {
        {"CELL", "WORK", &mobile_[kWork]}, {"CELL", "HOME", &mobile_[kHome]},
        {"CELL", "", &mobile_[kOther]},    {"FAX", "WORK", &fax_[kWork]},
        {"FAX", "HOME", &fax_[kHome]},     {"FAX", "", &fax_[kOther]},
        {"WORK", "", &phone_[kWork]},      {"HOME", "", &phone_[kHome]},
        {"", "", &phone_[kOther]},
    };
    for (const Question& q : questions)
      *q.target = std::string(Trim(WithoutTelScheme(Line(Collect(occ, q.word1, q.word2)))));
  }

  void MapPhoto(std::span<TVCardProperty> occ) {
    std::string type, taken;
    for (std::string_view t : {"JPEG", "PNG", "GIF"}) {
      taken = Collect(occ, t, {}, {.MarkUsed = true, .WithParams = true, .FirstOnly = true});
      if (!taken.empty()) {
        type = t;
        break;
      }
    }
    if (taken.empty()) {
      // A 4.0 photo names its type only inside the data URI.
      for (TVCardProperty& p : occ) {
        if (p.Used || !StartsWith(AsciiUpper(p.Value.substr(0, 11)), "DATA:IMAGE/")) continue;
        taken = Collect(std::span<TVCardProperty>(&p, 1), "", {},
                        {.MarkUsed = true, .WithParams = true, .FirstOnly = true});
        break;
      }
    }
    if (taken.empty()) return;
    const size_t colon = taken.find(':');
    const std::string params = taken.substr(0, colon);
    std::string_view value = Trim(std::string_view(taken).substr(colon + 1));
    std::string encoding(ParamValue(params, "ENCODING"));
    if (encoding.empty() && HasParamItem(params, "BASE64")) encoding = "BASE64";
    if (value.size() >= 4 && EqualsIgnoreCase(value.substr(0, 4), "data")) {
      const size_t comma = value.find(',');
      const std::string_view header = value.substr(0, comma);
      if (type.empty() || encoding.empty()) {
        const std::string media = AsciiUpper(header.substr(header.find(':') + 1));
        if (ParamsContain(media, "BASE64")) encoding = "BASE64";
        if (ParamsContain(media, "JPEG"))
          type = "JPEG";
        else if (ParamsContain(media, "PNG"))
          type = "PNG";
        else if (ParamsContain(media, "GIF"))
          type = "GIF";
      }
      value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
    // Only Base64 data is a picture; a photo given by its address is not kept.
    const std::string upper_encoding = AsciiUpper(encoding);
    if (value.empty() || type.empty() || (upper_encoding != "B" && upper_encoding != "BASE64"))
      return;
    c_.Photo = encoding + "|" + type + "|" + std::string(value);
  }

  void Finish() {
    if (name_parts_ == 0) c_.FirstName = fn_.empty() ? options_.DefaultName : fn_;
    c_.StrByFullName = true;
    const std::vector<std::string> prodid = Split(prodid_, "//");
    if (prodid.size() < 2 || prodid[1] != "Quorvell") c_.Office.clear();
    c_.Phone = phone_[kWork] + "|" + phone_[kHome] + "|" + phone_[kOther];
    c_.PhoneMobile = mobile_[kWork] + "|" + mobile_[kHome] + "|" + mobile_[kOther];
    c_.PhoneFax = fax_[kWork] + "|" + fax_[kHome] + "|" + fax_[kOther];
    c_.Email = email_[kWork] + "|" + email_[kHome] + "|" + email_[kOther] + "|" +
               preferred_email_.value_or("");
    c_.WebPage = url_[kWork] + "|" + url_[kHome] + "|" + url_[kOther];
    std::string* columns[] = {&c_.Address, &c_.City, &c_.Region, &c_.PostalCode, &c_.Country};
    for (int g = 0; g < kGroupCount; ++g) {
      const std::vector<std::string> parts = SplitComponents(adr_[g], escaped_);
      for (size_t k = 0; k < 5; ++k) {
        std::string piece = SingleLine(Piece(parts, k + 2), false, k == 0 ? ", " : " ");
        if (k == 0 && parts.size() <= 2) piece = LabelAsStreet(label_[g]);
        if (g > 0) *columns[k] += "|";
        *columns[k] += piece;
      }
    }
  }

  TVCardRecord& record_;
  const TValueDecoder& decoder_;
  const TMappingOptions& options_;
  const bool escaped_;  // 3.0 and 4.0 escape their text
  TPhoneRec c_;
  std::string prodid_, fn_;
  size_t name_parts_ = 0;
  std::string phone_[kGroupCount], mobile_[kGroupCount], fax_[kGroupCount];
  std::string email_[kGroupCount], url_[kGroupCount];
  std::optional<std::string> preferred_email_;
  std::string adr_[kGroupCount], label_[kGroupCount];
};

}  // namespace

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

std::string ImportName(const TVCardDocument& document, const TValueDecoder& decoder,
                       const TSettings& settings) {
  const bool escaped = !document.Records.empty() && document.Records[0].Version >= kVCard30;
  if (const auto n = FirstRecordValue(decoder, document, "N")) {
    std::vector<std::string> p = SplitComponents(*n, escaped);
    for (std::string& part : p) part = SingleLine(part, false);
    return BuildName(settings, Piece(p, 1), Piece(p, 2), Piece(p, 0), Piece(p, 3), Piece(p, 4),
                     Piece(p, 5), -1, "");
  }
  return SingleLine(FirstRecordValue(decoder, document, "FN").value_or(""), escaped);
}

}  // namespace linnet
