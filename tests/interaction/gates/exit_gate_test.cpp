// The exit gates: the gate test against the class-wide counter, the progress rule by scene
// index, the reset at every gate's start, the counter text, the missing-object line, the
// delayed exit, the keyed door and the two trigger volumes.
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/outline_effects.h"
#include "interaction/doors/door_fixture.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam::testing {
namespace {

// Checks the gates that end a chapter once enough objects are found, and the trigger volumes that
// feed them. The count is a static member, so it survives a scene load and is set back to zero
// when a gate starts; tests therefore step() once before they count or set it. A try at the gate
// compares the count with GerekliObjeSayisi and either refuses with a timed line or opens. For the
// chapter gates, opening records progress in the store, removes the shape and shows the splash,
// while the keyed door just turns.
class GateTest : public InteractionTest {
 protected:
  // The first text is the one escapeGate names by key; the second is the line used by gates that
  // were given no key.
  GateTest() {
    host().texts.setTable("EN", {{"Missing", "Something is still missing."}, {"EksikAnahtar_Note", "I need the key."}});
    host().texts.switchLanguage("EN");
  }
  // The gate finds this text by the entity's name, so create it under exactly this name before the
  // step that starts the gate.
  Entity& counterText() {
    Entity& e = entity("ObjeToplamUI");
    e.add<UiText>();
    return e;
  }
  // Needs counterText() to have run in the current scene, because the result of find is used
  // without a null check.
  std::string counterShown() { return scene().find("ObjeToplamUI")->get<UiText>()->text; }

