// Content columns through the exported FsContent functions.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <tuple>

#include "base/ole_date.h"
#include "base/utf.h"
#include "platform/clock.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

using Names = std::vector<std::string>;

// Contacts are put in through the store, then read and changed through the exported functions,
// while Stored looks past them at the saved text. Comparing the two shows both what the host sees
// and how the pieces are packed, joined by '|', in one stored column.
class ContentColumns : public PluginTest {
 protected:
  // Adds a contact through the store; its item is named by the last part of `path`, so it
  // follows the full-name format only when the name parts make that name.
  int Add(const std::string& path, const std::function<void(TPhoneRec&)>& fill) {
    TPhoneRec contact;
    // Starts from a cleared contact, so a test fills in only the fields it is about.
    TPhoneBook::ClearContact(contact);
    fill(contact);
    TItemProperties item;
    item.Name = path;
    item.Type = kAttrNormal;
    item.DateTime = item.DateTimeMod = platform::NowUtc();
    return Book().AddItem(item, &contact).ID;
  }

  // The size is in bytes; a test of cut texts passes a small one, others leave it at a size that
  // does not matter.
  std::string Get(const std::string& path, int index, int size = 1024) {
    return FieldValue(path, index, size);
  }

  int Set(const std::string& path, int index, const std::string& text) {
    std::u16string wide_path = Utf8ToUtf16(path);
    std::u16string value = Utf8ToUtf16(text);
    return FsContentSetValueW(wide_path.data(), index, 0, host::ft_stringw, value.data(), 0);
  }

  // Column 8 is the birthday. The parts go through unchecked, so that tests can send days that do
  // not exist.
  int SetDate(const std::string& path, uint16_t year, uint16_t month, uint16_t day) {
    std::u16string wide_path = Utf8ToUtf16(path);
    host::ContentDate date{year, month, day};
    return FsContentSetValueW(wide_path.data(), 8, 0, host::ft_date, &date, 0);
  }

  // The names of the root's stored items, in table order.
  Names Items() {
    Names names;
    // Searching backwards from position 0 can match only at the very start, so this drops service
    // items and keeps a contact with "# " later in its name.
    for (const std::string& name : LsNames("\\"))
      if (name.rfind("# ", 0) != 0) names.push_back(name);
    return names;
  }

  std::string Stored(const std::string& path, int column) {
    const auto value = Book().GetContactColumn(Book().ResolvePath(path), column);
    return value ? value->Text : "<none>";
  }
};

TEST_F(ContentColumns, OffersTheContactAndFolderFieldsWithNamesTypesAndFlags) {
  // Type 11 is a text, 4 a date and 10 a date with time. Flag 1 marks the columns that can be
  // edited; the joined columns, the full name and the two folder columns have 0.
  struct Case {
    int index;
    const char* name;
    int type;
    int flags;
  };
  const Case cases[] = {
      {0, "Full name", 11, 0},
      {1, "All phones", 11, 0},
      {4, "Last name", 11, 1},
      {5, "Title (Prefix)", 11, 1},
      {8, "Birthday", 4, 1},
      {12, "Office", 11, 1},
      {13, "Phone (work)", 11, 1},
      {14, "Mobile phone (work)", 11, 1},
      {22, "Web page (home)", 11, 1},
      {23, "Phone (other)", 11, 1},
      {28, "E-mail (preferred)", 11, 0},
      {30, "Mobile (all)", 11, 0},
      {33, "Web page (all)", 11, 0},
      {36, "Locality (work)", 11, 1},
      {43, "Postal code (home)", 11, 1},
      {44, "Country (other)", 11, 1},
      {49, "Note", 11, 1},
      {50, "Address book", 11, 0},
      {51, "Last synchronized", 10, 0},
  };
  for (const Case& c : cases) {
    char name[64] = {};
    // Filled beforehand so that a write to the units would be seen.
    char units[8] = "units";
    EXPECT_EQ(FsContentGetSupportedField(c.index, name, units, sizeof name), c.type) << c.index;
    EXPECT_STREQ(name, c.name);
    EXPECT_STREQ(units, "units");  // no field has units
    EXPECT_EQ(FsContentGetSupportedFieldFlags(c.index), c.flags) << c.index;
    EXPECT_EQ(FsContentGetDefaultSortOrder(c.index), 1);
  }
  // An index without a field must leave the buffer alone, and a null units pointer must be
  // accepted.
  char name[64] = "untouched";
  EXPECT_EQ(FsContentGetSupportedField(52, name, nullptr, sizeof name), 0);
  EXPECT_EQ(FsContentGetSupportedField(-1, name, nullptr, sizeof name), 0);
  EXPECT_STREQ(name, "untouched");
  // Index -1 is not handled like an unknown field: it gives 15, whereas 52 gives 0.
  EXPECT_EQ(FsContentGetSupportedFieldFlags(-1), 15);
  EXPECT_EQ(FsContentGetSupportedFieldFlags(52), 0);
  EXPECT_EQ(FsContentGetDefaultSortOrder(52), 1);
  // A name is cut to the buffer, its zero included.
  EXPECT_EQ(FsContentGetSupportedField(13, name, nullptr, 6), 11);
  EXPECT_STREQ(name, "Phone");
}

