// The knife-throw shot: the temporary camera flies out at 20 units per second, holds three
// seconds of scaled time, flies back to the player's camera, hands the view back and removes
// the behaviour; the interface is hidden for the whole shot.
#include "host/animation/animator.h"
#include "host/behaviour/registry.h"
#include "host/physics/physics.h"
#include "threats/qte/knife.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

class KnifeThrowTest : public ThreatTest {
 protected:
  BıcakFırlatma& shot() {
    playerCamera = &entity("PlayerCamera");
    playerCamera->localPosition = {0, 1.6f, 0};
    Entity& target = entity("Viewpoint");
    target.localPosition = {10, 1.6f, 0};
    target.setLocalEuler({0, 90, 0});
    temp = &entity("GeciciKamera");
    temp->setActive(false);
    temp->localPosition = playerCamera->localPosition;
    otherUi = &entity("HUD");
    Entity& e = entity("ThrowZone");
    e.setActive(false);  // loads once its fields are in place, as a scene file's entity does
    e.add<CollisionShape>().isTrigger = true;
    throwAnim = &e.add<Animator>();
    auto& s = e.add<BıcakFırlatma>();
    s.anim = throwAnim;
    s.PlayerCamera = playerCamera;
    s.TargetCamera = &target;
    s.GeciciKamera = temp;
    s.Kontroller = controls;
    s.OtherUI = otherUi;
    e.setActive(true);
    return s;
  }
  Entity* playerCamera = nullptr;
  Entity* temp = nullptr;
  Entity* otherUi = nullptr;
  Animator* throwAnim = nullptr;
};

TEST_F(KnifeThrowTest, TheCameraFliesOutHoldsAndComesBackOnce) {
  auto& s = shot();
  step();
  EXPECT_EQ(s.targetPosition, Vec3(10, 1.6f, 0));
  EXPECT_FALSE(throwAnim->enabled);

  s.onBodyEntered(*player);
  EXPECT_TRUE(s.Gidis);
  EXPECT_TRUE(throwAnim->enabled);
  EXPECT_TRUE(temp->activeSelf());
  EXPECT_FALSE(playerCamera->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(otherUi->activeSelf());

  step(15);  // 15 frames at 20 units per second: 5 units
  EXPECT_NEAR(temp->position().x, 5.0f, 1e-3);
  step(15);
  EXPECT_FALSE(s.Gidis);
  EXPECT_TRUE(positionsEqual(temp->position(), s.targetPosition));
  EXPECT_FALSE(rotationsEqual(temp->rotation(), s.targetRotation));  // it arrives still turning
  run(2.9);
  EXPECT_FALSE(s.Gelis);
  EXPECT_NEAR(temp->position().x, 10.0f, 1e-4);
  run(0.2);
  EXPECT_TRUE(s.Gelis);
  step(40);
  EXPECT_FALSE(temp->activeSelf());
  EXPECT_TRUE(playerCamera->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(otherUi->activeSelf());
  EXPECT_EQ(throwAnim->speed, 5.0f);
  Entity& zone = *scene().find("ThrowZone");
  EXPECT_EQ(zone.get<BıcakFırlatma>(), nullptr);
  EXPECT_EQ(zone.get<CollisionShape>(), nullptr);
}

TEST_F(KnifeThrowTest, ItsOperationsHideAndShowTheInterface) {
  auto& s = shot();
  ASSERT_FALSE(callOperation(host().registry, s, "HerseyiKapat", {}));
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(otherUi->activeSelf());
  ASSERT_FALSE(callOperation(host().registry, s, "HerseyiAc", {}));
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(otherUi->activeSelf());
}

TEST_F(KnifeThrowTest, WithoutItsCamerasTheShotWarnsOnceAndStays) {
  auto& s = shot();
  s.GeciciKamera = nullptr;
  step();
  s.onBodyEntered(*player);
  step(10);
  EXPECT_TRUE(s.Gidis);
  int warnings = 0;
  for (const auto& l : host().log.recent()) warnings += l.text.find("cannot fly") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(lintOf(s), (std::vector<std::string>{"error: GeciciKamera or PlayerCamera is unset: the shot cannot fly",
                                                 "error: the entity has no trigger volume: the shot never starts"}));
}

}  // namespace
}  // namespace gloam::testing
