// The power boxes: the shared switch counters raised by the pick-up ray, the counter text,
// the chapter end of the main boxes by the progress rule, and the nightmare boxes' end panel.
#include "interaction/lights/power_boxes.h"

#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/item_toplama.h"
#include "interaction/collectibles/pickup.h"
#include "interaction/doors/door_fixture.h"
#include "interaction/lights/register_lights.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam::testing {
namespace {

// Shared fixture for both kinds of power box. The switch counts are static members of the box
// classes, so they outlive a scene and a test; the constructor zeroes them and puts a counter text
// in the scene. Helpers build a box, and the tap helpers replay what the pick-up ray does. A frame
// has to run between building and tapping, because a box's start resets its class's count.
class PowerBoxTest : public InteractionTest {
 protected:
  PowerBoxTest() {
    installPowerBoxCounters();  // other tests may have pointed the hooks elsewhere
    ElektirikKutulariAna::AcilanSalterSayisi = 0;
    ElektirikKutusuYavru::AcilanSalterSayisi = 0;
    // No helper hands this entity to a box; its name is the only link, so a test that loads
    // another scene has to create it again under the same name.
    counter = &entity("ObjeToplamUI");
    counter->add<UiText>();
  }
  std::string counterShown() { return counter->get<UiText>()->text; }

  // Every box carries its own required number, and that number is the one after the slash in the
  // counter text. The outline starts enabled so that a test can see the throw turn it off.
  ElektirikKutulariAna& mainBox(const std::string& name, int required) {
    Entity& e = entity(name);
    e.add<CollisionShape>();
    e.add<OutlineHighlight>().enabled = true;
    audioOn(e);
    auto& box = e.add<ElektirikKutulariAna>();
    box.GerekliSalterSayisi = required;
    box.Sesler = switchClips;
    // The chapter number the box writes as progress when its switch is the last one.
    box.LevelSelectButtonIndex = 5;
    box.SplashScreen = splash;
    return box;
  }
  // What the pick-up ray does on a tap of a box with TipIndex 5 or 6.
  void tapMain(ElektirikKutulariAna& box) {
    // The count goes up before the box reacts, so IsigiAc sees its own switch included. With four
    // required, the fourth tap has to find 4 to count as the last; the other way round it would
    // find 3.
    classCounterHooks().ElektirikKutulariAnaSalterSayisiniArttir();
    box.IsigiAc();
  }
  // Same order as tapMain, on the nightmare class's separate count. Here the counter text changes
  // within the tap itself, so the tests read it without running a frame.
  void tapNightmare(ElektirikKutusuYavru& box) {
    classCounterHooks().ElektirikKutusuYavruSalterSayisiniArttir();
    box.IsigiAc();
  }

  // The nightmare chapter's HUD: pause toggle, end panel (inactive) with its continue button.
  void endPanelHud() {
    // These objects are found by name. The panel is the child of the root, and both it and its
    // continue button start switched off, so the end of the chapter has something visible to
    // change.
    entity("SettingsButton").add<UiToggle>();
    Entity& root = entity("BolumGecmeVeZamanPaneli");
    panel = &entity("BitisPanel", &root);
    panel->setActive(false);
    entity("DevamEtButton", panel).add<UiButton>().interactable = false;
  }
  ElektirikKutusuYavru& nightmareBox(const std::string& name, int required, int chapter = 3) {
    Entity& e = entity(name);
    e.add<CollisionShape>();
    audioOn(e, clip("clunk"));
    Entity& spot = entity(name + " Spot");
    // Starts dark, so that an active spot proves the switch lit it.
    spot.setActive(false);
    auto& box = e.add<ElektirikKutusuYavru>();
    box.GerekliSalterSayisi = required;
    box.SpotLight = &spot;
    box.LevelSelectButtonIndex = chapter;
    return box;
  }

