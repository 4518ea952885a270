/*
 * Builds one vCard 2.1 from a contact record. WriteContact collects the lines in a fixed order and
 * serializes them at the end, where the export setting for UTF-8 comes in. Multi-value fields
 * arrive packed: "|" separates the pieces for work, home and other, "," separates the values
 * within a piece, and a fourth piece repeats the preferred value. Custom values are handled before
 * the note, because those without a vCard property are gathered in a summary that the note takes
 * up.
 */
#include "vcard/writer.h"

#include <cmath>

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

// The characters that separate values in vCard lines and in the store.
std::string Replaced(std::string_view value) {
  // A ";" left in a value would start a new component in lines such as ORG and ADR, so "A;B|C"
  // becomes "A_B_C".
  std::string out(value);
  for (char& c : out)
    if (c == '|' || c == ';') c = '_';
  return out;
}

std::string Piece(const std::vector<std::string>& pieces, size_t n) {
  // A missing piece reads as empty, so fields packed with fewer pieces than others can still be
  // combined by index.
  return n < pieces.size() ? pieces[n] : std::string();
}

// Lines of the values of pieces 0 to 2; `params_of` gives the parameters of a piece.
template <typename ParamsOf>
void AddValueLines(std::string_view name, std::string_view packed, ParamsOf params_of,
                   TCardLines& lines) {
  // For TEL with ";VOICE", "111,222|333||222" gives 111 under TEL;WORK;VOICE, 222 under
  // TEL;PREF;WORK;VOICE and 333 under TEL;HOME;VOICE.
  const std::vector<std::string> pieces = Split(packed, "|");
  const std::string preferred = pieces.size() > 3 ? std::string(Trim(pieces[3])) : std::string();
  std::string head;
  for (size_t i = 0; i < 3 && i < pieces.size(); ++i) {
    for (const std::string& part : Split(pieces[i], ",")) {
      if (part.empty()) continue;
      const std::string_view value = Trim(part);
      head = name;
      // The comparison comes before the replacement of separators, as the preferred piece is in
      // stored form too. Each value equal to it is marked, also when it occurs in several pieces.
      if (!preferred.empty() && value == preferred) head += ";PREF";
      head += params_of(i);
      lines.AddEncoded(head, Replaced(value));
    }
  }
}

std::string DefaultShortDate(double day_number) { return FormatIsoDate(day_number); }

}  // namespace

void AddMultiValueLines(std::string_view name, std::string_view packed, std::string_view type_param,
                        TCardLines& lines) {
  AddValueLines(
      name, packed,
      [&](size_t piece) {
        // The type is appended as it stands, so it has to be empty or begin with ";".
        const std::string type(type_param);
        return piece == 0 ? ";WORK" + type : piece == 1 ? ";HOME" + type : type;
      },
      lines);
}

TVCardWriter::TVCardWriter(const TSettings& settings, const std::vector<TUserFieldProperty>& fields,
                           TShortDateFormat short_date)
    : settings_(settings),
      fields_(fields),
      short_date_(short_date ? std::move(short_date) : DefaultShortDate),
      ansi_(platform::AnsiCodePage()) {}

// Null when no field has this ID; AddCustomValues then works with an empty name and property, and
// the value ends up in the summary.
const TUserFieldProperty* TVCardWriter::Field(int id) const {
  for (const TUserFieldProperty& f : fields_)
    if (f.ID == id) return &f;
  return nullptr;
}

void TVCardWriter::AddDate(std::string_view name, double value, bool with_time,
                           TCardLines& lines) const {
  // A date-time is a moment, shown in local time. A date is a calendar day and keeps it; only a
  // date stored with a time of day (imported by earlier versions from a value with a time) is
  // turned into local time first, which gives back the day it was read with.
  const bool shift = with_time || value != std::floor(value);
  // A birthday of 29358.0 is written unchanged. One stored as 29357.9167, which is 22:00 UTC,
  // becomes 29358.0 in a zone two hours ahead and so shows the right day.
  const double shown = shift ? platform::UtcToLocal(value) : value;
  lines.AddEncoded(name, FormatVCardDate(shown, with_time, settings_.Export.ExportDateFormat));
}

void TVCardWriter::AddName(const TPhoneRec& c, TCardLines& lines) const {
  lines.AddEncoded("FN", Replaced(BuildName(settings_, c.FirstName, c.MiddleName, c.LastName,
                                            c.Prefix, c.Suffix, c.Nickname, -1, "")));
  if (!settings_.Export.ExportNProperty) return;
  // Parts keep a ";" of their own: the N value is written without replacement.
  const std::string n =
      settings_.Export.ExportNMergeNames
          ? c.LastName + ";" + c.FirstName + " " + c.MiddleName + ";;" + c.Prefix + ";" + c.Suffix
          : c.LastName + ";" + c.FirstName + ";" + c.MiddleName + ";" + c.Prefix + ";" + c.Suffix;
  // Both forms have five components: "Smith;Ann;Lee;Dr;" or, merged, "Smith;Ann Lee;;Dr;" with the
  // middle name's place left empty.
  lines.AddEncoded("N", n);
}

void TVCardWriter::AddOrganisation(const TPhoneRec& c, TCardLines& lines) const {
  if (c.Company.empty() && c.Department.empty() && c.Office.empty()) return;
  // The first ";" is written even when a side is empty, which keeps the office third: an office
  // "Berlin" alone gives ";;Berlin".
  std::string value(Trim(Replaced(c.Company) + ";" + Replaced(c.Department)));
  const std::string office = Replaced(Trim(c.Office));
  if (!office.empty()) value += ";" + office;
  lines.AddEncoded("ORG", value);
}

