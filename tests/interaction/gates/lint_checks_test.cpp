// What `gloam lint` reports for doors, gates and collectibles whose scene lacks what they
// need: errors where the chapter cannot be finished, warnings where only an effect is lost.
#include "interaction/collectibles/item_toplama.h"
#include "interaction/collectibles/keys.h"
#include "interaction/collectibles/loose_items.h"
#include "interaction/doors/door_fixture.h"
#include "interaction/doors/door_locked_script.h"
#include "interaction/doors/door_script.h"

namespace gloam::testing {
namespace {

using Problems = std::vector<std::string>;
using LintTest = InteractionTest;

// Text keys are collected apart from the problems, so an authored key shows up in its own list
// while the lint list stays empty.
TEST_F(LintTest, ACompleteGateHasNothingToReportButItsTextKey) {
  Entity& e = entity("Exit");
  audioOn(e);
  auto& gate = e.add<KacısBolumleriKapı>();
  gate.sesler = clips({"ok", "no"});
  gate.SplashScreen = &entity("Splash");
  gate.HataMesajiString = "Gate_Missing";
  EXPECT_TRUE(lintOf(gate).empty());
  EXPECT_EQ(textKeysOf(gate), Problems{"Gate_Missing"});
}

// The exact match also shows that this gate, having no sounds, gets no clip warnings. With no key
// authored, the key note is reported as its text.
TEST_F(LintTest, ItemGateWithoutSplashIsAnErrorAndFallsBackToTheKeyNote) {
  auto& gate = entity("Exit").add<KacisBolumleriItemGecme>();
  EXPECT_EQ(lintOf(gate), Problems{"error: SplashScreen is unset: the chapter exit loads nothing"});
  EXPECT_EQ(textKeysOf(gate), Problems{"EksikAnahtar_Note"});
}

TEST_F(LintTest, PassageDoorShowsItsRefusalKeyAndNeedsItsLoadingPanel) {
  Entity& e = entity("Door");
  auto& door = e.add<DoorLockedScript>();
  // The refusal text key depends on this index: 2 gives "Subtitle12".
  door.DoorIndex = 2;
  door.sesler = clips({"open", "locked"});
  // Set so that the loading panel is the one thing left to report.
  door.GenelScreen = &entity("Genel");
  EXPECT_EQ(lintOf(door), Problems{"error: LoadingScreen is unset: opening the door loads nothing"});
  EXPECT_EQ(textKeysOf(door), Problems{"Subtitle12"});
}

TEST_F(LintTest, DoorTriggerWithoutADoorIsAnError) {
  Entity& zone = entity("Zone");
  auto& trigger = zone.add<KapıAcmaTrigger>();
  // The field is set, but the entity has no DoorScript; that gets the same error as an unset
  // field, since neither can open anything.
  trigger.Kapı = &entity("NotADoor");
  EXPECT_EQ(lintOf(trigger), Problems{"error: Kapı is unset or carries no DoorScript: the trigger opens nothing"});
}

TEST_F(LintTest, CollectibleWithoutItsClipWarns) {
  Entity& e = entity("Item");
  audioOn(e);  // a source, but no clip assigned
  auto& item = e.add<ToplanaBilenNesnelerBabasizV2>();
  EXPECT_EQ(lintOf(item), Problems{"warning: the entity's audio source has no clip: no pick-up sound"});
}

TEST_F(LintTest, KeyWithAnUnknownIndexIsAnError) {
  // The null texture adds no problem of its own; the exact match leaves only the index.
  entity("Player").add<AnahtarAlmakGui>().KeyTex = nullptr;
  auto& key = entity("Key").add<KeyScript>();
  key.KeyIndex = 5;
  EXPECT_EQ(lintOf(key),
            Problems{"error: KeyIndex 5 is neither 0 (DownStairsKey) nor 1 (ExitKey): the key can never be taken"});
}

TEST_F(LintTest, PickUpRayNamesTheItemsThatCarryAnotherClass) {
  auto& ray = entity("View").add<ItemToplama>();
  // TipIndex chooses the class that a tagged item must carry. Both items have the tag, but only
  // "Bad" carries a different class, so only its name appears.
  ray.TipIndex = 1;
  Entity& good = entity("Good");
  good.tag = "ToplanabilenNesne";
  good.add<ToplanabilenNesnelerBabasız>();
  Entity& bad = entity("Bad");
  bad.tag = "ToplanabilenNesne";
  bad.add<ToplanaBilenNesnelerBabasizV2>();
  EXPECT_EQ(lintOf(ray), Problems{"warning: 'Bad' is tagged ToplanabilenNesne but carries no "
                                  "ToplanabilenNesnelerBabasız (TipIndex 1): a tap takes nothing"});
}

}  // namespace
}  // namespace gloam::testing