  Entity* counter = nullptr;
  Entity* panel = nullptr;
  // Member initialisers run after the base class is built and before the constructor body, so
  // entity() is usable here. Inactive at first: an active splash means that the chapter end was
  // reached.
  Entity* splash = [this] {
    Entity& e = entity("Splash");
    e.setActive(false);
    return &e;
  }();
  // Clip 0 sounds for an ordinary switch, clip 1 for the last one.
  std::vector<const AudioClip*> switchClips = clips({"switch", "last"});
};

TEST_F(PowerBoxTest, FourMainBoxesCountUpAndTheLastEndsTheChapter) {
  std::vector<ElektirikKutulariAna*> boxes;
  for (int i = 0; i < 4; ++i) boxes.push_back(&mainBox("Box" + std::to_string(i), 4));
  // The first frame starts the boxes, which zero the count and write the opening text.
  step();
  EXPECT_EQ(counterShown(), "0/4");
  for (int i = 0; i < 3; ++i) {
    tapMain(*boxes[i]);
    step();
    EXPECT_EQ(counterShown(), std::to_string(i + 1) + "/4");
    EXPECT_EQ(soundCount("switch"), static_cast<std::size_t>(i + 1));
    EXPECT_FALSE(boxes[i]->entity().get<OutlineHighlight>()->enabled);
    // Without its shape the box can't be hit by the ray again, so one switch can't be counted
    // twice.
    EXPECT_FALSE(hasShape(boxes[i]->entity()));
    EXPECT_EQ(host().time.timeScale, 1.0f);
  }
  // Throwing the other three leaves the fourth box untouched and still outlined.
  EXPECT_TRUE(boxes[3]->entity().get<OutlineHighlight>()->enabled);
  tapMain(*boxes[3]);
  step();
  EXPECT_EQ(soundCount("last"), 1u);
  // The last switch plays its own clip instead of the ordinary one, so this stays at three.
  EXPECT_EQ(soundCount("switch"), 3u);
  EXPECT_EQ(host().time.timeScale, 0.0f);
  EXPECT_EQ(store().getInt("CurrentLevel"), 5);  // scene 1: a story chapter
  EXPECT_EQ(store().getInt("IsThereSave"), 1);
  EXPECT_TRUE(splash->activeSelf());
  // The fourth throw ends the chapter within the tap, and the frame after it doesn't redraw the
  // text, so the display stays one behind the count.
  EXPECT_EQ(counterShown(), "3/4");
}

TEST_F(PowerBoxTest, MainBoxesFollowTheProgressRuleAndNeverLowerIt) {
  loadScene(12);
  store().setInt("KabusCurrentLevel", 7);
  // The counter and splash made by the constructor belong to the scene before loadScene. Both
  // pointers are renewed before mainBox runs, because it hands the splash to the box.
  counter = &entity("ObjeToplamUI");
  counter->add<UiText>();
  splash = &entity("Splash");
  splash->setActive(false);
  auto& box = mainBox("Box", 1);
  step();
  tapMain(box);
  // The box carries 5 and the store holds 7, so the higher number stays. The save flag and the
  // splash still follow as at any main box end.
  EXPECT_EQ(store().getInt("KabusCurrentLevel"), 7);
  EXPECT_EQ(store().getInt("IsThereSave"), 1);
  EXPECT_TRUE(splash->activeSelf());
}

TEST_F(PowerBoxTest, EachBoxStartResetsTheClassCounter) {
  // A count left at 3 would make the very first of four switches the last one, and the chapter
  // would end after a single tap.
  ElektirikKutulariAna::AcilanSalterSayisi = 3;  // left over from the last chapter
  ElektirikKutusuYavru::AcilanSalterSayisi = 2;
  mainBox("Box", 4);
  endPanelHud();
  nightmareBox("Small", 4);
  step();
  EXPECT_EQ(ElektirikKutulariAna::AcilanSalterSayisi, 0);
  EXPECT_EQ(ElektirikKutusuYavru::AcilanSalterSayisi, 0);
}

TEST_F(PowerBoxTest, ThrownSwitchesCountUpACountedSubtitle) {
  auto& counted = entity("Line").add<AdetliAltyaziTetik>();
  // Five reports are needed and three switches per box, so neither the subtitle nor the chapter
  // completes during the two taps.
  counted.GerekliTriggerAdet = 5;
  auto& box = mainBox("Box", 3);
  box.AdetliMi = true;
  box.AdetliAltyazi = &counted;
  auto& quiet = mainBox("Quiet", 3);
  quiet.AdetliAltyazi = &counted;  // AdetliMi false: not reported
  step();
  tapMain(box);
  tapMain(quiet);
  EXPECT_EQ(counted.TriggerAdet, 1);
}

TEST_F(PowerBoxTest, TheRayRaisesTheCounterOfTheBoxClassItsTipIndexNames) {
  Entity& view = entity("View");
  auto& ray = view.add<ItemToplama>();
  ray.TipIndex = 5;
  auto& box = mainBox("Box", 2);
  box.entity().tag = "ToplanabilenNesne";
  // Two units straight ahead of the view, so a tap on the screen centre meets the box.
  box.entity().localPosition = {0, 0, 2};
  box.entity().get<CollisionShape>()->size = {1, 1, 0.2f};
  step();
  t.tapCentre();
  EXPECT_EQ(ElektirikKutulariAna::AcilanSalterSayisi, 1);
  EXPECT_EQ(ElektirikKutusuYavru::AcilanSalterSayisi, 0);
  // One of two required switches, so the ordinary clip plays. It also shows that the ray calls the
  // box itself besides raising the count.
  EXPECT_EQ(soundCount("switch"), 1u);
}

TEST_F(PowerBoxTest, ThreeNightmareBoxesOpenTheEndPanelAndNeverLowerTheNightmareProgress) {
  loadScene(13);
  store().setInt("KabusCurrentLevel", 8);
  counter = &entity("ObjeToplamUI");
  counter->add<UiText>();
  endPanelHud();
  std::vector<ElektirikKutusuYavru*> boxes;
  // All three carry chapter 2, below the 8 already stored, so a plain overwrite would show up as a
  // lowered value.
  for (int i = 0; i < 3; ++i) boxes.push_back(&nightmareBox("Box" + std::to_string(i), 3, 2));
  step();
  EXPECT_EQ(counterShown(), "0/3");
  for (int i = 0; i < 2; ++i) {
    tapNightmare(*boxes[i]);
    EXPECT_EQ(counterShown(), std::to_string(i + 1) + "/3");
    EXPECT_TRUE(boxes[i]->SpotLight->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
  }
  tapNightmare(*boxes[2]);
  // Unlike the main boxes, the last nightmare switch still updates the text.
  EXPECT_EQ(counterShown(), "3/3");
  EXPECT_EQ(soundCount("clunk"), 3u);
  EXPECT_TRUE(panel->activeSelf());
  // The test never assigns this field; the box found the panel by itself.
  EXPECT_EQ(boxes[2]->BitisButtonlariPanel, panel);
  EXPECT_TRUE(scene().find("DevamEtButton")->get<UiButton>()->interactable);
  EXPECT_FALSE(scene().find("SettingsButton")->get<UiToggle>()->interactable);
  EXPECT_EQ(host().time.timeScale, 0.0f);
  EXPECT_EQ(store().getInt("KabusCurrentLevel"), 8);  // the box's 2 is lower: a replay keeps what was unlocked
  // A nightmare end leaves the save flag alone; an absent key reads as 0.
  EXPECT_EQ(store().getInt("IsThereSave"), 0);
}

TEST_F(PowerBoxTest, ANightmareEndWithoutItsHudStillStopsTimeAndRecords) {
  auto& box = nightmareBox("Box", 1, 4);
  step();
  tapNightmare(box);
  EXPECT_EQ(host().time.timeScale, 0.0f);
  // The fixture's scene is a story chapter, yet the box raises the nightmare progress: for this
  // class the key doesn't depend on the scene.
  EXPECT_EQ(store().getInt("KabusCurrentLevel"), 4);
  EXPECT_TRUE(host().log.contains("BolumGecmeVeZamanPaneli"));
  EXPECT_TRUE(host().log.contains("DevamEtButton"));
}

TEST_F(PowerBoxTest, LintNamesWhatTheBoxesNeed) {
  auto& box = mainBox("Box", 2);
  // mainBox fills in both the splash and the two clips, so each is taken away here to draw its own
  // message. No frame runs: lint works on the authored values.
  box.SplashScreen = nullptr;
  box.Sesler = {switchClips[0]};
  EXPECT_EQ(lintOf(box),
            (std::vector<std::string>{"error: SplashScreen is unset: the last switch loads nothing",
                                      "warning: sesler has no clip 1 (last switch): that sound is skipped"}));
  auto& small = nightmareBox("Small", 2);
  EXPECT_EQ(lintOf(small),
            (std::vector<std::string>{
                "error: the scene has no \"BolumGecmeVeZamanPaneli\" with a child: no chapter end panel",
                "warning: the scene has no \"SettingsButton\" with a toggle or button: the pause stays usable",
                "error: the scene has no \"DevamEtButton\" with a button: the chapter cannot go on"}));
  // With the HUD in place all three messages go, although the panel is inactive and its button not
  // yet usable: lint asks only that they exist.
  endPanelHud();
  EXPECT_TRUE(lintOf(small).empty());
}

}  // namespace
}  // namespace gloam::testing
