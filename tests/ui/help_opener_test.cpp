// Opening help: which file, which command line, which program; nothing is started for real.
#include "ui/dialogs/help_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "ui/dialogs/message_box.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;

// Writes the ID as bare hexadecimal digits, so 0x407 becomes "407". English and native name are
// the same, which makes the display name "German (German)".
std::string LanguageFile(const std::string& english, int id_hex) {
  char id[16];
  std::snprintf(id, sizeof(id), "%X", id_hex);
  return "[LangFileInfo]\r\nLangNameEng=" + english + "\r\nLangName=" + english +
         "\r\nLangID=" + id + "\r\n";
}

// Holds the fixture by pointer instead of inheriting it, so that a test can rebuild the whole
// environment for each of its cases.
class HelpTest : public ::testing::Test {
 protected:
  // A plugin with German (0x407) and Ukrainian (0x422) language files and the given help files.
  void SetUpWith(std::initializer_list<std::string_view> help_files) {
    opener.reset();  // the windows go before their toolkit
    box.reset();
    fixture = std::make_unique<testing::UiFixture>(
        std::initializer_list<std::pair<std::string_view, std::string>>{
            {"german.lng", LanguageFile("German", 0x407)},
            {"ukrainian.lng", LanguageFile("Ukrainian", 0x422)}});
    // Just the listed pages exist afterwards. An empty list gives a plugin without any help.
    for (std::string_view name : help_files)
      fixture->dir.Write("Help/" + std::string(name), "<html>");
    box = std::make_unique<TfmMessage>(fixture->tk, *fixture->language);
    opener =
        std::make_unique<THelpOpener>(fixture->tk, *fixture->settings, *fixture->language, *box);
  }
  // The name is appended directly, so HelpFolder has to end with a separator.
  std::string Help(std::string_view name) const {
    return fixture->settings->Files.HelpFolder + std::string(name);
  }
  // The reference points into the current fixture and must not be kept across SetUpWith, which
  // replaces it.
  const std::vector<std::string>& Started() { return fixture->tk.shell().StartedProcesses(); }

  // Declared first so that it is destroyed last: box and opener refer to its toolkit, settings and
  // language.
  std::unique_ptr<testing::UiFixture> fixture;
  std::unique_ptr<TfmMessage> box;
  std::unique_ptr<THelpOpener> opener;
};

TEST_F(HelpTest, ChoosesTheLanguagesOwnFileElseRussianOrEnglish) {
  struct Case {
    std::initializer_list<std::string_view> files;
    std::string language;
    std::string want;
  };
  // German prefers its own page and falls back to English. Ukrainian has no page here and belongs
  // to the Russian group, so it gets Russian.html. In the last row English is active, so the
  // German page that is present must be ignored.
  const Case cases[] = {
      {{"German.html", "English.html"}, "German (German)", "German.html"},
      {{"English.html", "Russian.html"}, "German (German)", "English.html"},
      {{"English.html", "Russian.html"}, "Ukrainian (Ukrainian)", "Russian.html"},
      {{"German.html", "English.html"}, std::string(kDefaultEnglishName), "English.html"},
  };
  for (const Case& c : cases) {
    SetUpWith(c.files);
    fixture->language->ApplyDisplayName(c.language);
    EXPECT_EQ(opener->HelpFile(), Help(c.want)) << c.language;
  }
}

TEST(HelpLanguages, RussianHelpServesItsGroupOnly) {
  for (int id : {0x419, 0x422, 0x423, 0x43F, 0x818, 0x819, 0x82C, 0x42C, 0x42B, 0x425, 0x437, 0x440,
                 0x426, 0x427, 0x843, 0x443}) {
    EXPECT_TRUE(UsesRussianHelp(id)) << id;
  }
  // The whole ID decides, not its primary language part: 0x418 is rejected although 0x818, with
  // the same low byte, is accepted above.
  for (int id : {0, 0x409, 0x407, 0x415, 0x418}) EXPECT_FALSE(UsesRussianHelp(id)) << id;
}

TEST_F(HelpTest, MissingHelpFileIsReportedAndNothingStarts) {
  SetUpWith({});
  fixture->tk.WhenShown("fmMessage", [](FormDriver& d) { d.Click("btOK"); });
  opener->OpenHelp(testing::UiFixture::kHostWindow, "format");
  // Exactly one form, the message, has been shown, and it names the full path that was looked for.
  ASSERT_EQ(fixture->tk.ShownForms().size(), 1u);
  EXPECT_EQ(fixture->tk.ShownForms()[0].text,
            "Help file \"" + Help("English.html") + "\" not found.");
  EXPECT_TRUE(Started().empty());
}

