/*
 * Checks how the plugin picks its language at startup. On a first run the first word of the host's
 * language file is compared with the listed languages, then the Windows language id is tried, and
 * built-in English is the last resort. Later runs take the file name saved in the settings. The
 * fixture lays out a host, a plugin folder and a registry file in one temporary folder; all of
 * these must be in place before MakeSettings, which reads them.
 */
#include "settings/language_choice.h"

#include <gtest/gtest.h>

#include "settings/language.h"
#include "settings/settings.h"
#include "test_files.h"

namespace linnet {
namespace {

using testing::PlainEnvironment;
using testing::ScopedEnv;
using testing::TempFolder;

// LangID is hexadecimal without a prefix, so 407 here is 0x407 in the code.
const std::string kGerman = "[LangFileInfo]\nLangNameEng=German\nLangName=Deutsch\nLangID=407\n";
const std::string kRussian = "[LangFileInfo]\nLangNameEng=Russian\nLangName=Russkij\nLangID=419\n";
const std::string kNoId = "[LangFileInfo]\nLangNameEng=Esperanto\n";

// A host installed in <dir>/tc with its INI file naming `language_ini`.
class LanguageChoiceTest : public ::testing::Test {
 protected:
  // An empty host_language_file leaves the named file unwritten, which gives a host whose INI
  // points to a file that is missing. May be called again in a test to change the host.
  void InstallHost(std::string_view language_ini, std::string_view host_language_file) {
    dir_.Write("wincmd.ini",
               "[Configuration]\r\nLanguageIni=" + std::string(language_ini) + "\r\n");
    if (!host_language_file.empty())
      dir_.Write("tc/Language/" + std::string(language_ini), host_language_file);
    // Restore the old values before setting new ones.
    ini_env_.reset();
    path_env_.reset();
    // make_unique builds the new object before the assignment destroys the old one. Without the
    // resets the old destructor would run last and put the earlier value back over the new one.
    ini_env_ = std::make_unique<ScopedEnv>("COMMANDER_INI", dir_.Path("wincmd.ini"));
    path_env_ = std::make_unique<ScopedEnv>("COMMANDER_PATH", dir_.Path("tc"));
  }
  // Takes lines of the form root\key\value=data. Call it once in a test, since it does not reset
  // an earlier variable first.
  void SetWindowsLanguage(std::string_view registry_lines) {
    registry_env_ = std::make_unique<ScopedEnv>("LINNET_REGISTRY_FILE",
                                                dir_.Write("registry.txt", registry_lines));
  }
  void InstallLanguages() {
    dir_.Write("plugin/Language/german.lng", kGerman);
    dir_.Write("plugin/Language/russian.lng", kRussian);
    dir_.Write("plugin/Language/esperanto.lng", kNoId);
  }
  std::unique_ptr<TSettings> MakeSettings() {
    return std::make_unique<TSettings>(dir_.Path("plugin/Linnet.wfx"), TFontDescription{});
  }

