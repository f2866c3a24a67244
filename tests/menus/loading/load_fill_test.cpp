// The fill bar arithmetic: a running sum of the reported progress, saturating at exactly 1,
// and the percentage label's text.
#include "menus/loading/load_fill.h"

#include <gtest/gtest.h>

namespace gloam {
namespace {

TEST(LoadFill, ThreeTenthsPerFrameFillTheBarOnTheFourthFrame) {
  float fill = 0;
  std::vector<float> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(fill = addProgress(fill, 0.3f));
  EXPECT_LT(frames[2], 1.0f);
  EXPECT_EQ(frames[3], 1.0f);  // exactly 1, so the activation test can compare with ==
  EXPECT_EQ(addProgress(frames[3], 0.3f), 1.0f);
}

TEST(LoadFill, TheFillIsTheSumOfProgressNotTheProgress) {
  float fill = 0;
  for (float p : {0.1f, 0.1f, 0.2f}) fill = addProgress(fill, p);
  EXPECT_NEAR(fill, 0.4f, 1e-6);
  EXPECT_EQ(addProgress(0.95f, 0.9f), 1.0f);
  EXPECT_EQ(addProgress(0.0f, 0.0f), 0.0f);
}

TEST(LoadFill, PercentLabelHasNoDecimalsAndNoSign) {
  struct Case {
    float fill;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "0"}, Case{0.5f, "50"}, Case{0.9f, "90"}, Case{1, "100"}, Case{0.3f, "30"}, Case{0.004f, "0"},
        Case{0.126f, "13"}, Case{0.6f + 0.3f, "90"}, Case{0.285f, "29"}, Case{0.005f, "1"}})
    EXPECT_EQ(percentLabel(c.fill), c.text) << c.fill;
}

}  // namespace
}  // namespace gloam
