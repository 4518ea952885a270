// The configuration dialog's custom-field list: column widths fitted to the font, the language
// and the fields in use where the user set none (the columns share the list by their captions
// and cells, with no blank stub beside the last), the user's own widths kept, and the settings
// left as they were when the user did not touch a column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
  // What a column's caption or cell needs: the text and 14 pixels of margins.
  int Room(const kit::ListView& list, const std::string& text) {
    return tk.TextExtent(list.GetFont(), text).width + 14;
  }
  int Need(const kit::ListView& list, int column) {
    int need = Room(list, list.Columns()[static_cast<size_t>(column)].caption);
    for (const kit::ListItem& item : list.Items()) {
      const size_t sub = static_cast<size_t>(column - 1);
      const std::string& text = column == 0                   ? item.caption
                                : sub < item.sub_items.size() ? item.sub_items[sub]
                                                              : std::string();
      if (!text.empty()) need = std::max(need, Room(list, text));
    }
    return need;
  }
  // Every caption and every cell shows whole where the list has the room; where it has not,
  // only the widest columns are cut, to one width (or to their captions' room). The columns end
  // at the list's edge inside its frame (or beside the vertical scroll bar the rows need).
  void ExpectSharedByContent(const kit::ListView& list) {
    ASSERT_GT(list.Count(), 0);
    int total = 0;
    int cut_to = 0;
    int widest_whole = 0;
    for (int i = 0; i < list.ColumnCount(); ++i) {
      const int width = list.ColumnWidth(i);
      const int caption = Room(list, list.Columns()[static_cast<size_t>(i)].caption);
      EXPECT_GE(width, caption) << i;
      if (width < Need(list, i) && width > caption) {
        if (cut_to != 0) {
          EXPECT_LE(std::abs(width - cut_to), 1) << i;
        }
        cut_to = std::max(cut_to, width);
      } else if (width >= Need(list, i) && Need(list, i) > caption) {
        widest_whole = std::max(widest_whole, Need(list, i));
      }
      total += width;
    }
    if (cut_to != 0) {
      EXPECT_LE(widest_whole, cut_to + 1);
    }
    const int inner = list.Width() - 4;
    EXPECT_LE(total, inner);
    EXPECT_GE(total, inner - tk.backend().ScrollBarWidth());
  }

  std::optional<TfmMainOptions> options;
};

TEST_F(OptionsColumnsTest, ColumnsWithoutTheUsersWidthsFitALargerFontAndOkKeepsTheSetting) {
  settings->Display.Font = {.Name = "Tahoma", .Size = 11};
  for (const char* button : {"btOk", "btCancel"}) {
    Run([&](FormDriver& d) {
      ExpectSharedByContent(d.Get<kit::ListView>("lvUserFields"));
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
  Run([&](FormDriver& d) {
    auto& list = d.Get<kit::ListView>("lvUserFields");
    ExpectSharedByContent(list);
    const Widths english = ColumnWidths(list);
    d.Select("lbxOptionsPages", kPageLanguage);
    d.SelectText("cbLanguage", kGermanName);
    // The longer caption takes its room (the headless metrics: 6 pixels a character at 8
    // points), the others give way, and the columns stay inside the list.
    EXPECT_GE(list.ColumnWidth(1), 28 * 6 + 14);
    EXPECT_GT(list.ColumnWidth(1), english[1]);
    ExpectSharedByContent(list);
    d.Click("btCancel");
    EXPECT_EQ(ColumnWidths(list), english);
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
  Run([&](FormDriver& d) {
    ExpectSharedByContent(d.Get<kit::ListView>("lvUserFields"));
    d.Click("btOk");
  });
  EXPECT_EQ(settings->State.UserFieldsColWidths, (Widths{-1, 90, 80, 80}));
}

}  // namespace
}  // namespace linnet
