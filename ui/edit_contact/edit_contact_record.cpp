// The edit-contact dialog's record and controls: filling the pages when the dialog shows, reading
// them back into `Contact` after a successful OK, and the placement and column widths kept in the
// settings when it closes.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/clock.h"
#include "settings/full_name.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/edit_contact.h"
#include "store/contact_fields.h"
#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "ui/common/window_placement.h"
#include "ui/edit_contact/edit_contact_dialog.h"

namespace linnet {
namespace {

std::string Trimmed(const kit::Control& control) { return std::string(Trim(control.Text())); }

// The columns of the work, personal and other pages' edits, in TPlaceEdits' order.
constexpr std::array<int, 10> kPlaceColumns = {
    kColPhone,   kColPhoneMobile, kColPhoneFax, kColEmail,      kColWebPage,
    kColAddress, kColCity,        kColRegion,   kColPostalCode, kColCountry};

// The order must match kPlaceColumns entry for entry, since callers pair the two by index: index 3
// is Email here and kColEmail there. A swap in only one of them would load and save values under
// the wrong column.
std::array<kit::LabeledEdit*, 10> PlaceEdits(const TfmEditItem::TPlaceEdits& p) {
  return {p.Phone,   p.PhoneMobile, p.PhoneFax, p.Email,      p.WebPage,
          p.Address, p.City,        p.Region,   p.PostalCode, p.Country};
}

// The edits of the name parts, the organisation and the note, each with the stored field it
// shows (store/contact_fields.h); a twin repeats another edit's field on the summary page.
struct TRecordEdit {
  kit::Edit* edit;
  int column;
  int piece = kWholeColumn;
  bool twin = false;
};

// FillControls writes every entry, while CollectRecord skips those marked as twins, so each stored
// field has one edit that decides its value. The note is the reverse of the names: mmNote is the
// twin and mmNoteSummary is the one saved. Department and office share a column and differ only by
// piece.
std::vector<TRecordEdit> RecordEdits(const TfmEditItem& d) {
  return {{d.ledFirstName, kColFirstName},
          {d.ledFirstNameSummary, kColFirstName, kWholeColumn, true},
          {d.ledMiddleName, kColMiddleName},
          {d.ledLastName, kColLastName},
          {d.ledLastNameSummary, kColLastName, kWholeColumn, true},
          {d.ledPrefix, kColPrefix},
          {d.ledSuffix, kColSuffix},
          {d.ledNickName, kColNickname},
          {d.ledPost, kColPost},
          {d.ledPostSummary, kColPost, kWholeColumn, true},
          {d.ledCompany, kColCompany},
          {d.ledCompanySummary, kColCompany, kWholeColumn, true},
          {d.ledDepartment, kColDepartment, kPieceDepartment},
          {d.ledOffice, kColDepartment, kPieceOffice},
          {d.mmNote, kColNote, kWholeColumn, true},
          {d.mmNoteSummary, kColNote}};
}

}  // namespace

void TfmEditItem::Showing() {
  // While this is set, the handlers from ConnectSync do nothing. Otherwise the names arriving one
  // by one would rebuild the full name and, with the box ticked, overwrite the file name just
  // loaded.
  filling_ = true;
  if (Mode() == kEditItemEdit) {
    FillControls();
  } else {
    ClearControls();
  }
  filling_ = false;

  // The active page has been chosen by now, so the layout and the focus below apply to the page
  // the user will see.
  RestorePlacement(*this, settings_.State.FirstRun, settings_.State.EditContactWindow);
  LayoutFileNamePanel();
  LayoutShownPage();
  pcContact->SetFocus();
  SelectNext(pcContact, true);
}

// Starts a new contact from a default record. The cast to kit::Edit picks out the text controls,
// memos included; the check box, combo box, date picker and lists are reset one by one below.
void TfmEditItem::ClearControls() {
  Contact = TPhoneRec{};
  for (kit::Control* control : AllControls()) {
    if (auto* edit = dynamic_cast<kit::Edit*>(control)) edit->SetText("");
  }
  chbFileNameByFullName->SetChecked(true);
  // Run by hand so that the file name edit is disabled and takes the summary's full name, which
  // the loop above has just emptied.
  FileNameByFullNameClicked();
  cbEmailPref->ClearItems();
  // The floor drops the time of day and keeps the whole day: 45000.75 becomes 45000.
  dtpBirthday->SetDate(std::floor(platform::NowLocal()));
  dtpBirthday->SetChecked(false);
  for (TTabInfo& tab : TabInfos)
    if (tab.List) lists_.PrepareCustomList(tab, nullptr);
  SetIcon(1001, 16);
  SetCaption(language_.Text(kEditContactCaptionCreate));
  pcContact->SetActivePageIndex(kEditPageSummary);
}

// The order matters: the edits are filled from the record first, because the summary's twins, the
// preferred e-mail list and the full name are then derived from the edits, not from the record.
void TfmEditItem::FillControls() {
  const TPhoneRec& c = Contact;
  chbFileNameByFullName->SetChecked(c.StrByFullName);
  FileNameByFullNameClicked();
  // Must follow the call above, which with the box ticked puts the summary's old full name into
  // this edit. The item's own name has to win.
  ledFileName->SetText(ItemName);

  for (const TRecordEdit& field : RecordEdits(*this))
    field.edit->SetText(FieldText(c, *FieldOfColumn(field.column), field.piece));
  // The same number selects the group of edits in Places and the piece of the packed field, so
  // both must keep the order work to other.
  for (int piece = kPieceWork; piece <= kPieceOther; ++piece) {
    const std::array<kit::LabeledEdit*, 10> edits = PlaceEdits(Places[static_cast<size_t>(piece)]);
    for (size_t i = 0; i < edits.size(); ++i)
      edits[i]->SetText(FieldText(c, *FieldOfColumn(kPlaceColumns[i]), piece));
  }
  // Only the summary side is filled from its twin. Copying the other way as well could replace
  // text just loaded with what the summary held before.
  for (const auto& [edit, twin] : MirrorEdits)
    if (edit->parent() == sbxSummary) edit->SetText(twin->Text());

  // A contact without a birthday shows today's date unticked; the tick, not the date, says whether
  // there is one.
  dtpBirthday->SetDate(c.HasBirthDay ? c.BirthDay : std::floor(platform::NowLocal()));
  dtpBirthday->SetChecked(c.HasBirthDay);

  // Reads the e-mail edits, so it has to come after they are filled. A stored preferred address
  // that is not among them gives index -1 and nothing is selected.
  RebuildPreferredList();
  cbEmailPref->SetItemIndex(
      cbEmailPref->IndexOf(std::string(Trim(PackedPiece(c.Email, kPiecePreferred)))));

  // Indexed like TabInfos, so the entries must follow the tab order; the first and last tabs have
  // no values in the record.
  const std::vector<TUserFieldValue>* lists[] = {nullptr,       &c.CustomPerson, &c.CustomWork,
                                                 &c.CustomHome, &c.CustomOther,  nullptr};
  for (size_t i = 0; i < TabInfos.size(); ++i)
    if (TabInfos[i].List) lists_.PrepareCustomList(TabInfos[i], lists[i]);

  // Built here because NamesChanged is held back during filling. The file name is left as loaded,
  // even with the box ticked.
  const std::string full_name =
      BuildName(settings_, ledFirstName->Text(), ledMiddleName->Text(), ledLastName->Text(),
                ledPrefix->Text(), ledSuffix->Text(), ledNickName->Text(), kNoPartOmitted, "");
  ledFullName->SetText(full_name);
  ledFullNameSummary->SetText(full_name);

  SetIcon(1002, 16);
  SetCaption(language_.Text(kEditContactCaptionEdit));
  // The stored page may be out of range: -1 opens page 0, and a number past the end opens the last
  // page.
  pcContact->SetActivePageIndex(std::clamp(settings_.State.EditPage, 0, kEditPageCount - 1));
}

void TfmEditItem::CollectRecord() {
  TPhoneRec& c = Contact;
  c.StrByFullName = chbFileNameByFullName->Checked();
  // A twin on the summary page shows the same field; the note is taken from there.
  for (const TRecordEdit& field : RecordEdits(*this)) {
    if (field.twin) continue;
    SetFieldText(c, *FieldOfColumn(field.column), field.piece, Trimmed(*field.edit));
  }
  c.HasBirthDay = dtpBirthday->Checked();
  c.BirthDay = dtpBirthday->Date();

  // Rebuilds each packed column from the same edit of every place. For a multi-value column with
  // 11, 22 and 33, where 22 was preferred, the result is 11|22|33|22; if 22 has been edited away,
  // no preferred piece is added.
  for (size_t i = 0; i < kPlaceColumns.size(); ++i) {
    const TContactField& field = *FieldOfColumn(kPlaceColumns[i]);
    std::vector<std::string> pieces;
    for (const TPlaceEdits& place : Places) pieces.push_back(Trimmed(*PlaceEdits(place)[i]));
    // A reference into the record: it holds the old text until the assignment that ends the loop,
    // so the old preferred value must be read before that.
    std::string& packed = c.*field.Text;
    if (field.Column == kColEmail) {
      // The preferred address is the one chosen in its list.
      pieces.push_back(cbEmailPref->Text());
    } else if (field.Kind == TFieldKind::kMultiValue) {
      // A preferred value of the record is kept while it is still one of the values.
      const std::string preferred = PackedPiece(packed, kPiecePreferred);
      if (HoldsPreferredValue(pieces, preferred)) pieces.push_back(preferred);
    }
    packed = Join(pieces, "|");
  }

  // CustomList returns null for a group that keeps no user fields, and such tabs are skipped.
  for (const TTabInfo& tab : TabInfos)
    if (auto* target = c.CustomList(tab.Group)) lists_.CollectCustomValues(tab, *target);
}

// Gives the lists of all pages the widths the user left on the shown one. If that page has no
// list, or no page is active, nothing changes.
void TfmEditItem::CopyColumnWidthsFromShownPage() {
  const int shown = pcContact->ActivePageIndex();
  if (shown < 0 || shown >= static_cast<int>(TabInfos.size())) return;
  const kit::ListView* source = TabInfos[static_cast<size_t>(shown)].List;
  if (!source) return;
  for (TTabInfo& tab : TabInfos) {
    if (!tab.List || tab.List == source) continue;
    // Lists may differ in column count, so only the columns both have are copied.
    for (int i = 0; i < std::min(source->ColumnCount(), tab.List->ColumnCount()); ++i)
      tab.List->SetColumnWidth(i, source->ColumnWidth(i));
  }
}

void TfmEditItem::Closing() {
  settings_.State.EditContactWindow = CurrentPlacement(*this);
  // Only editing remembers the page, as a new contact is always opened on the summary.
  if (Mode() == kEditItemEdit) settings_.State.EditPage = pcContact->ActivePageIndex();
  // Must run before the widths are read: only the work page's are stored, so widths dragged on
  // another page reach the settings through this copy. The work page must have a list.
  CopyColumnWidthsFromShownPage();
  const kit::ListView& work = *TabInfos[kEditPageWork].List;
  std::vector<int> widths;
  for (int i = 0; i < work.ColumnCount(); ++i) widths.push_back(work.ColumnWidth(i));
  settings_.State.UserFieldsValuesColWidths = widths;
}

}  // namespace linnet
