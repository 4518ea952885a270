/*
 * Tests how a TLanguage finds its texts: in the built-in English table as long as no file is
 * applied, and afterwards in the applied .lng file, with the table filling what the file lacks.
 * SetUpWith has to come first in a test, because it writes the files, then makes the TSettings
 * that lists them, then the TLanguage that works on those settings. The tests then switch language
 * by display name, or by a TLanguageInfo, and read back single texts, messages and the name lists
 * composed from them.
 */
#include "settings/language.h"

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "settings/text_table.h"
#include "settings/texts/messages.h"
#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::ScopedEnv;
using testing::TempFolder;

class LanguageTest : public ::testing::Test {
 protected:
  // Writes a language file before the settings are made, so that it is listed.
  void SetUpWith(std::initializer_list<std::pair<std::string_view, std::string>> files) {
    for (const auto& [name, bytes] : files) dir_.Write("Language/" + std::string(name), bytes);
    settings_ = std::make_unique<TSettings>(dir_.Path("Linnet.wfx"), TFontDescription{});
    language_ = std::make_unique<TLanguage>(*settings_);
  }

  // Members are destroyed from the last to the first, and this order is needed: the language goes
  // before the settings it refers to, the settings before the folder they save their INI file
  // into, and the environment is restored last.
  PlainEnvironment env_;
  TempFolder dir_;
  std::unique_ptr<TSettings> settings_;
  std::unique_ptr<TLanguage> language_;
};

TEST_F(LanguageTest, BuiltInEnglishGivesEveryDefaultOfTheTable) {
  SetUpWith({});
  for (const TTextSection& section : TextTable())
    for (const TTextEntry& entry : section.Entries)
      EXPECT_EQ(language_->Text(section.Name, entry.Key), entry.English)
          << section.Name << " " << entry.Key;
  EXPECT_EQ(language_->Text("Dialog", "2"), "OK");
  // Section names are found whatever their case: "dialog" reaches the section that the line above
  // calls "Dialog".
  EXPECT_EQ(language_->Text("dialog", "15"), "Abort");
  EXPECT_EQ(language_->Message(TMessage::kCannotGoToFolder), "Cannot go to folder \"%0\".");
  EXPECT_EQ(language_->Message(TMessage::kFormatNoFirstOrLastName),
            "A full name format without any of the special characters %0 is not recommended.\nSave "
            "the format?");
  EXPECT_EQ(language_->Text("Dialog", "4"), "");  // no such key
  EXPECT_EQ(language_->LangID(), 0);
  EXPECT_FALSE(language_->Current());
}

TEST_F(LanguageTest, BuildsTheEnglishNameLists) {
  SetUpWith({});
  const auto& names = language_->EnglishFieldNames();
  // The tests address fields by position, so a field inserted in the middle of the list shifts
  // every later index used here and in the German test.
  ASSERT_EQ(names.size(), 52u);
  EXPECT_EQ(names[0], "Full name");
  EXPECT_EQ(names[5], "Title (Prefix)");
  EXPECT_EQ(names[6], "Suffix");
  EXPECT_EQ(names[7], "Nickname");
  EXPECT_EQ(names[13], "Phone");
  EXPECT_EQ(names[19], "Mobile phone");
  EXPECT_EQ(names[27], "Web page");
  EXPECT_EQ(names[28], "E-mail (preferred)");
  EXPECT_EQ(names[29], "Phone (all)");
  EXPECT_EQ(names[30], "Mobile (all)");
  EXPECT_EQ(names[33], "Web page (all)");
  EXPECT_EQ(names[34], "Country");
  EXPECT_EQ(names[43], "Postal code");
  EXPECT_EQ(names[44], "Country");
  EXPECT_EQ(names[49], "Note");
  EXPECT_EQ(names[50], "Address book");
  EXPECT_EQ(names[51], "Last synchronized");
  // The translated list of built-in English differs only where it is composed from type words.
  EXPECT_EQ(language_->FieldNames()[30], "Mobile phone (all)");
  EXPECT_EQ(language_->FieldNames()[28], "E-mail (preferred)");
  EXPECT_EQ(language_->TypeWords(),
            (std::vector<std::string>{"work", "home", "other", "all", "preferred"}));
  EXPECT_EQ(
      language_->EditPageNames(),
      (std::vector<std::string>{"Summary", "Contact person", "Work", "Personal", "Other", "Note"}));
  EXPECT_EQ(language_->DefaultCustomFieldNames().size(), 15u);
  EXPECT_EQ(language_->DefaultCustomFieldNames()[11], "Yahoo! Messenger");
  // The "# " in front of each item is the default ServicePrefix and not part of the text itself.
  EXPECT_EQ(language_->ServiceItemNames(),
            (std::vector<std::string>{"# Create contact", "# Configuration", "# E-mail to selected",
                                      "# Export all in one file", "# Synchronize"}));
  EXPECT_EQ(language_->LanguagePageName(), "Language");
}

