// Custom fields: a definition (a row of UserFieldsProperties) and one value of one field for
// one contact in one group.
#pragma once

#include <string>

namespace linnet {

// Groups, the bits of a definition's FieldGroup; each value row belongs to exactly one.
inline constexpr int kGroupPerson = 1;
inline constexpr int kGroupWork = 2;
inline constexpr int kGroupHome = 4;
inline constexpr int kGroupOther = 8;
inline constexpr int kGroupsWorkHomeOther = 14;
inline constexpr int kAllGroups[] = {kGroupPerson, kGroupWork, kGroupHome, kGroupOther};

// Field types.
inline constexpr int kFieldText = 0;
inline constexpr int kFieldDate = 1;

// Change states for SaveUserFields.
inline constexpr int kFieldDeleted = -1;
inline constexpr int kFieldUnchanged = 0;
inline constexpr int kFieldNew = 1;
inline constexpr int kFieldChanged = 2;

struct TUserFieldProperty {
  int ID = -1;  // -1 until stored
  int State = kFieldUnchanged;
  std::string Name;
  std::string vCardAttr;  // "" when the field is not exported
  int FieldGroup = kGroupPerson;
  int Type = kFieldText;
  int FieldOrder = 0;
};

struct TUserFieldValue {
  int ID = -1;  // the UserFieldsValues row (contact + group) holding the value
  int PropertyID = -1;
  int Group = kGroupPerson;
  int Type = kFieldText;
  std::string Text;
  double Date = 0;
  bool HasDate = false;

  bool operator==(const TUserFieldValue&) const = default;
};

// The UserFieldsValues column of a definition: "Field" + ID.
inline std::string UserFieldColumn(int id) { return "Field" + std::to_string(id); }

}  // namespace linnet
