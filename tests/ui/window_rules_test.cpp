// The window check's rules, as both of its sides (headless and Win32) apply them.
#include "ui/kit/check/window_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace linnet::kit::window_check {
namespace {

TEST(WindowRules, TextsCutAtTheirControlsEdges) {
  // A push button: 3 pixels of air each side of the text, a picture's frame of 2.
  EXPECT_FALSE(PushButtonCut(true, {69, 13}, {}, {75, 25}));
  // 69 + 3 + 3 is 75 and just fits; one pixel more is cut. A picture has 2 on each side: 21 + 4
  // fits in 25, 22 + 4 does not.
  EXPECT_TRUE(PushButtonCut(true, {70, 13}, {}, {75, 25}));
  EXPECT_FALSE(PushButtonCut(false, {}, {{21, 21}}, {25, 25}));
  EXPECT_TRUE(PushButtonCut(false, {}, {{22, 21}}, {25, 25}));
  EXPECT_TRUE(PushButtonCut(true, {40, 13}, {{16, 16}}, {65, 25}));  // 46 + 16 + 4 gap
  EXPECT_FALSE(PushButtonCut(true, {40, 13}, {{16, 16}}, {66, 25}));
  // A check box's mark and gap take 18 pixels.
  EXPECT_FALSE(CheckBoxCut({82, 13}, {100, 17}));
  EXPECT_TRUE(CheckBoxCut({83, 13}, {100, 17}));
  EXPECT_TRUE(LabelCut({50, 14}, {50, 13}));
  EXPECT_FALSE(EditCut(13, 13));
  EXPECT_TRUE(EditCut(14, 13));
  EXPECT_TRUE(ComboBoxCut(80, 17, 102));  // 80 + 17 + 6
  EXPECT_FALSE(ComboBoxCut(80, 17, 103));
  // The widest item decides: 97 is cut in a box of 100 and 96 is not, so 4 pixels are needed
  // beside the text.
  EXPECT_TRUE(ListBoxCut({10, 97}, 100));
  EXPECT_FALSE(ListBoxCut({10, 96}, 100));
  EXPECT_FALSE(GroupCut(0, 5));
  EXPECT_TRUE(GroupCut(40, 51));
}

// A caption needs 12 pixels beside its text, so 78 just fits in a column of 90. The widths are
// also summed: 90 + 10 fits in 100, 60 + 41 does not.
TEST(WindowRules, AListViewIsCutByACaptionOrByColumnsPastItsEdge) {
  EXPECT_FALSE(ListViewCut({{.caption_width = 78, .width = 90}, {.width = 10}}, 100));
  EXPECT_TRUE(ListViewCut({{.caption_width = 79, .width = 90}}, 100));
  EXPECT_FALSE(ListViewCut({{.caption_width = 0, .width = 5}}, 100)) << "no caption";
  EXPECT_TRUE(ListViewCut({{.width = 60}, {.width = 41}}, 100));
}

// The overlap checks come in pairs that differ in a single flag, so each pair shows which flag
// turns the answer. A cover is meant only when both of its flags are set.
TEST(WindowRules, OverlapsAndCoversThatAreMeant) {
  EXPECT_TRUE(OverlapMeant(false, true, true, false)) << "an editor over the grid";
  EXPECT_FALSE(OverlapMeant(false, true, false, false)) << "a grid over a control";
  EXPECT_TRUE(OverlapMeant(true, false, false, false));
  EXPECT_FALSE(OverlapMeant(true, false, true, false));
  EXPECT_TRUE(OverlapMeant(false, false, true, true)) << "arrows on their edit";
  EXPECT_FALSE(OverlapMeant(false, false, true, false));
  EXPECT_TRUE(CoverMeant(true, true));
  EXPECT_FALSE(CoverMeant(true, false));
  EXPECT_FALSE(CoverMeant(false, true));
}

// The numbers are written as left, top, width, height. A flag that is off leaves no word; those
// that are on follow in a fixed order, and each overlapped control gets an entry of its own.
TEST(WindowRules, TheInspectLine) {
  EXPECT_EQ(InspectLine("fmA", "edName", "Edit",
                        {.left = 8,
                         .top = 24,
                         .width = 85,
                         .height = 21,
                         .covered = false,
                         .cut = false,
                         .overlaps = {},
                         .blank = false}),
            "inspect fmA edName Edit 8,24,85,21");
  EXPECT_EQ(InspectLine("fmA", "btOk", "Button",
                        {.left = -1,
                         .top = 2,
                         .width = 3,
                         .height = 4,
                         .covered = true,
                         .cut = true,
                         .overlaps = {"a", "b"},
                         .blank = true}),
            "inspect fmA btOk Button -1,2,3,4 covered cut overlaps=a overlaps=b blank");
}

}  // namespace
}  // namespace linnet::kit::window_check