const std::string kGerman =
    "[LangFileInfo]\r\nLangNameEng=German\r\nLangName=Deutsch\r\nLangID=407\r\nAuthor=Anna\r\n"
    "[ServiceItems]\r\n0=Kontakt erstellen\r\n"
    "[Dialog]\r\n0=Ja\r\n1=\r\n"
    "[Messages]\r\n37=Feld \"%0\"\\nZeile zwei\\\\Ende\r\n29=Format\\nohne Zeichen\r\n"
    "[EditContact]\r\n3_6=Telefon\r\n4_5=Arbeit\r\n4_8=alle\r\n4_9=bevorzugt\r\n3_4=E-Mail\r\n"
    "1_0=Notiz\r\n"
    "[Options]\r\n4=Sprache\r\n"
    "[DefaultCustomFields]\r\n3=Vorgesetzter\r\n";

TEST_F(LanguageTest, AppliedFileGivesItsTextsAndTheDefaultsItLacks) {
  SetUpWith({{"german.lng", kGerman}});
  settings_->Display.ServicePrefix = "! ";
  // A display name is LangNameEng followed by LangName in parentheses, so "German" and "Deutsch"
  // give this one.
  language_->ApplyDisplayName("German (Deutsch)");
  EXPECT_EQ(language_->LangID(), 0x407);
  ASSERT_TRUE(language_->Current());
  EXPECT_EQ(language_->Current()->LangNameEng, "German");
  EXPECT_EQ(language_->Text("Dialog", "0"), "Ja");
  EXPECT_EQ(language_->Text("Dialog", "1"), "");  // present but empty
  EXPECT_EQ(language_->Text("Dialog", "2"), "OK");
  EXPECT_EQ(language_->Text("LangFileInfo", "Author"), "Anna");
  EXPECT_EQ(language_->ServiceItemNames()[0], "! Kontakt erstellen");
  // The file has no text for item 1, so the English one is used, but with the prefix set above.
  EXPECT_EQ(language_->ServiceItemNames()[1], "! Configuration");
  // Fields 13 and 23 both show the text of key 3_6. Field 28 joins 3_4 with the type word 4_9, and
  // field 29 joins 3_6 with 4_8.
  EXPECT_EQ(language_->FieldNames()[13], "Telefon");
  EXPECT_EQ(language_->FieldNames()[23], "Telefon");
  EXPECT_EQ(language_->FieldNames()[28], "E-Mail (bevorzugt)");
  EXPECT_EQ(language_->FieldNames()[29], "Telefon (alle)");
  EXPECT_EQ(language_->EnglishFieldNames()[13], "Phone");
  EXPECT_EQ(language_->TypeWords()[kTypeWork], "Arbeit");
  EXPECT_EQ(language_->EditPageNames()[5], "Notiz");
  EXPECT_EQ(language_->DefaultCustomFieldNames()[3], "Vorgesetzter");
  EXPECT_EQ(language_->EnglishDefaultCustomFieldNames()[3], "Manager");
  // A translated page name keeps the English word in parentheses, so that the page can be found in
  // a language the user cannot read; in built-in English it is plain "Language".
  EXPECT_EQ(language_->LanguagePageName(), "Sprache (Language)");

  language_->ApplyDisplayName(kDefaultEnglishName);
  EXPECT_EQ(language_->Text("Dialog", "0"), "Yes");
  EXPECT_EQ(language_->LangID(), 0);
  // No listed language has this name, and the texts given afterwards are the English ones.
  language_->ApplyDisplayName("Klingon");
  EXPECT_EQ(language_->Text("Dialog", "0"), "Yes");
}

