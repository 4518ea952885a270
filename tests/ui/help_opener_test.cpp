// Opening help: which file, which command line, which program; nothing is started for real.
#include "ui/dialogs/help_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/message_box.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;

std::string LanguageFile(const std::string& english, int id_hex) {
  char id[16];
  std::snprintf(id, sizeof(id), "%X", id_hex);
  return "[LangFileInfo]\r\nLangNameEng=" + english + "\r\nLangName=" + english +
         "\r\nLangID=" + id + "\r\n";
}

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
    for (std::string_view name : help_files)
      fixture->dir.Write("Help/" + std::string(name), "<html>");
    box = std::make_unique<TfmMessage>(fixture->tk, *fixture->language);
    opener =
        std::make_unique<THelpOpener>(fixture->tk, *fixture->settings, *fixture->language, *box);
  }
  std::string Help(std::string_view name) const {
    return fixture->settings->Files.HelpFolder + std::string(name);
  }
  const std::vector<std::string>& Started() { return fixture->tk.shell().StartedProcesses(); }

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
  for (int id : {0, 0x409, 0x407, 0x415, 0x418}) EXPECT_FALSE(UsesRussianHelp(id)) << id;
}

TEST_F(HelpTest, MissingHelpFileIsReportedAndNothingStarts) {
  SetUpWith({});
  fixture->tk.WhenShown("fmMessage", [](FormDriver& d) { d.Click("btOK"); });
  opener->OpenHelp(testing::UiFixture::kHostWindow, "format");
  ASSERT_EQ(fixture->tk.ShownForms().size(), 1u);
  EXPECT_EQ(fixture->tk.ShownForms()[0].text,
            "Help file \"" + Help("English.html") + "\" not found.");
  EXPECT_TRUE(Started().empty());
}

TEST_F(HelpTest, ConfiguredBrowserGetsTheQuotedAddressWithTheAnchor) {
  SetUpWith({"English.html"});
  const std::string browser = fixture->dir.Write("Programs/My Browser.exe", "");
  fixture->settings->Program.Browser = browser;
  fixture->settings->Program.BrowserParams = "%1";
  opener->OpenHelp(testing::UiFixture::kHostWindow, "view_contact");
  ASSERT_EQ(Started().size(), 1u);
  EXPECT_EQ(Started()[0],
            "\"" + browser + "\" \"file://" + Help("English.html") + "#view_contact\"");
  EXPECT_TRUE(fixture->tk.ShownForms().empty());

  fixture->settings->Program.BrowserParams = "-new %0";
  EXPECT_EQ(HelpCommandLine(fixture->tk.shell(), fixture->settings->Program, "/h/a b.html", "x"),
            "\"" + browser + "\" -new \"file:///h/a b.html\"");
}

TEST_F(HelpTest, SystemCommandKeepsTheAddressOneArgument) {
  SetUpWith({});
  TProgram program;  // no browser of its own
  const std::string file = "/help dir/English.html";
  const std::string address = "\"file:///help dir/English.html#config\"";
  struct Case {
    std::string registered;  // empty: no registered command
    std::string want;
  };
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
    testing::ScopedEnv use_registry("LINNET_REGISTRY_FILE", registry);
    EXPECT_EQ(HelpCommandLine(fixture->tk.shell(), program, file, "config"), c.want)
        << c.registered;
  }
}

TEST_F(HelpTest, ResolvesTheBrowserPathStepByStep) {
  SetUpWith({});
  kit::Shell& shell = fixture->tk.shell();
  const std::string direct = fixture->dir.Write("bin/direct.exe", "");
  const std::string expanded = fixture->dir.Write("env/viewer.exe", "");
  const std::string registered = fixture->dir.Write("apps/firefox.exe", "");
  testing::ScopedEnv folder("LINNET_TEST_PROGRAMS", fixture->dir.Path("env"));
  const std::string registry = fixture->dir.Write(
      "registry.txt",
      "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\firefox.exe\\=\"" +
          registered + "\"\r\n");
  testing::ScopedEnv use_registry("LINNET_REGISTRY_FILE", registry);
  fixture->tk.shell().SetSearchResult("opera", "C:\\Opera\\opera.exe");

  EXPECT_EQ(ResolveExecutablePath(shell, direct), direct);
  EXPECT_EQ(ResolveExecutablePath(shell, "%LINNET_TEST_PROGRAMS%/viewer.exe"), expanded);
  EXPECT_EQ(ResolveExecutablePath(shell, "C:/Old/opera"), "C:\\Opera\\opera.exe");
  EXPECT_EQ(ResolveExecutablePath(shell, "firefox"), registered);
  EXPECT_EQ(ResolveExecutablePath(shell, "nowhere.exe"), "");
  EXPECT_EQ(ResolveExecutablePath(shell, ""), "");
}

}  // namespace
}  // namespace linnet
