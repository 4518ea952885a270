// The names of the texts (settings/texts/*.h) against the keys the language files have always
// used: a name that pointed at another key would show another text in every translation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/text_table.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_contact.h"
#include "settings/texts/edit_custom_field_properties.h"
#include "settings/texts/edit_custom_field_value.h"
#include "settings/texts/edit_face.h"
#include "settings/texts/edit_formats.h"
#include "settings/texts/edit_multi_field.h"
#include "settings/texts/filter_names.h"
#include "settings/texts/message.h"
#include "settings/texts/messages.h"
#include "settings/texts/options.h"
#include "settings/texts/show_contact.h"

namespace linnet {
namespace {

// Walks the table in its own order, so the entries must be sorted by number as well as complete.
// The cases after it tie enumerators to keys on both sides of the gap.
TEST(TextNames, MessagesAreKeyedByTheirNumbersFromZeroWithoutEighteen) {
  int expected = 0;
  for (const TTextEntry& entry : texts::Messages()) {
    // Number 18 is not used: after key 17 the next expected key is 19. An entry with key 18, or a
    // gap anywhere else, fails at that entry.
    if (expected == 18) ++expected;
    EXPECT_EQ(entry.Key, std::to_string(expected)) << entry.English;
    ++expected;
  }
  const struct {
    TMessage message;
    std::string_view key;
    std::string_view begins;
  } cases[] = {
      {TMessage::kCannotGoToFolder, "0", "Cannot go to folder"},
      {TMessage::kRenameNameTaken, "6",
       "Cannot copy/rename \"%0\" to \"%1\". An item with the same name"},
      {TMessage::kCreateParentIsFile, "15", "Cannot create \"%0\". A file was given as its parent"},
      {TMessage::kFolderOverwrittenByFile, "17", "It is not possible to overwrite folder"},
      {TMessage::kSymbolInFields, "19", "The character '%0' is not allowed"},
      {TMessage::kImportManyContacts, "22", "File \"%1\" holds %0 contacts."},
      {TMessage::kFormatNoFirstOrLastName, "30", "A full name format without any"},
      {TMessage::kImportedGroupPerson, "38", "The imported field \"%0\" with the value"},
      {TMessage::kImportedUnknownField, "39", "The imported contact has a field that"},
      {TMessage::kNameTooLong, "40", "Cannot create \"%0\". The name is too long."},
      {TMessage::kContactsKeepTheirNames, "47", "%0 contact(s) keep their names"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MessageKey(c.message), c.key);
    // Goes from the enumerator through its key to the table, so an enumerator with the wrong
    // number meets another message's text. Only the beginning is compared, which leaves the rest
    // of the wording free to change.
    const TTextEntry* entry = FindTextEntry(kMessagesSection, MessageKey(c.message));
    ASSERT_NE(entry, nullptr) << c.key;
    EXPECT_TRUE(entry->English.starts_with(c.begins)) << c.key << ": " << entry->English;
  }
}

// A TTextKey is a pair of section and key. Keys are strings and not numbers: "2_0_5" is looked up
// as it stands, and the same key, such as "2_5", means different texts in Options and EditFormats.
TEST(TextNames, NameTheKeysOfTheirSections) {
  const struct {
    TTextKey name;
    std::string_view section;
    std::string_view key;
    std::string_view english;
  } cases[] = {
      {kDialogOk, "Dialog", "2", "OK"},
      {kDialogSkip, "Dialog", "14", "Skip"},
      {kFilterVCards, "FilterNames", "1", "Electronic business cards"},
      {kEditContactNote, "EditContact", "1_0", "Note"},
      {kEditContactSuffix, "EditContact", "2_0_5", "Suffix"},
      {kEditContactPageWork, "EditContact", "5", "Work"},
      {kEditContactTypePreferred, "EditContact", "4_9", "preferred"},
      {kEditContactCaptionEdit, "EditContact", "0_1", "Edit contact"},
      {kCustomValueValue, "EditCustomFieldValue", "1_1", "Value"},
      {kCustomFieldTypeDate, "EditCustomFieldProperties", "1_3_1", "Date"},
      {kShowContactEdit, "ShowContact", "2", "Edit contact"},
      {kOptionsPageCustomFields, "Options", "6", "Custom fields"},
      {kOptionsNameSourceProperties, "Options", "3_3_1", "vCard properties of the source file"},
      {kOptionsVCardVersion, "Options", "2_5", "vCard version"},
      {kEditFormatsSampleNickname, "EditFormats", "2_5", "Johnny-3"},
      {kEditFaceGridColor, "EditFace", "2_7", "Grid color"},
      {kEditFaceAlignCenter, "EditFace", "2_3_2", "Center"},
      {kMessageBoxCaption, "Message", "0", "%0 - Message"},
      {kEditMultiFieldPrompt, "EditMultiField", "1_1", "Value"},
  };
  // The first two checks hold the constant to the key that translations use; the lookup then shows
  // that the table has an entry there with the expected English. A constant and a table entry
  // changed together would still agree with each other, which is why the key is written out in the
  // cases.
  for (const auto& c : cases) {
    EXPECT_EQ(c.name.Section, c.section) << c.english;
    EXPECT_EQ(c.name.Key, c.key) << c.english;
    const TTextEntry* entry = FindTextEntry(c.name.Section, c.name.Key);
    // Has to be an ASSERT: the next line dereferences the entry, and an EXPECT would go on with a
    // null pointer.
    ASSERT_NE(entry, nullptr) << c.section << " " << c.key;
    EXPECT_EQ(entry->English, c.english);
  }
}

TEST(TextNames, NoTwoTextsOfASectionShareAKey) {
  for (const TTextSection& section : TextTable()) {
    // A new set for each section, because a key may well occur in several of them: "2" is in both
    // Dialog and ShowContact. The second member returned by insert is false when the key was there
    // already. Of two entries with one key, a lookup by section and key could only ever give one.
    std::set<std::string_view> keys;
    for (const TTextEntry& entry : section.Entries)
      EXPECT_TRUE(keys.insert(entry.Key).second) << section.Name << " " << entry.Key;
  }
}

}  // namespace
}  // namespace linnet