TEST_F(LanguageTest, ResolvesEscapesOnlyInTheTextsReadWithThem) {
  SetUpWith({{"german.lng", kGerman}});
  language_->ApplyDisplayName("German (Deutsch)");
  EXPECT_EQ(language_->Message(TMessage::kImportedGroupChange), "Feld \"%0\"\nZeile zwei\\Ende");
  EXPECT_EQ(language_->Message(TMessage::kFormatNoPlaceholder), "Format\\nohne Zeichen");
  // The last argument turns the escapes on or off; the third is what a key missing from the file
  // and the table gives, as for key 99.
  EXPECT_EQ(language_->Text("Messages", "37", "default", false),
            "Feld \"%0\"\\nZeile zwei\\\\Ende");
  EXPECT_EQ(language_->Text("Messages", "99", "default", true), "default");
}

TEST_F(LanguageTest, CyrillicFileGivesTheSameTextsInTheAnsiCodePageAndInUtf8) {
  // Has to be set before SetUpWith, since the display names are decoded when the settings list the
  // files. It replaces the 1252 of PlainEnvironment until the test ends.
  ScopedEnv code_page("LINNET_ANSI_CODEPAGE", "1251");
  // "Да", "Нет" and "Русский" in windows-1251.
  const std::string ansi =
      "[LangFileInfo]\r\nLangNameEng=Russian\r\nLangName=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\n"
      "LangID=419\r\n[Dialog]\r\n0=\xC4\xE0\r\n1=\xCD\xE5\xF2\r\n";
  // The byte order mark tells this file from an ANSI one. Its English name differs so that both
  // files have a display name of their own.
  const std::string utf8 =
      "\xEF\xBB\xBF[LangFileInfo]\r\nLangNameEng=Russian UTF-8\r\nLangName=Русский\r\n"
      "LangID=419\r\n[Dialog]\r\n0=Да\r\n1=Нет\r\n";
  SetUpWith({{"russian.lng", ansi}, {"russian_utf8.lng", utf8}});
  for (std::string_view name : {"Russian (Русский)", "Russian UTF-8 (Русский)"}) {
    ASSERT_TRUE(settings_->Languages.contains(std::string(name))) << name;
    language_->ApplyDisplayName(name);
    EXPECT_EQ(language_->Text("Dialog", "0"), "Да") << name;
    EXPECT_EQ(language_->Text("Dialog", "1"), "Нет") << name;
    EXPECT_EQ(language_->LangID(), 0x419) << name;
  }
}

TEST_F(LanguageTest, RegisteredControlsTakeTheirTextsAtRegistrationAndAtEveryApply) {
  SetUpWith({{"german.lng", kGerman}});
  std::string caption;
  int calls = 0;
  // The callbacks hold references to locals of this test, while language_ lives on until the
  // fixture goes, so they must be unregistered before the test returns.
  language_->RegisterControl("fmMessage", "btYes", [&](const TLanguage& l) {
    caption = l.Text("Dialog", "0");
    ++calls;
  });
  EXPECT_EQ(caption, "Yes");
  language_->ApplyDisplayName("German (Deutsch)");
  EXPECT_EQ(caption, "Ja");
  EXPECT_EQ(calls, 2);

  std::string replaced;
  // The same form and control name replace the earlier callback instead of adding a second, hence
  // the count of 1.
  language_->RegisterControl("fmMessage", "btYes",
                             [&](const TLanguage& l) { replaced = l.Text("Dialog", "1"); });
  EXPECT_EQ(language_->RegisteredControlCount(), 1u);
  language_->UnregisterForm("fmMessage");
  EXPECT_EQ(language_->RegisteredControlCount(), 0u);
  language_->ApplyDisplayName(kDefaultEnglishName);
  EXPECT_EQ(caption, "Ja");
  EXPECT_EQ(replaced, "");
}

TEST_F(LanguageTest, UnreadableLanguageFileGivesTheDefaults) {
  SetUpWith({{"german.lng", kGerman}});
  // Only the file name of this copy is changed. LangID comes from the info and not from the file,
  // so it stays 0x407 while the texts fall back to English.
  TLanguageInfo gone = settings_->Languages.at("German (Deutsch)");
  gone.FileName = dir_.Path("Language/removed.lng");
  language_->Apply(&gone);
  EXPECT_EQ(language_->Text("Dialog", "0"), "Yes");
  EXPECT_EQ(language_->LangID(), 0x407);
}

}  // namespace
}  // namespace linnet
