// The dream chapter 7 finale: the missing-objects line while the knife is missing and its
// ten-second hide, the stabbing once the knife is taken (through the collectible's class
// counter hook), the four sounds and the end splash on their timetable, the raise-only
// nightmare progress write, and the class-wide count shared by every instance.
#include "threats/dreams/dream7_finale.h"

#include "core/progress.h"
#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/loose_items.h"
#include "interaction/collectibles/pickup.h"
#include "threats/dreams/register_dreams.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

// Fixture state in idle and stab is null until hilde() runs; a second call points both at the
// newer instance's animators.
class Dream7Test : public ThreatTest {
 protected:
  // The counter hook is set here by hand so that the knife's GetItem() can reach the finale's
  // static count.
  Dream7Test() {
    host().texts.setTable("EN", {{"EksikNesne_Note", "Not yet."}});
    host().texts.switchLanguage("EN");
    classCounterHooks().Dream7HildeBicaklamaBulunanObjeSayisiniArttir =
        &Dream7HildeBicaklama::BulunanObjeSayisiniArttir;
  }
  // The hook table and the count are static and outlive a test, so both are cleared here; a
  // leftover count of 1 would otherwise carry over into the next test.
  ~Dream7Test() override {
    classCounterHooks() = {};
    Dream7HildeBicaklama::BulunanObjeSayisi = 0;
  }

  // Builds a fully wired finale that one counted object satisfies. The caller must still step()
  // once before tapping, because the first frame fills in the line's text and resets the count.
  Dream7HildeBicaklama& hilde(const std::string& name = "Hilde") {
    Entity& e = entity(name);
    e.tag = "DreamHilde";
    e.add<CollisionShape>();
    idle = &e.add<Animator>();
    // Only the idle animator is handed to the component. This one starts disabled, and the finale
    // has to find it on the entity itself.
    stab = &e.add<Animator>();
    stab->enabled = false;
    auto& h = e.add<Dream7HildeBicaklama>();
    h.GerekliObjeSayisi = 1;
    h.HildeIdleAnim = idle;
    for (const char* c : {"ses0", "ses1", "ses2", "ses3"}) h.sesler.push_back(clip(c));
    h.SesKaynagı1 = &entity("Kaynak1").add<AudioSource>();
    h.SesKaynagı2 = &entity("Kaynak2").add<AudioSource>();
    h.SesKaynagı3 = &entity("Kaynak3").add<AudioSource>();
    h.Player = player;
    h.LevelSelectButtonIndex = 7;
    h.SplashScreen = &entity("SplashScreen 1");
    h.SplashScreen->setActive(false);
    // This is the image, not its entity: the finale disables the picture while the settings entity
    // stays active.
    h.SettingsButton = settings->get<UiImage>();
    h.OffUIs = {controls, &entity("ObjeToplamUI")};
    return h;
  }
  // Calls the operation by name through the registry, as a bound tap would; a result that tests
  // false means success.
  void tapHilde(Dream7HildeBicaklama& h) { ASSERT_FALSE(callOperation(host().registry, h, "HildeyıBıcakla", {})); }

  Animator* idle = nullptr;
  Animator* stab = nullptr;
};

TEST_F(Dream7Test, TappingBeforeTheKnifeShowsTheLineForTenSecondsThenTheKnifeLetsTheFinaleStart) {
  auto& h = hilde();
  Entity& knife = entity("Knife");
  auto& take = knife.add<Dream7BicakAlma>();
  step();
  EXPECT_EQ(h.HataMesajı, "Not yet.");
  tapHilde(h);
  EXPECT_TRUE(h.HataMesajıGoster);
  EXPECT_TRUE(player->activeSelf());
  // The tap only sets the flag; the label is drawn by the next frame.
  step();
  ASSERT_TRUE(labelShown("Not yet."));
  const auto line = labelCommands().front();
  // With a 1920 x 1080 screen: 960 − 480 = 480, 900 − 270 = 630, and 1080 / 15 = 72.
  EXPECT_NEAR(line.rect.x, 480, 1e-3);  // (W div 2) − (W div 4)
  EXPECT_NEAR(line.rect.y, 630, 1e-3);  // H / 1.2 − (H div 4)
  EXPECT_EQ(line.style.fontSize, 72);   // H div 15
  run(9.9);
  EXPECT_TRUE(labelShown("Not yet."));
  run(0.2);
  EXPECT_FALSE(h.HataMesajıGoster);
  EXPECT_FALSE(labelShown("Not yet."));

  take.GetItem();
  EXPECT_EQ(Dream7HildeBicaklama::BulunanObjeSayisi, 1);
  bool logged = false;
  for (const auto& l : host().log.recent()) logged = logged || l.text == "1";
  EXPECT_TRUE(logged);  // the new count, in decimal
  // The count of 1 now meets GerekliObjeSayisi, so the same operation takes the stabbing branch.
  // No step follows, so the switches below must happen within the call.
  tapHilde(h);
  EXPECT_FALSE(h.HataMesajıGoster);
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(scene().find("ObjeToplamUI", true)->activeSelf());
  EXPECT_FALSE(settings->get<UiImage>()->enabled);
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(idle->enabled);
  EXPECT_TRUE(stab->enabled);
}