TEST_F(ContentColumns, OffersTheDefaultView) {
  char contents[256], headers[256], widths[256], options[256];
  ASSERT_EQ(FsContentGetDefaultView(contents, headers, widths, options, 256), 1);
  // The parts are separated by a backslash and the letter n, two characters, not by a line break.
  EXPECT_STREQ(contents,
               "[=<fs>.All phones]\\n[=<fs>.Job title]\\n[=<fs>.Organization]\\n"
               "[=<fs>.Locality (work)]");
  EXPECT_STREQ(headers, "All phones\\nJob title\\nOrganization\\nLocality (work)");
  EXPECT_STREQ(widths, "110,25,65,65,55,100");
  EXPECT_STREQ(options, "-1|1");
  // The limit holds for each buffer separately: eight bytes leave seven characters and the zero.
  ASSERT_EQ(FsContentGetDefaultView(contents, headers, widths, options, 8), 1);
  EXPECT_STREQ(contents, "[=<fs>.");
  EXPECT_STREQ(widths, "110,25,");
}

TEST_F(ContentColumns, ShowsPiecesAndJoinsOfPackedColumns) {
  // Packed columns hold their pieces in the order work, home, other. For the phone "111||333",
  // column 13 gives 111, 18 is empty and 23 gives 333.
  Add("\\Anna Smith", [](TPhoneRec& c) {
    c.FirstName = "Anna";
    c.LastName = "Smith";
    c.Phone = "111||333";
    c.PhoneMobile = " 444 |555, 556";
    c.Email = "a@work||a@other|a@other";
    c.City = "Berlin|Hamburg|";
    c.Department = "";
    c.Office = "Room 5";
  });
  const std::string path = "\\Anna Smith.vcf";
  // A single piece is shown as stored, blanks included, so column 14 gives " 444 ". The joins
  // trim, split at commas and leave out empty and repeated pieces: " 444 |555, 556" becomes "444,
  // 555, 556" in column 30, and a@other appears once in column 32. The preferred e-mail in column
  // 28 is a@other here, although a@work comes first.
  const std::pair<int, std::string> cases[] = {
      {0, "11 Anna Smith"},
      {1, "11 111, 333, 444, 555, 556"},
      {2, "11 Anna"},
      {3, "-3"},
      {11, "-3"},
      {12, "11 Room 5"},
      {13, "11 111"},
      {18, "-3"},
      {23, "11 333"},
      {14, "11  444 "},
      {19, "11 555, 556"},
      {28, "11 a@other"},
      {29, "11 111, 333"},
      {30, "11 444, 555, 556"},
      {32, "11 a@work, a@other"},
      {33, "-3"},
      {36, "11 Berlin"},
      {41, "11 Hamburg"},
      {46, "-3"},
      {8, "-3"},
      {49, "11 "},  // the note is a text even when empty
      {50, "-3"},   // a contact has no address book
      {51, "-3"},
      {52, "-1"},
  };
  for (const auto& [index, want] : cases) EXPECT_EQ(Get(path, index), want) << index;
}

TEST_F(ContentColumns, ReportsEmptyFieldsForEverythingButContacts) {
  MkDir("\\Work");
  Add("\\Work\\Anna", [](TPhoneRec& c) { c.Note = "n"; });
  for (const char* path : {"\\", "\\Work", "\\# Configuration", "\\Work\\# Create contact",
                           "\\# Notes", "\\Missing.vcf", "\\Work\\Bob.vcf", ""}) {
    // The indexes cover different kinds of column: the full name, a date, a piece of a packed
    // text, and the note, which for a contact would be a text even when empty.
    for (int index : {0, 8, 13, 49}) EXPECT_EQ(Get(path, index), "-3") << path << " " << index;
  }
  // The contact answers in the same folder, so the empty fields above come from the kind of item
  // and not from a failed read.
  EXPECT_EQ(Get("\\Work\\Anna.vcf", 49), "11 n");
}

