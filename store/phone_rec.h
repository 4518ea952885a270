// One contact in memory: a plain value, copied freely between the store, the vCard code and the
// windows. Multi-value fields keep the packed column form (store/packed_fields.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "store/user_field.h"

namespace linnet {

struct TPhoneRec {
  int ID = -1;
  int StructureID = -1;
  bool HasDateTimeMod = false;  // set by the import from the vCard's REV
  double DateTimeMod = 0;       // UTC day number
  bool StrByFullName = true;    // the item's name follows the formatted full name
  // Who the contact is: the card's own UID, kept as it was written, or one this program made
  // ("urn:uuid:" and a random UUID, UIDMade); "" where none is known yet (a new record).
  std::string UID;
  bool UIDMade = false;

  std::string FirstName, MiddleName, LastName, Nickname, Prefix, Suffix;
  bool HasBirthDay = false;
  double BirthDay = 0;
  std::string Post, Company;
  std::string Department, Office;  // stored together as Department "|" Office
  // "work|home|other|preferred", values inside a piece joined by ", ".
  std::string Phone, PhoneMobile, PhoneFax, Email, WebPage;
  // "work|home|other".
  std::string Country, Region, City, Address, PostalCode;
  std::string Note;   // may hold CR LF
  std::string Photo;  // "encoding|type|base64", or "" for none

  std::vector<TUserFieldValue> CustomPerson, CustomWork, CustomHome, CustomOther;
  // vCard properties without a field of their own: name -> parameters ":" value.
  std::multimap<std::string, std::string> UnusedFields;
  // Only while importing: "X-" property values by name, not stored.
  std::map<std::string, std::string> XWork, XHome, XOther;

  // The custom list of a group (kGroupPerson ... kGroupOther); nullptr for any other number.
  std::vector<TUserFieldValue>* CustomList(int group);
  const std::vector<TUserFieldValue>* CustomList(int group) const;

  bool operator==(const TPhoneRec&) const = default;
};

inline std::vector<TUserFieldValue>* TPhoneRec::CustomList(int group) {
  switch (group) {
    case kGroupPerson:
      return &CustomPerson;
    case kGroupWork:
      return &CustomWork;
    case kGroupHome:
      return &CustomHome;
    case kGroupOther:
      return &CustomOther;
    default:
      return nullptr;
  }
}

inline const std::vector<TUserFieldValue>* TPhoneRec::CustomList(int group) const {
  return const_cast<TPhoneRec*>(this)->CustomList(group);
}

}  // namespace linnet
