// Who a contact is: its UID in the table ContactIdentity, one row per contact, looked up by an
// index on the UID. Earlier versions know nothing of the table and open a file that has it as
// any other; contacts they add get their UID at the next upgrade or when it is first asked for.
#include <unordered_map>

#include "base/text.h"
#include "store/contact_uid.h"
#include "store/phone_book.h"
#include "store/transaction.h"

namespace linnet {
namespace {

constexpr std::string_view kCreateIdentityTable =
    "CREATE TABLE ContactIdentity(StructureID INTEGER PRIMARY KEY,UID TEXT NOT NULL,"
    "Made INTEGER NOT NULL DEFAULT 0);";
constexpr std::string_view kCreateUidIndex =
    "CREATE INDEX IF NOT EXISTS ContactIdentityUID ON ContactIdentity(UID);";

// The value of a property kept by an earlier version among the unused ones: its parameters,
// ":" and the value; the value is what follows the first ":" outside quotes.
std::string KeptValue(std::string_view kept) {
  bool quoted = false;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == '"') quoted = !quoted;
    if (kept[i] == ':' && !quoted) return std::string(kept.substr(i + 1));
  }
  return std::string(kept);
}

// "NAME (n)" with n a number of 2 or more: the names namesakes take.
bool IsNumberedName(std::string_view name, std::string_view base) {
  if (name.size() < base.size() + 4 || !name.starts_with(base)) return false;
  std::string_view rest = name.substr(base.size());
  if (!rest.starts_with(" (") || !rest.ends_with(')')) return false;
  rest = rest.substr(2, rest.size() - 3);
  if (rest.empty() || rest.front() == '0') return false;
  for (char c : rest)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

void TPhoneBook::UpgradeContactIdentity() {
  identity_table_ = db_.TableExists("ContactIdentity");
  if (db_.IsReadOnly()) return;  // UIDs are then made as they are asked for, and not kept
  const bool created = !identity_table_;
  if (created) db_.Execute(kCreateIdentityTable);
  identity_table_ = true;
  db_.Execute(kCreateUidIndex);
  // A file of this version already gave every contact its row; an older one (new, or opened by
  // an earlier version since) may hold contacts without.
  if (!created && CompareVersion(stored_version_, ParseVersion(kProgramVersion)) != 1) return;
  // An earlier version deletes contacts without their rows here.
  db_.Execute(
      "DELETE FROM ContactIdentity WHERE StructureID NOT IN (SELECT StructureID FROM PhoneBook);");
  std::vector<int> missing;
  {
    CppSQLite3Statement rows(db_.Handle(),
                             "SELECT StructureID FROM PhoneBook WHERE StructureID NOT IN "
                             "(SELECT StructureID FROM ContactIdentity);");
    while (rows.Step()) missing.push_back(rows.ColumnInt(0));
  }
  if (missing.empty()) return;
  // Cards imported by earlier versions kept their UID among the unused properties: it is the
  // contact's own, and leaves them so that it is not written twice.
  std::unordered_map<int, std::string> kept;
  {
    CppSQLite3Statement rows(
        db_.Handle(), "SELECT ContactID,Value FROM UnusedFields WHERE Name='UID' ORDER BY ID;");
    while (rows.Step()) kept.try_emplace(rows.ColumnInt(0), KeptValue(rows.ColumnText(1)));
  }
  for (int id : missing) {
    const auto own = kept.find(id);
    if (own != kept.end() && !own->second.empty() && FindContactByUid(own->second) == kNoItem)
      SetContactUid(id, own->second, false);
    else
      SetContactUid(id, NewContactUid(), true);
  }
  CppSQLite3Statement drop(db_.Handle(),
                           "DELETE FROM UnusedFields WHERE Name='UID' AND ContactID IN "
                           "(SELECT StructureID FROM ContactIdentity);");
  drop.Execute();
}

int TPhoneBook::FindContactByUid(std::string_view uid) {
  if (!identity_table_ || uid.empty()) return kNoItem;
  // A row whose contact is gone (deleted by an earlier version) names nobody.
  auto st = db_.Cached(
      "SELECT ContactIdentity.StructureID FROM ContactIdentity JOIN PhoneBook ON "
      "PhoneBook.StructureID=ContactIdentity.StructureID WHERE ContactIdentity.UID=?1 "
      "ORDER BY ContactIdentity.StructureID LIMIT 1;");
  st->Bind(1, uid);
  return st->Step() ? st->ColumnInt(0) : kNoItem;
}

std::vector<int> TPhoneBook::FindNamesakes(int folder_id, std::string_view name) {
  std::vector<int> ids;
  if (name.empty()) return ids;
  // The two ranges of the folder's index: the name itself, and the names that begin with it and
  // " (" (")" follows "(" in every collation SQLite uses for these names).
  const std::string base(name);
  auto st = db_.Cached(
      "SELECT ID,Name FROM Structure WHERE ParentID=?1 AND (Name=?2 OR (Name>=?3 AND Name<?4)) "
      "ORDER BY ID;");
  st->Bind(1, folder_id);
  st->Bind(2, base);
  st->Bind(3, base + " (");
  st->Bind(4, base + " )");
  while (st->Step()) {
    const std::string found = st->ColumnText(1);
    if (found == base || IsNumberedName(found, base)) ids.push_back(st->ColumnInt(0));
  }
  return ids;
}

void TPhoneBook::ForEachContactAddresses(
    int folder_id, const std::function<void(int, const TPhoneRec&)>& contact) {
  auto st = db_.Cached(
      "SELECT PhoneBook.StructureID,Email,Phone,PhoneMobile,PhoneFax,FirstName,MiddleName,"
      "LastName,Prefix,Suffix,Nickname FROM PhoneBook JOIN "
      "Structure ON Structure.ID=PhoneBook.StructureID WHERE Structure.ParentID=?1 "
      "ORDER BY PhoneBook.StructureID;");
  st->Bind(1, folder_id);
  TPhoneRec keys;
  while (st->Step()) {
    keys.Email = st->ColumnText(1);
    keys.Phone = st->ColumnText(2);
    keys.PhoneMobile = st->ColumnText(3);
    keys.PhoneFax = st->ColumnText(4);
    keys.FirstName = st->ColumnText(5);
    keys.MiddleName = st->ColumnText(6);
    keys.LastName = st->ColumnText(7);
    keys.Prefix = st->ColumnText(8);
    keys.Suffix = st->ColumnText(9);
    keys.Nickname = st->ColumnText(10);
    contact(st->ColumnInt(0), keys);
  }
}

std::string TPhoneBook::ContactUid(int structure_id) {
  TPhoneRec identity;
  ReadUnusedFields(structure_id, identity);
  ReadIdentity(structure_id, identity);
  return identity.UID;
}

void TPhoneBook::ReadIdentity(int structure_id, TPhoneRec& contact) {
  contact.UID.clear();
  contact.UIDMade = false;
  if (identity_table_) {
    auto st = db_.Cached("SELECT UID,Made FROM ContactIdentity WHERE StructureID=?1;");
    st->Bind(1, structure_id);
    if (st->Step()) {
      contact.UID = st->ColumnText(0);
      contact.UIDMade = st->ColumnInt(1) != 0;
      return;
    }
  }
  // Stored without one (by an earlier version since the last upgrade): the card's own that an
  // earlier version kept among the unused properties, or one made now; kept where the file can
  // be written, so that it stays the same from now on.
  if (const auto kept = contact.UnusedFields.find("UID"); kept != contact.UnusedFields.end()) {
    contact.UID = KeptValue(kept->second);
    contact.UnusedFields.erase(kept);
  }
  contact.UIDMade = contact.UID.empty();
  if (contact.UIDMade) contact.UID = NewContactUid();
  if (identity_table_ && !db_.IsReadOnly() && FindContactByUid(contact.UID) == kNoItem)
    SetContactUid(structure_id, contact.UID, contact.UIDMade);
}

void TPhoneBook::SetContactUid(int structure_id, std::string_view uid, bool made) {
  if (!identity_table_) return;
  auto st =
      db_.Cached("INSERT OR REPLACE INTO ContactIdentity(StructureID,UID,Made) VALUES(?1,?2,?3);");
  st->Bind(1, structure_id);
  st->Bind(2, uid);
  st->Bind(3, made ? 1 : 0);
  st->Execute();
}

void TPhoneBook::WriteIdentity(int structure_id, const TPhoneRec& contact, bool new_contact) {
  if (!identity_table_) return;
  // A UID names one contact: one that another contact holds (a second import of a card, a
  // copy) is not taken.
  if (!Trim(contact.UID).empty()) {
    const int holder = FindContactByUid(contact.UID);
    if (holder == kNoItem || holder == structure_id) {
      SetContactUid(structure_id, contact.UID, contact.UIDMade);
      return;
    }
  }
  // A stored contact keeps the UID it has; a new one gets one.
  if (!new_contact) {
    auto st = db_.Cached("SELECT 1 FROM ContactIdentity WHERE StructureID=?1;");
    st->Bind(1, structure_id);
    if (st->Step()) return;
  }
  SetContactUid(structure_id, NewContactUid(), true);
}

void TPhoneBook::WriteUnusedFields(int structure_id,
                                   const std::multimap<std::string, std::string>& fields) {
  Transaction transaction(db_);
  {
    auto st = db_.Cached("DELETE FROM UnusedFields WHERE ContactID=?1;");
    st->Bind(1, structure_id);
    st->Execute();
  }
  InsertUnusedFields(structure_id, fields);
  transaction.Commit();
}

void TPhoneBook::InsertUnusedFields(int structure_id,
                                    const std::multimap<std::string, std::string>& fields) {
  auto st = db_.Cached("INSERT INTO UnusedFields(ContactID,Name,Value) VALUES(?1,?2,?3);");
  for (const auto& [name, value] : fields) {
    st->Bind(1, structure_id);
    st->Bind(2, name);
    st->Bind(3, value);
    st->Execute();
  }
}

}  // namespace linnet