TEST_F(ContentColumns, EditsOnePieceAndKeepsTheOthers) {
  Add("\\Anna", [](TPhoneRec& c) {
    c.Phone = "111||333|111";
    c.Department = "";
    c.Office = "Room 5";
  });
  const std::string path = "\\Anna.vcf";
  EXPECT_EQ(Get(path, 18), "-3");  // the contact is now in the cache
  // The text is trimmed and put in the middle piece: "111||333|111" becomes "111|222|333|111". The
  // fourth piece, which no single column shows, must survive the edit.
  EXPECT_EQ(Set(path, 18, " 222 "), 0);
  EXPECT_EQ(Stored("\\Anna", kColPhone), "111|222|333|111");
  EXPECT_EQ(Get(path, 18), "11 222");
  // The join is built anew after the edit and names the repeated 111 only once.
  EXPECT_EQ(Get(path, 29), "11 111, 222, 333");

  // Department and office share one stored column, department first, so setting one has to write
  // the other back unchanged.
  EXPECT_EQ(Set(path, 11, "Sales"), 0);
  EXPECT_EQ(Stored("\\Anna", kColDepartment), "Sales|Room 5");
  EXPECT_EQ(Get(path, 11), "11 Sales");
  EXPECT_EQ(Get(path, 12), "11 Room 5");
  EXPECT_EQ(Set(path, 12, ""), 0);
  // The separator stays while another piece has a value; only a column with no value left is
  // stored as an empty text.
  EXPECT_EQ(Stored("\\Anna", kColDepartment), "Sales|");
  EXPECT_EQ(Get(path, 12), "-3");

  // Pieces past the end of the stored text are added; a column left without any value is empty.
  EXPECT_EQ(Set(path, 44, "Chile"), 0);
  EXPECT_EQ(Stored("\\Anna", kColCountry), "||Chile");
  EXPECT_EQ(Set(path, 44, ""), 0);
  EXPECT_EQ(Stored("\\Anna", kColCountry), "");
  EXPECT_EQ(Set(path, 49, "  note  "), 0);
  EXPECT_EQ(Stored("\\Anna", kColNote), "note");
}

TEST_F(ContentColumns, RefusesTheSeparatorInsidePackedColumns) {
  Add("\\Anna", [](TPhoneRec& c) { c.Phone = "111|222"; });
  // Stored as it is, "1|2" would turn "111|222" into "1|2|222" and move the second number to the
  // third place. The edit is therefore refused with a message, and the stored text stays.
  EXPECT_EQ(Set("\\Anna.vcf", 13, "1|2"), -2);
  EXPECT_EQ(TakeMessages(), Names{"The character '|' is not allowed in contact fields."});
  EXPECT_EQ(Stored("\\Anna", kColPhone), "111|222");
  EXPECT_EQ(Set("\\Anna.vcf", 11, "A|B"), -2);
  EXPECT_EQ(Set("\\Anna.vcf", 9, "A|B"), 0);  // a plain column has no pieces to shift
  EXPECT_EQ(Get("\\Anna.vcf", 9), "11 A|B");
}

TEST_F(ContentColumns, SetsAndClearsTheBirthday) {
  Add("\\Anna", [](TPhoneRec&) {});
  const std::string path = "\\Anna.vcf";
  EXPECT_EQ(SetDate(path, 1980, 2, 29), 0);
  EXPECT_EQ(Get(path, 8), "4 1980-02-29");
  const auto stored = Book().GetContactColumn(Book().ResolvePath("\\Anna"), kColBirthDay);
  ASSERT_TRUE(stored && !stored->IsNull);
  // The exact number is compared, so a time of day slipping into the stored date would fail here.
  EXPECT_EQ(stored->Number, EncodeOleDate({1980, 2, 29}));  // midnight
  // A zero year clears the birthday, even with a month and a day given.
  EXPECT_EQ(SetDate(path, 0, 5, 5), 0);
  EXPECT_EQ(Get(path, 8), "-3");
  // A valid date is set first, since otherwise the empty field after the next call would prove
  // nothing.
  EXPECT_EQ(SetDate(path, 1980, 2, 2), 0);
  EXPECT_EQ(SetDate(path, 1981, 2, 29), 0);  // no such day: cleared
  EXPECT_EQ(Get(path, 8), "-3");
  // A month past 12, a day past the end of April and a year of five digits each clear the stored
  // date. The call still returns 0, so the host sees no error.
  for (const auto& [year, month, day] : {std::tuple{1980, 13, 1}, {1980, 4, 31}, {10000, 1, 1}}) {
    EXPECT_EQ(SetDate(path, 1980, 2, 2), 0);
    EXPECT_EQ(SetDate(path, year, month, day), 0);
    EXPECT_EQ(Get(path, 8), "-3") << year << "-" << month << "-" << day;
  }
}

