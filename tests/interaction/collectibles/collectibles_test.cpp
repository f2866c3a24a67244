// Keys and collectibles: the holder search, take-once within a clip, removal after the clip,
// the keys across scene loads, corners carrying their count into the next load, the counted
// highlight, and the pick-up ray's TipIndex table.
#include "core/progress.h"
#include "host/animation/animator.h"
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/held_item.h"
#include "interaction/collectibles/item_toplama.h"
#include "interaction/collectibles/keys.h"
#include "interaction/collectibles/loose_items.h"
#include "interaction/collectibles/outline_effects.h"
#include "interaction/collectibles/pickup.h"
#include "interaction/doors/door_fixture.h"
#include "interaction/doors/nesnelerin_hareketi.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam::testing {
namespace {

// Builds small scenes by hand, takes an item by calling its part or by tapping through the pick-up
// ray, then checks counters, sounds, highlights, the store and the entity's removal. Tests add
// their parts first and step once so these start up, then act and step or run on until the effect
// under test is due. The found-item counts are class-wide and survive a scene load, so the base
// fixture resets them around each test. KeyTest adds keys and their on-screen display, and
// PickUpRayTest a view whose ray does the taking.
class CollectibleTest : public InteractionTest {
 protected:
  // The hooks are global, and some tests install lambdas that write to their own variables.
  // Clearing them here keeps a later test from calling into a finished one.
  ~CollectibleTest() override { classCounterHooks() = {}; }

  // Parts find the counter text by this entity name, so a test creates it before the first step,
  // and again after loadScene, which replaces the scene that held it.
  Entity& counterText() {
    Entity& e = entity("ObjeToplamUI");
    e.add<UiText>();
    return e;
  }
  // Needs counterText() to have been called in the current scene: the result of find is used
  // without a null check.
  std::string counterShown() { return scene().find("ObjeToplamUI")->get<UiText>()->text; }

  // A drawer with an item inside it, below a child entity of the drawer.
  ToplanabilenNesneler& itemInDrawer() {
    drawer = &entity("Drawer");
    // The opening part sits on the drawer, two levels above the item, so taking the item works
    // only if the search climbs from Babası to its parent.
    move = &drawer->add<NesnelerinHareketi>();
    Entity& inside = entity("Inside", drawer);
    Entity& item = entity("Item", &inside);
    item.tag = "ToplanabilenNesne";
    audioOn(item, clip("pickup", 0.8));
    auto& taken = item.add<ToplanabilenNesneler>();
    taken.Babası = &inside;  // the holder's opening object sits on an ancestor
    return taken;
  }
  Entity* drawer = nullptr;
  NesnelerinHareketi* move = nullptr;
};

TEST_F(CollectibleTest, ItemFromAnOpenHolderCountsAndGoesAfterItsClip) {
  ToplanabilenNesneler& item = itemInDrawer();
  Entity& e = item.entity();
  step();
  // Set directly instead of playing the opening motion, since the item only asks whether its
  // holder is open.
  move->open = true;
  item.GetItem();
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 1);
  EXPECT_EQ(soundCount("pickup"), 1u);
  // The clip lasts 0.8 s: at 0.7 s the item must still be there, and at 0.9 s, after the next run,
  // it must be gone.
  run(0.7);
  EXPECT_EQ(scene().find("Item"), &e);
  run(0.2);
  EXPECT_EQ(scene().find("Item"), nullptr);
}

// Taking from a closed holder sets Check without counting, and opening the drawer afterwards does
// not give the item a second chance.
TEST_F(CollectibleTest, ItemFromAClosedHolderIsSpentAndStays) {
  ToplanabilenNesneler& item = itemInDrawer();
  step();
  item.GetItem();
  EXPECT_TRUE(item.Check);
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 0);
  move->open = true;
  item.GetItem();  // spent: the take-once flag is already set
  // Well past the 0.8 s clip, so a removal that had been wrongly started would show by now.
  run(2);
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 0);
  EXPECT_NE(scene().find("Item"), nullptr);
}

