// Writes contacts as vCard text in the version the caller asks for (2.1, 3.0 or 4.0), the form
// every copy out and the export of all contacts produce. What a card holds is the same in every
// version; how each line is spelled is vcard/card_lines.h's.
//
// The writer reads the export settings (settings/settings.h, section ImportExport, and
// Display.ShowPostalCodeBeforeRegion) and the full-name format at every call, so a change in the
// configuration applies to the next contact. It keeps references to the settings and to the
// custom field definitions; both must outlive it.
//
// Dates: a date (BDAY, date custom fields) is written with the calendar day it holds, never
// shifted between time zones; 4.0 writes it in the basic form ("19800517") that RFC 6350 allows,
// 2.1 and 3.0 in the form ExportDateFormat chooses. A date-time (REV) is UTC with "Z" in 3.0 and
// 4.0; 2.1 turns it into local time and still writes "Z", as earlier versions of this program
// wrote it and read it back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "store/phone_rec.h"
#include "store/user_field.h"
#include "vcard/charset.h"
#include "vcard/field_slots.h"

namespace linnet {

class TCardLines;
class TKeptSet;
struct TKeptProperty;

// Formats a date (a day number) for the summary of custom values in the note; by default as
// "yyyy-mm-dd".
using TShortDateFormat = std::function<std::string(double)>;

inline constexpr std::string_view kProductId = "-//Quorvell//NONSGML Linnet//EN";

class TVCardWriter {
 public:
  // Every card it writes is of `version`.
  TVCardWriter(const TSettings& settings, const std::vector<TUserFieldProperty>& fields,
               TVCardVersion version, TShortDateFormat short_date = {});

  // Appends one vCard for `contact` (read with its custom values and unused fields) to `out`:
  // the bytes of the file, every line ending in CR LF. Custom values of fields without a vCard
  // property are summed up at the end of the card's NOTE; the record is left as it is.
  void WriteContact(const TPhoneRec& contact, std::string& out) const;

 private:
  void AddName(const TPhoneRec& contact, TKeptSet& kept, TCardLines& lines) const;
  void AddOrganisation(const TPhoneRec& contact, TKeptSet& kept, TCardLines& lines) const;
  void AddTextField(std::string_view name, const std::string& text, bool multi_line, TKeptSet& kept,
                    TCardLines& lines) const;
  void AddAddresses(const TPhoneRec& contact, TKeptSet& kept, TCardLines& lines) const;
  void AddCustomValues(const TPhoneRec& contact, TKeptSet& kept, TCardLines& lines,
                       std::string& summary) const;
  void AddDate(std::string_view name, double value, bool with_time, TCardLines& lines) const;
  const TUserFieldProperty* Field(int id) const;

  const TSettings& settings_;
  const std::vector<TUserFieldProperty>& fields_;
  TVCardVersion version_;
  TShortDateFormat short_date_;
  TCodePageConverter ansi_;
};

// The originals kept for the values of a column (vcard/kept_properties.h) and which of them
// belong to a piece of it.
struct TOriginals {
  TKeptSet* kept = nullptr;
  std::function<bool(const TKeptProperty&, TPiece)> fits;
  bool telephone = false;  // the values are telephone numbers (a "tel:" URI is the number)
};

// The lines of a multi-value column ("work|home|other|preferred"): one line per value, named
// `name`, with the type words WORK or HOME and `types` (piece 0, 1) or `types` alone (piece 2),
// and PREF for the preferred value. A value for which an original fits is written as the
// original.
void AddMultiValueLines(std::string_view name, std::string_view packed, unsigned types,
                        TCardLines& lines, const TOriginals& originals = {});

}  // namespace linnet