TEST_F(ContentColumns, RenamesAContactNamedByTheFormatWhenANamePartChanges) {
  Add("\\John Smith", [](TPhoneRec& c) {
    c.FirstName = "John";
    c.LastName = "Smith";
  });
  Add("\\Own name", [](TPhoneRec& c) { c.LastName = "Miller"; });
  // The item was named by the format when added, so its name follows the new full name. "Own name"
  // differs from what its parts make and is left alone.
  EXPECT_EQ(Set("\\John Smith.vcf", 4, "Brown"), 0);
  EXPECT_EQ(Items(), (Names{"John Brown.vcf", "Own name.vcf"}));
  EXPECT_EQ(Get("\\John Brown.vcf", 0), "11 John Brown");
  EXPECT_EQ(Set("\\John Brown.vcf", 6, "III"), 0);  // the suffix never renames
  EXPECT_EQ(Get("\\John Brown.vcf", 6), "11 III");
  // The item still follows the format although its name lacks the suffix stored just before: the
  // new name is built from the parts as they are now, giving "Dr. John Brown, III".
  EXPECT_EQ(Set("\\John Brown.vcf", 5, "Dr."), 0);  // the prefix does, with the stored suffix
  EXPECT_EQ(Get("\\Dr. John Brown, III.vcf", 5), "11 Dr.");
  EXPECT_EQ(Set("\\Own name.vcf", 4, "Baker"), 0);  // named by hand: keeps its name
  EXPECT_EQ(Items(), (Names{"Dr. John Brown, III.vcf", "Own name.vcf"}));
  EXPECT_TRUE(TakeMessages().empty());
  // A full name ending in a dot is one Windows would store without it: the contact keeps its
  // name.
  EXPECT_EQ(Set("\\Dr. John Brown, III.vcf", 6, "Jr."), 0);
  // The call returns 0 although the rename is refused; the refusal reaches the user only as a
  // message.
  EXPECT_EQ(Set("\\Dr. John Brown, III.vcf", 5, "Prof."), 0);
  EXPECT_EQ(TakeMessages(), Names{"Cannot copy/rename to \"Prof. John Brown, Jr.\". The new name "
                                  "contains characters that are not allowed: /|<>\"?:*"});
  EXPECT_EQ(Items(), (Names{"Dr. John Brown, III.vcf", "Own name.vcf"}));
}

TEST_F(ContentColumns, KeepsTheNameWhenTheNewOneIsTakenOrEmpty) {
  Add("\\John Smith", [](TPhoneRec& c) {
    c.FirstName = "John";
    c.LastName = "Smith";
  });
  Add("\\Ann Smith", [](TPhoneRec& c) { c.LastName = "Other"; });
  // The wanted name "Ann Smith" belongs to another contact. The value is stored all the same and
  // only the rename is dropped, so first name and item name now disagree.
  EXPECT_EQ(Set("\\John Smith.vcf", 2, "Ann"), 0);
  EXPECT_EQ(TakeMessages(),
            Names{"Cannot copy/rename \"Phonebook:\\John Smith\" to "
                  "\"Phonebook:\\Ann Smith\". An item with the same name already exists."});
  EXPECT_EQ(Get("\\John Smith.vcf", 2), "11 Ann");
  EXPECT_EQ(Get("\\Ann Smith.vcf", 4), "11 Other");
  // The item keeps following the format after the refused rename: with the first name gone the
  // full name is "Smith", which is free. It keeps its place in the table, ahead of "Ann Smith".
  EXPECT_EQ(Set("\\John Smith.vcf", 2, ""), 0);
  EXPECT_EQ(Items(), (Names{"Smith.vcf", "Ann Smith.vcf"}));
  // The last name part that makes up the full name cannot be emptied: the item keeps its name.
  EXPECT_EQ(Set("\\Smith.vcf", 4, ""), host::ft_fileerror);
  EXPECT_EQ(Get("\\Smith.vcf", 4), "11 Smith");
  EXPECT_EQ(Items(), (Names{"Smith.vcf", "Ann Smith.vcf"}));
  // A backslash separates folders in a path, so a name holding one must be refused before it is
  // used as a path.
  EXPECT_EQ(Set("\\Smith.vcf", 4, "A\\B"), 0);
  EXPECT_EQ(TakeMessages(), Names{"Cannot copy/rename to \"A\\B\". The new name contains "
                                  "characters that are not allowed: \\/|<>\"?:*"});
  EXPECT_EQ(Items(), (Names{"Smith.vcf", "Ann Smith.vcf"}));  // and no folder A was made
}

