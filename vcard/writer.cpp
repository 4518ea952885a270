/*
 * Turns one contact record into the lines of a vCard and appends them to the caller's text.
 * WriteContact drives the work: it builds a TKeptSet from the record's unused fields and a
 * TCardLines for the card, and hands both to one helper after another. Each helper first looks in
 * the kept set for an original property that still yields the field's present value and writes
 * that, or else makes a new line from the field. Custom values without a vCard property are
 * gathered as text, which has to be complete before NOTE is written. The finished lines are
 * serialized in the last step.
 */
#include "vcard/writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "base/ole_date.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "settings/full_name.h"
#include "settings/settings.h"
#include "vcard/card_lines.h"
#include "vcard/field_slots.h"
#include "vcard/field_text.h"
#include "vcard/vcard_date.h"

namespace linnet {
namespace {

// Columns may hold fewer pieces than asked for: a City without "|" has a piece 0, while pieces 1
// and 2 come back empty.
std::string Piece(const std::vector<std::string>& pieces, size_t n) {
  return n < pieces.size() ? pieces[n] : std::string();
}

// The cast matters where char is signed: the bytes of a non-ASCII letter would be negative,
// compare as below 0x20 and be trimmed away.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view TrimStart(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Lines of the values of pieces 0 to 2; `types_of` gives the type words of a piece. Where the
// piece holds the value of an original kept for `name` that `fits` the piece, the original is
// written instead of the value's line (also a value with commas, which the piece would split).
template <typename TypesOf>
void AddValueLines(std::string_view name, std::string_view packed, TypesOf types_of,
                   TCardLines& lines, const TOriginals& originals) {
  const std::vector<std::string> pieces = Split(packed, "|");
  // The fourth piece names the preferred value and gets no line of its own; the loop below stops
  // after piece 2.
  const std::string preferred = pieces.size() > 3 ? std::string(Trim(pieces[3])) : std::string();
  for (size_t i = 0; i < 3 && i < pieces.size(); ++i) {
    std::string_view rest = pieces[i];
    while (!rest.empty()) {
      if (originals.kept) {
        // Originals are matched against the start of what is left of the piece, before it is cut
        // at a comma, so an original "Room 5, Hall B" can match as one value.
        const std::string_view here = TrimStart(rest);
        size_t length = 0;
        const TKeptProperty* original =
            originals.kept->TakeOriginal(name, [&](const TKeptProperty& p) {
              if (!originals.fits(p, static_cast<TPiece>(i))) return false;
              const std::string value = ListValue(p.Text(), TEscapes::kNone, originals.telephone);
              if (value.empty() || !StartsWith(here, value)) return false;
              // The match has to end at a comma or at the end of the piece. Otherwise an original
              // "555-12" would match the start of "555-1234" and leave "34" behind as a value.
              const std::string_view after = TrimStart(here.substr(value.size()));
              if (!after.empty() && after[0] != ',') return false;
              // Counts the value and the blanks after it. For "12 ,34" and the original "12",
              // after is ",34" and length is 3, so the comma is removed next and "34" is left for
              // the following round.
              length = here.size() - after.size();
              return true;
            });
        if (original) {
          lines.AddKept(*original);
          rest = here.substr(length);
          if (!rest.empty()) rest.remove_prefix(1);  // the ","
          continue;
        }
      }
      // Without a comma, find gives npos: part is then the whole rest, and rest becomes empty,
      // which ends the loop.
      const size_t comma = rest.find(',');
      const std::string_view part = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      if (part.empty()) continue;
      const std::string_view value = Trim(part);
      // Both sides are trimmed before the comparison, so " 555-1" in a piece still matches a
      // preferred "555-1". An empty fourth piece marks nothing. Lines written from an original
      // skip this test and keep their own type words.
      const bool pref = !preferred.empty() && value == preferred;
      lines.AddText(name, types_of(i) | (pref ? kWordPref : 0u), value);
    }
  }
}

std::string DefaultShortDate(double day_number) { return FormatIsoDate(day_number); }

}  // namespace

void AddMultiValueLines(std::string_view name, std::string_view packed, unsigned types,
                        TCardLines& lines, const TOriginals& originals) {
  AddValueLines(
      name, packed,
      [types](size_t piece) {
        return types | (piece == 0 ? kWordWork : piece == 1 ? kWordHome : 0u);
      },
      lines, originals);
}

// An empty short_date is replaced by DefaultShortDate, because calling an empty std::function
// throws std::bad_function_call. The ANSI code page is looked up once here and kept for every card
// of this writer.
TVCardWriter::TVCardWriter(const TSettings& settings, const std::vector<TUserFieldProperty>& fields,
                           TVCardVersion version, TShortDateFormat short_date)
    : settings_(settings),
      fields_(fields),
      version_(version),
      short_date_(short_date ? std::move(short_date) : DefaultShortDate),
      ansi_(platform::AnsiCodePage()) {}

// Returns null when no definition has this ID. The pointer leads into the caller's vector, so it
// holds only until that vector changes.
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
  // Without a time, 45000.0 equals its floor and is written as it is. 45000.95 is converted first:
  // in a zone two hours ahead of UTC it becomes about 45001.03, which is the next calendar day.
  const bool shift = with_time ? v21 : value != std::floor(value);
  const double shown = shift ? platform::UtcToLocal(value) : value;
  const TExportDateFormat format = version_ == TVCardVersion::k40
                                       ? TExportDateFormat::kBasic
                                       : settings_.Export.ExportDateFormat;
  lines.AddText(name, 0, FormatVCardDate(shown, with_time, format));
}