  // Returns a gate that has not started yet, so tests can still change its fields before the first
  // step(). Clip 0 plays on success and clip 1 on refusal.
  KacısBolumleriKapı& escapeGate(int required, int chapter = 4) {
    splash = &entity("Splash");
    splash->setActive(false);
    Entity& e = entity("ExitDoor");
    e.add<CollisionShape>();
    audioOn(e);
    auto& gate = e.add<KacısBolumleriKapı>();
    gate.GerekliObjeSayisi = required;
    gate.LevelSelectButtonIndex = chapter;
    gate.HataMesajiString = "Missing";
    gate.sesler = clips({"success", "refusal"});
    gate.SplashScreen = splash;
    gate.ToplanicakObjeArayüzGoster = 1;
    return gate;
  }
  // Sets neither a message key nor clips, so a refusal shows the fallback line in silence. The
  // delay object is assigned in both modes but matters when delayed is true.
  KacisBolumleriItemGecme& itemGate(int required, bool delayed = false) {
    splash = &entity("Splash");
    splash->setActive(false);
    delayObject = &entity("Glow");
    delayObject->setActive(false);
    Entity& e = entity("ExitObject");
    e.add<CollisionShape>();
    auto& gate = e.add<KacisBolumleriItemGecme>();
    gate.GerekliObjeSayisi = required;
    gate.LevelSelectButtonIndex = 3;
    gate.SplashScreen = splash;
    gate.GecikmeVarMi = delayed;
    gate.GecikmeAcilacakObject = delayObject;
    return gate;
  }
  Entity* splash = nullptr;
  Entity* delayObject = nullptr;
};

TEST_F(GateTest, ShortOfTheRequiredNumberRefusesThenOpensAtIt) {
  KacısBolumleriKapı& gate = escapeGate(3);
  step();
  // Set after the step on purpose: the gate's start would have put it back to 0. Two of three is
  // one short, so the next try refuses and the one after the increment opens.
  KacısBolumleriKapı::BulunanObjeSayisi = 2;
  gate.KapıyıAc();
  EXPECT_EQ(soundCount("refusal"), 1u);
  EXPECT_TRUE(gate.HataMesajıGoster);
  EXPECT_FALSE(splash->activeSelf());
  EXPECT_EQ(host().time.timeScale, 1.0f);

  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  gate.KapıyıAc();
  EXPECT_EQ(soundCount("success"), 1u);
  EXPECT_EQ(host().time.timeScale, 0.0f);
  EXPECT_TRUE(splash->activeSelf());
  EXPECT_FALSE(hasShape(gate.entity()));
  EXPECT_EQ(store().getInt("IsThereSave"), 1);
  EXPECT_EQ(store().getInt("CurrentLevel"), 4);
}

TEST_F(GateTest, AGateThatRequiresNothingAlwaysOpens) {
  KacısBolumleriKapı& gate = escapeGate(0);
  step();
  gate.KapıyıAc();
  EXPECT_TRUE(splash->activeSelf());
}

TEST_F(GateTest, ProgressIsRecordedByTheLoadedScenesIndex) {
  struct Case {
    int scene, chapter, stored;
    std::string key;
    int expected;
  };
  // The scene index picks the key, and the stored level becomes the larger of the old value and
  // the chapter: stored 6 with chapter 4 stays 6, stored 3 becomes 4. Scenes 10 and 35 pick no
  // key.
  const Case cases[] = {
      {12, 4, 6, "KabusCurrentLevel", 6},  // never lowered
      {12, 4, 4, "KabusCurrentLevel", 4},  // equal: written again
      {12, 4, 3, "KabusCurrentLevel", 4},  // raised
      {5, 3, 6, "CurrentLevel", 6},
      {25, 2, 0, "KacisCurrentLevel", 2},
      {10, 7, 0, "", 0},  // outside every range
      {35, 7, 0, "", 0},
  };
  for (const Case& c : cases) {
    // The store keeps its values across loadScene, so the four keys are cleared or a level from
    // the previous case would spoil the sum below.
    for (const char* k : {"CurrentLevel", "KabusCurrentLevel", "KacisCurrentLevel", "IsThereSave"})
      store().setInt(k, 0);
    if (!c.key.empty()) store().setInt(c.key, c.stored);
    loadScene(c.scene);
    KacısBolumleriKapı& gate = escapeGate(0, c.chapter);
    step();
    gate.KapıyıAc();
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    if (!c.key.empty()) {
      EXPECT_EQ(store().getInt(c.key), c.expected);
    }
    // The sum shows that no other key was written. For scene 25 it is 0 + 0 + 2 = 2; a chapter
    // stored under a second key as well would make it larger.
    EXPECT_EQ(
        store().getInt("CurrentLevel") + store().getInt("KabusCurrentLevel") + store().getInt("KacisCurrentLevel"),
        c.key.empty() ? 0 : c.expected);
    // The save mark is set even when the scene index picks no progress key.
    EXPECT_EQ(store().getInt("IsThereSave"), 1);
    EXPECT_TRUE(splash->activeSelf());
  }
}

TEST_F(GateTest, RetryingTheChapterStartsTheCountAgain) {
  escapeGate(3);
  step();
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  loadScene(1);  // the fail panel's retry reloads the scene
  KacısBolumleriKapı& gate = escapeGate(3);
  // Two finds remain from the load before. If the start did not clear them, one more object would
  // open a gate that requires three.
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 2);  // until the gate starts
  step();
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 0);
  gate.KapıyıAc();
  EXPECT_FALSE(splash->activeSelf());
}

TEST_F(GateTest, CounterTextStopsAtTheRequiredNumber) {
  counterText();
  escapeGate(5);
  step();
  EXPECT_EQ(counterShown(), "0/5");
  for (int i = 0; i < 5; ++i) KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  step();
  EXPECT_EQ(counterShown(), "5/5");
  // A sixth object raises the count past the requirement, but the text shows the smaller of the
  // two numbers, so it stays at 5/5.
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  step();
  EXPECT_EQ(counterShown(), "5/5");
}

TEST_F(GateTest, CounterTextOnlyWhenTheGateShowsItAndTheSceneHasOne) {
  {
    counterText();
    KacısBolumleriKapı& gate = escapeGate(5);
    gate.ToplanicakObjeArayüzGoster = 0;
    step();
    EXPECT_EQ(counterShown(), "");
  }
  loadScene(1);
  KacısBolumleriKapı& gate = escapeGate(5);  // no "ObjeToplamUI" in this scene
  // The second frame runs the counter update with no text to write to; it must skip that, and the
  // gate must still answer a tap.
  step(2);
  EXPECT_EQ(gate.ObjeToplamUI, nullptr);
  gate.KapıyıAc();
  EXPECT_TRUE(gate.HataMesajıGoster);
}