// The host's in-place edit goes through the same rule as the view window: a contact keeps a
// full name.
TEST_F(ContentColumns, TheLastNamePartOfTheFullNameCannotBeEmptied) {
  // Each row empties one column under its own format. Whether that is allowed depends on what the
  // format still yields from the parts that are left: under "%L" the last name is needed, while
  // the first name can go.
  struct Case {
    const char* format;
    int index;  // the content column emptied
    int want;
  };
  const Case cases[] = {
      {"%P[ %F][ %M][ %L][, %S]", 4, 0},  // the first name is left
      {"%L", 4, host::ft_fileerror},      // nothing is left
      {"%L", 2, 0},                       // the first name is not in the format
      {"[%N]", 7, host::ft_fileerror},    // the nickname alone
      {"[%S]", 6, host::ft_fileerror},    // the suffix alone
      {"%F %L", 9, 0},                    // the job title is no name part
  };
  int n = 0;
  for (const Case& c : cases) {
    // Set before the contact is added, so that it is created and edited under the same format.
    Module()->Settings->Formats.FullName = c.format;
    // Names such as "c1" do not match the full name, so these items are named by hand and keep
    // their path; the rule holds for them too.
    const std::string name = "c" + std::to_string(++n);
    Add("\\" + name, [](TPhoneRec& r) {
      r.FirstName = "John";
      r.LastName = "Smith";
      r.Suffix = "Jr.";
      r.Nickname = "Johnny";
      r.Post = "Clerk";
    });
    const std::string path = "\\" + name + ".vcf";
    // Read beforehand to show that a refused edit leaves this very value in place.
    const std::string before = Get(path, c.index);
    // Two blanks count as empty, because texts are trimmed before they are judged.
    EXPECT_EQ(Set(path, c.index, "  "), c.want) << c.format << " " << c.index;
    EXPECT_EQ(Get(path, c.index), c.want == 0 ? std::to_string(host::ft_fieldempty) : before)
        << c.format << " " << c.index;
  }
  // The refusal is told by the return value alone; no message box is shown.
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ContentColumns, RefusesWhatCannotBeSet) {
  MkDir("\\Work");
  Add("\\Anna", [](TPhoneRec&) {});
  struct Case {
    const char* path;
    int index;
    int want;
  };
  // The two codes tell apart what is wrong: -1 for a column that cannot be set or an empty path,
  // -2 for an editable column on something that is not an existing contact.
  const Case cases[] = {
      {"\\Anna.vcf", 0, -1},
      {"\\Anna.vcf", 1, -1},
      {"\\Anna.vcf", 28, -1},
      {"\\Anna.vcf", 29, -1},
      {"\\Anna.vcf", -1, -1},
      {"\\Anna.vcf", 50, -1},
      {"", 4, -1},
      {"\\Work", 4, -2},
      {"\\Missing.vcf", 4, -2},
      {"\\", 4, -2},
      {"\\# Create contact", 4, -2},
  };
  for (const Case& c : cases) EXPECT_EQ(Set(c.path, c.index, "x"), c.want) << c.path << c.index;
  std::u16string path = u"\\Anna.vcf";
  // Null pointers must be survived: a null path with index -1, and below it a null value for an
  // editable column. The last check shows that nothing was stored.
  EXPECT_EQ(FsContentSetValueW(nullptr, -1, 0, 0, nullptr, 0), -1);
  EXPECT_EQ(FsContentSetValueW(path.data(), 4, 0, host::ft_stringw, nullptr, 0), -1);
  EXPECT_EQ(Get("\\Anna.vcf", 4), "-3");
}

