/*
 * Tests the life of a TSettings: its constructor derives the file names from the module path,
 * reads the INI file and lists the language files, and its destructor saves the INI file. Tests of
 * saving therefore keep the object in an inner block and look at the file after that block has
 * ended. What was on disk beforehand decides much of the result: its encoding, keys of others and
 * keys of older names are each followed through one load and save. Environment variables have to
 * be set before the object is made.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "platform/system_colors.h"
#include "settings/ini_file.h"
#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::ScopedEnv;
using testing::TempFolder;

// The UTF-8 byte order mark. WriteIni puts it in front, so its text is read as UTF-8; a test that
// needs an ANSI file writes the bytes through dir_ instead.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

class SettingsTest : public ::testing::Test {
 protected:
  // Only the path is used, to derive names from; the tests make no such file.
  std::string Module() const { return dir_.Path("Linnet.wfx"); }
  void WriteIni(std::string_view text) {
    dir_.Write("Linnet.ini", std::string(kBom) + std::string(text));
  }
  // The settings file as it is on disk after a TSettings was destroyed.
  TIniFile SavedIni() const { return TIniFile(dir_.Path("Linnet.ini")); }

  // Declared before dir_, so the plain environment is in force before the folder is made and until
  // it has been removed.
  PlainEnvironment env_;
  TempFolder dir_;
};

TEST_F(SettingsTest, WithoutSettingsFileEveryValueHasItsDefault) {
  TSettings s(Module(), TFontDescription{});
  EXPECT_EQ(s.Formats.FullName, "%P[ %F][ %M][ %L][, %S]");
  EXPECT_EQ(s.Display.ServicePrefix, "# ");
  EXPECT_EQ(s.Display.ContactExtension, ".vcf");
  EXPECT_TRUE(s.Display.ShowServiceItemConfig);
  EXPECT_TRUE(s.Display.ShowServiceItemCreate);
  EXPECT_TRUE(s.Display.ShowServiceItemSendMail);
  EXPECT_TRUE(s.Display.ShowServiceItemExportAllInOne);
  EXPECT_FALSE(s.Display.ShowPostalCodeBeforeRegion);
  EXPECT_EQ(s.Export.ExportFileName, "contacts.vcf");
  EXPECT_TRUE(s.Export.ExportNProperty);
  EXPECT_FALSE(s.Export.ExportInUTF8);
  EXPECT_EQ(s.Export.ImportWithoutEncodingAsUTF8, TUtf8WithoutCharset::kWhenCardDeclaresUtf8);
  EXPECT_TRUE(s.Export.ImportUnusedFields);
  EXPECT_EQ(s.Export.ImportNameSource, TImportNameSource::kFileName);
  EXPECT_TRUE(s.State.FirstRun);
  EXPECT_TRUE(s.State.FirstRunCustomFields);
  EXPECT_EQ(s.State.ViewContactWindow.Right, 425);
  EXPECT_EQ(s.State.ViewContactWindow.Bottom, 524);
  EXPECT_EQ(s.State.EditContactWindow.Right, 440);
  EXPECT_EQ(s.State.EditContactWindow.Bottom, 465);
  EXPECT_EQ(s.State.UserFieldsColWidths, (std::vector<int>{90, 90, 80, 80}));
  EXPECT_EQ(s.State.UserFieldsValuesColWidths, (std::vector<int>{200, 200}));
  EXPECT_EQ(s.Program.Language, "");
  EXPECT_EQ(s.Display.Font, TFontDescription{});
  EXPECT_EQ(s.Display.Font.Color, -16777208);
  EXPECT_EQ(s.Face, TSettings::DefaultFace());
  EXPECT_TRUE(s.ViewCollapsedGroups.empty());
  EXPECT_TRUE(s.Languages.empty());
  EXPECT_EQ(s.HostLanguageFile, "");
}

TEST_F(SettingsTest, DerivesFoldersAndFileNamesFromTheModule) {
  // A module name other than the usual one shows that the INI and field name files follow the
  // module: Other.wfx gives Other.ini and Other.lng.
  TSettings s(dir_.Path("Other.wfx"), TFontDescription{});
  EXPECT_EQ(s.Files.PluginFolder, dir_.Folder());
  EXPECT_EQ(s.Files.LanguageFolder, dir_.Folder() + "Language/");
  EXPECT_EQ(s.Files.HelpFolder, dir_.Folder() + "Help/");
  EXPECT_EQ(s.Files.IniFileName, dir_.Path("Other.ini"));
  EXPECT_EQ(s.Files.HostFieldNamesFile, dir_.Path("Other.lng"));
  // No language is set, so nothing follows the folder; with Language=german.lng the file name
  // would be added here.
  EXPECT_EQ(s.Files.LanguageFileName, dir_.Folder() + "Language/");
  EXPECT_FALSE(s.Files.OnCdRom);
  EXPECT_EQ(s.Files.HostIniFileName, "");
  // Making a TSettings also moves the process into the plugin folder. TempFolder moves it back
  // before it deletes the folder.
  EXPECT_EQ(std::filesystem::current_path().string() + "/", dir_.Folder());
}

TEST_F(SettingsTest, HostIniFileNameComesFromTheEnvironment) {
  // PlainEnvironment has removed this variable, so the value seen below can only come from here.
  ScopedEnv ini("COMMANDER_INI", dir_.Path("wincmd.ini"));
  TSettings s(Module(), TFontDescription{});
  EXPECT_EQ(s.Files.HostIniFileName, dir_.Path("wincmd.ini"));
}

TEST_F(SettingsTest, FaceDefaultsUseTheSystemColours) {
  using platform::SystemColor;
  // Text and window colours are asked from the system here too, so the test holds under any colour
  // scheme. Only the text colour of element 2 is a fixed value.
  const auto face = TSettings::DefaultFace();
  const int text = platform::SystemColorRgb(SystemColor::kWindowText);
  const int window = platform::SystemColorRgb(SystemColor::kWindow);
  EXPECT_EQ(face[0], (TZenkFont{"Tahoma", 8, 0, text, window, 1, 2, 6, 0}));
  EXPECT_EQ(face[1], (TZenkFont{"Tahoma", 8, kFontBold, text, window, 0, 2, 2, 0}));
  EXPECT_EQ(face[2], (TZenkFont{"Tahoma", 8, kFontBold, 0xFF0000, window, 0, 2, 0, 0}));
  EXPECT_EQ(face[3], (TZenkFont{"", 0, 0, platform::SystemColorRgb(SystemColor::kActiveBorder),
                                window, 0, 0, 0, 0}));
}

// Candidates are tried in order and the first that differs enough from the window wins. Against
// 0xFFFFFF, 0xF0F0F0 is only 15 away in each channel and is passed over, while 0xB4B4B4 is 75 away
// and is taken. If none will do, the window colour is inverted: 0xFFFFFF - 0x202020 = 0xDFDFDF.
TEST(GridLineColor, TakesTheFirstColourThatShowsOnTheWindow) {
  struct Case {
    int window;
    std::vector<int> candidates;
    int want;
  };
  const Case cases[] = {
      // Windows' own colour set: the active border is grey on the white window.
      {0xFFFFFF, {0xB4B4B4, 0xA0A0A0, 0x000000}, 0xB4B4B4},
      // Wine's: the active border is as white as the window; the buttons' shadow shows.
      {0xFFFFFF, {0xFFFFFF, 0xA6A6A6, 0x000000}, 0xA6A6A6},
      // Nearly the window's colour does not show either.
      {0xFFFFFF, {0xF0F0F0, 0xA0A0A0}, 0xA0A0A0},
      // A dark window with grey lines; with nothing that shows, the window colour inverted.
      {0x000000, {0x808080}, 0x808080},
      {0x202020, {0x202020, 0x252525}, 0xDFDFDF},
  };
  for (const Case& c : cases) EXPECT_EQ(GridLineColor(c.window, c.candidates), c.want) << c.want;
}

TEST_F(SettingsTest, SavesANewUtf8FileWithFirstRunZeroAtDestruction) {
  {
    // The end of this block destroys s, and that is what writes the file examined below.
    TSettings s(Module(), TFontDescription{});
    s.State.ConfigPage = 2;
    s.Display.Font.Name = "Segoe UI";
  }
  const auto bytes = dir_.Read("Linnet.ini");
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->starts_with(kBom));
  EXPECT_TRUE(bytes->starts_with(
      std::string(kBom) + "[State]\r\nViewContactWindow.Left=0\r\nViewContactWindow.Top=0\r\n"));
  const TIniFile ini = SavedIni();
  // Saved as 0 although State.FirstRun was true all along and the test did not change it: one
  // saved run is enough to end the first run.
  EXPECT_EQ(ini.ReadString("State", "FirstRun", ""), "0");
  // The default custom fields were not made (no phone book did it): still due next time.
  EXPECT_EQ(ini.ReadString("State", "FirstRunCustomFields", ""), "1");
  EXPECT_EQ(ini.ReadString("State", "ConfigPage", ""), "2");
  EXPECT_EQ(ini.ReadString("State", "UserFieldsColWidths", ""), "90;90;80;80");
  EXPECT_EQ(ini.ReadString("Display", "Font.Name", ""), "Segoe UI");
  // Styles are stored as one digit for each flag. The first is bold, as the 1000 of Font1 shows
  // below, and the second italic, as in the 0100 that ReadsEveryKindOfValue loads.
  EXPECT_EQ(ini.ReadString("Display", "Font.Style", ""), "0000");
  EXPECT_EQ(ini.ReadString("Display", "Font.Color", ""), "-16777208");
  EXPECT_EQ(ini.ReadString("ImportExport", "ImportUnusedFields", ""), "1");
  EXPECT_EQ(ini.ReadString("Formats", "FullName", ""), "%P[ %F][ %M][ %L][, %S]");
  EXPECT_EQ(ini.ReadString("Face", "Font1.Styles", ""), "1000");
  EXPECT_EQ(ini.ReadString("Face", "Font2.TextColor", ""), std::to_string(0xFF0000));
  // Element 3 keeps only its colours; hand-edited keys are never written.
  EXPECT_TRUE(ini.ValueExists("Face", "Font3.BackColor"));
  EXPECT_FALSE(ini.ValueExists("Face", "Font3.Name"));
  EXPECT_FALSE(ini.ValueExists("Program", "Browser"));
  EXPECT_FALSE(ini.ValueExists("Display", "ServiceItemSign"));
  EXPECT_FALSE(ini.ValueExists("Display", "ShowPostalCodeBeforeRegion"));

  {
    // A second object stands for the next start of the plugin and sees what the first one left on
    // disk.
    TSettings again(Module(), TFontDescription{});
    EXPECT_FALSE(again.State.FirstRun);
    EXPECT_TRUE(again.State.FirstRunCustomFields);
    EXPECT_EQ(again.State.ConfigPage, 2);
    again.State.FirstRunCustomFields = false;  // as the phone book does once it made them
  }
  EXPECT_EQ(SavedIni().ReadString("State", "FirstRunCustomFields", ""), "0");
  EXPECT_FALSE(TSettings(Module(), TFontDescription{}).State.FirstRunCustomFields);
}

TEST_F(SettingsTest, ReadsEveryKindOfValue) {
  WriteIni(
      "[State]\nViewContactWindow.Left=10\nViewContactWindow.Maximized=1\nEditPage=3\n"
      "UserFieldsColWidths=90;;x;80\nFirstRun=0\n"
      "[Program]\nBrowser=firefox\nBrowserParams=-new %1\nLanguage=german.lng\n"
      "[Display]\nFont.Name=Arial\nFont.Size=10\nFont.Style=0100 and more\nFont.Charset=204\n"
      "Font.Color=255\nShowServiceItemSendMail=0\nServiceItemSign=_!\nShowExt=0\n"
      "ShowPostalCodeBeforeRegion=1\n"
      "[Face]\nFont0.Name=Verdana\nFont0.Size=x\nFont0.Styles=11\nFont2.HAlign=2\nFont3.Name="
      "Arial\n"
      "[ImportExport]\nExportInUTF8=1\nExportDateFormat=1\nExportFileName=all.vcf\n"
      "ImportUnusedFields=0\nImportNameSource=1\n"
      "[Formats]\nFullName=%L, %F\n");
  TSettings s(Module(), TFontDescription{});
  EXPECT_EQ(s.State.ViewContactWindow.Left, 10);
  EXPECT_TRUE(s.State.ViewContactWindow.Maximized);
  EXPECT_EQ(s.State.ViewContactWindow.Right, 425);
  EXPECT_EQ(s.State.EditPage, 3);
  // A list keeps its positions: from 90;;x;80 the empty place and the x each become -1, so 80
  // stays the fourth width.
  EXPECT_EQ(s.State.UserFieldsColWidths, (std::vector<int>{90, -1, -1, 80}));
  EXPECT_FALSE(s.State.FirstRun);
  EXPECT_EQ(s.Files.LanguageFileName, dir_.Folder() + "Language/german.lng");
  // Of "0100 and more" the first four characters count, which gives italic alone.
  EXPECT_EQ(s.Display.Font, (TFontDescription{"Arial", 10, kFontItalic, 204, 255}));
  EXPECT_FALSE(s.Display.ShowServiceItemSendMail);
  // The stored sign _! comes out with # in place of the underscore and a space at its end.
  EXPECT_EQ(s.Display.ServicePrefix, "#! ");
  EXPECT_FALSE(s.Display.ShowExt);
  // ShowExt=0 also empties the extension, which is ".vcf" otherwise.
  EXPECT_EQ(s.Display.ContactExtension, "");
  EXPECT_TRUE(s.Display.ShowPostalCodeBeforeRegion);
  EXPECT_EQ(s.Face[0].Name, "Verdana");
  EXPECT_EQ(s.Face[0].Size, 8);  // not a number: the element's own value
  // Font0.Styles=11 has two digits instead of four and sets no style, not bold and italic.
  EXPECT_EQ(s.Face[0].Styles, 0);
  EXPECT_EQ(s.Face[2].HAlign, 2);
  EXPECT_EQ(s.Face[3].Name, "Arial");
  EXPECT_TRUE(s.Export.ExportInUTF8);
  EXPECT_EQ(s.Export.ExportDateFormat, TExportDateFormat::kExtended);
  EXPECT_EQ(s.Export.ExportFileName, "all.vcf");
  EXPECT_FALSE(s.Export.ImportUnusedFields);
  EXPECT_EQ(s.Export.ImportNameSource, TImportNameSource::kVCardProperties);
  EXPECT_EQ(s.Formats.FullName, "%L, %F");
}

// A settings file or a language file far larger than any the plugin writes or ships is not read
// (each is read at every start), named for the user, and the settings file is not overwritten.
TEST_F(SettingsTest, LeavesHugeSettingsAndLanguageFilesUnreadAndNamesThem) {
  // The padding alone is as long as the limit, so the lines in front of it push the file over.
  // ShowExt=0 stands first so that reading even the beginning of the file would show.
  const std::string huge = "[Display]\nShowExt=0\n" + std::string(kMaxIniFileBytes, ';');
  WriteIni(huge);
  dir_.Write("Language/huge.lng", "[LangFileInfo]\nLangNameEng=Huge\n" + huge);
  dir_.Write("Language/small.lng", "[LangFileInfo]\nLangNameEng=Small\n");
  {
    TSettings s(Module(), TFontDescription{});
    EXPECT_TRUE(s.Display.ShowExt) << "the huge file was read";
    // The settings file comes first, then the language file, each with its full path. The small
    // file beside it is still listed, so one refused file does not stop the search.
    EXPECT_EQ(s.Files.RefusedFiles,
              (std::vector<std::string>{s.Files.IniFileName, dir_.Path("Language/huge.lng")}));
    EXPECT_EQ(s.Languages.size(), 1u);
    EXPECT_TRUE(s.Languages.contains("Small"));
  }
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both huge strings on a failure.
  EXPECT_TRUE(dir_.Read("Linnet.ini") == std::string(kBom) + huge)
      << "a file not read was overwritten";
}

TEST_F(SettingsTest, ExportVCardVersionIsReadAndSavedAsItsText) {
  const struct {
    std::string_view stored;
    TVCardVersion version;
    std::string_view saved;
  } cases[] = {
      {"", TVCardVersion::k21, "2.1"},      {"3.0", TVCardVersion::k30, "3.0"},
      {" 4.0 ", TVCardVersion::k40, "4.0"}, {"4", TVCardVersion::k21, "2.1"},
      {"2.1", TVCardVersion::k21, "2.1"},
  };
  // Spaces around the number do no harm and are gone after saving, but the text must otherwise
  // match: "4" is not taken for 4.0 and falls back to 2.1, which is then written over it.
  for (const auto& c : cases) {
    WriteIni("[ImportExport]\nExportVCardVersion=" + std::string(c.stored) + "\n");
    {
      TSettings s(Module(), TFontDescription{});
      EXPECT_EQ(s.Export.ExportVCardVersion, c.version) << c.stored;
    }
    EXPECT_EQ(SavedIni().ReadString("ImportExport", "ExportVCardVersion", ""), c.saved) << c.stored;
  }
}

TEST_F(SettingsTest, DisplayFontDefaultsToTheGivenFont) {
  // Only the size is in the file, so 12 replaces the 9 of form_font and the other four values are
  // those of form_font.
  WriteIni("[Display]\nFont.Size=12\n");
  const TFontDescription form_font{"MS Sans Serif", 9, kFontBold, 0, 0x123456};
  TSettings s(Module(), form_font);
  EXPECT_EQ(s.Display.Font, (TFontDescription{"MS Sans Serif", 12, kFontBold, 0, 0x123456}));
}

TEST_F(SettingsTest, ImportUseFieldsBecomesImportNameSourceAndIsDeleted) {
  // The two keys contradict each other on purpose: ImportUseFields=1 wins over ImportNameSource=0,
  // and its meaning is saved under the newer key as 1.
  WriteIni("[ImportExport]\nImportUseFields=1\nImportNameSource=0\n");
  {
    TSettings s(Module(), TFontDescription{});
    EXPECT_EQ(s.Export.ImportNameSource, TImportNameSource::kVCardProperties);
  }
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.ReadString("ImportExport", "ImportNameSource", ""), "1");
  EXPECT_FALSE(ini.ValueExists("ImportExport", "ImportUseFields"));
}

TEST_F(SettingsTest, FullNameSeqReplacesFullNameAndIsDeleted) {
  // Each digit names a part, 0 to 3 for %P, %F, %M and %L, and the suffix stays last. So 3210
  // gives %L first and the others in brackets with a space before them. A sequence that is too
  // short or holds another character, such as 12 or 4x01, gives the default format. The stored
  // FullName=%N loses in each case.
  const struct {
    std::string_view sequence;
    std::string_view format;
  } cases[] = {
      {"3210", "%L[ %M][ %F][ %P][, %S]"},
      {"12", "%P[ %F][ %M][ %L][, %S]"},
      {"4x01", "%P[ %F][ %M][ %L][, %S]"},
  };
  for (const auto& c : cases) {
    WriteIni("[Formats]\nFullName=%N\nFullNameSeq=" + std::string(c.sequence) + "\n");
    {
      TSettings s(Module(), TFontDescription{});
      EXPECT_EQ(s.Formats.FullName, c.format) << c.sequence;
    }
    const TIniFile ini = SavedIni();
    EXPECT_EQ(ini.ReadString("Formats", "FullName", ""), c.format) << c.sequence;
    EXPECT_FALSE(ini.ValueExists("Formats", "FullNameSeq")) << c.sequence;
  }
}

TEST_F(SettingsTest, CollapsedGroupsAreMergedOnSaveAndOtherKeysKept) {
  // A value holds the state in the contact view, then that in the edit dialog, separated by a
  // semicolon. A lone 1 means collapsed in the view and open in the dialog.
  WriteIni("[CollapsedGroups]\nWork=1\nHome=1;0\nUnknown=0;1\n");
  {
    TSettings s(Module(), TFontDescription{});
    EXPECT_EQ(s.ViewCollapsedGroups.at("Work"), true);
    EXPECT_EQ(s.EditCollapsedGroups.at("Work"), false);
    // What the windows do while the plugin runs: the edit dialog knows only some groups.
    s.ViewCollapsedGroups = {{"Work", true}, {"Home", false}};
    // Work is missing here and is saved as "1" from the view alone. Home is in both maps and gives
    // "0;1". Personal is only here, so its view state is written as 0 and it goes to the end.
    // Unknown is in neither map and keeps its line.
    s.EditCollapsedGroups = {{"Home", true}, {"Personal", true}};
  }
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.ReadSectionValues("CollapsedGroups"),
            (std::vector<std::pair<std::string, std::string>>{
                {"Work", "1"}, {"Home", "0;1"}, {"Unknown", "0;1"}, {"Personal", "0;1"}}));
}

TEST_F(SettingsTest, ExistingAnsiFileStaysAnsiAndKeepsForeignKeys) {
  // Without a byte order mark the file is read in the ANSI code page, 1252 here, where \xE9 is é.
  // Saving has to write the same single byte again; a mark or UTF-8 bytes would change the
  // encoding for other readers of the file.
  dir_.Write("Linnet.ini", "[Display]\r\nFont.Name=Caf\xE9\r\n[Mine]\r\nNote=kept\r\n");
  {
    TSettings s(Module(), TFontDescription{});
    EXPECT_EQ(s.Display.Font.Name, "Café");
  }
  const auto bytes = dir_.Read("Linnet.ini");
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(bytes->starts_with(kBom));
  EXPECT_NE(bytes->find("Font.Name=Caf\xE9\r\n"), std::string::npos);
  EXPECT_NE(bytes->find("[Mine]\r\nNote=kept\r\n"), std::string::npos);
}

TEST_F(SettingsTest, SavingKeepsWhatOthersWroteToTheFileMeanwhile) {
  WriteIni("[Display]\nShowExt=1\n[SyncAccounts]\nAccount1=Old\n");
  {
    TSettings s(Module(), TFontDescription{});
    s.Display.ShowExt = false;
    // The sync's accounts are written by a file object of their own while the module runs.
    TIniFile other(dir_.Path("Linnet.ini"));
    // UpdateFile below has to run before s is destroyed. The save of s must then start from the
    // file as it is by now: with the contents loaded at construction it would bring back
    // Account1=Old and lose the server. ServiceItemSign survives because the settings do not write
    // that key, while ShowExt is theirs and is overwritten.
    other.DeleteKey("SyncAccounts", "Account1");
    other.WriteString("SyncAccounts", "Account1", "Home");
    other.WriteString("SyncAccounts", "Account1.Server", "https://dav.example.com/");
    other.WriteString("Display", "ServiceItemSign", "_");
    ASSERT_TRUE(other.UpdateFile());
  }
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.ReadSectionValues("SyncAccounts"),
            (std::vector<std::pair<std::string, std::string>>{
                {"Account1", "Home"}, {"Account1.Server", "https://dav.example.com/"}}));
  EXPECT_EQ(ini.ReadString("Display", "ServiceItemSign", ""), "_");
  EXPECT_EQ(ini.ReadString("Display", "ShowExt", ""), "0") << "its own keys are saved";
}

TEST_F(SettingsTest, NothingIsWrittenFromACdRomDrive) {
  ScopedEnv cdrom("LINNET_CDROM_FOLDER", dir_.Folder());
  // Both keys would normally change the file at saving: FirstRun would become 0 and
  // ImportUseFields would be replaced by ImportNameSource. Together with the changed ExportInUTF8,
  // a save that still took place would show in the comparison.
  WriteIni("[State]\nFirstRun=1\n[ImportExport]\nImportUseFields=1\n");
  const auto before = dir_.Read("Linnet.ini");
  {
    TSettings s(Module(), TFontDescription{});
    EXPECT_TRUE(s.Files.OnCdRom);
    s.Export.ExportInUTF8 = true;
  }
  EXPECT_EQ(dir_.Read("Linnet.ini"), before);
}

}  // namespace
}  // namespace linnet
