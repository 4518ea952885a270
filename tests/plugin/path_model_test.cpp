// The path model through the exported functions: names, service items, creation and its
// refusals.
#include <gtest/gtest.h>

#include "plugin/file_system.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

using Names = std::vector<std::string>;

class PathModel : public PluginTest {
 protected:
  // Fetched on each call, because the object belongs to the current module state and goes with it.
  TFileSystem& Fs() { return *Module()->FileSystem; }
};

TEST_F(PathModel, MakesFoldersWithoutTheContactExtension) {
  EXPECT_EQ(MkDir("\\Trips.vcf"), 1);
  // Either contact extension is cut, in any case of letters: "Cards.VCARD" becomes the folder
  // "Cards".
  EXPECT_EQ(MkDir("\\Cards.VCARD"), 1);
  EXPECT_NE(Book().ResolvePath("\\Trips"), -1);
  EXPECT_NE(Book().ResolvePath("\\Cards"), -1);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PathModel, CreatesMissingParentsTopDown) {
  EXPECT_EQ(MkDir("\\A\\B\\C"), 1);
  const int a = Book().ResolvePath("\\A");
  const int b = Book().ResolvePath("\\A\\B");
  const int c = Book().ResolvePath("\\A\\B\\C");
  ASSERT_NE(a, -1);
  // Rising ids show that each parent was stored before its child. With a known to exist, they also
  // rule out -1 for b and c.
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_EQ(Book().ReadItemById(c)->ParentID, b);
}

TEST_F(PathModel, RefusesBadNamesWithTheirMessages) {
  ASSERT_EQ(MkDir("\\Work"), 1);
  AddContact("\\Anna Smith");
  ASSERT_EQ(MkDir("\\Hidden"), 1);
  // 0x2 is the hidden attribute. With hidden items not shown, the folder cannot serve as a parent,
  // and the refusal is worded as for a file.
  ASSERT_EQ(SetAttr("\\Hidden", 0x2), 1);
  // Drops what the setup may have told, so that each case below answers for its own message alone.
  TakeMessages();
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {"\\# Notes",
       "Cannot create \"Phonebook:\\# Notes\". Names beginning with '# ' are reserved for "
       "service elements."},
      {"\\a:b",
       "Cannot create \"Phonebook:\\a:b\". The name contains characters that are not allowed: "
       "/|<>\"?:*"},
      {"\\Work", "Cannot create \"Phonebook:\\Work\". An item with the same name already exists."},
      {"\\Anna Smith\\X",
       "Cannot create \"Phonebook:\\Anna Smith\\X\". A file was given as its parent folder."},
      {"\\Hidden\\X",
       "Cannot create \"Phonebook:\\Hidden\\X\". A file was given as its parent folder."},
      {"\\" + std::string(256, 'n'),
       "Cannot create \"Phonebook:\\" + std::string(256, 'n') + "\". The name is too long."},
  };
  // Each refusal returns 0 and tells exactly one message. The name of 256 letters is too long even
  // without an extension.
  for (const auto& c : cases) {
    EXPECT_EQ(MkDir(c.path), 0) << c.path << ": no folder made";
    EXPECT_EQ(TakeMessages(), Names{c.message}) << c.path;
  }
  // The refused path has left nothing behind under the contact.
  EXPECT_EQ(Book().ResolvePath("\\Anna Smith\\X"), -1);
  EXPECT_EQ(MkDir("\\#Notes"), 1);  // the sign alone does not make a service name
  EXPECT_TRUE(TakeMessages().empty());
}

// A check of a new name looks and tells, and makes nothing: the folders on the way are made with
// the item, or not at all.
TEST_F(PathModel, CheckingANewNameMakesNoFolder) {
  AddContact("\\Anna Smith");
  const struct {
    const char* path;
    int code;
  } cases[] = {
      {"\\A\\B\\c", kNameAllowed},
      {"\\a:b\\c", kNameParentNotCreated},
      {"\\A\\# x\\c", kNameParentNotCreated},
      {"\\Anna Smith\\X\\Y", kNameParentIsFile},
      {"\\Anna Smith\\Y", kNameParentIsFile},
  };
  // Missing parents that could be made, as in "\\A\\B\\c", do not stand in the way. A bad name on
  // the way gives kNameParentNotCreated, and a contact on the way gives kNameParentIsFile, however
  // deep the new name lies below it.
  for (const auto& c : cases) EXPECT_EQ(Fs().CheckNewName(c.path), c.code) << c.path;
  for (const char* path : {"\\A", "\\a:b", "\\Anna Smith\\X"}) {
    EXPECT_EQ(Book().ResolvePath(path), -1) << path;
  }
  // The check only returns a code; the messages come from MkDir, as the next call shows.
  EXPECT_TRUE(TakeMessages().empty());

  EXPECT_EQ(MkDir("\\a:b\\c"), 0) << "no folder made";
  // Why the folder on the way cannot be made, then that the item cannot be.
  EXPECT_EQ(
      TakeMessages(),
      (Names{
          "Cannot create \"Phonebook:\\a:b\". The name contains characters that are not allowed: "
          "/|<>\"?:*",
          "Cannot create \"Phonebook:\\a:b\\c\". The parent folder could not be created."}));
  EXPECT_EQ(Book().ResolvePath("\\a:b"), -1);
}

TEST_F(PathModel, NamesServiceItemsInEveryFolder) {
  EXPECT_EQ(Fs().ItemAttributes("\\# Configuration"), kAttrService);
  // No folder Work exists here: a service item is known by its name alone, without a look into the
  // phone book, and also in folders that do not list it.
  EXPECT_EQ(Fs().ItemAttributes("\\Work\\# Configuration"), kAttrService);
  EXPECT_EQ(Fs().ServiceItemKind("\\Work\\# Create contact"), 0x30000000u);
  EXPECT_EQ(Fs().ServiceItemKind("\\# Export all in one file"), 0x22000000u);
  // The prefix alone does not make a service item; the rest of the name must be a known one, or
  // the kind is 0.
  EXPECT_EQ(Fs().ServiceItemKind("\\# Something else"), 0u);
  EXPECT_EQ(Fs().ItemAttributes("\\"), kAttrRoot);
  EXPECT_EQ(Fs().ItemAttributes("\\Missing"), kAttrNotFound);
}

class PathModelWithSign : public PathModel {
 protected:
  std::string SettingsText() const override { return "[Display]\nServiceItemSign=+_\n"; }
};

TEST_F(PathModelWithSign, BuildsThePrefixFromTheSign) {
  // The sign "+_" in the settings gives the prefix "+# ", which listing and name checks then use
  // in place of "# ".
  EXPECT_EQ(Fs().ServicePrefix(), "+# ");
  EXPECT_EQ(LsNames("\\"), (Names{"+# Configuration", "+# Create contact"}));
  // The reserved names follow the prefix: "+# Mine" is refused with one message, while "# Mine"
  // below becomes a folder.
  EXPECT_EQ(MkDir("\\+# Mine"), 0);
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_EQ(MkDir("\\# Mine"), 1);  // the default sign is an ordinary name now
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace linnet::testing