void TVCardWriter::AddName(const TPhoneRec& c, TKeptSet& kept, TCardLines& lines) const {
  lines.AddText("FN", 0,
                BuildName(settings_, c.FirstName, c.MiddleName, c.LastName, c.Prefix, c.Suffix,
                          c.Nickname, kNoPartOmitted, ""));
  if (!settings_.Export.ExportNProperty) return;
  // In this mode the first and middle names share the second component and the third stays empty:
  // "Ann" and "Lee" give "Ann Lee". Kept originals are not consulted here, as their components are
  // divided differently.
  if (settings_.Export.ExportNMergeNames) {
    lines.AddStructured("N", 0,
                        {c.LastName, c.FirstName + " " + c.MiddleName, "", c.Prefix, c.Suffix});
    return;
  }
  const std::array<std::string, 5> name = {c.LastName, c.FirstName, c.MiddleName, c.Prefix,
                                           c.Suffix};
  // The original is split into the same five parts as the record. A change to a single part, such
  // as the suffix, makes the comparison fail, and N is built from the record.
  if (const TKeptProperty* original = kept.TakeOriginal(
          "N", [&](const TKeptProperty& p) { return NameParts(Components(p.Value)) == name; })) {
    lines.AddKept(*original);
  } else {
    lines.AddStructured("N", 0, {c.LastName, c.FirstName, c.MiddleName, c.Prefix, c.Suffix});
  }
}

void TVCardWriter::AddOrganisation(const TPhoneRec& c, TKeptSet& kept, TCardLines& lines) const {
  if (c.Company.empty() && c.Department.empty() && c.Office.empty()) return;
  const std::array<std::string, 3> units = {c.Company, c.Department, c.Office};
  // Compared with the fields as stored, before the trimming below, which applies to a newly made
  // line only.
  if (const TKeptProperty* original = kept.TakeOriginal("ORG", [&](const TKeptProperty& p) {
        return OrganisationParts(Components(p.Value)) == units;
      }))
    return lines.AddKept(*original);
  // Company and department are trimmed as the one text they were in 2.1: at its two ends.
  const std::string_view company = TrimStart(c.Company);
  const std::string_view department = TrimEnd(c.Department);
  // The office is the third component, so an empty department still takes its place before it:
  // company "A" and office "C" give "A", "", "C". A blank office is left out instead of adding an
  // empty component at the end.
  if (const std::string_view office = Trim(c.Office); !office.empty()) {
    lines.AddStructured("ORG", 0, {company, department, office});
  } else {
    lines.AddStructured("ORG", 0, {company, department});
  }
}

