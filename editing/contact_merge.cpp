/*
 * Folds one contact record into another, field by field, and reports whether the target changed.
 * MergeCard copies the target, lets the helpers change it in place, and compares it with the copy
 * at the end. A helper leaves its columns untouched when the card brings nothing new, so that
 * spelling alone does not count as a change. Where a whole value is replaced, the old one goes
 * through KeepReplaced into UnusedFields before it is overwritten.
 */
#include "editing/contact_merge.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "base/ole_date.h"
#include "base/text.h"
#include "editing/same_person.h"
#include "store/packed_fields.h"
#include "vcard/kept_properties.h"

namespace linnet {
namespace {

using TSame = std::function<bool(std::string_view, std::string_view)>;

// Blanks at the ends do not count, but case does.
bool SameText(std::string_view a, std::string_view b) { return Trim(a) == Trim(b); }

// Keeps a replaced value as the unused property `name`; `components` in the 3.0 form when the
// property's values are kept so.
void KeepReplaced(TPhoneRec& contact, std::string_view name, std::string_view params,
                  const std::vector<std::string>& components) {
  TKeptProperty kept;
  kept.Name = std::string(name);
  kept.Params = std::string(params);
  kept.UpperParams = AsciiUpper(params);
  kept.Value = IsTextFormName(name) ? TextForm(components) : Join(components, ";");
  const std::string key = kept.Key();
  const std::string stored = kept.Stored();
  // One key may hold several values, so just an entry with the same stored form stops the insert;
  // a second replaced title is added beside the first.
  const auto [begin, end] = contact.UnusedFields.equal_range(key);
  for (auto it = begin; it != end; ++it)
    if (it->second == stored) return;
  contact.UnusedFields.emplace(key, stored);
}

void MergeText(TPhoneRec& stored, std::string& field, const std::string& card,
               std::string_view property) {
  // A blank card value cannot wipe the stored text, and a difference in outer blanks keeps the
  // stored spelling.
  if (Trim(card).empty() || SameText(field, card)) return;
  if (!Trim(field).empty()) KeepReplaced(stored, property, "", {field});
  field = card;
}

// Adds each new value to the piece it has in the card, but compares it with the stored values of
// every piece. With A under work in the store, and B under work and A under home in the card, the
// result is A and B under work and nothing under home.
void MergeList(std::string& stored, const std::string& card, const TSame& same) {
  if (card.empty()) return;
  TMultiValue merged = UnpackMultiValue(stored);
  const std::vector<std::string> known = PackedValues(stored);
  const TMultiValue added = UnpackMultiValue(card);
  // `known` is read before the loop, so this list is what stops a card that holds one number twice
  // from adding it twice.
  std::vector<std::string> taken;
  const std::string preferred = merged.Preferred;
  for (int piece : {kPieceWork, kPieceHome, kPieceOther}) {
    for (const std::string& value : added.List(piece)) {
      const auto equal = [&](const std::string& other) { return same(value, other); };
      if (std::any_of(known.begin(), known.end(), equal) ||
          std::any_of(taken.begin(), taken.end(), equal))
        continue;
      merged.List(piece).push_back(value);
      taken.push_back(value);
    }
  }
  if (!Trim(added.Preferred).empty()) {
    // The stored spelling of the card's preferred value, where it has one.
    const auto it = std::find_if(known.begin(), known.end(), [&](const std::string& value) {
      return same(value, added.Preferred);
    });
    merged.Preferred = it != known.end() ? *it : added.Preferred;
  }
  // Unchanged, the column keeps its own spelling ("|||" and "" both hold nothing).
  if (taken.empty() && merged.Preferred == preferred) return;
  stored = PackMultiValue(merged);
}

std::string FormatDate(double day) {
  const CivilTime t = DecodeOleDate(day);
  // Room for ten characters and the closing zero, as in 1990-05-07.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

// The three parts change as a unit. With company A and department B stored, a card with just
// company C empties the department, and A and B are kept together under ORG.
void MergeOrganisation(TPhoneRec& stored, const TPhoneRec& card) {
  const auto parts = [](const TPhoneRec& r) {
    return std::vector<std::string>{r.Company, r.Department, r.Office};
  };
  const std::vector<std::string> from_card = parts(card);
  if (std::all_of(from_card.begin(), from_card.end(),
                  [](const std::string& p) { return Trim(p).empty(); }))
    return;
  const std::vector<std::string> old = parts(stored);
  if (std::equal(old.begin(), old.end(), from_card.begin(), SameText)) return;
  if (std::any_of(old.begin(), old.end(), [](const std::string& p) { return !Trim(p).empty(); }))
    KeepReplaced(stored, "ORG", "", old);
  stored.Company = card.Company;
  stored.Department = card.Department;
  stored.Office = card.Office;
}

// The columns are packed by part, but an address is compared and replaced by kind: pieces[1][0] is
// the city of the work address. A card with a home street and no city therefore clears the home
// city, after the old home address is kept whole.
void MergeAddresses(TPhoneRec& stored, const TPhoneRec& card) {
  std::string* const stored_parts[] = {&stored.Address, &stored.City, &stored.Region,
                                       &stored.PostalCode, &stored.Country};
  const std::string* const card_parts[] = {&card.Address, &card.City, &card.Region,
                                           &card.PostalCode, &card.Country};
  constexpr const char* kTypes[] = {"WORK", "HOME", ""};
  std::vector<std::vector<std::string>> pieces(5);
  std::vector<std::vector<std::string>> from_card(5);
  for (int i = 0; i < 5; ++i) {
    pieces[i] = SplitPieces(*stored_parts[i]);
    from_card[i] = SplitPieces(*card_parts[i]);
    // A column may split into fewer pieces; padding to three makes each index used below valid.
    pieces[i].resize(3);
    from_card[i].resize(3);
  }
  bool changed = false;
  for (int piece = 0; piece < 3; ++piece) {
    bool card_has = false, stored_has = false, equal = true;
    for (int i = 0; i < 5; ++i) {
      card_has = card_has || !Trim(from_card[i][piece]).empty();
      stored_has = stored_has || !Trim(pieces[i][piece]).empty();
      equal = equal && SameText(from_card[i][piece], pieces[i][piece]);
    }
    if (!card_has || equal) continue;
    if (stored_has) {
      // The form the reader keeps an address in: post-office box, extended address, street,
      // locality, region, postal code, country.
      KeepReplaced(stored, "ADR", kTypes[piece],
                   {"", "", pieces[0][piece], pieces[1][piece], pieces[2][piece], pieces[3][piece],
                    pieces[4][piece]});
    }
    for (int i = 0; i < 5; ++i) pieces[i][piece] = from_card[i][piece];
    changed = true;
  }
  // Joining again would turn an empty column into "||", which MergeCard would report as a change.
  if (!changed) return;
  for (int i = 0; i < 5; ++i) *stored_parts[i] = Join(pieces[i], "|");
}

std::string GroupWord(int group) {
  switch (group) {
    case kGroupWork:
      return "WORK";
    case kGroupHome:
      return "HOME";
    default:
      return "";
  }
}

void MergeCustomValues(TPhoneRec& stored, const TPhoneRec& card,
                       const std::vector<TUserFieldProperty>& fields) {
  for (int group : kAllGroups) {
    std::vector<TUserFieldValue>& list = *stored.CustomList(group);
    for (const TUserFieldValue& value : *card.CustomList(group)) {
      // Matched within one group, so the same field under work and home stays two separate values.
      const auto it = std::find_if(list.begin(), list.end(), [&](const TUserFieldValue& v) {
        return v.PropertyID == value.PropertyID;
      });
      if (it == list.end()) {
        TUserFieldValue added = value;
        // A row id that came with the card must not pass for a row of the stored contact.
        added.ID = -1;
        list.push_back(added);
        continue;
      }
      const bool date = value.Type == kFieldDate;
      const bool card_empty = date ? !value.HasDate : Trim(value.Text).empty();
      const bool same = date ? it->HasDate == value.HasDate && it->Date == value.Date
                             : SameText(it->Text, value.Text);
      if (card_empty || same) continue;
      const bool stored_empty = date ? !it->HasDate : Trim(it->Text).empty();
      if (!stored_empty) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const auto& f) { return f.ID == value.PropertyID; });
        const std::string old = date ? FormatDate(it->Date) : it->Text;
        if (field != fields.end() && !field->vCardAttr.empty()) {
          KeepReplaced(stored, field->vCardAttr, GroupWord(group), {old});
        } else if (!date) {
          // A field without a property of its own cannot be kept apart: both values stay in it.
          TUserFieldValue joined = value;
          joined.ID = it->ID;
          joined.Text = it->Text + ", " + value.Text;
          *it = joined;
          continue;
        }
      }
      // The assignment brings the card's row id along, so the stored one is saved first and put
      // back.
      const int row = it->ID;
      *it = value;
      it->ID = row;
    }
  }
}

}  // namespace