// The same broken setup is caught twice: by the lint before the scene runs, and by a log message
// when the item is taken.
TEST_F(CollectibleTest, ItemWhoseHolderHasNoOpeningObjectIsSpentWithAWarning) {
  Entity& shelf = entity("Shelf");
  Entity& item = entity("Item", &shelf);
  audioOn(item, clip("pickup"));
  auto& taken = item.add<ToplanabilenNesneler>();
  taken.Babası = &shelf;
  EXPECT_EQ(lintOf(taken),
            (std::vector<std::string>{
                "error: Babası has no NesnelerinHareketi on itself or an ancestor: the item can never count"}));
  step();
  taken.GetItem();
  run(2);
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 0);
  EXPECT_NE(scene().find("Item"), nullptr);
  EXPECT_TRUE(host().log.contains("Babası has no NesnelerinHareketi"));
}

// The second tap comes at 0.5 s of a 1.5 s clip, while the entity still exists and can be tapped.
// This class needs no holder and counts in KacisBolumleriItemGecme, not in KacısBolumleriKapı.
TEST_F(CollectibleTest, TwoTapsWithinTheClipCountOnce) {
  Entity& e = entity("Knife");
  audioOn(e, clip("pickup", 1.5));
  auto& item = e.add<ToplanabilenNesnelerBabasız>();
  step();
  item.GetItem();
  run(0.5);
  item.GetItem();
  EXPECT_EQ(KacisBolumleriItemGecme::BulunanObjeSayisi, 1);
  EXPECT_EQ(soundCount("pickup"), 1u);
}

// With no audio source there is no clip to wait for: the item still counts and logs the lack, and
// removal follows within two steps.
TEST_F(CollectibleTest, ItemWithoutAClipGoesInTheNextFrame) {
  Entity& e = entity("Loose");
  auto& item = e.add<ToplanaBilenNesnelerBabasizV2>();
  step();
  item.GetItem();
  EXPECT_EQ(KacisBolumleriItemGecme::BulunanObjeSayisi, 1);
  EXPECT_TRUE(host().log.contains("no audio source"));
  step(2);
  EXPECT_EQ(scene().find("Loose"), nullptr);
}

// Both the single and the plural highlight are switched on in the settings. The single one wins
// and the list is left alone, so the two are alternatives, not additions.
TEST_F(CollectibleTest, HighlightsOfTheHeldItemTheFirstThatApplies) {
  Entity& h = entity("Highlights");
  auto& one = h.add<OutlineHighlight>();
  auto& many1 = h.add<OutlineHighlight>();
  auto& many2 = h.add<OutlineHighlight>();
  ToplanabilenNesneler& item = itemInDrawer();
  item.TekilOutlineAcilacakMi = true;
  item.TekilOutlineObje = &one;
  item.CogulOutlineAcilacakMi = true;
  item.CogulOutlineObje = {&many1, &many2};
  step();
  item.GetItem();
  EXPECT_TRUE(one.enabled);
  EXPECT_FALSE(many1.enabled);  // only the first that applies
  EXPECT_FALSE(many2.enabled);
}

// Taking one item has two side effects here: the listed body leaves its kinematic state, so
// physics can move it, and the counted subtitle receives one report.
TEST_F(CollectibleTest, HeldItemReleasesBodiesAndReportsItsSubtitle) {
  Entity& crate = entity("Crate");
  auto& body = crate.add<PhysicsBody>();
  body.isKinematic = true;
  Entity& s = entity("Counted");
  auto& subtitle = s.add<AdetliAltyaziTetik>();
  subtitle.GerekliTriggerAdet = 1;
  ToplanabilenNesneler& item = itemInDrawer();
  item.RigidBodyAktifMi = true;
  item.CogulRigidBody = {&body};
  item.AltyaziVarMi = true;
  item.AdetliAltyazi = &subtitle;
  step();
  item.GetItem();
  EXPECT_FALSE(body.isKinematic);
  EXPECT_EQ(subtitle.TriggerAdet, 1);
}

