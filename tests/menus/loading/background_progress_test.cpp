// The background loader's progress on a large scene: it moves through values between 0 and
// 0.9 while the worker builds (what the loading bar shows), never goes back, and holds at 0.9
// until activation is allowed.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "menus/loading/temp_content.h"

namespace gloam {
namespace {

std::string manyEntities(int n) {
  std::string list = "[";
  for (int i = 0; i < n; ++i) {
    if (i) list += ",";
    list += R"({"name": "Crate )" + std::to_string(i) +
            R"(", "position": [1, 0, 2], "parts": [{"type": "UiText", "text": "x"}]})";
  }
  return list + "]";
}

TEST(BackgroundLoadProgress, MovesOnALargeSceneAndHoldsUntilAllowed) {
  loadtest::TempContent content;
  content.scene(0, "0-Menu");
  content.scene(9, "9-Large", manyEntities(5000));
  loadtest::LoadHost lh(content);
  LoadOperation* op = lh.th->scenes.loadInBackground(9);
  ASSERT_NE(op, nullptr);
  op->allowActivation = false;

  std::set<float> seen;
  float last = 0;
  bool monotonic = true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (op->progress() < 0.9f && std::chrono::steady_clock::now() < deadline) {
    const float p = op->progress();
    monotonic = monotonic && p >= last;
    last = p;
    seen.insert(p);
  }
  ASSERT_GE(op->progress(), 0.9f);
  EXPECT_TRUE(monotonic);
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 0.9f; }))
      << "the bar would jump from empty to full";

  for (int i = 0; i < 20; ++i) {
    lh.th.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(lh.th->scenes.currentName(), "9-Large");

  op->allowActivation = true;
  ASSERT_TRUE(lh.stepUntilSwitched());
  EXPECT_EQ(lh.th->scenes.currentName(), "9-Large");
}

}  // namespace
}  // namespace gloam