TEST_F(GateTest, TheMissingObjectLineShowsForFiveSeconds) {
  KacısBolumleriKapı& gate = escapeGate(1);
  step();
  EXPECT_EQ(gate.HataMesajı, "Something is still missing.");
  gate.KapıyıAc();
  step();
  EXPECT_TRUE(labelShown("Something is still missing."));
  // The frame above and these 4.9 seconds make about 4.92, just short of 5; the next 0.2 go past
  // it.
  run(4.9);
  EXPECT_TRUE(labelShown("Something is still missing."));
  run(0.2);
  EXPECT_FALSE(labelShown("Something is still missing."));
}

// Every drawing pass starts its own hide sequence; the later ones go on clearing the flag for
// another five seconds, so a refusal in that time shows the line only for a moment.
TEST_F(GateTest, ARefusalSoonAfterTheLineVanishedShowsItOnlyBriefly) {
  KacısBolumleriKapı& gate = escapeGate(1);
  step();
  gate.KapıyıAc();
  // The line was drawn for about 5 seconds, and the sequences begun in that time end between 5 and
  // 10 seconds after the refusal. At 5.5 seconds many are still running and will clear the flag
  // again.
  run(5.5);
  EXPECT_FALSE(labelShown("Something is still missing."));
  gate.KapıyıAc();
  step(2);
  EXPECT_FALSE(gate.HataMesajıGoster);
  run(5);  // every earlier sequence has ended
  gate.KapıyıAc();
  run(4.5);
  EXPECT_TRUE(labelShown("Something is still missing."));
}

TEST_F(GateTest, ALineShownWhileTimeStandsStillStays) {
  KacısBolumleriKapı& refused = escapeGate(1);
  step();
  refused.KapıyıAc();
  // One frame must draw the line before time stops, so that its hide sequence has begun. That
  // sequence waits in scaled time, so the ten seconds that follow do not advance it.
  step();
  host().time.timeScale = 0;
  run(10);
  EXPECT_TRUE(labelShown("Something is still missing."));
}

TEST_F(GateTest, OpeningHidesTheCountedSubtitle) {
  Entity& s = entity("Counted");
  auto& counted = s.add<AdetliAltyaziTetik>();
  KacısBolumleriKapı& gate = escapeGate(0);
  gate.AltyaziKapat = &counted;
  step();
  // Set after the start step, so the flag is up when the gate opens and its fall is the gate's
  // doing.
  counted.AltyaziAcik = true;
  gate.KapıyıAc();
  EXPECT_FALSE(counted.AltyaziAcik);
}

TEST_F(GateTest, AGateWithoutItsSplashOrClipsStillOpensAndWarns) {
  KacısBolumleriKapı& gate = escapeGate(0);
  gate.SplashScreen = nullptr;
  gate.sesler.clear();
  step();
  gate.KapıyıAc();
  // Progress is stored even though there is no splash to show.
  EXPECT_EQ(store().getInt("IsThereSave"), 1);
  EXPECT_TRUE(host().log.contains("no splash entity"));
  EXPECT_TRUE(host().log.contains("sesler has no clip 0"));
  const auto problems = lintOf(gate);
  // Stops the test here on a wrong size, since the next line reads index 2.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[2], "error: SplashScreen is unset: the chapter exit loads nothing");
}

TEST_F(GateTest, ItemGateOpensAtOnceWithTimeStopped) {
  counterText();
  KacisBolumleriItemGecme& gate = itemGate(2);
  step();
  EXPECT_EQ(counterShown(), "0/2");
  gate.BolumuGec();
  EXPECT_TRUE(gate.HataMesajıGoster);
  EXPECT_EQ(gate.HataMesajı, "I need the key.");  // no key authored
  EXPECT_TRUE(sounds().empty());                  // the item gate has no sounds
  // Counting from the zero set at the start, two calls bring the total to the required 2.
  KacisBolumleriItemGecme::BulunanObjeSayisiniArttir();
  KacisBolumleriItemGecme::BulunanObjeSayisiniArttir();
  gate.BolumuGec();
  EXPECT_EQ(host().time.timeScale, 0.0f);
  EXPECT_TRUE(splash->activeSelf());
  EXPECT_FALSE(hasShape(gate.entity()));
  EXPECT_EQ(store().getInt("CurrentLevel"), 3);
}