TEST_F(Dream7Test, TheFinalePlaysItsFourSoundsAndEndsAtTwelveSecondsRaisingTheProgress) {
  auto& h = hilde();
  host().store->setInt(keys::KabusCurrentLevel, 5);  // lower than the chapter's index
  step();
  // Must follow step(): the first frame sets the count to 0, and the tap would then show the
  // missing-objects line.
  Dream7HildeBicaklama::BulunanObjeSayisiniArttir();
  tapHilde(h);
  struct Beat {
    double at;  // seconds after the tap
    std::size_t sounds;
    const AudioClip* onSource2;
  };
  // Each pair of rows brackets a sound, near 2.3, 3, 3.05 and 9 s. Source 2 is used twice, so its
  // clip changes from ses1 to ses3, while the third sound leaves it alone.
  const Beat beats[] = {
      {2.25, 0, nullptr},     {2.35, 1, nullptr},     {2.98, 1, nullptr},     {3.02, 2, h.sesler[1]},
      {3.07, 3, h.sesler[1]}, {8.95, 3, h.sesler[1]}, {9.05, 4, h.sesler[3]},
  };
  double now = 0;
  for (const Beat& b : beats) {
    // Times in the table are absolute but run() takes a duration, so only the difference is run,
    // such as 0.1 s from 2.25 to 2.35.
    run(b.at - now);
    now = b.at;
    SCOPED_TRACE(b.at);
    EXPECT_EQ(t->audio.history().size(), b.sounds);
    EXPECT_EQ(h.SesKaynagı2->clip, b.onSource2);
  }
  EXPECT_EQ(t->audio.history(), (std::vector<std::string>{"ses0", "ses1", "ses2", "ses3"}));
  EXPECT_EQ(h.SesKaynagı1->clip, h.sesler[0]);
  EXPECT_EQ(h.SesKaynagı3->clip, h.sesler[2]);
  run(11.9 - now);
  EXPECT_FALSE(h.SplashScreen->activeSelf());
  EXPECT_EQ(host().store->getInt(keys::KabusCurrentLevel), 5);
  run(0.2);
  EXPECT_TRUE(h.SplashScreen->activeSelf());
  EXPECT_EQ(host().store->getInt(keys::KabusCurrentLevel), 7);
  EXPECT_EQ(host().store->getInt(keys::IsThereSave), 0);  // not the chapter-exit rule
}

TEST_F(Dream7Test, HideWaitsStartedWhileTheLineShowsCutALaterShowingShort) {
  auto& h = hilde();
  step();
  tapHilde(h);
  run(5);
  tapHilde(h);  // again while it shows: still hidden 10 s after it was first drawn
  run(5.1);
  EXPECT_FALSE(h.HataMesajıGoster);
  // This tap comes at 10.1 s. A wait begun by the tap at 5 s would end only at 15 s, so being
  // hidden by 11.1 s takes waits begun about 0.1 to 1.1 s into the first showing.
  tapHilde(h);  // shortly after: the waits of the first showing hide it early
  run(1);
  EXPECT_FALSE(h.HataMesajıGoster);
}

TEST_F(Dream7Test, TheCountIsSharedByEveryInstanceAndASceneStartResetsIt) {
  auto& a = hilde("Hilde");
  auto& b = hilde("Hilde (copy)");
  step();
  Dream7HildeBicaklama::BulunanObjeSayisiniArttir();
  tapHilde(b);
  EXPECT_FALSE(b.HataMesajıGoster);
  EXPECT_FALSE(a.HataMesajıGoster);
  loadScene(12);
  auto& c = hilde();
  // Neither loading the scene nor creating the component clears the count; the new instance's
  // first frame does.
  EXPECT_EQ(Dream7HildeBicaklama::BulunanObjeSayisi, 1);
  step();
  EXPECT_EQ(Dream7HildeBicaklama::BulunanObjeSayisi, 0);
  tapHilde(c);
  EXPECT_TRUE(c.HataMesajıGoster);
}

TEST_F(Dream7Test, RegistrationBindsTheTapOperationAndFillsTheKnifeCounterHook) {
  // Drops the hook set by the fixture, which would otherwise satisfy the check below even if
  // registerDreams() left it unset.
  classCounterHooks() = {};
  Registry r;
  registerDreams(r);
  EXPECT_EQ(classCounterHooks().Dream7HildeBicaklamaBulunanObjeSayisiniArttir,
            &Dream7HildeBicaklama::BulunanObjeSayisiniArttir);
  const PartKind* kind = r.find("Dream7HildeBicaklama");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->operations.count("HildeyıBıcakla"), 1u);
  EXPECT_NE(r.find("Dream8Manager"), nullptr);
}

TEST_F(Dream7Test, LintReportsTheLineKeyAndATagThatNoTapReaches) {
  auto& h = hilde();
  EXPECT_EQ(textKeysOf(h), (std::vector<std::string>{"EksikNesne_Note"}));
  // The untouched setup must lint without problems, so the two reported later come from the two
  // changes made below.
  EXPECT_TRUE(lintOf(h).empty());
  h.entity().tag = "Untagged";
  h.SplashScreen = nullptr;
  const auto problems = lintOf(h);
  EXPECT_EQ(problems.size(), 2u);
  // A match at position 0 means the text starts with "error: ", so neither problem may be a mere
  // warning.
  for (const auto& p : problems) EXPECT_EQ(p.rfind("error: ", 0), 0u) << p;
}

}  // namespace
}  // namespace gloam::testing