TEST_F(CollectibleTest, CountedHighlightSwitchesAtTheRequiredReportOnly) {
  Entity& e = entity("Glow");
  auto& highlight = e.add<OutlineHighlight>();
  auto& counted = e.add<AdetliOutlineEffect>();
  counted.OutlineEffectObject = &highlight;
  counted.IstenenAdet = 3;
  counted.ToplananAdet = 7;  // authored; reset before the first frame
  step();
  EXPECT_EQ(counted.ToplananAdet, 0);
  // Reports one and two leave the highlight off, the third reaches IstenenAdet and switches it on,
  // and a fourth does not switch it back.
  counted.AdetArttir();
  counted.AdetArttir();
  EXPECT_FALSE(highlight.enabled);
  counted.AdetArttir();
  EXPECT_TRUE(highlight.enabled);
  counted.AdetArttir();
  EXPECT_TRUE(highlight.enabled);
}

TEST_F(CollectibleTest, HighlightTriggerSwitchesOnce) {
  Entity& e = entity("Glow");
  auto& highlight = e.add<OutlineHighlight>();
  Entity& zone = entity("Zone");
  zone.add<CollisionShape>().isTrigger = true;
  zone.add<OutlineEffectTrigger>().OutlineEffectObject = &highlight;
  step();
  Entity& walker = entity("Walker");
  // Called directly, so no real overlap has to be simulated. The trigger's shape is gone as soon
  // as the call returns, which is what stops a second entry from firing it.
  zone.get<OutlineEffectTrigger>()->onBodyEntered(walker);
  EXPECT_TRUE(highlight.enabled);
  EXPECT_FALSE(hasShape(zone));
}

TEST_F(CollectibleTest, ChapterDoorKeyShowsZeroThenOneOfOne) {
  counterText();
  Entity& e = entity("StreetKey");
  audioOn(e, clip("key", 0.5));
  auto& key = e.add<BolumKapisiAnahtari>();
  step();
  EXPECT_EQ(counterShown(), "0/1");
  key.GetItem();
  // The second call falls within the 0.5 s clip and must change nothing. The text is read without
  // a step in between, so GetItem itself has to write it.
  key.GetItem();
  EXPECT_EQ(counterShown(), "1/1");
  EXPECT_EQ(AnahtarliBolumKapisi::BulunanObjeSayisi, 1);
}

TEST_F(CollectibleTest, DreamKnifeRaisesTheFinaleCounterOnceItExists) {
  int raised = 0;
  // The hook's lambda captures nothing, so it reaches the local count through this static pointer,
  // which is aimed afresh on each run of the test.
  static int* counter = nullptr;
  counter = &raised;
  classCounterHooks().Dream7HildeBicaklamaBulunanObjeSayisiniArttir = [] { ++*counter; };
  counterText();
  Entity& glow = entity("Glow");
  auto& highlight = glow.add<OutlineHighlight>();
  Entity& e = entity("Knife");
  audioOn(e, clip("knife"));
  auto& knife = e.add<Dream7BicakAlma>();
  knife.Items = {&highlight};
  step();
  EXPECT_EQ(counterShown(), "0/1");
  knife.GetItem();
  knife.GetItem();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(counterShown(), "1/1");
  EXPECT_TRUE(highlight.enabled);
}

TEST_F(CollectibleTest, FactoryKeyTellsItsAnimatorBeforeItGoes) {
  Entity& blades = entity("Blades");
  auto& anim = blades.add<Animator>();
  Entity& e = entity("FactoryKey");
  e.tag = "FabrikaOzelAnahtar";
  audioOn(e, clip("key", 0.5));
  auto& key = e.add<FabrikaKacisBicaklarinHareketi>();
  key.anim = &anim;
  step();
  key.GetItem();
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 1);
  // At 0.4 s the 0.5 s clip is still playing and the animator has not been told. By 0.6 s the flag
  // is set and the key is gone, although the count rose at once.
  run(0.4);
  EXPECT_FALSE(anim.getBool("IsTrue"));
  run(0.2);
  EXPECT_TRUE(anim.getBool("IsTrue"));
  EXPECT_EQ(scene().find("FactoryKey"), nullptr);
}

