// The cutscenes without control: the wife rescue's timeline to the end canvas and its end
// menu, the basement's timeline to the object it counts for the exit gate, each running
// once however many bodies enter; and the basement trap's fail panel 18 s after each entry.
#include "threats/family/rescue_cutscenes.h"

#include "ads/ad_facade.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "interaction/gates/escape_gate.h"
#include "threats/family/basement_trap.h"
#include "threats/family/family_fixture.h"

namespace gloam::testing {
namespace {

// Starts each cutscene by calling onBodyEntered and then walks its timeline in short runs placed
// just before and just after each switch. The helpers build scene items in the state opposite to
// the one the timeline gives them, so a change can only come from the cutscene. The basement
// raises a counter that KacısBolumleriKapı keeps for the whole class, so constructor and
// destructor both reset it, or a count would leak into other tests. The rescue and the basement
// leave player and controls off at the end, and the trap opens the fail panel.
class CutsceneTest : public FamilyTest {
 protected:
  CutsceneTest() { KacısBolumleriKapı::resetCounters(); }
  ~CutsceneTest() override { KacısBolumleriKapı::resetCounters(); }
  Entity& volume(const std::string& name) {
    Entity& e = entity(name);
    e.add<CollisionShape>().isTrigger = true;
    return e;
  }
  Entity& hidden(const std::string& name) {
    Entity& e = entity(name);
    e.setActive(false);
    return e;
  }
  // Controls is left unset on purpose, because the entry looks the entity up by name when the
  // field is empty.
  KarımızKurtarmaAnimControl& rescue() {
    auto& k = volume("Rescue").add<KarımızKurtarmaAnimControl>();
    k.Player = player;
    k.PlayerCam = &entity("PlayerCam", player);
    // Switched on here so that the rescue can be seen to switch it off, which happens with the end
    // of the first camera scene.
    k.PlayerCam->add<OutlineHighlight>().enabled = true;
    k.BaslangicCameraAnim = &hidden("BaslangicCameraAnim");
    animatorOn(*k.BaslangicCameraAnim, 10);
    k.BitisCameraAnim = &hidden("BitisCameraAnim");
    k.AnimEskiCam = &entity("AnimEskiCam");
    k.Hilde = &hidden("Hilde");
    k.PlayerCopy = &hidden("PlayerCopy");
    k.BicaklanmaPref = &hidden("BicaklanmaPref");
    k.EskiBizimPozlama = &entity("EskiBizimPozlama");
    k.YeniBizimPozlama = &hidden("YeniBizimPozlama");
    k.BitisCanvas = &hidden("BitisCanvas");
    k.EndMenu = &hidden("EndMenu");
    return k;
  }
  BodrumKızımızAksiyon& basement() {
    auto& b = volume("Basement").add<BodrumKızımızAksiyon>();
    b.Player = player;
    b.Camera = &hidden("Camera");
    animatorOn(*b.Camera, 10);
    b.Hilde = &hidden("Hilde");
    b.PlayerCopy = &hidden("PlayerCopy");
    b.Kızımız = &entity("Kızımız");
    b.BogazlanmaPref = &hidden("BogazlanmaPref");
    // The source is not handed to the component, which has no field set for it here; the basement
    // must find it in the scene and silence it at the entry.
    ambient = &entity("Cevre").add<AudioSource>();
    return b;
  }
  AudioSource* ambient = nullptr;
};

TEST_F(CutsceneTest, TheWifeRescueRunsItsTimelineToTheEndCanvasAndTheEndMenu) {
  auto& k = rescue();
  step();
  k.onBodyEntered(*player);
  EXPECT_EQ(k.Controls, controls);  // found by name at the entry
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(k.Hilde->activeSelf());
  EXPECT_TRUE(k.BaslangicCameraAnim->activeSelf());
  EXPECT_TRUE(k.BaslangicCameraAnim->get<Animator>()->enabled);
  EXPECT_TRUE(k.Birkez);
  step();
  EXPECT_EQ(k.entity().get<CollisionShape>(), nullptr);

  // The runs add up to the times noted beside them: 8.9 + 0.2 = 9.1 s, then 9.6, 28.4, 28.6, 33.4
  // and 33.6 s.
  run(8.9);
  EXPECT_TRUE(k.Hilde->activeSelf());
  run(0.2);  // 9 s
  EXPECT_FALSE(k.Hilde->activeSelf());
  EXPECT_TRUE(k.PlayerCopy->activeSelf());
  EXPECT_TRUE(k.BicaklanmaPref->activeSelf());
  run(0.5);  // 9.5 s
  EXPECT_FALSE(k.BaslangicCameraAnim->activeSelf());
  EXPECT_FALSE(k.PlayerCopy->activeSelf());
  EXPECT_FALSE(k.PlayerCam->get<OutlineHighlight>()->enabled);
  run(18.8);  // 28.4 s
  EXPECT_FALSE(k.BitisCameraAnim->activeSelf());
  run(0.2);  // 28.6 s
  EXPECT_TRUE(k.BitisCameraAnim->activeSelf());
  EXPECT_FALSE(k.AnimEskiCam->activeSelf());
  EXPECT_FALSE(k.EskiBizimPozlama->activeSelf());
  EXPECT_TRUE(k.YeniBizimPozlama->activeSelf());
  run(4.8);  // 33.4 s
  EXPECT_FALSE(k.BitisCanvas->activeSelf());
  run(0.2);  // 33.6 s
  EXPECT_TRUE(k.BitisCanvas->activeSelf());
  EXPECT_FALSE(player->activeSelf());  // control never comes back

  // The end menu does not follow from the timeline; it opens through the operation called by name,
  // which also closes the canvas.
  ASSERT_FALSE(callOperation(host().registry, k, "EndMenuAc", {}));
  EXPECT_FALSE(k.BitisCanvas->activeSelf());
  EXPECT_TRUE(k.EndMenu->activeSelf());
}

TEST_F(CutsceneTest, ASecondEntryChangesNothingButTheBasementLooksUpTheControlsAgain) {
  auto& k = rescue();
  auto& b = basement();
  step();
  k.onBodyEntered(*player);
  b.onBodyEntered(*player);
  run(3.0);
  // A marker entity: if a later entry replaces or switches off what Controls points to, the checks
  // below can tell.
  Entity* other = &entity("Other");
  k.Controls = other;
  b.Controls = other;
  // Switched back on by hand, so a second entry that took the controls again would show up as an
  // inactive entity.
  controls->setActive(true);
  k.onBodyEntered(*player);
  b.onBodyEntered(*player);
  EXPECT_EQ(k.Controls, other);     // set, so not looked up
  EXPECT_EQ(b.Controls, controls);  // looked up at every entry
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(other->activeSelf());
  // The first timeline is past its 9 s mark here, while one begun by the second entry at 3 s would
  // be just 6.2 s old.
  run(6.2);  // 9.2 s after the first entry; the second entry started no timeline of its own
  EXPECT_FALSE(k.Hilde->activeSelf());
  EXPECT_TRUE(k.BicaklanmaPref->activeSelf());
  run(3.1);  // 12.3 s: a second timeline would be switching the scenes now
  // The constructor set the counter to 0, so this 1 is the single object counted by the first
  // timeline at 9.5 s.
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 1);
  EXPECT_FALSE(b.Hilde->activeSelf());
}

TEST_F(CutsceneTest, TheBasementRunsItsTimelineAndCountsOneObjectForTheExitGate) {
  // Starting from 2 shows that the basement adds one to the count, giving 3, and does not set it
  // to a fixed value.
  KacısBolumleriKapı::BulunanObjeSayisi = 2;
  auto& b = basement();
  step();
  b.onBodyEntered(*player);
  EXPECT_FALSE(ambient->enabled);
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(b.Camera->activeSelf());
  EXPECT_TRUE(b.Camera->get<Animator>()->enabled);
  step();
  EXPECT_EQ(b.entity().get<CollisionShape>(), nullptr);
  run(5.9);
  EXPECT_FALSE(b.Hilde->activeSelf());
  run(0.2);  // 6 s
  EXPECT_TRUE(b.Hilde->activeSelf());
  run(2.9);  // 9 s
  EXPECT_FALSE(b.Hilde->activeSelf());
  EXPECT_TRUE(b.PlayerCopy->activeSelf());
  EXPECT_TRUE(b.BogazlanmaPref->activeSelf());
  // At 9 s the scenes have changed but nothing is counted yet; the count rises at 9.5 s, together
  // with the end of the camera scene.
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 2);
  run(0.5);  // 9.5 s
  EXPECT_FALSE(b.Camera->activeSelf());
  EXPECT_FALSE(b.PlayerCopy->activeSelf());
  EXPECT_FALSE(b.Kızımız->activeSelf());
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 3);
  run(5);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
}

