/*
 * Adds contacts and user-defined fields to the fixture's phone book and returns their IDs.
 */
#include "book_fixture.h"

#include "store/item_properties.h"

namespace linnet::testing {

int BookFixture::AddContact(const std::string& path, const TPhoneRec& contact) {
  TItemProperties item;
  item.Name = path;
  item.Type = kAttrNormal;
  // Fixed and distinct times, so what a test reads back does not depend on the clock.
  item.DateTime = 41000.25;
  item.DateTimeMod = 41000.5;
  return book_->AddItem(item, &contact).ID;
}

int BookFixture::AddField(const std::string& name, const std::string& vcard_attr, int group,
                          int type) {
  TUserFieldProperty field;
  field.State = kFieldNew;
  field.Name = name;
  field.vCardAttr = vcard_attr;
  field.FieldGroup = group;
  field.Type = type;
  field.FieldOrder = static_cast<int>(book_->UserFields().size());
  book_->UserFields().push_back(field);
  book_->SaveUserFields(false);
  // Reloading first makes the returned ID come from the saved list and not from the local `field`,
  // whose ID is not set here.
  book_->LoadUserFields();
  return book_->FindUserField(&TUserFieldProperty::Name, name)->ID;
}

}  // namespace linnet::testing
