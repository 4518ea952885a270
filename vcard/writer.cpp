#include "vcard/writer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/ole_date.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "settings/full_name.h"
#include "settings/settings.h"
#include "vcard/card_lines.h"
#include "vcard/vcard_date.h"

namespace linnet {
namespace {

std::string Piece(const std::vector<std::string>& pieces, size_t n) {
  return n < pieces.size() ? pieces[n] : std::string();
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view TrimStart(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Lines of the values of pieces 0 to 2; `types_of` gives the type words of a piece.
template <typename TypesOf>
void AddValueLines(std::string_view name, std::string_view packed, TypesOf types_of,
                   TCardLines& lines) {
  const std::vector<std::string> pieces = Split(packed, "|");
  const std::string preferred = pieces.size() > 3 ? std::string(Trim(pieces[3])) : std::string();
  for (size_t i = 0; i < 3 && i < pieces.size(); ++i) {
    for (const std::string& part : Split(pieces[i], ",")) {
      if (part.empty()) continue;
      const std::string_view value = Trim(part);
      const bool pref = !preferred.empty() && value == preferred;
      lines.AddText(name, types_of(i) | (pref ? kWordPref : 0u), value);
    }
  }
}

std::string DefaultShortDate(double day_number) { return FormatIsoDate(day_number); }

}  // namespace

void AddMultiValueLines(std::string_view name, std::string_view packed, unsigned types,
                        TCardLines& lines) {
  AddValueLines(
      name, packed,
      [types](size_t piece) {
        return types | (piece == 0 ? kWordWork : piece == 1 ? kWordHome : 0u);
      },
      lines);
}

TVCardWriter::TVCardWriter(const TSettings& settings, const std::vector<TUserFieldProperty>& fields,
                           TVCardVersion version, TShortDateFormat short_date)
    : settings_(settings),
      fields_(fields),
      version_(version),
      short_date_(short_date ? std::move(short_date) : DefaultShortDate),
      ansi_(platform::AnsiCodePage()) {}

const TUserFieldProperty* TVCardWriter::Field(int id) const {
  for (const TUserFieldProperty& f : fields_)
    if (f.ID == id) return &f;
  return nullptr;
}

void TVCardWriter::AddDate(std::string_view name, double value, bool with_time,
                           TCardLines& lines) const {
  // A date is a calendar day and keeps it; only a date stored with a time of day (imported by
  // earlier versions from a value with a time) is turned into local time first, which gives back
  // the day it was read with. A date-time is a moment: UTC where "Z" says so, local time in 2.1.
  const bool v21 = version_ == TVCardVersion::k21;
  const bool shift = with_time ? v21 : value != std::floor(value);
  const double shown = shift ? platform::UtcToLocal(value) : value;
  const int format = version_ == TVCardVersion::k40 ? 0 : settings_.Export.ExportDateFormat;
  lines.AddText(name, 0, FormatVCardDate(shown, with_time, format));
}

void TVCardWriter::AddName(const TPhoneRec& c, TCardLines& lines) const {
  lines.AddText("FN", 0,
                BuildName(settings_, c.FirstName, c.MiddleName, c.LastName, c.Prefix, c.Suffix,
                          c.Nickname, -1, ""));
  if (!settings_.Export.ExportNProperty) return;
  // In 2.1 parts keep a ";" of their own: the N value is written without replacement.
  if (settings_.Export.ExportNMergeNames) {
    lines.AddStructured(
        "N", 0, {c.LastName, c.FirstName + " " + c.MiddleName, "", c.Prefix, c.Suffix}, false);
  } else {
    lines.AddStructured("N", 0, {c.LastName, c.FirstName, c.MiddleName, c.Prefix, c.Suffix}, false);
  }
}

void TVCardWriter::AddOrganisation(const TPhoneRec& c, TCardLines& lines) const {
  if (c.Company.empty() && c.Department.empty() && c.Office.empty()) return;
  // Company and department are trimmed as the one text they were in 2.1: at its two ends.
  const std::string_view company = TrimStart(c.Company);
  const std::string_view department = TrimEnd(c.Department);
  if (const std::string_view office = Trim(c.Office); !office.empty()) {
    lines.AddStructured("ORG", 0, {company, department, office});
  } else {
    lines.AddStructured("ORG", 0, {company, department});
  }
}

void TVCardWriter::AddAddresses(const TPhoneRec& c, TCardLines& lines) const {
  static constexpr unsigned kGroups[] = {kWordWork, kWordHome, 0};
  const std::vector<std::string> address = Split(c.Address, "|");
  const std::vector<std::string> city = Split(c.City, "|");
  const std::vector<std::string> region = Split(c.Region, "|");
  const std::vector<std::string> postal = Split(c.PostalCode, "|");
  const std::vector<std::string> country = Split(c.Country, "|");
  // 4.0 has no LABEL property; its readers make the label from ADR.
  const bool label = settings_.Export.ExportLabelProperty && version_ != TVCardVersion::k40;
  const bool postal_first = settings_.Display.ShowPostalCodeBeforeRegion;
  for (size_t i = 0; i < 3; ++i) {
    const std::string parts[] = {Piece(address, i), Piece(city, i), Piece(region, i),
                                 Piece(postal, i), Piece(country, i)};
    if (std::all_of(std::begin(parts), std::end(parts), [](auto& p) { return p.empty(); }))
      continue;
    // Post-office box and extended address stay empty.
    lines.AddStructured("ADR", kGroups[i],
                        {"", "", parts[0], parts[1], parts[2], parts[3], parts[4]});
    if (!label) continue;
    std::vector<std::string> shown;
    for (const std::string& part : {parts[0], parts[1], postal_first ? parts[3] : parts[2],
                                    postal_first ? parts[2] : parts[3], parts[4]})
      if (!part.empty()) shown.push_back(part);
    lines.AddText("LABEL", kGroups[i], Join(shown, ", "));
  }
}

void TVCardWriter::AddCustomValues(const TPhoneRec& c, TCardLines& lines,
                                   std::string& summary) const {
  struct List {
    const std::vector<TUserFieldValue>& values;
    unsigned group;
  } const lists[] = {{c.CustomPerson, 0},
                     {c.CustomWork, kWordWork},
                     {c.CustomHome, kWordHome},
                     {c.CustomOther, 0}};
  for (const List& list : lists) {
    for (const TUserFieldValue& v : list.values) {
      const TUserFieldProperty* field = Field(v.PropertyID);
      const std::string name = field ? field->Name : std::string();
      const std::string attr = field ? field->vCardAttr : std::string();
      if (v.Type == kFieldDate) {
        if (!v.HasDate) continue;
        if (!attr.empty())
          AddDate(attr, v.Date, false, lines);
        else
          summary += name + ": " + short_date_(v.Date) + ". ";
        continue;
      }
      if (!attr.empty()) {
        AddValueLines(
            attr, v.Text, [&list](size_t) { return list.group; }, lines);
        continue;
      }
      const std::vector<std::string> pieces = Split(v.Text, "|");
      for (size_t i = 0; i < 3 && i < pieces.size(); ++i)
        for (const std::string& part : Split(pieces[i], ","))
          if (!part.empty()) summary += name + ": " + std::string(Trim(part)) + ". ";
    }
  }
}

void TVCardWriter::WriteContact(TPhoneRec& c, std::string& out) const {
  TCardLines lines(version_);
  lines.AddRaw("BEGIN", "VCARD");
  lines.AddRaw("VERSION", VCardVersionText(version_));
  lines.AddRaw("PRODID", kProductId);
  AddName(c, lines);
  if (!c.Nickname.empty()) lines.AddText("NICKNAME", 0, c.Nickname);
  if (c.HasBirthDay) AddDate("BDAY", c.BirthDay, false, lines);
  AddOrganisation(c, lines);
  if (!c.Post.empty()) lines.AddText("TITLE", 0, c.Post);
  if (const std::vector<std::string> photo = Split(c.Photo, "|"); photo.size() > 2)
    lines.AddPhoto(photo[0], photo[1], photo[2]);
  AddMultiValueLines("TEL", c.Phone, kWordVoice, lines);
  AddMultiValueLines("TEL", c.PhoneMobile, kWordCell | kWordVoice, lines);
  AddMultiValueLines("TEL", c.PhoneFax, kWordFax, lines);
  AddMultiValueLines("EMAIL", c.Email, kWordInternet, lines);
  AddMultiValueLines("URL", c.WebPage, 0, lines);
  AddAddresses(c, lines);
  for (const auto& [name, stored] : c.UnusedFields) lines.AddUnused(name, stored);

  std::string summary;
  AddCustomValues(c, lines, summary);
  if (const std::string_view trimmed = Trim(summary); !trimmed.empty())
    c.Note += " (" + std::string(trimmed) + ")";
  if (!c.Note.empty()) lines.AddText("NOTE", 0, c.Note);
  AddDate("REV", c.DateTimeMod, true, lines);
  lines.AddRaw("END", "VCARD");
  lines.Serialize(settings_.Export.ExportInUTF8, ansi_, out);
}

}  // namespace linnet