TEST_F(GateTest, ItemGateWithADelayOpensAfterThreeSecondsWithTimeRunning) {
  KacisBolumleriItemGecme& gate = itemGate(0, true);
  step();
  gate.BolumuGec();
  EXPECT_TRUE(delayObject->activeSelf());
  EXPECT_FALSE(splash->activeSelf());
  EXPECT_TRUE(hasShape(gate.entity()));  // still tappable while it waits
  // The delay object appears at once but the exit waits three seconds: 2.9 is before it, 3.1
  // after. Time keeps running in this mode, whereas the immediate exit stops it.
  run(2.9);
  EXPECT_FALSE(splash->activeSelf());
  run(0.2);
  EXPECT_TRUE(splash->activeSelf());
  EXPECT_FALSE(hasShape(gate.entity()));
  EXPECT_EQ(host().time.timeScale, 1.0f);
  EXPECT_EQ(store().getInt("IsThereSave"), 1);
}

TEST_F(GateTest, KeyedDoorSwingsOpenOnceEnoughKeysAreFound) {
  Entity& e = entity("StreetDoor");
  audioOn(e);
  auto& door = e.add<AnahtarliBolumKapisi>();
  door.GerekliObjeSayisi = 1;
  door.sesler = clips({"open", "locked"});
  step();
  door.KapıyıAc();
  EXPECT_EQ(soundCount("locked"), 1u);
  EXPECT_EQ(door.HataMesajı, "I need the key.");
  step();
  run(9.9);
  EXPECT_TRUE(labelShown("I need the key."));  // ten seconds for this door
  run(0.2);
  EXPECT_FALSE(labelShown("I need the key."));

  AnahtarliBolumKapisi::BulunanObjeSayisiniArttir();
  // Reads the newest log line, so it has to come before the next try at the door, which could log
  // something of its own.
  EXPECT_EQ(host().log.recent().back().text, "1");  // the new count, in decimal
  door.KapıyıAc();
  door.KapıyıAc();  // already open: nothing
  EXPECT_EQ(soundCount("open"), 1u);
  stepUntil([&] { return !door.once; });
  EXPECT_LT(degreesBetween(e.localRotation, fromEuler({0, 0, 90})), 0.162f);
  EXPECT_EQ(store().getInt("IsThereSave"), 0);  // nothing recorded
}

TEST_F(GateTest, DelayedTriggerTriesTheGateOncePerEntry) {
  KacısBolumleriKapı& gate = escapeGate(1);
  Entity& zone = entity("Zone");
  auto& trigger = zone.add<TetikliBolumGecis>();
  trigger.DelayTime = 2;
  trigger.Kapi = &gate;
  step();
  Entity& walker = entity("Walker");
  trigger.onBodyEntered(walker);
  run(1);
  trigger.onBodyEntered(walker);
  run(1.1);
  // The two entries, one second apart, each run their own two-second delay: the first try comes at
  // 2 seconds and the second at 3. These checks fall at about 2.1 and 3.1. One object is required
  // and none found, so each try is heard as a refusal.
  EXPECT_EQ(soundCount("refusal"), 1u);
  run(1);
  EXPECT_EQ(soundCount("refusal"), 2u);
}

TEST_F(GateTest, CountingTriggerCountsOnceAndReportsTheCountedHighlight) {
  Entity& glow = entity("Glow");
  auto& highlight = glow.add<OutlineHighlight>();
  Entity& h = entity("Counter");
  auto& counted = h.add<AdetliOutlineEffect>();
  counted.OutlineEffectObject = &highlight;
  counted.IstenenAdet = 1;
  Entity& zone = entity("Zone");
  zone.add<CollisionShape>().isTrigger = true;
  auto& trigger = zone.add<TetikliObjeler>();
  trigger.AdetliOutlineVarMi = true;
  trigger.Adetli = &counted;
  step();
  Entity& walker = entity("Walker");
  trigger.onBodyEntered(walker);
  trigger.onBodyEntered(walker);
  // The second entry adds nothing. The single report already meets IstenenAdet = 1, so the
  // highlight is on.
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 1);
  EXPECT_TRUE(highlight.enabled);
  EXPECT_FALSE(hasShape(zone));
}

}  // namespace
}  // namespace gloam::testing
