// Every scene of the shipped build list loads and renders offscreen at each quality level the
// game offers, with no GL error (run under the sanitizers, with no leak).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/offscreen.h"
#include "platform/renderer.h"
#include "support/test_host.h"

namespace gloam {
namespace {

TEST(ShippedScenes, EveryBuildListSceneRendersWithoutGlErrors) {
  testing::TestHost t(320, 180);
  t->scenes.loadBuildList(GLOAM_CONTENT_DIR);
  ASSERT_FALSE(t->scenes.buildList().empty());
  const int before = glErrorCount();
  for (const BuildEntry& entry : t->scenes.buildList()) {
    ASSERT_TRUE(t->scenes.load(entry.index)) << entry.name;
    t.step(3);
    for (int level : {0, 3, 4}) {
      t->quality.set(level);
      std::vector<unsigned char> rgba;
      std::string error;
      ASSERT_TRUE(renderOffscreen(*t, 320, 180, rgba, &error)) << error;
    }
    EXPECT_EQ(glErrorCount(), before) << entry.name;
  }
}

}  // namespace
}  // namespace gloam