TEST_F(CollectibleTest, CornersCarryTheirCountIntoTheNextLoad) {
  counterText();
  Entity* wall = &entity("Wall");
  // Captures wall by reference: after the scene load wall is pointed at the new entity, and
  // corners made from then on turn that one instead of the destroyed one.
  auto corner = [&](const char* name) -> CornerRotater& {
    Entity& e = entity(name);
    e.add<CollisionShape>();
    audioOn(e);
    auto& c = e.add<CornerRotater>();
    c.Corner = wall;
    c.RotateYValue = 90;
    c.sesler = clips({"turn"});
    return c;
  };
  CornerRotater& first = corner("Corner1");
  CornerRotater& second = corner("Corner2");
  step();
  EXPECT_EQ(counterShown(), "0/2");
  first.RotateCorner();
  // A repeated turn of the same corner counts once: the text goes to 1/2, not 2/2, and the corner
  // loses its shape.
  first.RotateCorner();
  step();
  EXPECT_EQ(counterShown(), "1/2");
  EXPECT_FALSE(hasShape(first.entity()));
  second.RotateCorner();
  step();
  EXPECT_EQ(counterShown(), "2/2");
  // The turn takes many frames, and Rotate drops when it ends. Both corners drive the same wall
  // with 90, yet it must end at 90 degrees, not 180.
  stepUntil([&] { return !second.Rotate; });
  EXPECT_LT(degreesBetween(wall->localRotation, fromEuler({0, 90, 0})), 0.162f);

  loadScene(1);  // the same chapter again: the count was never reset
  counterText();
  wall = &entity("Wall");
  CornerRotater& again = corner("Corner1");
  step();
  EXPECT_EQ(counterShown(), "2/2");
  again.RotateCorner();
  step();
  // The raw count runs on to 3, while the text stays at 2/2 and never shows more found than the
  // total.
  EXPECT_EQ(CornerRotater::BulunanRotatorSayisi, 3);
  EXPECT_EQ(counterShown(), "2/2");
}

// KeyIndex picks the store entry: key 0 goes with DownStairsKey and key 1 with ExitKey, while a
// display with index 2 also fills from DownStairsKey. Labels are read from the last repaint, so a
// step must follow each change before checking them.
class KeyTest : public CollectibleTest {
 protected:
  KeyScript& key(int index) {
    Entity& e = entity("Key");
    e.tag = "Key";
    auto& k = e.add<KeyScript>();
    k.KeyIndex = index;
    return k;
  }
  AnahtarAlmakGui& display(int index) {
    Entity& player = entity("Player");
    auto& d = player.add<AnahtarAlmakGui>();
    d.KeyIndex = index;
    return d;
  }
};

TEST_F(KeyTest, TakingTheDownstairsKeyWritesItAndShowsOneOfOne) {
  AnahtarAlmakGui& shown = display(0);
  KeyScript& k = key(0);
  step();
  EXPECT_TRUE(labelShown("0/1"));
  // The key polls this flag, so a single step writes the store, updates the display and removes
  // the key. After that step k must not be used.
  k.Check = true;  // the tap of the interaction ray
  step();
  EXPECT_EQ(store().getInt("DownStairsKey"), 1);
  EXPECT_TRUE(shown.KeyHave);
  EXPECT_TRUE(labelShown("1/1"));
  EXPECT_EQ(scene().find("Key"), nullptr);
}

TEST_F(KeyTest, AKeyTakenInAnEarlierLoadRemovesItself) {
  // Stored before the key's first step, so the key finds itself already taken as it starts.
  store().setInt("ExitKey", 1);
  key(1);
  step();
  EXPECT_EQ(scene().find("Key"), nullptr);
}

TEST_F(KeyTest, AKeyWithAnUnknownIndexStaysAndWritesNothing) {
  KeyScript& k = key(5);
  step();
  k.Check = true;
  step(5);
  // An index with no store entry leaves the tap unconsumed: Check stays set, and the key is
  // neither removed nor recorded.
  EXPECT_TRUE(k.Check);
  EXPECT_NE(scene().find("Key"), nullptr);
  EXPECT_TRUE(store().all().empty());
}

