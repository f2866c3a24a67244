// Spawners: the attack copy restarted every clip length (the last copy replaced), and
// random creatures at distinct spawn points.
#include "story/scripted/spawners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/animation/animator.h"
#include "support/test_host.h"

namespace gloam {
namespace {

TEST(AnimasyonLoop, FreshCopyEveryClipLength) {
  testing::TestHost t;
  Entity& knock = t.entity("HildeKnock");
  knock.setActive(false);  // the template stays hidden; its copies play
  AnimationClip clip;
  clip.name = "knock";
  // The clip length is the restart interval: a new copy is due each second.
  clip.length = 1;
  knock.add<Animator>().clips.push_back(clip);
  Entity& door = t.entity("Door");
  // A moved and turned door shows that the copy takes over the pose; at the origin a copy left at
  // its defaults would pass too.
  door.localPosition = {3, 0, 2};
  door.setLocalEuler({0, 90, 0});
  door.setActive(false);
  auto& loop = door.add<AnimasyonLoop>();
  loop.HildeAttack = &knock;
  door.setActive(true);
  t.step();

  // The door has no other children, so this list holds exactly the living copies. It is read anew
  // on each call.
  auto copies = [&] { return door.children(); };
  ASSERT_EQ(copies().size(), 1u);
  Entity* first = copies()[0];
  // The id is kept because the first copy is destroyed later. Its pointer may not be followed
  // then, and a new copy could even get the same address.
  const unsigned firstId = first->id();
  // The template is inactive, so the copy has to be switched on explicitly.
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(positionsEqual(first->position(), door.position()));
  EXPECT_TRUE(rotationsEqual(first->rotation(), door.rotation()));
  t.run(0.9);
  ASSERT_EQ(copies().size(), 1u);
  EXPECT_EQ(copies()[0], first);
  t.run(0.2);
  ASSERT_EQ(copies().size(), 1u) << "the previous copy is destroyed";
  EXPECT_NE(copies()[0]->id(), firstId);
  EXPECT_EQ(t.scene().byId(firstId), nullptr);
  // The clock starts over with each copy: after 1.1 s it stands near 0.1.
  EXPECT_LT(loop.MyTime, 0.2f);
}

TEST(RandomSpawn, DistinctSpawnPoints) {
  // Five uses up every point, three leaves two over and zero must create nothing.
  for (int spawn : {5, 3, 0}) {
    testing::TestHost t;
    Entity& creature = t.entity("Cenevar");
    creature.setActive(false);
    Entity& root = t.entity("Spawner");
    root.setActive(false);
    auto& r = root.add<RandomSpawn>();
    for (int i = 0; i < 5; ++i) {
      Entity& point = t.entity("Point" + std::to_string(i));
      // Points one unit apart on x let a creature's position tell which point it got.
      point.localPosition = {static_cast<float>(i), 0, 0};
      r.teleport.push_back(&point);
    }
    r.Cenevar = {&creature};
    r.maxNumbers = 5;
    r.Spawn = spawn;
    r.uniqueNumbers = {9, 9};  // replaced before the first frame
    root.setActive(true);
    t.step();
    ASSERT_EQ(r.finishedList.size(), static_cast<std::size_t>(spawn));
    EXPECT_EQ(std::set<int>(r.finishedList.begin(), r.finishedList.end()).size(), r.finishedList.size());
    // A drawn number moves from uniqueNumbers to finishedList, so the two always add up to
    // maxNumbers; with three spawned that is 2 + 3. Leftovers of the preset nines would break the
    // sum.
    EXPECT_EQ(r.uniqueNumbers.size() + r.finishedList.size(), 5u);
    ASSERT_EQ(root.children().size(), static_cast<std::size_t>(spawn));
    for (std::size_t i = 0; i < r.finishedList.size(); ++i) {
      // Creatures are created in drawing order, so child i stands at the point named by
      // finishedList[i].
      EXPECT_TRUE(positionsEqual(root.children()[i]->position(), r.teleport[r.finishedList[i]]->position()));
      EXPECT_TRUE(t->log.contains(std::to_string(r.finishedList[i])));
    }
  }
}

TEST(RandomSpawn, MoreCreaturesThanPointsStopsWithAWarning) {
  testing::TestHost t;
  Entity& creature = t.entity("Cenevar");
  Entity& root = t.entity("Spawner");
  root.setActive(false);
  auto& r = root.add<RandomSpawn>();
  r.teleport = {&t.entity("P0"), &t.entity("P1")};
  r.Cenevar = {&creature};
  r.maxNumbers = 2;
  // Four are wanted from two points: two are placed, and the third try has to end with the warning
  // and not read an empty list.
  r.Spawn = 4;
  root.setActive(true);
  t.step();
  EXPECT_EQ(r.finishedList.size(), 2u);
  EXPECT_TRUE(t->log.contains("no spawn point or template left"));
}

}  // namespace
}  // namespace gloam
