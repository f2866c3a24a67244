// Start positions: the hand-over keys move the player to the door or return point with the
// fixed yaw and are cleared after use; other values move and clear nothing.
#include "menus/loading/start_positions.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/progress.h"
#include "host/physics/character_body.h"
#include "menus/loading/temp_content.h"

namespace gloam {
namespace {

// Stores a hand-over key, builds a scene in code, adds a player and then one of the start-position
// parts, and compares the player's pose, the stored key and the log afterwards. The key has to be
// stored before the part is added: StartPosition is checked after one frame, while
// FabrikaStartPosition has done its work by the time add() returns. The store belongs to the host
// and not to the scene, so a key written in one scene is still there in the next one.
const Vec3 kSceneStart{0, 1, 0};
const Vec3 kUpstairs{1, 2, 3};
const Vec3 kBasement{-4, 0, 8};
const Vec3 kReturn{7, 1, -2};

class StartPositionTest : public ::testing::Test {
 protected:
  // A fresh scene with the three target points, turned so a copied rotation would show.
  void buildScene() {
    lh.enter(2, "2-House");
    for (auto [name, at] : {std::pair{"UstKatKapisiYeri", kUpstairs}, std::pair{"BodrumKapisiYeri", kBasement},
                            std::pair{"DonusBaslangic", kReturn}}) {
      Entity& e = th().entity(name);
      e.localPosition = at;
      e.setLocalEuler({10, 45, 0});
    }
  }
  Entity& addPlayer() {
    Entity& p = th().entity("Player");
    p.localPosition = kSceneStart;
    // Yaw 90 differs from the 270, 0 and 180 the parts set, so a player left alone can be told
    // from one that was turned.
    p.setLocalEuler({0, 90, 0});
    return p;
  }
  testing::TestHost& th() { return lh.th; }

  // Declared before lh, whose constructor takes the folder path and build list from it; it is also
  // destroyed after lh, so the folder outlasts the host.
  loadtest::TempContent content;
  loadtest::LoadHost lh{content};
};

struct Case {
  int stored;
  std::optional<Vec3> position;  // none: the player stays at the scene's start
  float yaw;
  // 0 once the value was used; a value without a door, such as 3, stays as stored.
  int keyAfter;
};

class StartPositionCases : public StartPositionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(StartPositionCases, MovesToTheDoorTheyCameThrough) {
  const Case& c = GetParam();
  th()->store->setInt(keys::StartPositionIndex, c.stored);
  buildScene();
  Entity& player = addPlayer();
  auto& start = player.add<StartPosition>();
  th().step();
  // The part keeps the value it read although the key is cleared: for stored 1 the field is 1 and
  // the key 0.
  EXPECT_EQ(start.StartPositionIndex, c.stored);
  EXPECT_EQ(th()->store->getInt(keys::StartPositionIndex), c.keyAfter);
  const Vec3 expected = c.position.value_or(kSceneStart);
  EXPECT_TRUE(positionsEqual(player.position(), expected));
  EXPECT_TRUE(rotationsEqual(player.localRotation, fromEuler({0, c.yaw, 0})));
  // Without a move the vector stays (0, 0, 0) and does not take the player's position, which is
  // (0, 1, 0) for stored 3.
  EXPECT_TRUE(positionsEqual(start.BaslangicYeriVector, c.position.value_or(Vec3{0, 0, 0})));
}

INSTANTIATE_TEST_SUITE_P(StoredIndex, StartPositionCases,
                         ::testing::Values(Case{1, kUpstairs, 270, 0}, Case{2, kBasement, 0, 0},
                                           Case{3, std::nullopt, 90, 3}, Case{0, std::nullopt, 90, 0}),
                         [](const auto& info) { return "Index" + std::to_string(info.param.stored); });

TEST_F(StartPositionTest, ReenteringAfterTheBasementArrivalLeavesThePlayerAtTheSceneStart) {
  th()->store->setInt(keys::StartPositionIndex, 2);
  buildScene();
  addPlayer().add<StartPosition>();
  th().step();
  // This replaces the scene but not the store, where the first visit has already turned 2 into 0.
  buildScene();
  Entity& again = addPlayer();
  again.add<StartPosition>();
  th().step();
  EXPECT_TRUE(positionsEqual(again.position(), kSceneStart));
}

TEST_F(StartPositionTest, ThePlayersBodyIsPlacedToo) {
  th()->store->setInt(keys::StartPositionIndex, 1);
  buildScene();
  Entity& player = addPlayer();
  player.add<CharacterBody>();
  player.add<StartPosition>();
  th().step();
  EXPECT_TRUE(positionsEqual(player.position(), kUpstairs));
}

TEST_F(StartPositionTest, AMissingDoorPointMovesNothingAndKeepsTheKey) {
  th()->store->setInt(keys::StartPositionIndex, 2);
  // Entered directly and not through buildScene(), so the point that stored value 2 asks for does
  // not exist.
  lh.enter(2, "2-House");
  Entity& player = addPlayer();
  player.add<StartPosition>();
  th().step();
  EXPECT_TRUE(positionsEqual(player.position(), kSceneStart));
  EXPECT_EQ(th()->store->getInt(keys::StartPositionIndex), 2);
  EXPECT_TRUE(th()->log.contains("no 'BodrumKapisiYeri'"));
}

TEST_F(StartPositionTest, TheFactoryReturnMarksTheKeyAndTheFactoryPlacesThePlayerWhenItLoads) {
  buildScene();
  auto& trigger = th().entity("ReturnTrigger").add<Fabrika1eDonus>();
  trigger.onBodyEntered(th().entity("Body"));
  EXPECT_EQ(th()->store->getInt(keys::StartPosition2Index), 1);

  buildScene();  // the factory scene
  Entity& player = addPlayer();
  auto& start = player.add<FabrikaStartPosition>();  // runs at load, before any frame
  // No frame is stepped before this check, since a step would hide a placement that came too late.
  EXPECT_TRUE(positionsEqual(player.position(), kReturn));
  EXPECT_TRUE(rotationsEqual(player.localRotation, fromEuler({0, 180, 0})));
  EXPECT_EQ(start.StartPositionIndex, 1);
  EXPECT_EQ(th()->store->getInt(keys::StartPosition2Index), 0);
  EXPECT_TRUE(th()->log.contains("(7.00, 1.00, -2.00)"));
}

TEST_F(StartPositionTest, AFactoryEnteredWithoutTheReturnLogsTheZeroVectorAndMovesNothing) {
  buildScene();
  Entity& player = addPlayer();
  player.add<FabrikaStartPosition>();
  EXPECT_TRUE(positionsEqual(player.position(), kSceneStart));
  EXPECT_EQ(th()->log.recent().back().text, "(0.00, 0.00, 0.00)");
  // has() tells a key that was never written from a stored 0, which getInt could not.
  EXPECT_FALSE(th()->store->has(keys::StartPosition2Index));
}

}  // namespace
}  // namespace gloam
