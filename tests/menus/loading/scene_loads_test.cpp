// RestartMap and SahneYoneticisi load through the build list only; CurrentLevelControlUnit
// raises the story progress on arrival and never lowers it.
#include "menus/loading/scene_loads.h"

#include <gtest/gtest.h>

#include "core/progress.h"
#include "menus/loading/temp_content.h"

namespace gloam {
namespace {

// Starts each test in scene 3, loaded from its file through the build list, so a restart has
// something to read again.
class SceneLoadsTest : public ::testing::Test {
 protected:
  SceneLoadsTest() {
    content.scene(0, "0-Menu");
    content.scene(3, "3-Chapter", R"([{"name": "FromFile"}])");
    content.scene(5, "1-ilk map devamı");
    lh = std::make_unique<loadtest::LoadHost>(content);
    th()->scenes.load(3);
    // A load is followed by a frame before its result is read, here and in the tests below.
    th().step();
  }
  testing::TestHost& th() { return lh->th; }

  loadtest::TempContent content;
  std::unique_ptr<loadtest::LoadHost> lh;
};

TEST_F(SceneLoadsTest, RestartReloadsTheCurrentSceneByName) {
  ASSERT_EQ(th()->scenes.currentName(), "3-Chapter");
  // Exists only in memory, so its absence afterwards shows that the scene was rebuilt from its
  // file.
  th().entity("AddedSinceLoad");
  auto& restart = th().entity("Retry").add<RestartMap>();
  // The name is the same before and after a restart, so the switch count is what shows that one
  // happened.
  const int before = th()->scenes.switches();
  th()->time.timeScale = 0;
  restart.Restart();
  th().step();
  EXPECT_EQ(th()->scenes.switches(), before + 1);
  EXPECT_EQ(th()->scenes.currentName(), "3-Chapter");
  EXPECT_EQ(th().scene().find("AddedSinceLoad"), nullptr);
  EXPECT_NE(th().scene().find("FromFile"), nullptr);
  EXPECT_EQ(th()->time.timeScale, 0.0f);  // left alone
}

TEST_F(SceneLoadsTest, SceneLoadLoadsTheNamedScene) {
  // The listed name starts with 1 but its build index is 5, so a lookup by the leading number
  // would miss it.
  th().entity("Manager").add<SahneYoneticisi>().SceneLoad("1-ilk map devamı");
  th().step();
  EXPECT_EQ(th()->scenes.currentName(), "1-ilk map devamı");
  EXPECT_EQ(th()->scenes.currentIndex(), 5);
}

TEST_F(SceneLoadsTest, NamesOutsideTheBuildListAreRefusedAndNeverReadAsPaths) {
  // A file that a path-like name would reach, if names were ever used as paths.
  std::ofstream(content.dir / "outside.json") << R"({"entities": [{"name": "Outside"}]})";
  auto& manager = th().entity("Manager").add<SahneYoneticisi>();
  const int before = th()->scenes.switches();
  // The files scenes/3.json and outside.json both exist in the content folder, so reading names as
  // paths would find them. The last name differs from a listed one only in case, and the empty one
  // must be refused like the rest.
  for (const char* name : {"6-Missing", "scenes/3.json", "outside.json", "../outside", "", "3-chapter"}) {
    manager.SceneLoad(name);
    th().step();
    EXPECT_EQ(th()->scenes.switches(), before) << name;
    EXPECT_TRUE(th()->log.contains("No scene named '" + std::string(name) + "' in the build list")) << name;
  }
  EXPECT_EQ(th()->scenes.currentName(), "3-Chapter");
}

TEST_F(SceneLoadsTest, RestartOfASceneOutsideTheBuildListIsRefused) {
  // The scene is current but has no entry in the list, and Restart goes by name, so being loaded
  // already does not help it.
  lh->enter(-1, "scratch");
  auto& restart = th().entity("Retry").add<RestartMap>();
  const int before = th()->scenes.switches();
  restart.Restart();
  th().step();
  EXPECT_EQ(th()->scenes.switches(), before);
  EXPECT_TRUE(th()->log.contains("No scene named 'scratch' in the build list"));
}

TEST_F(SceneLoadsTest, ArrivalRaisesCurrentLevelOnlyAndMarksASave) {
  struct Case {
    int stored, arrival, expected;
  };
  // A chapter replayed from the chapter select keeps the chapters after it unlocked.
  for (const Case c : {Case{0, 2, 2}, Case{2, 2, 2}, Case{6, 2, 6}}) {
    SCOPED_TRACE(c.stored);
    th()->store->setInt(keys::CurrentLevel, c.stored);
    // Cleared for each case, so the mark must be set again even when CurrentLevel does not change.
    th()->store->setInt(keys::IsThereSave, 0);
    loadtest::addAuthored<CurrentLevelControlUnit>(th().entity("Progress " + std::to_string(c.stored)),
                                                   [&](auto& u) { u.NextCurrentLevelIndex = c.arrival; });
    th().step();
    EXPECT_EQ(th()->store->getInt(keys::CurrentLevel), c.expected);
    EXPECT_EQ(th()->store->getInt(keys::IsThereSave), 1);
  }
}

}  // namespace
}  // namespace gloam
