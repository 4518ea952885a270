// The configuration dialog's custom-field list: column widths fitted to the font and the
// language in use where the user set none, the user's own widths kept, and the settings left as
// they were when the user did not touch a column.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "options_windows.h"

namespace linnet {
namespace {

using kit::FormDriver;
using Widths = std::vector<int>;

// A translation whose vCard-property caption is longer than its column as designed.
const char kGerman[] =
    "[LangFileInfo]\r\nLangNameEng=German\r\nLangName=Deutsch\r\n"
    "[EditCustomFieldProperties]\r\n1_1=Eigenschaft der Visitenkarte\r\n";
const char kGermanName[] = "German (Deutsch)";
const Widths kDesign = {90, 90, 80, 80};

class OptionsColumnsTest : public ::testing::Test,
                           public testing::UiFixture,
                           public testing::OptionsWindows {
 protected:
  OptionsColumnsTest()
      : UiFixture({{"german.lng", kGerman}}), OptionsWindows(static_cast<UiFixture&>(*this)) {}

  // The dialog is made once the test has given the settings their widths.
  TfmMainOptions& Options() {
    if (!options) {
      options.emplace(tk, *settings, *language, Windows());
      options->RegisterTexts(*language);
      options->SetContactEditor(&editor);
      options->FillLanguageList(language->ApplyStartupLanguage());
    }
    return *options;
  }
  kit::ModalResult Run(std::function<void(FormDriver&)> act) {
    tk.WhenShownOnce("fmMainOptions", std::move(act));
    return Options().ShowModal();
  }
  static Widths ColumnWidths(const kit::ListView& list) {
    Widths widths;
    for (int i = 0; i < list.ColumnCount(); ++i) widths.push_back(list.ColumnWidth(i));
    return widths;
  }
  // Every caption shows whole (the header's margins included), and the columns lie inside the
  // list's frame.
  void ExpectCaptionsFit(const kit::ListView& list) {
    int total = 0;
    for (int i = 0; i < list.ColumnCount(); ++i) {
      const std::string& caption = list.Columns()[static_cast<size_t>(i)].caption;
      EXPECT_GE(list.ColumnWidth(i), tk.TextExtent(list.GetFont(), caption).width + 12) << caption;
      total += list.ColumnWidth(i);
    }
    EXPECT_LE(total, list.Width() - 4);
  }

  std::optional<TfmMainOptions> options;
};

TEST_F(OptionsColumnsTest, ColumnsWithoutTheUsersWidthsFitALargerFontAndOkKeepsTheSetting) {
  settings->Display.Font = {.Name = "Tahoma", .Size = 11};
  for (const char* button : {"btOk", "btCancel"}) {
    Run([&](FormDriver& d) {
      const auto& list = d.Get<kit::ListView>("lvUserFields");
      ExpectCaptionsFit(list);
      // They grow with the page, as the rest of the dialog does.
      for (int i = 0; i < 4; ++i) EXPECT_GT(list.ColumnWidth(i), kDesign[i]) << i;
      d.Click(button);
    });
    EXPECT_EQ(settings->State.UserFieldsColWidths, kDesign) << button;
  }
}

TEST_F(OptionsColumnsTest, TheUsersWidthsStayEvenWhereTheirCaptionsNeedMore) {
  settings->Display.Font = {.Name = "Tahoma", .Size = 11};
  settings->State.UserFieldsColWidths = {50, 60, 70, 40};
  Run([](FormDriver& d) {
    EXPECT_EQ(ColumnWidths(d.Get<kit::ListView>("lvUserFields")), (Widths{50, 60, 70, 40}));
    d.Click("btOk");
  });
  EXPECT_EQ(settings->State.UserFieldsColWidths, (Widths{50, 60, 70, 40}));
}

TEST_F(OptionsColumnsTest, ALanguageChosenRefitsAtOnceAndCancelFitsEnglishAgain) {
  Run([](FormDriver& d) {
    auto& list = d.Get<kit::ListView>("lvUserFields");
    // The headless metrics: 6 pixels a character at 8 points; 14 pixels of margins.
    EXPECT_EQ(ColumnWidths(list), (Widths{90, 14 * 6 + 14, 80, 80}));
    d.Select("lbxOptionsPages", kPageLanguage);
    d.SelectText("cbLanguage", kGermanName);
    // The longer caption takes its room; the others give back what lies beyond their captions,
    // the last column first, so that the columns stay inside the list.
    EXPECT_EQ(list.ColumnWidth(1), 28 * 6 + 14);
    EXPECT_EQ(ColumnWidths(list), (Widths{87, 182, 5 * 6 + 14, 4 * 6 + 14}));
    d.Click("btCancel");
    EXPECT_EQ(ColumnWidths(list), (Widths{90, 98, 80, 80}));
  });
  EXPECT_EQ(settings->State.UserFieldsColWidths, kDesign);
}

TEST_F(OptionsColumnsTest, AColumnTheUserWidensIsStoredAndKeptInAnotherLanguage) {
  Run([](FormDriver& d) {
    d.Get<kit::ListView>("lvUserFields").UserColumnResized(1, 150);
    d.Click("btOk");
  });
  EXPECT_EQ(settings->State.UserFieldsColWidths, (Widths{90, 150, 80, 80}));
  Run([](FormDriver& d) {
    const auto& list = d.Get<kit::ListView>("lvUserFields");
    EXPECT_EQ(list.ColumnWidth(1), 150);
    d.Select("lbxOptionsPages", kPageLanguage);
    d.SelectText("cbLanguage", kGermanName);
    EXPECT_EQ(list.ColumnWidth(1), 150);
    d.Click("btOk");
  });
  EXPECT_EQ(settings->State.UserFieldsColWidths[1], 150);
}

TEST_F(OptionsColumnsTest, WidthsTheFileCouldNotGiveAreFittedAndStayAsTheyWere) {
  // One width, and one that is no number: the dialog is made after the settings were read.
  settings->State.UserFieldsColWidths = {-1};
  Run([](FormDriver& d) {
    EXPECT_EQ(ColumnWidths(d.Get<kit::ListView>("lvUserFields")), (Widths{90, 98, 80, 80}));
    d.Click("btOk");
  });
  EXPECT_EQ(settings->State.UserFieldsColWidths, (Widths{-1, 90, 80, 80}));
}

}  // namespace
}  // namespace linnet
