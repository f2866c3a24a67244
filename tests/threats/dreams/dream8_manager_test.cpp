// The dream chapter 8 manager: the catch seen on the chaser's animator, the blur and the
// loss of control, the death into the waking-up and scream scenes at 4 s, the respawn at
// 14.5 s (moved while still hidden, the blur found on the inactive camera), once per scene.
#include "threats/dreams/dream8_manager.h"

#include "host/animation/animator.h"
#include "host/physics/character_body.h"
#include "host/render/render_parts.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

class Dream8Test : public ThreatTest {
 protected:
  Dream8Manager& manager() {
    Entity& chaser = entity("Chaser");
    anim = &chaser.add<Animator>();
    auto& m = chaser.add<Dream8Manager>();
    player->add<CharacterBody>();
    Entity& cam = entity("PlayerCamera", player);
    cam.add<Camera>();
    blur = &cam.add<BlurEffect>();
    m.SettingsButton = settings;
    m.Controls = controls;
    m.Player = player;
    m.PlayerEl = &entity("PlayerEl", player);
    m.PlayerEl->setActive(false);
    m.UyanmaAnim = &entity("UyanmaAnim");
    m.UyanmaAnim->setActive(false);
    m.HildeCıglıkAnim = &entity("HildeCıglıkAnim");
    m.HildeCıglıkAnim->setActive(false);
    m.PlayerIsınlanmaNoktası = &entity("Respawn");
    m.PlayerIsınlanmaNoktası->localPosition = Vec3{4, 0, -2};
    m.PlayerIsınlanmaNoktası->setLocalEuler({0, 90, 0});
    return m;
  }
  void catchPlayer() { anim->setBool("IsCatched", true); }

  Animator* anim = nullptr;
  BlurEffect* blur = nullptr;
};

TEST_F(Dream8Test, ACatchBlursDiesIntoTheDreamAndRespawnsWithControlBack) {
  auto& m = manager();
  step(5);
  EXPECT_FALSE(m.Birkez);
  catchPlayer();
  step();  // seen in the first frame after it is set
  EXPECT_TRUE(m.Birkez);
  EXPECT_TRUE(blur->enabled);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(player->activeSelf());

  run(3.9);
  EXPECT_TRUE(player->activeSelf());
  run(0.2);  // 4 s
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(m.UyanmaAnim->activeSelf());
  EXPECT_TRUE(m.HildeCıglıkAnim->activeSelf());

  run(10.3);  // 14.4 s
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(blur->enabled);
  run(0.2);  // 14.6 s
  EXPECT_FALSE(m.HildeCıglıkAnim->activeSelf());
  EXPECT_TRUE(m.UyanmaAnim->activeSelf());  // left on
  EXPECT_FALSE(blur->enabled);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(m.PlayerEl->activeSelf());
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  // There is no floor: the body falls from the point, but stands above it.
  EXPECT_NEAR(player->position().x, 4, 1e-4);
  EXPECT_NEAR(player->position().z, -2, 1e-4);
  EXPECT_TRUE(rotationsEqual(player->rotation(), fromEuler({0, 90, 0})));
}

TEST_F(Dream8Test, TheCatchIsHandledOnceAndAStoppedClockHoldsBothWaits) {
  auto& m = manager();
  step();
  catchPlayer();
  step();
  host().time.timeScale = 0;
  run(20);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_FALSE(m.UyanmaAnim->activeSelf());
  host().time.timeScale = 1;
  run(14.6);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  // The chaser's flag stays set: nothing happens again.
  anim->setBool("IsCatched", false);
  step();
  catchPlayer();
  step();
  EXPECT_FALSE(blur->enabled);
  EXPECT_TRUE(controls->activeSelf());
  run(5);
  EXPECT_TRUE(player->activeSelf());
}

TEST_F(Dream8Test, LintNeedsTheAnimatorThePlayerAndTheRespawnPoint) {
  auto& m = entity("Bare").add<Dream8Manager>();
  const auto problems = lintOf(m);
  auto has = [&](const std::string& fragment) {
    for (const auto& p : problems)
      if (p.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("error: the entity has no animator"));
  EXPECT_TRUE(has("error: Player is unset"));
  EXPECT_TRUE(has("error: PlayerIsınlanmaNoktası is unset"));
}

}  // namespace
}  // namespace gloam::testing