// A text field's line, or the original kept for it while the field holds what it put there.
void TVCardWriter::AddTextField(std::string_view name, const std::string& text, bool multi_line,
                                TKeptSet& kept, TCardLines& lines) const {
  if (text.empty()) return;
  // The kept text goes through MultiLine or SingleLine before the comparison, so it is compared in
  // the form of a field value and not in its spelling in the card. multi_line therefore has to
  // suit the kind of field that text comes from.
  if (const TKeptProperty* original = kept.TakeOriginal(name, [&](const TKeptProperty& p) {
        return (multi_line ? MultiLine(p.Text(), TEscapes::kNone)
                           : SingleLine(p.Text(), TEscapes::kNone)) == text;
      }))
    return lines.AddKept(*original);
  lines.AddText(name, 0, text);
}

void TVCardWriter::AddAddresses(const TPhoneRec& c, TKeptSet& kept, TCardLines& lines) const {
  // Indexed by piece: 0 is work, 1 is home, and 2 is the other address, which gets no type word.
  // The order must agree with the pieces of the columns and with PieceOf.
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
    const std::array<std::string, 5> parts = {Piece(address, i), Piece(city, i), Piece(region, i),
                                              Piece(postal, i), Piece(country, i)};
    // An address with no part filled in gets neither ADR nor LABEL.
    if (std::all_of(parts.begin(), parts.end(), [](auto& p) { return p.empty(); })) continue;
    const auto of_this_kind = [i](const TKeptProperty& p) { return PieceOf(p.UpperParams) == i; };
    if (const TKeptProperty* original = kept.TakeOriginal("ADR", [&](const TKeptProperty& p) {
          return of_this_kind(p) && AddressParts(Components(p.Value)) == parts;
        })) {
      lines.AddKept(*original);
    } else {
      // Post-office box and extended address stay empty.
      lines.AddStructured("ADR", kGroups[i],
                          {"", "", parts[0], parts[1], parts[2], parts[3], parts[4]});
    }
    // A label kept from the card is written as it was, in place of one made here.
    if (!label || kept.Has("LABEL", of_this_kind)) continue;
    // Empty parts are dropped so that no doubled commas appear. "5 Elm St", "Salem", region "OR"
    // and postal code "97301" with postal_first give "5 Elm St, Salem, 97301, OR".
    std::vector<std::string> shown;
    for (const std::string& part : {parts[0], parts[1], postal_first ? parts[3] : parts[2],
                                    postal_first ? parts[2] : parts[3], parts[4]})
      if (!part.empty()) shown.push_back(part);
    lines.AddText("LABEL", kGroups[i], Join(shown, ", "));
  }
}

void TVCardWriter::AddCustomValues(const TPhoneRec& c, TKeptSet& kept, TCardLines& lines,
                                   std::string& summary) const {
  // The values are held by reference, so the record's lists are not copied; they belong to c,
  // which outlives this loop.
  struct List {
    const std::vector<TUserFieldValue>& values;
    unsigned group;
  } const lists[] = {{c.CustomPerson, 0},
                     {c.CustomWork, kWordWork},
                     {c.CustomHome, kWordHome},
                     {c.CustomOther, 0}};
  for (const List& list : lists) {
    // The originals of the list's values: those of its group word.
    const TPiece piece = list.group == kWordWork   ? kPieceWork
                         : list.group == kWordHome ? kPieceHome
                                                   : kPieceOther;
    // The piece index passed in is ignored, because a custom value takes its group from the list
    // it is in and not from its position in the text. The person and other lists have no group
    // word, so both look among the originals of kPieceOther.
    const TOriginals originals{
        &kept, [piece](const TKeptProperty& p, TPiece) { return PieceOf(p.UpperParams) == piece; }};
    for (const TUserFieldValue& v : list.values) {
      // A value whose definition is not found has an empty name and no attribute, and so ends up
      // in the summary instead of being dropped.
      const TUserFieldProperty* field = Field(v.PropertyID);
      const std::string name = field ? field->Name : std::string();
      const std::string attr = field ? AsciiUpper(field->vCardAttr) : std::string();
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
            attr, v.Text, [&list](size_t) { return list.group; }, lines, originals);
        continue;
      }
      // Each comma-separated part becomes a sentence of its own: a field "Hobby" holding "chess,
      // go" adds "Hobby: chess. Hobby: go. ". The fourth piece is not listed, as it would repeat a
      // value.
      const std::vector<std::string> pieces = Split(v.Text, "|");
      for (size_t i = 0; i < 3 && i < pieces.size(); ++i)
        for (const std::string& part : Split(pieces[i], ","))
          if (!part.empty()) summary += name + ": " + std::string(Trim(part)) + ". ";
    }
  }
}