  PlainEnvironment env_;
  TempFolder dir_;
  // Declared after env_ and dir_, so the variables are restored before the folder and the plain
  // environment go away.
  std::unique_ptr<ScopedEnv> ini_env_, path_env_, registry_env_;
};

TEST_F(LanguageChoiceTest, FirstRunPicksTheLanguageOfTheHostLanguageFile) {
  InstallLanguages();
  InstallHost("wcmd_deu.lng", "Deutsch\r\n0=\"Datei\"\r\n");
  auto settings = MakeSettings();
  EXPECT_EQ(settings->HostLanguageFile, dir_.Path("tc/Language/wcmd_deu.lng"));
  // "Deutsch" matches the native name in german.lng. The result is the display name, while the
  // settings keep the bare file name and the full path separately.
  EXPECT_EQ(ChooseStartupLanguage(*settings), "German (Deutsch)");
  EXPECT_EQ(settings->Program.Language, "german.lng");
  EXPECT_EQ(settings->Files.LanguageFileName, dir_.Path("plugin/Language/german.lng"));
}

TEST_F(LanguageChoiceTest, StartupApplyUsesAndSavesTheChoice) {
  InstallLanguages();
  // This time the first word matches the English name, and the text after the blank is ignored.
  InstallHost("wcmd_rus.lng", "Russian ;Russkij\r\n");
  {
    auto settings = MakeSettings();
    TLanguage language(*settings);
    EXPECT_EQ(language.ApplyStartupLanguage(), "Russian (Russkij)");
    EXPECT_EQ(language.LangID(), 0x419);
  }
  // Later runs keep the saved choice, whatever the host says.
  InstallHost("wcmd_deu.lng", "Deutsch\r\n");
  // The first settings object is gone by now, so the choice can have reached this one only through
  // the file on disk.
  auto settings = MakeSettings();
  EXPECT_FALSE(settings->State.FirstRun);
  EXPECT_EQ(ChooseStartupLanguage(*settings), "Russian (Russkij)");
}

TEST_F(LanguageChoiceTest, WithoutHostLanguageFileTheHostSpeaksEnglish) {
  InstallLanguages();
  dir_.Write("plugin/Language/english.lng", "[LangFileInfo]\nLangNameEng=English\n");
  InstallHost("", "");
  auto settings = MakeSettings();
  // An empty LanguageIni gives an empty path, which stands for a host in English and so matches
  // english.lng.
  EXPECT_EQ(settings->HostLanguageFile, "");
  EXPECT_EQ(ChooseStartupLanguage(*settings), "English");
}

TEST_F(LanguageChoiceTest, UnmatchedHostLanguageFallsBackToTheWindowsLanguage) {
  InstallLanguages();
  InstallHost("wcmd_fra.lng", "Francais\r\n");
  // No listed language is called Francais, so the id 0419 is read as hexadecimal and matched with
  // the LangID 419 of russian.lng.
  SetWindowsLanguage("HKLM\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Language\\Default=0419\n");
  auto settings = MakeSettings();
  EXPECT_EQ(ChooseStartupLanguage(*settings), "Russian (Russkij)");
  EXPECT_EQ(settings->Program.Language, "russian.lng");
}

TEST_F(LanguageChoiceTest, UnreadableHostFilesFallBackToTheUserLocale) {
  InstallLanguages();
  InstallHost("wcmd_missing.lng", "");
  // Default does not parse as a number, so the search moves on to the user's Locale, where
  // 00000407 is 0x407 and means German.
  SetWindowsLanguage(
      "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Language\\Default=none\n"
      "HKCU\\Control Panel\\International\\Locale=00000407\n");
  auto settings = MakeSettings();
  EXPECT_EQ(ChooseStartupLanguage(*settings), "German (Deutsch)");
}

TEST_F(LanguageChoiceTest, NothingMatchingGivesBuiltInEnglish) {
  InstallLanguages();
  InstallHost("wcmd_fra.lng", "Francais\r\n");
  auto settings = MakeSettings();
  // No Windows language is known: the file without LangID must not be taken for it.
  EXPECT_EQ(WindowsLanguageId(), 0);
  EXPECT_EQ(ChooseStartupLanguage(*settings), kDefaultEnglishName);
  EXPECT_EQ(settings->Program.Language, "");
}

TEST_F(LanguageChoiceTest, LaterRunWithAVanishedFileGivesBuiltInEnglish) {
  InstallLanguages();
  // Written before the settings are built, so they start as a later run. The saved name is not
  // among the listed files, and no error comes of it.
  dir_.Write("plugin/Linnet.ini", "[State]\nFirstRun=0\n[Program]\nLanguage=gone.lng\n");
  auto settings = MakeSettings();
  EXPECT_EQ(ChooseStartupLanguage(*settings), kDefaultEnglishName);
}

TEST(HostLanguageName, IsTheFirstWordOfTheFile) {
  PlainEnvironment env;
  TempFolder dir;
  EXPECT_EQ(HostLanguageName(""), "English");
  // Leading blanks are skipped and the word ends at the next blank.
  EXPECT_EQ(HostLanguageName(dir.Write("a.lng", "  Deutsch (German)\r\n")), "Deutsch");
  // The literal is split because a hex escape swallows all hex digits after it, and the "a" of
  // "ais" would become part of \xE7.
  EXPECT_EQ(HostLanguageName(dir.Write("b.lng",
                                       "Fran\xE7"
                                       "ais\r\n")),
            "Français");
  EXPECT_EQ(HostLanguageName(dir.Write("c.lng", "\xEF\xBB\xBFРусский\r\n")), "Русский");
  // A word without an end is cut at 255 bytes.
  EXPECT_EQ(HostLanguageName(dir.Write("d.lng", std::string(300, 'x'))), std::string(255, 'x'));
  // A missing file gives no name at all, unlike the empty path above, which gives English. The
  // caller can then go on to the Windows language.
  EXPECT_EQ(HostLanguageName(dir.Path("missing.lng")), std::nullopt);
}

}  // namespace
}  // namespace linnet