TEST_F(CutsceneTest, TheBasementTrapOpensTheFailPanelEighteenSecondsAfterEachEntry) {
  auto& trap = volume("Trap").add<BodrumTuzakScript>();
  trap.DeadPanel = deadPanel;
  trap.CallAds = &entity("Ads").add<TumReklamlarınKombini>();
  // Counts the interstitial requests recorded so far; each comparison adds 1 for a match and 0
  // otherwise.
  auto interstitials = [&] {
    int n = 0;
    for (const auto& c : host().ads.calls()) n += c.what == "facade.ShowInterstitial";
    return n;
  };
  step();
  trap.onBodyEntered(*player);
  // The trap hides the controls by scaling them to zero and leaves the entity active, unlike the
  // cutscenes, which deactivate it.
  EXPECT_EQ(controls->localScale, (Vec3{0, 0, 0}));
  EXPECT_TRUE(controls->activeSelf());
  run(5);
  // This entry starts a wait of its own, due at 5 + 18 = 23 s, and does not restart the first one,
  // which is still due at 18 s.
  trap.onBodyEntered(*player);
  run(12.9);
  EXPECT_FALSE(panelOpen());
  run(0.2);  // 18 s
  EXPECT_TRUE(panelOpen());
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(caption("RetryButtonText"), "Try Again");
  EXPECT_TRUE(labelCommands().empty());  // no death message
  host().time.timeScale = 1;             // the open panel stops time; the second wait goes on without it
  // About 18.1 s have passed, so 5 s more reach 23.1 s, just beyond the end of the second wait.
  run(5);
  EXPECT_EQ(interstitials(), 2);  // the second entry's own wait
  EXPECT_NE(trap.entity().get<CollisionShape>(), nullptr);
}

TEST_F(CutsceneTest, LintNamesWhatTheCutscenesExpectOfTheirScene) {
  auto& k = entity("Bare").add<KarımızKurtarmaAnimControl>();
  const auto problems = lintOf(k);
  auto has = [&](const std::string& fragment) {
    for (const auto& p : problems)
      if (p.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("error: the entity has no trigger volume"));
  EXPECT_TRUE(has("error: BaslangicCameraAnim is unset"));
  EXPECT_TRUE(has("error: BitisCanvas is unset"));
  auto& b = basement();
  // The helper has created the Cevre source, so lint must not complain about it.
  for (const auto& p : lintOf(b)) EXPECT_EQ(p.find("Cevre"), std::string::npos) << p;
  auto& trap = entity("Trap").add<BodrumTuzakScript>();
  EXPECT_EQ(lintOf(trap).front(), "error: DeadPanel is unset: the fail panel never opens");
}

}  // namespace
}  // namespace gloam::testing
