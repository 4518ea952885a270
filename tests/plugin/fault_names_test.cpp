// Hostile names through the exported functions: "." and "..", control characters, names longer
// than the host can list, and UTF-16 that is not valid (lone surrogates).
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "store/phone_book.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;
using Names = std::vector<std::string>;

class HostileName : public PluginTest {
 protected:
  static int MkDirW(std::u16string path) { return FsMkDirW(path.data()); }
  // The names of a listing in UTF-16 as the host gets them; each must end inside its buffer.
  static std::vector<std::u16string> ListW(std::u16string path) {
    host::FindDataW record{};
    const intptr_t handle = FsFindFirstW(path.data(), &record);
    std::vector<std::u16string> names;
    if (handle == -1) return names;
    do {
      const auto* end = std::char_traits<char16_t>::find(record.cFileName, host::kMaxPath, u'\0');
      EXPECT_NE(end, nullptr) << "name without its end in the host's buffer";
      if (end) names.emplace_back(record.cFileName, static_cast<size_t>(end - record.cFileName));
    } while (FsFindNextW(handle, &record));
    FsFindClose(handle);
    return names;
  }
};

TEST_F(HostileName, RefusesDotNamesControlCharactersAndOverlongNamesWithAMessage) {
  const std::vector<std::u16string> refused = {u"\\..",
                                               u"\\.",
                                               u"\\...vcf",
                                               u"\\Work\\..\\..\\Up",
                                               u"\\Tab\tName",
                                               u"\\Line\r\nEnd",
                                               u"\\Bell\x07Ring",
                                               u"\\\x1b[2J",
                                               u"\\" + std::u16string(300, u'x'),
                                               u"\\" + std::u16string(100'000, u'y')};
  for (const std::u16string& path : refused) {
    const std::string shown = Utf16ToUtf8(path).substr(0, 20);
    EXPECT_EQ(MkDirW(path), 0) << shown << ": no folder made, FALSE";
    const auto messages = TakeMessages();
    EXPECT_GE(messages.size(), 1u) << shown << ": the user is told";
    EXPECT_LE(messages.size(), 2u) << shown;
  }
  for (const std::u16string& name : ListW(u"\\"))
    EXPECT_EQ(name[0], u'#') << "only the service items: nothing was created";
  // Control characters at the end are trimmed away like blanks.
  EXPECT_EQ(MkDirW(u"\\Bell\x07"), 1);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_THAT(ListW(u"\\"), Contains(std::u16string(u"Bell")));
}

TEST_F(HostileName, RefusesToRenameToADotName) {
  AddContact("\\Bob");
  for (const char* target : {"\\..", "\\...vcf",
                             "\\Bo\x01"
                             "b.vcf"}) {
    EXPECT_EQ(RenMov("\\Bob.vcf", target, true, false), 0) << target;
    EXPECT_EQ(TakeMessages().size(), 1u) << target;
  }
  EXPECT_THAT(LsNames("\\"), Contains("Bob.vcf"));
}

TEST_F(HostileName, LoneSurrogatesBecomeReplacementCharactersTheSameWayEachTime) {
  EXPECT_EQ(MkDirW(u"\\A\xD800Z"), 1);
  EXPECT_EQ(MkDirW(u"\\B\xDC00"), 1);
  EXPECT_TRUE(TakeMessages().empty());
  const std::vector<std::u16string> replaced = {u"A\xFFFDZ", u"B\xFFFD"};
  EXPECT_THAT(ListW(u"\\"), IsSupersetOf(replaced));
  // The host names the folder as it was created: the same conversion finds it again.
  EXPECT_EQ(ListW(u"\\A\xD800Z").size(), 1u) << "the folder opens (Create contact)";
  std::u16string again = u"\\A\xD800Z";
  EXPECT_EQ(FsRemoveDirW(again.data()), 1);
  EXPECT_THAT(ListW(u"\\"), Not(Contains(std::u16string(u"A\xFFFDZ"))));
}

TEST_F(HostileName, ListsTheLongestAllowedNameWholeAndRefusesOneMore) {
  // 259 units in the host's buffer: the name and ".vcf".
  const std::string longest(255, 'n');
  EXPECT_EQ(MkDirW(u"\\" + Utf8ToUtf16(longest)), 1);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_THAT(ListW(u"\\"), Contains(Utf8ToUtf16(longest)));
  EXPECT_EQ(MkDirW(u"\\" + Utf8ToUtf16(longest + "nnnnn")), 0);
  EXPECT_EQ(TakeMessages().size(), 1u);
  // A path far beyond the host's buffer finds nothing and harms nothing.
  std::u16string huge = u"\\" + std::u16string(1'000'000, u'z');
  host::FindDataW record{};
  EXPECT_EQ(FsFindFirstW(huge.data(), &record), -1);
  TakeMessages();
}

// Copied out, a device name is written into the device and a name ending in a dot or a blank
// into another file; the host would be told "done" and a move would delete the contact.
TEST_F(HostileName, RefusesDeviceNamesAndNamesEndingInADotOrBlankOnEveryPath) {
  AddContact("\\Bob");
  const std::vector<std::string> names = {"CON",    "nul",  "Aux.txt",     "prn.vcf.x",
                                          "COM1",   "lpt9", "COM\xC2\xB9", "LPT\xC2\xB3",
                                          "Nul .a", "Bob.", "Dots..."};
  for (const std::string& name : names) {
    EXPECT_EQ(MkDir("\\" + name), 0) << name << ": no folder made";
    EXPECT_EQ(TakeMessages(),
              Names{"Cannot create \"Phonebook:\\" + name +
                    "\". The name contains characters that are not allowed: /|<>\"?:*"})
        << name;
    for (bool move : {false, true}) {
      EXPECT_EQ(RenMov("\\Bob.vcf", "\\" + name + ".vcf", move, false), 0) << name;
      EXPECT_EQ(TakeMessages(),
                Names{"Cannot copy/rename to \"" + name +
                      "\". The new name contains characters that are not allowed: /|<>\"?:*"})
          << name;
    }
  }
  EXPECT_EQ(LsNames("\\"), (Names{"# Configuration", "# E-mail to selected",
                                  "# Export all in one file", "# Create contact", "Bob.vcf"}));
  // Names that only look alike are ordinary.
  for (const std::string name : {"CONS", "COM10", "NUL_", "Nul_.txt", ".Bob", "COM0"}) {
    EXPECT_EQ(MkDir("\\" + name), 1) << name;
    EXPECT_TRUE(TakeMessages().empty()) << name;
    EXPECT_NE(Book().ResolvePath("\\" + name), -1) << name;
  }
}

}  // namespace
}  // namespace linnet::testing