void TVCardWriter::WriteContact(const TPhoneRec& c, std::string& out) const {
  // Built anew for each card, so originals taken for one contact have no effect on the next one.
  TKeptSet kept(c.UnusedFields);
  TCardLines lines(version_);
  lines.AddRaw("BEGIN", "VCARD");
  lines.AddRaw("VERSION", VCardVersionText(version_));
  lines.AddRaw("PRODID", kProductId);
  AddName(c, kept, lines);
  AddTextField("NICKNAME", c.Nickname, false, kept, lines);
  if (c.HasBirthDay) {
    // Compared as a date and not as text, so the original keeps its own spelling for as long as it
    // parses to the record's birthday.
    if (const TKeptProperty* original = kept.TakeOriginal("BDAY", [&](const TKeptProperty& p) {
          return ParseVCardCalendarDate(Trim(p.Text())) == c.BirthDay;
        })) {
      lines.AddKept(*original);
    } else {
      AddDate("BDAY", c.BirthDay, false, lines);
    }
  }
  AddOrganisation(c, kept, lines);
  AddTextField("TITLE", c.Post, false, kept, lines);
  // All three pieces are needed for a photo line; a column with fewer writes none.
  if (const std::vector<std::string> photo = Split(c.Photo, "|"); photo.size() > 2)
    lines.AddPhoto(photo[0], photo[1], photo[2]);
  // The three telephone columns all write TEL, so the piece alone does not tell their originals
  // apart. The column test keeps a fax original from being taken for the same number in Phone. The
  // inner lambda copies column, since it is called after in_column has returned.
  const auto in_column = [](TPhoneColumn column) {
    return [column](const TKeptProperty& p, TPiece piece) {
      return PhoneColumnOf(p.UpperParams) == column && PieceOf(p.UpperParams) == piece;
    };
  };
  const auto in_piece = [](const TKeptProperty& p, TPiece piece) {
    return PieceOf(p.UpperParams) == piece;
  };
  AddMultiValueLines("TEL", c.Phone, kWordVoice, lines,
                     {&kept, in_column(TPhoneColumn::kPhone), true});
  AddMultiValueLines("TEL", c.PhoneMobile, kWordCell | kWordVoice, lines,
                     {&kept, in_column(TPhoneColumn::kMobile), true});
  AddMultiValueLines("TEL", c.PhoneFax, kWordFax, lines,
                     {&kept, in_column(TPhoneColumn::kFax), true});
  AddMultiValueLines("EMAIL", c.Email, kWordInternet, lines, {&kept, in_piece});
  AddMultiValueLines("URL", c.WebPage, 0, lines, {&kept, in_piece});
  AddAddresses(c, kept, lines);
  // What no field holds, as it was kept; originals are written
  // with their fields, and go where the field no longer holds their value.
  for (const TKeptProperty* p : kept.Others()) {
    if (p->InTextForm()) {
      lines.AddKept(*p);
    } else {
      lines.AddUnused(*p);
    }
  }

  // Has to be filled before NOTE is written, since the summary becomes part of that line.
  std::string summary;
  AddCustomValues(c, kept, lines, summary);
  // The card's note, not the record's: writing a record twice writes the summary once.
  std::string note = c.Note;
  // Trimming removes the blank after the last sentence: the note "Met in Oslo" becomes "Met in
  // Oslo (Hobby: chess. Hobby: go.)". A kept NOTE is then reused only if its text equals this
  // combined note.
  if (const std::string_view trimmed = Trim(summary); !trimmed.empty())
    note += " (" + std::string(trimmed) + ")";
  AddTextField("NOTE", note, true, kept, lines);
  AddDate("REV", c.DateTimeMod, true, lines);
  if (!c.UID.empty()) lines.AddRaw("UID", c.UID);
  lines.AddRaw("END", "VCARD");
  // The first step that touches out: an exception thrown while the lines are being gathered leaves
  // the caller's text as it was.
  lines.Serialize(settings_.Export.ExportInUTF8, ansi_, out);
}

}  // namespace linnet