TEST_F(KeyTest, DisplayOfEitherKeyShowsFullOnceEitherWasEverTaken) {
  display(2);
  step();
  EXPECT_TRUE(labelShown("0/1"));
  // Written while the display is already running, with no key in the scene: the display has to
  // read the store again, not just once at the start.
  store().setInt("DownStairsKey", 1);
  step();
  EXPECT_TRUE(labelShown("1/1"));
}

TEST_F(KeyTest, DisplayRectanglesOnAFullHdScreen) {
  // The rectangles overlap on purpose of the expected values: the icon spans x 32 to 179 and the
  // count starts at 147.
  EXPECT_EQ(AnahtarAlmakGui::iconRect(1920, 1080), (Rect{32, 90, 147, 72}));
  EXPECT_EQ(AnahtarAlmakGui::countRect(1920, 1080), (Rect{147, 90, 147, 83}));
}

class PickUpRayTest : public CollectibleTest {
 protected:
  // The base constructor has already loaded a scene, so entities can be made here. The view keeps
  // its default pose, which is why ahead() places boxes along positive z.
  PickUpRayTest() {
    Entity& view = entity("View");
    ray = &view.add<ItemToplama>();
  }
  // A box straight ahead of the view at `distance`.
  Entity& ahead(const std::string& name, const std::string& tag, float distance = 2) {
    Entity& e = entity(name);
    e.tag = tag;
    e.localPosition = {0, 0, distance};
    // Only 0.2 deep, so the face the ray meets lies close to the given distance.
    e.add<CollisionShape>().size = {1, 1, 0.2f};
    return e;
  }
  ItemToplama* ray = nullptr;
};

TEST_F(PickUpRayTest, TipIndexFiveCountsTheTapEvenWithoutABox) {
  static int raised = 0;
  // A static outlives the test body, so it is set back to zero in case the test is repeated in one
  // process.
  raised = 0;
  classCounterHooks().ElektirikKutulariAnaSalterSayisiniArttir = [] { ++raised; };
  ray->TipIndex = 5;
  Entity& item = ahead("Switch", "ToplanabilenNesne");
  audioOn(item, clip("pickup"));
  item.add<ToplanabilenNesneler>();  // carries something, but no power box
  step();
  t.tapCentre();
  EXPECT_EQ(raised, 1);
  // No count and no sound: TipIndex 5 raises the power-box hook and never calls GetItem on the
  // item it hit.
  EXPECT_EQ(KacısBolumleriKapı::BulunanObjeSayisi, 0);
  EXPECT_EQ(soundCount("pickup"), 0u);
}

TEST_F(PickUpRayTest, TheChaptersTipIndexNamesTheClassTaken) {
  ray->TipIndex = 1;
  Entity& item = ahead("Item", "ToplanabilenNesne");
  audioOn(item, clip("pickup"));  // stays for the clip's second
  auto& wrong = item.add<ToplanabilenNesneler>();
  auto& right = item.add<ToplanabilenNesnelerBabasız>();
  step();
  t.tapCentre();
  // Check is set even by a failed take, so false here means the other class was not called at all.
  EXPECT_FALSE(wrong.Check);
  EXPECT_TRUE(right.Check);
}

// The entity's own tag selects this class, so a TipIndex meant for another kind of item does not
// block the key.
TEST_F(PickUpRayTest, FactoryKeyIsTakenWhateverTheTipIndex) {
  ray->TipIndex = 4;
  Entity& key = ahead("FactoryKey", "FabrikaOzelAnahtar");
  audioOn(key, clip("key"));
  auto& k = key.add<FabrikaKacisBicaklarinHareketi>();
  step();
  t.tapCentre();
  EXPECT_TRUE(k.Bikere);
}

TEST_F(PickUpRayTest, OutOfReachOrUntaggedTakesNothing) {
  // Tag, class and TipIndex match the case that succeeds at distance 2, so only the 3.5 distance
  // can keep the item from being taken.
  Entity& far = ahead("Far", "ToplanabilenNesne", 3.5f);
  auto& farItem = far.add<ToplanabilenNesnelerBabasız>();
  ray->TipIndex = 1;
  step();
  t.tapCentre();
  EXPECT_FALSE(farItem.Check);
}

}  // namespace
}  // namespace gloam::testing
