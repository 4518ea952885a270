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
#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "ui/edit_contact/edit_contact_dialog.h"

namespace linnet {
namespace {

std::string Trimmed(const kit::Control& control) { return std::string(Trim(control.Text())); }

// The texts of the work, home and other edits trimmed and joined with "|". A preferred value
// (fourth piece) of the record is kept while it is still one of the values.
std::string PackPieces(const kit::LabeledEdit* work, const kit::LabeledEdit* home,
                       const kit::LabeledEdit* other, const std::string* old_packed) {
  std::vector<std::string> pieces{Trimmed(*work), Trimmed(*home), Trimmed(*other)};
  if (old_packed) {
    const std::string preferred = PackedPiece(*old_packed, kPiecePreferred);
    if (HoldsPreferredValue(pieces, preferred)) pieces.push_back(preferred);
  }
  return Join(pieces, "|");
}

}  // namespace

void TfmEditItem::Showing() {
  filling_ = true;
  if (Mode() == kEditItemEdit) {
    FillControls();
  } else {
    ClearControls();
  }
  filling_ = false;

  if (!settings_.State.FirstRun) {
    const TWindowState& placement = settings_.State.EditContactWindow;
    SetNormalBounds({placement.Left, placement.Top, placement.Right, placement.Bottom});
    SetWindowState(placement.Maximized ? kit::WindowState::Maximized : kit::WindowState::Normal);
  }
  LayoutFileNamePanel();
  LayoutShownPage();
  pcContact->SetFocus();
  SelectNext(pcContact, true);
}

void TfmEditItem::ClearControls() {
  Contact = TPhoneRec{};
  TPhoneBook::ClearContact(Contact);
  for (kit::Control* control : AllControls()) {
    if (auto* edit = dynamic_cast<kit::Edit*>(control)) edit->SetText("");
  }
  chbFileNameByFullName->SetChecked(true);
  FileNameByFullNameClicked();
  cbEmailPref->ClearItems();
  dtpBirthday->SetDate(std::floor(platform::NowLocal()));
  dtpBirthday->SetChecked(false);
  for (TTabInfo& tab : TabInfos)
    if (tab.List) lists_.PrepareCustomList(tab, nullptr);
  SetIcon(1001, 16);
  SetCaption(language_.Text(kEditContactCaptionCreate));
  pcContact->SetActivePageIndex(kEditPageSummary);
}

void TfmEditItem::FillControls() {
  const TPhoneRec& c = Contact;
  chbFileNameByFullName->SetChecked(c.StrByFullName);
  FileNameByFullNameClicked();
  ledFileName->SetText(ItemName);

  const std::pair<kit::Edit*, const std::string*> fields[] = {{ledFirstName, &c.FirstName},
                                                              {ledFirstNameSummary, &c.FirstName},
                                                              {ledMiddleName, &c.MiddleName},
                                                              {ledLastName, &c.LastName},
                                                              {ledLastNameSummary, &c.LastName},
                                                              {ledPrefix, &c.Prefix},
                                                              {ledSuffix, &c.Suffix},
                                                              {ledNickName, &c.Nickname},
                                                              {ledPost, &c.Post},
                                                              {ledPostSummary, &c.Post},
                                                              {ledCompany, &c.Company},
                                                              {ledCompanySummary, &c.Company},
                                                              {ledDepartment, &c.Department},
                                                              {ledOffice, &c.Office},
                                                              {mmNote, &c.Note},
                                                              {mmNoteSummary, &c.Note}};
  for (const auto& [edit, text] : fields) edit->SetText(*text);

  for (int piece = 0; piece < 3; ++piece) {
    const TPlaceEdits& p = Places[static_cast<size_t>(piece)];
    const std::pair<kit::Edit*, const std::string*> packed[] = {
        {p.Phone, &c.Phone},       {p.PhoneMobile, &c.PhoneMobile},
        {p.PhoneFax, &c.PhoneFax}, {p.Email, &c.Email},
        {p.WebPage, &c.WebPage},   {p.Country, &c.Country},
        {p.Region, &c.Region},     {p.City, &c.City},
        {p.Address, &c.Address},   {p.PostalCode, &c.PostalCode}};
    for (const auto& [edit, text] : packed) edit->SetText(PackedPiece(*text, piece));
  }
  for (const auto& [edit, twin] : MirrorEdits)
    if (edit->parent() == sbxSummary) edit->SetText(twin->Text());

  dtpBirthday->SetDate(c.HasBirthDay ? c.BirthDay : std::floor(platform::NowLocal()));
  dtpBirthday->SetChecked(c.HasBirthDay);

  RebuildPreferredList();
  cbEmailPref->SetItemIndex(
      cbEmailPref->IndexOf(std::string(Trim(PackedPiece(c.Email, kPiecePreferred)))));

  const std::vector<TUserFieldValue>* lists[] = {nullptr,       &c.CustomPerson, &c.CustomWork,
                                                 &c.CustomHome, &c.CustomOther,  nullptr};
  for (size_t i = 0; i < TabInfos.size(); ++i)
    if (TabInfos[i].List) lists_.PrepareCustomList(TabInfos[i], lists[i]);

  const std::string full_name =
      BuildName(settings_, ledFirstName->Text(), ledMiddleName->Text(), ledLastName->Text(),
                ledPrefix->Text(), ledSuffix->Text(), ledNickName->Text(), kNoPartOmitted, "");
  ledFullName->SetText(full_name);
  ledFullNameSummary->SetText(full_name);

  SetIcon(1002, 16);
  SetCaption(language_.Text(kEditContactCaptionEdit));
  pcContact->SetActivePageIndex(std::clamp(settings_.State.EditPage, 0, kEditPageCount - 1));
}

void TfmEditItem::CollectRecord() {
  TPhoneRec& c = Contact;
  c.StrByFullName = chbFileNameByFullName->Checked();
  c.FirstName = Trimmed(*ledFirstName);
  c.MiddleName = Trimmed(*ledMiddleName);
  c.LastName = Trimmed(*ledLastName);
  c.Prefix = Trimmed(*ledPrefix);
  c.Suffix = Trimmed(*ledSuffix);
  c.Nickname = Trimmed(*ledNickName);
  c.Post = Trimmed(*ledPost);
  c.Company = Trimmed(*ledCompany);
  c.Department = Trimmed(*ledDepartment);
  c.Office = Trimmed(*ledOffice);
  c.HasBirthDay = dtpBirthday->Checked();
  c.BirthDay = dtpBirthday->Date();

  const TPlaceEdits& w = Places[0];
  const TPlaceEdits& h = Places[1];
  const TPlaceEdits& o = Places[2];
  c.Phone = PackPieces(w.Phone, h.Phone, o.Phone, &c.Phone);
  c.PhoneMobile = PackPieces(w.PhoneMobile, h.PhoneMobile, o.PhoneMobile, &c.PhoneMobile);
  c.PhoneFax = PackPieces(w.PhoneFax, h.PhoneFax, o.PhoneFax, &c.PhoneFax);
  c.WebPage = PackPieces(w.WebPage, h.WebPage, o.WebPage, &c.WebPage);
  c.Email = PackPieces(w.Email, h.Email, o.Email, nullptr) + "|" + cbEmailPref->Text();
  c.Country = PackPieces(w.Country, h.Country, o.Country, nullptr);
  c.Region = PackPieces(w.Region, h.Region, o.Region, nullptr);
  c.City = PackPieces(w.City, h.City, o.City, nullptr);
  c.Address = PackPieces(w.Address, h.Address, o.Address, nullptr);
  c.PostalCode = PackPieces(w.PostalCode, h.PostalCode, o.PostalCode, nullptr);
  c.Note = Trimmed(*mmNoteSummary);

  for (const TTabInfo& tab : TabInfos)
    if (auto* target = c.CustomList(tab.Group)) lists_.CollectCustomValues(tab, *target);
}

void TfmEditItem::CopyColumnWidthsFromShownPage() {
  const int shown = pcContact->ActivePageIndex();
  if (shown < 0 || shown >= static_cast<int>(TabInfos.size())) return;
  const kit::ListView* source = TabInfos[static_cast<size_t>(shown)].List;
  if (!source) return;
  for (TTabInfo& tab : TabInfos) {
    if (!tab.List || tab.List == source) continue;
    for (int i = 0; i < std::min(source->ColumnCount(), tab.List->ColumnCount()); ++i)
      tab.List->SetColumnWidth(i, source->ColumnWidth(i));
  }
}

void TfmEditItem::Closing() {
  const kit::Rect bounds = NormalBounds();
  settings_.State.EditContactWindow = {bounds.left, bounds.top, bounds.right, bounds.bottom,
                                       GetWindowState() == kit::WindowState::Maximized};
  if (Mode() == kEditItemEdit) settings_.State.EditPage = pcContact->ActivePageIndex();
  CopyColumnWidthsFromShownPage();
  const kit::ListView& work = *TabInfos[kEditPageWork].List;
  std::vector<int> widths;
  for (int i = 0; i < work.ColumnCount(); ++i) widths.push_back(work.ColumnWidth(i));
  settings_.State.UserFieldsValuesColWidths = widths;
}

}  // namespace linnet
