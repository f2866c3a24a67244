// The progress rule by scene index, its variant without IsThereSave, and the start
// position hand-over table.
#include "core/progress.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace gloam {
namespace {

using testing::TestHost;

// One chapter exit: the loaded scene, what the store held before, the button index passed in, and
// what the store must hold after. For example {5, CurrentLevel, 2, 3, CurrentLevel, 3} starts
// scene 5 with 2 stored, passes 3, and expects 3.
struct ExitCase {
  int sceneIndex;
  std::string_view presetKey;  // empty: fresh store
  int presetValue;
  int levelSelectButtonIndex;
  std::string_view expectKey;  // empty: no progress key written
  int expectValue;
};

class ProgressRule : public ::testing::TestWithParam<ExitCase> {};

// The whole set is checked in each case, so a write to another mode's key is caught as well as a
// missing one.
const std::string_view kProgressKeys[] = {keys::CurrentLevel, keys::KabusCurrentLevel, keys::KacisCurrentLevel};

TEST_P(ProgressRule, RaisesOnlyTheLoadedScenesKeyThenSavesAndShowsTheSplash) {
  const ExitCase& c = GetParam();
  TestHost t;
  // The rule reads the index of the loaded scene, so the scene has to be adopted before
  // recordChapterExit is called.
  t->scenes.adopt(std::make_unique<Scene>(*t, "chapter", c.sceneIndex));
  if (!c.presetKey.empty()) t->store->setInt(c.presetKey, c.presetValue);
  Entity& splash = t.entity("SplashScreen");
  // Starts inactive, so being active at the end shows that the call turned it on.
  splash.setActive(false);

  progress::recordChapterExit(*t, c.levelSelectButtonIndex, &splash);

  // The expected key is tested first, because it is often the preset key too. In {10,
  // CurrentLevel, 3, 7, {}, 0} no key is expected, so CurrentLevel falls to the second branch and
  // must still be 3, while the other two must be absent.
  for (auto key : kProgressKeys) {
    if (key == c.expectKey)
      EXPECT_EQ(t->store->getInt(key), c.expectValue) << key;
    else if (key == c.presetKey)
      EXPECT_EQ(t->store->getInt(key), c.presetValue) << key;
    else
      EXPECT_FALSE(t->store->has(key)) << key << " written in scene " << c.sceneIndex;
  }
  // Holds for every case, including scenes that belong to no range and write no progress key.
  EXPECT_EQ(t->store->getInt(keys::IsThereSave), 1);
  EXPECT_TRUE(splash.activeSelf());
}

// The cases fix the ranges as 0 to 9 for CurrentLevel, 11 to 20 for KabusCurrentLevel and 21 to 30
// for KacisCurrentLevel. Both ends of each are listed, so moving a bound by one fails a case.
INSTANTIATE_TEST_SUITE_P(
    SceneIndices, ProgressRule,
    ::testing::Values(ExitCase{5, keys::CurrentLevel, 6, 3, keys::CurrentLevel, 6},  // lower value leaves the key
                      ExitCase{5, keys::CurrentLevel, 2, 3, keys::CurrentLevel, 3},  // higher value raises it
                      ExitCase{14, keys::KabusCurrentLevel, 4, 4, keys::KabusCurrentLevel, 4},  // equal value stays
                      ExitCase{25, {}, 0, 2, keys::KacisCurrentLevel, 2},                       // fresh store
                      ExitCase{0, {}, 0, 1, keys::CurrentLevel, 1},  // range ends are inclusive
                      ExitCase{9, {}, 0, 1, keys::CurrentLevel, 1}, ExitCase{11, {}, 0, 1, keys::KabusCurrentLevel, 1},
                      ExitCase{20, {}, 0, 1, keys::KabusCurrentLevel, 1},
                      ExitCase{21, {}, 0, 1, keys::KacisCurrentLevel, 1},
                      ExitCase{30, {}, 0, 1, keys::KacisCurrentLevel, 1},
                      ExitCase{10, {}, 0, 7, {}, 0},                    // between the ranges: only IsThereSave
                      ExitCase{35, {}, 0, 7, {}, 0},                    // above every range
                      ExitCase{-1, {}, 0, 7, {}, 0},                    // negative
                      ExitCase{10, keys::CurrentLevel, 3, 7, {}, 0}));  // another mode's key is left alone

// Scene 12 lies in the second range, so the 5 goes to KabusCurrentLevel just as in the saving
// variant.
TEST(ProgressRuleVariants, WithoutSaveRaisesTheKeyButLeavesIsThereSave) {
  TestHost t;
  t->scenes.adopt(std::make_unique<Scene>(*t, "timed", 12));
  Entity& splash = t.entity("SplashScreen");
  splash.setActive(false);

  progress::recordChapterExitWithoutSave(*t, 5, &splash);

  EXPECT_EQ(t->store->getInt(keys::KabusCurrentLevel), 5);
  // Asks has() rather than comparing with 0, since a stored 0 would look the same as a key that
  // was never written.
  EXPECT_FALSE(t->store->has(keys::IsThereSave));
  EXPECT_TRUE(splash.activeSelf());
}

// A null splash must not stop the exit: both keys are still written, and the log is the only sign
// of the problem.
TEST(ProgressRuleVariants, MissingSplashIsLoggedAndProgressStillRecorded) {
  TestHost t;
  t->scenes.adopt(std::make_unique<Scene>(*t, "chapter", 3));

  progress::recordChapterExit(*t, 4, nullptr);

  EXPECT_EQ(t->store->getInt(keys::CurrentLevel), 4);
  EXPECT_EQ(t->store->getInt(keys::IsThereSave), 1);
  EXPECT_TRUE(t->log.contains("splash"));
}

// The store is fresh, so each read returns its fallback. TotalHeart gives 1 only because the
// caller passes TotalHeartDefault; a plain getInt would not know about it.
TEST(ProgressKeys, TotalHeartIsTheOnlyKeyWithItsOwnDefault) {
  TestHost t;
  EXPECT_EQ(t->store->getInt(keys::TotalHeart, keys::TotalHeartDefault), 1);
  EXPECT_EQ(t->store->getFloat(keys::ControlSensivity), 0.0f);
  EXPECT_EQ(t->store->getString(keys::Dil), "");
}

// The two lookups give the same stored number different meanings: 1 is UstKatKapisiYeri turned 270
// degrees in the first and DonusBaslangic turned 180 in the second. The function pointer in each
// row keeps both in one table.
TEST(StartPositionHandOver, StoredIndexNamesTheTargetEntityAndRotation) {
  struct Case {
    int stored;
    std::optional<progress::StartTarget> (*lookup)(int);
    std::string_view name;  // empty: no move
    Vec3 euler;
  };
  const Case cases[] = {
      {1, progress::startPositionTarget, "UstKatKapisiYeri", {0, 270, 0}},
      {2, progress::startPositionTarget, "BodrumKapisiYeri", {0, 0, 0}},
      {3, progress::startPositionTarget, {}, {}},  // never written by the game: no move
      {0, progress::startPositionTarget, {}, {}},
      {1, progress::startPosition2Target, "DonusBaslangic", {0, 180, 0}},
      {2, progress::startPosition2Target, {}, {}},
  };
  for (const auto& c : cases) {
    auto target = c.lookup(c.stored);
    // Rows without a name expect an empty optional and stop here, so their `euler` is not
    // compared.
    if (c.name.empty()) {
      EXPECT_FALSE(target) << c.stored;
      continue;
    }
    // ASSERT leaves the test on failure, which keeps the lines below from dereferencing an empty
    // optional.
    ASSERT_TRUE(target) << c.stored;
    EXPECT_EQ(target->entityName, c.name);
    EXPECT_EQ(target->euler, c.euler);
  }
}

}  // namespace
}  // namespace gloam
