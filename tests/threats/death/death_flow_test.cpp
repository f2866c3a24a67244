// The death flow, through the burning patrol: the burn takes the controls, the message shows
// in its rectangle with the threat's own style, the fail sequence waits scaled time, stops
// time, opens the panel with its captions, and a stopped clock holds every later sequence.
#include "threats/death/death_flow.h"

#include "host/behaviour/registry.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "threats/patrols/patrol.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

// Follows one burn from onBodyEntered to the open fail panel, on a clock the tests advance and
// stop themselves. The helper fire() wires a PatrolAtes to the fixture's panel, settings button
// and controls and to a camera with a blur, and the tests call the entry hook directly instead of
// moving bodies. A step comes before the entry, so the component has started and holds its style
// and its message. The state that links the stages is Die, which is true while the message shows,
// and the time scale, which the opened panel sets to 0.
void expectRect(const Rect& r, const Rect& want) {
  EXPECT_NEAR(r.x, want.x, 1e-3);
  EXPECT_NEAR(r.y, want.y, 1e-3);
  EXPECT_NEAR(r.width, want.width, 1e-3);
  EXPECT_NEAR(r.height, want.height, 1e-3);
}

class DeathFlowTest : public ThreatTest {
 protected:
  PatrolAtes& fire() {
    camera = &entity("PlayerMainCamera");
    blur = &camera->add<BlurEffect>();
    Entity& e = entity("Fire");
    auto& shape = e.add<CollisionShape>();
    shape.isTrigger = true;
    soundOn(e, "burning");
    auto& f = e.add<PatrolAtes>();
    f.DeadPanel = deadPanel;
    f.SettingButton = settings;
    f.Controls = controls;
    f.PlayerMainCamera = camera;
    return f;
  }
  Entity* camera = nullptr;
  BlurEffect* blur = nullptr;
};