// Earlier settings could name a program that help started with any arguments: a settings file
// someone sent ran what it named. Help now opens in the system's browser for web addresses only.
TEST_F(HelpTest, ABrowserNamedInTheSettingsFileIsNotStarted) {
  SetUpWith({"English.html"});
  // Opener and box hold references to the settings and language that are replaced below, so they
  // have to go first.
  opener.reset();
  box.reset();
  // The program is created as a real file, so its absence cannot be the reason why it is not
  // started.
  const std::string program = fixture->dir.Write("Programs/evil.exe", "");
  fixture->dir.Write("Linnet.ini",
                     "[Program]\nBrowser=" + program + "\nBrowserParams=--run \"rm -rf ~\" %1\n");
  // The settings and the language read again, as the next start does.
  fixture->language.reset();
  fixture->settings.reset();
  // The path lies in the same folder as the Linnet.ini written above, which ties the new settings
  // to that file.
  fixture->settings =
      std::make_unique<TSettings>(fixture->dir.Path("Linnet.wfx"), TFontDescription{});
  fixture->language = std::make_unique<TLanguage>(*fixture->settings);
  box = std::make_unique<TfmMessage>(fixture->tk, *fixture->language);
  opener = std::make_unique<THelpOpener>(fixture->tk, *fixture->settings, *fixture->language, *box);
  // An empty registry file means no command is registered for web addresses, so the expected
  // command begins with the fallback iexplore.exe.
  const std::string registry = fixture->dir.Write("registry.txt", "");
  testing::ScopedEnv use_registry("LINNET_REGISTRY_FILE", registry);
  opener->OpenHelp(testing::UiFixture::kHostWindow, "view_contact");
  ASSERT_EQ(Started().size(), 1u);
  EXPECT_EQ(Started()[0], "iexplore.exe \"file://" + Help("English.html") + "#view_contact\"");
  EXPECT_TRUE(fixture->tk.ShownForms().empty());
}

// A language file's English name names its help page; one that is a path is not followed out of
// the help folder.
TEST_F(HelpTest, ALanguagesHelpPageIsABareFileNameInTheHelpFolder) {
  // Covers parent and subfolder paths with either slash, an absolute path, a drive prefix, the
  // bare parent folder, a control character and a wildcard.
  for (const char* name : {"../outside", "a/b", "..\\outside", "/tmp/outside", "C:outside", "..",
                           "Ger\tman", "Ger*"}) {
    opener.reset();
    box.reset();
    fixture = std::make_unique<testing::UiFixture>(
        std::initializer_list<std::pair<std::string_view, std::string>>{
            {"x.lng", LanguageFile(name, 0x407)}});
    fixture->dir.Write("Help/English.html", "<html>");
    // This page and the next one give "../outside" and "a/b" real targets. Falling back to
    // English.html then shows that the name was rejected, not that the page was missing.
    fixture->dir.Write("outside.html", "<html>");
    fixture->dir.Write("Help/a/b.html", "<html>");
    box = std::make_unique<TfmMessage>(fixture->tk, *fixture->language);
    opener =
        std::make_unique<THelpOpener>(fixture->tk, *fixture->settings, *fixture->language, *box);
    fixture->language->ApplyDisplayName(std::string(name) + " (" + name + ")");
    // Confirms that the language with the odd name was really loaded. Otherwise English.html could
    // be the answer simply because English was still active.
    ASSERT_TRUE(fixture->language->Current()) << name;
    EXPECT_EQ(fixture->language->Current()->LangNameEng, name);
    EXPECT_EQ(opener->HelpFile(), Help("English.html")) << name;
  }
  // Spaces, parentheses and letters outside ASCII are allowed in a page name.
  for (const char* name : {"German", "Deutsch (Schweiz)", "Ελληνικά"})
    EXPECT_TRUE(IsBareFileName(name)) << name;
}

TEST_F(HelpTest, SystemCommandKeepsTheAddressOneArgument) {
  SetUpWith({});
  // The path contains a space, so without quotes the address would split into two arguments. The
  // file need not exist, since only the command text is built.
  const std::string file = "/help dir/English.html";
  const std::string address = "\"file:///help dir/English.html#config\"";
  struct Case {
    std::string registered;  // empty: no registered command
    std::string want;
  };
  // A quoted "%1" is replaced without doubling the quotes, a bare %1 gains them, and a command
  // without %1 gets the address appended. With nothing registered, iexplore.exe is used.
  const Case cases[] = {
      {"", "iexplore.exe " + address},
      {"\"C:\\Web\\web.exe\" -url \"%1\"", "\"C:\\Web\\web.exe\" -url " + address},
      {"\"C:\\Web\\web.exe\" %1", "\"C:\\Web\\web.exe\" " + address},
      {"C:\\Web\\web.exe -nohome", "C:\\Web\\web.exe -nohome " + address},
  };
  for (const Case& c : cases) {
    const std::string registry =
        c.registered.empty()
            ? fixture->dir.Write("registry.txt", "")
            : fixture->dir.Write(
                  "registry.txt",
                  "HKLM\\Software\\Classes\\http\\shell\\open\\command\\=" + c.registered + "\r\n");
    // Lives for one pass of the loop, so each case reads its own registry content.
    testing::ScopedEnv use_registry("LINNET_REGISTRY_FILE", registry);
    EXPECT_EQ(HelpCommandLine(file, "config"), c.want) << c.registered;
  }
}

}  // namespace
}  // namespace linnet