void TVCardWriter::AddAddresses(const TPhoneRec& c, TCardLines& lines) const {
  static constexpr std::string_view kParams[] = {";WORK", ";HOME", ""};
  // The five fields are parallel: piece i of each belongs to the same address, in the order work,
  // home, other.
  const std::vector<std::string> address = Split(c.Address, "|");
  const std::vector<std::string> city = Split(c.City, "|");
  const std::vector<std::string> region = Split(c.Region, "|");
  const std::vector<std::string> postal = Split(c.PostalCode, "|");
  const std::vector<std::string> country = Split(c.Country, "|");
  for (size_t i = 0; i < 3; ++i) {
    const std::string parts[] = {Replaced(Piece(address, i)), Replaced(Piece(city, i)),
                                 Replaced(Piece(region, i)), Replaced(Piece(postal, i)),
                                 Replaced(Piece(country, i))};
    const std::string adr =
        parts[0] + ";" + parts[1] + ";" + parts[2] + ";" + parts[3] + ";" + parts[4];
    // Five empty parts join to ";;;;", so an address without data gets no line. The ";;" in front
    // leaves the post office box and the extended address of ADR empty.
    if (adr != ";;;;") lines.AddEncoded("ADR" + std::string(kParams[i]), ";;" + adr);
    if (!settings_.Export.ExportLabelProperty) continue;
    const bool postal_first = settings_.Display.ShowPostalCodeBeforeRegion;
    std::vector<std::string> label;
    for (const std::string& part : {parts[0], parts[1], postal_first ? parts[3] : parts[2],
                                    postal_first ? parts[2] : parts[3], parts[4]})
      if (!part.empty()) label.push_back(part);
    // The label skips empty parts, so no stray commas appear, and follows the display setting for
    // the order of postal code and region.
    if (!label.empty()) lines.AddEncoded("LABEL" + std::string(kParams[i]), Join(label, ", "));
  }
}

void TVCardWriter::AddCustomValues(const TPhoneRec& c, TCardLines& lines,
                                   std::string& summary) const {
  struct List {
    const std::vector<TUserFieldValue>& values;
    std::string_view group_word;
  } const lists[] = {
      {c.CustomPerson, ""}, {c.CustomWork, "WORK"}, {c.CustomHome, "HOME"}, {c.CustomOther, ""}};
  for (const List& list : lists) {
    for (const TUserFieldValue& v : list.values) {
      const TUserFieldProperty* field = Field(v.PropertyID);
      const std::string name = field ? field->Name : std::string();
      const std::string attr = field ? field->vCardAttr : std::string();
      if (v.Type == kFieldDate) {
        // A date value without a date leaves no trace, neither as a line nor in the summary.
        if (!v.HasDate) continue;
        if (!attr.empty())
          AddDate(attr, v.Date, false, lines);
        else
          summary += name + ": " + short_date_(v.Date) + ". ";
        continue;
      }
      if (!attr.empty()) {
        const std::string params =
            list.group_word.empty() ? "" : ";" + std::string(list.group_word);
        // The group comes from the list that holds the value, so the piece index is ignored and
        // all three pieces get the same parameters.
        AddValueLines(
            attr, v.Text, [&](size_t) { return params; }, lines);
        continue;
      }
      // A field "Hobby" with "Chess,Golf" adds "Hobby: Chess. Hobby: Golf. "; WriteContact trims
      // the last blank.
      const std::vector<std::string> pieces = Split(v.Text, "|");
      for (size_t i = 0; i < 3 && i < pieces.size(); ++i)
        for (const std::string& part : Split(pieces[i], ","))
          if (!part.empty()) summary += name + ": " + std::string(Trim(part)) + ". ";
    }
  }
}

void TVCardWriter::WriteContact(TPhoneRec& c, std::string& out) const {
  TCardLines lines;
  lines.AddRaw("BEGIN", "VCARD");
  lines.AddRaw("VERSION", "2.1");
  lines.AddRaw("PRODID", kProductId);
  AddName(c, lines);
  if (!c.Nickname.empty()) lines.AddEncoded("NICKNAME", Replaced(c.Nickname));
  if (c.HasBirthDay) AddDate("BDAY", c.BirthDay, false, lines);
  AddOrganisation(c, lines);
  if (!c.Post.empty()) lines.AddEncoded("TITLE", Replaced(c.Post));
  // The stored photo is encoding, type and data; with fewer than three pieces no line is written.
  // The data goes out raw, since it is already in the encoding that the parameter names.
  if (const std::vector<std::string> photo = Split(c.Photo, "|"); photo.size() > 2)
    lines.AddRaw("PHOTO;ENCODING=" + photo[0] + ";TYPE=" + photo[1], photo[2]);
  AddMultiValueLines("TEL", c.Phone, ";VOICE", lines);
  AddMultiValueLines("TEL", c.PhoneMobile, ";CELL;VOICE", lines);
  AddMultiValueLines("TEL", c.PhoneFax, ";FAX", lines);
  AddMultiValueLines("EMAIL", c.Email, ";INTERNET", lines);
  AddMultiValueLines("URL", c.WebPage, "", lines);
  AddAddresses(c, lines);
  for (const auto& [name, stored] : c.UnusedFields) lines.AddUnused(name, stored);

  std::string summary;
  AddCustomValues(c, lines, summary);
  // This changes the caller's record: writing the same record again would append the summary to
  // the note a second time.
  if (const std::string_view trimmed = Trim(summary); !trimmed.empty())
    c.Note += " (" + std::string(trimmed) + ")";
  if (!c.Note.empty()) lines.AddEncoded("NOTE", Replaced(c.Note));
  AddDate("REV", c.DateTimeMod, true, lines);
  lines.AddRaw("END", "VCARD");
  lines.Serialize(settings_.Export.ExportInUTF8, ansi_, out);
}

}  // namespace linnet