TEST_F(ContentColumns, ShowsChangesMadeOutsideTheColumns) {
  const int id = Add("\\Anna", [](TPhoneRec& c) { c.Post = "Clerk"; });
  // This first read lets the module remember the contact; the change made directly in the store
  // must still be seen by the next one.
  EXPECT_EQ(Get("\\Anna.vcf", 9), "11 Clerk");
  ASSERT_TRUE(Book().SetContactText(id, kColPost, "Manager"));
  EXPECT_EQ(Get("\\Anna.vcf", 9), "11 Manager");
  ASSERT_EQ(Delete("\\Anna.vcf"), 1);
  // After the deletion the path gives an empty field, not the remembered text.
  EXPECT_EQ(Get("\\Anna.vcf", 9), "-3");
}

TEST_F(ContentColumns, CutsTextsToTheHostsBuffer) {
  Add("\\M\xC3\xBCller", [](TPhoneRec& c) {
    c.LastName = "M\xC3\xBCller";
    c.BirthDay = EncodeOleDate({1970, 1, 2});
    c.HasBirthDay = true;
  });
  // Eight bytes are four UTF-16 units. The cut counts units, so the two UTF-8 bytes of the umlaut
  // take up one place.
  EXPECT_EQ(Get("\\M\xC3\xBCller.vcf", 4, 8), "11 M\xC3\xBCl");  // 3 units and the zero
  // One byte cannot hold even the closing zero of a wide text, so the field counts as empty.
  EXPECT_EQ(Get("\\M\xC3\xBCller.vcf", 4, 1), "-3");

  char path[] = "\\M\xFCller.vcf";  // windows-1252
  char buffer[16];
  // The filler makes a write beyond the given size visible: with size 5 the text takes bytes 0 to
  // 4, and byte 5 must still be 'x'.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(FsContentGetValue(path, 4, 0, buffer, 5, 0), host::ft_string);
  EXPECT_STREQ(buffer, "M\xFCll");
  EXPECT_EQ(buffer[5], 'x');
  EXPECT_EQ(FsContentGetValue(path, 4, 0, buffer, sizeof buffer, 0), host::ft_string);
  EXPECT_STREQ(buffer, "M\xFCller");
  host::ContentDate date{};
  // The ANSI function returns a date as the same structure; only paths and texts are converted.
  EXPECT_EQ(FsContentGetValue(path, 8, 0, &date, sizeof date, 0), host::ft_date);
  EXPECT_EQ(date.wYear, 1970);
  EXPECT_EQ(date.wDay, 2);
  EXPECT_EQ(FsContentGetValue(path, 3, 0, buffer, sizeof buffer, 0), -3);
}

TEST_F(ContentColumns, SetsValuesGivenInAnsi) {
  Add("\\M\xC3\xBCller", [](TPhoneRec&) {});
  char path[] = "\\M\xFCller.vcf";
  char value[] = " K\xF6ln ";
  // Path and value arrive in windows-1252 and are stored as UTF-8, so the byte F6 comes back as C3
  // B6. The blanks are trimmed as on the wide path.
  EXPECT_EQ(FsContentSetValue(path, 36, 0, host::ft_string, value, 0), 0);
  EXPECT_EQ(Get("\\M\xC3\xBCller.vcf", 36), "11 K\xC3\xB6ln");
  host::ContentDate date{2000, 1, 31};
  EXPECT_EQ(FsContentSetValue(path, 8, 0, host::ft_date, &date, 0), 0);
  EXPECT_EQ(Get("\\M\xC3\xBCller.vcf", 8), "4 2000-01-31");
  EXPECT_EQ(FsContentSetValue(nullptr, -1, 0, 0, nullptr, 0), -1);
}

// Inherits the helpers but runs only the tests declared for it, this time with ShowExt off in the
// settings.
class ContentColumnsWithoutExtension : public ContentColumns {
 protected:
  std::string SettingsText() const override { return "[Display]\nShowExt=0\n"; }
};

TEST_F(ContentColumnsWithoutExtension, NamesContactsWithoutTheExtension) {
  Add("\\Anna", [](TPhoneRec& c) { c.Company = "ACME"; });
  EXPECT_EQ(Get("\\Anna", 10), "11 ACME");
  // With extensions hidden, the name with ".vcf" is no longer that contact's name, so the lookup
  // finds nothing instead of accepting both forms.
  EXPECT_EQ(Get("\\Anna.vcf", 10), "-3");
  EXPECT_EQ(Set("\\Anna", 10, "Initech"), 0);
  EXPECT_EQ(Get("\\Anna", 10), "11 Initech");
}

}  // namespace
}  // namespace linnet::testing