TEST_F(DeathFlowTest, MessageRectangleAndStyleFollowTheScreen) {
  // The x is 1920 div 2 − 1920 / 38.4 = 960 − 50 = 910, and the y is 1080 div 2 − 1080 / 43.2 =
  // 540 − 25 = 515.
  expectRect(death::messageRect(1920, 1080), Rect{910, 515, 100, 50});
  // W div 2 is an integer division, W / 38.4 a float one.
  const Rect odd = death::messageRect(1001, 601);
  // 1001 div 2 drops the half and gives 500, so x is about 473.93; a float division would give
  // 474.43 and fail.
  EXPECT_FLOAT_EQ(odd.x, 500.0f - 1001 / 38.4f);
  EXPECT_FLOAT_EQ(odd.y, 300.0f - 601 / 43.2f);

  PatrolAtes& f = fire();
  f.myFont = "fonts/serif.ttf";
  step();
  EXPECT_EQ(f.LabelGuiStyle.fontSize, 108);
  EXPECT_EQ(f.LabelGuiStyle.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(f.LabelGuiStyle.font, "fonts/serif.ttf");
  EXPECT_EQ(f.DieNote, "YOU BURNED");
  host().screenHeight = 600;  // set once, not recomputed
  step();
  EXPECT_EQ(f.LabelGuiStyle.fontSize, 108);
}

TEST_F(DeathFlowTest, TheBurnTakesTheControlsAndTheMessageShows) {
  PatrolAtes& f = fire();
  step();
  f.onBodyEntered(*player);
  EXPECT_TRUE(f.Die);
  EXPECT_EQ(soundCount("burning"), 1u);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  // The sound, the settings button and the controls change inside the call itself. The lost shape,
  // the drawn label and the blur are checked after this frame.
  step();
  EXPECT_EQ(f.entity().get<CollisionShape>(), nullptr);  // burns once
  ASSERT_TRUE(labelShown("YOU BURNED"));
  const GuiCommand label = labelCommands().front();
  expectRect(label.rect, Rect{910, 515, 100, 50});
  EXPECT_EQ(label.style.fontSize, 108);
  EXPECT_TRUE(blur->enabled);
  EXPECT_FALSE(panelOpen());
}

TEST_F(DeathFlowTest, OnlyTheEntityNamedPlayerBurns) {
  PatrolAtes& f = fire();
  Entity& other = entity("Box");
  // The tag matches but the name is Box, which shows that the burn goes by the entity's name and
  // not by its tag.
  other.tag = "Player";
  step();
  f.onBodyEntered(other);
  EXPECT_FALSE(f.Die);
  EXPECT_TRUE(controls->activeSelf());
}

TEST_F(DeathFlowTest, AfterThreeSecondsTimeStopsAndThePanelOpensCaptioned) {
  PatrolAtes& f = fire();
  step();
  f.onBodyEntered(*player);
  run(2.9);
  EXPECT_FALSE(panelOpen());
  EXPECT_TRUE(f.Die);
  run(0.2);
  EXPECT_TRUE(panelOpen());
  EXPECT_FALSE(f.Die);
  EXPECT_EQ(host().time.timeScale, 0.0f);
  EXPECT_EQ(caption("RetryButtonText"), "Try Again");
  EXPECT_EQ(caption("BackToMainMenuButtonText"), "Main Menu");
  // The later sequences wait for a clock that no longer runs; nothing is drawn again.
  EXPECT_GT(scene().sequences().running(f), 0u);
  step(5);
  EXPECT_FALSE(labelShown("YOU BURNED"));
}

TEST_F(DeathFlowTest, APauseDuringTheMessageHoldsThePanelBack) {
  PatrolAtes& f = fire();
  step();
  f.onBodyEntered(*player);
  run(1.0);
  host().time.timeScale = 0;  // the pause menu
  run(5.0);
  EXPECT_FALSE(panelOpen());
  EXPECT_TRUE(labelShown("YOU BURNED"));
  host().time.timeScale = 1;
  // Paused time does not count: 1.0 s before the pause and 1.9 s after it make 2.9 s, and the next
  // 0.2 s crosses the 3 s wait.
  run(1.9);
  EXPECT_FALSE(panelOpen());
  run(0.2);
  EXPECT_TRUE(panelOpen());
}

TEST_F(DeathFlowTest, AMissingPanelIsSkippedWithWarnings) {
  PatrolAtes& f = fire();
  f.DeadPanel = nullptr;
  step();
  f.onBodyEntered(*player);
  run(3.2);
  // The sequence runs to its end without a panel, so the message still goes away.
  EXPECT_FALSE(f.Die);
  EXPECT_TRUE(host().log.contains("DeadPanel is not set"));
  // The captions sit on the panel that never opened, so neither is found.
  EXPECT_TRUE(host().log.contains("\"RetryButtonText\"; caption skipped"));
  EXPECT_TRUE(host().log.contains("\"BackToMainMenuButtonText\"; caption skipped"));
}

TEST_F(DeathFlowTest, LintAsksForThePanelItsCaptionsAndTheTriggerVolume) {
  Entity& e = entity("BareFire");
  auto& f = e.add<PatrolAtes>();
  // Nodes and PatrolSpeed are filled in so that the expected list holds nothing about the patrol
  // itself.
  f.Nodes.push_back(player);
  f.PatrolSpeed = 0.1f;
  f.SettingButton = settings;
  f.Controls = controls;
  // The true lets find return an entity on a panel that is still closed, and applyDestroys removes
  // it at once instead of at a later frame.
  scene().destroy(*scene().find("BackToMainMenuButtonText", true));
  scene().applyDestroys();
  EXPECT_EQ(lintOf(f), (std::vector<std::string>{
                           "error: DeadPanel is unset: the fail panel never opens",
                           "error: the entity has no trigger volume: the fire never burns",
                           "warning: PlayerMainCamera is unset or has no BlurEffect: the death shows no blur",
                           "warning: the entity has no audio source: no burning sound",
                       }));
  // The caption text was already gone in the first list, yet nothing was said of it: the captions
  // are reported once a panel is set.
  f.DeadPanel = deadPanel;
  EXPECT_EQ(lintOf(f)[0],
            "error: no entity 'BackToMainMenuButtonText' with a UI text: the fail panel's button has no caption");
  EXPECT_EQ(textKeysOf(f), (std::vector<std::string>{"Retry_Note", "BackToMainMenu_Header", "Burned_Note"}));
}

}  // namespace
}  // namespace gloam::testing