bool MergeCard(TPhoneRec& stored, const TPhoneRec& card,
               const std::vector<TUserFieldProperty>& fields) {
  const TPhoneRec before = stored;
  const std::string* const card_names[] = {&card.FirstName, &card.MiddleName, &card.LastName,
                                           &card.Prefix, &card.Suffix};
  // One filled part is enough to take all five: a card with just a last name clears the stored
  // first name, so two names do not mix.
  if (std::any_of(std::begin(card_names), std::end(card_names),
                  [](const std::string* part) { return !Trim(*part).empty(); })) {
    stored.FirstName = card.FirstName;
    stored.MiddleName = card.MiddleName;
    stored.LastName = card.LastName;
    stored.Prefix = card.Prefix;
    stored.Suffix = card.Suffix;
  }
  MergeText(stored, stored.Nickname, card.Nickname, "NICKNAME");
  MergeText(stored, stored.Post, card.Post, "TITLE");
  MergeText(stored, stored.Note, card.Note, "NOTE");
  MergeOrganisation(stored, card);
  // True when the store has no date or a different one; an equal date adds no BDAY property.
  if (card.HasBirthDay && !(stored.HasBirthDay && stored.BirthDay == card.BirthDay)) {
    if (stored.HasBirthDay) KeepReplaced(stored, "BDAY", "", {FormatDate(stored.BirthDay)});
    stored.HasBirthDay = true;
    stored.BirthDay = card.BirthDay;
  }
  if (!card.Photo.empty() && card.Photo != stored.Photo) {
    if (const std::optional<TPhoto> old = UnpackPhoto(stored.Photo); old && !old->Data.empty()) {
      KeepReplaced(stored, "PHOTO", "ENCODING=" + old->Encoding + ";TYPE=" + old->ImageType,
                   {old->Data});
    }
    stored.Photo = card.Photo;
  }
  // The text comparison also matches entries written alike that SamePhoneNumber does not take for
  // one number.
  const TSame phone = [](std::string_view a, std::string_view b) {
    return SamePhoneNumber(a, b) || SameText(a, b);
  };
  const TSame email = [](std::string_view a, std::string_view b) { return SameEmailAddress(a, b); };
  MergeList(stored.Phone, card.Phone, phone);
  MergeList(stored.PhoneMobile, card.PhoneMobile, phone);
  MergeList(stored.PhoneFax, card.PhoneFax, phone);
  MergeList(stored.Email, card.Email, email);
  MergeList(stored.WebPage, card.WebPage, SameText);
  MergeAddresses(stored, card);
  MergeCustomValues(stored, card, fields);
  // Runs after the helpers, so a value they have just kept is not added again when the card
  // carries it too.
  for (const auto& [key, value] : card.UnusedFields) {
    const auto [begin, end] = stored.UnusedFields.equal_range(key);
    if (std::none_of(begin, end, [&](const auto& entry) { return entry.second == value; }))
      stored.UnusedFields.emplace(key, value);
  }
  // A stored UID that was not made here stays, even when the card's differs. Clearing UIDMade
  // keeps the next card from replacing the UID taken now.
  if (stored.UIDMade && !card.UID.empty() && !card.UIDMade && card.UID != stored.UID) {
    stored.UID = card.UID;
    stored.UIDMade = false;
  }
  return !(stored == before);
}

}  // namespace linnet
