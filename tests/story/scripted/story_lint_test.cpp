// What the story behaviours report to `gloam lint` about the scene they sit in: the
// problems that would make a set piece fail silently, and the text keys they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "host/content/lint_report.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "story/depiction/depiction_scenes.h"
#include "story/narration/opening_shot.h"
#include "story/narration/timed_narration.h"
#include "story/notes/message_panels.h"
#include "story/scripted/spawners.h"
#include "story/scripted/thrown_objects.h"
#include "story/scripted/timers.h"
#include "story/scripted/trigger_switches.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Text and severity must both fit, so a problem reported as a warning where an error is due counts
// as missing.
bool reports(const LintReport& r, std::string_view fragment, bool warning) {
  return std::any_of(r.problems.begin(), r.problems.end(), [&](const LintReport::Problem& p) {
    return p.warning == warning && p.message.find(fragment) != std::string::npos;
  });
}
// Keys are compared whole, unlike the message fragments above, so "Subtitle2" is not satisfied by
// a longer key.
bool hasKey(const LintReport& r, std::string_view key) {
  return std::any_of(r.keys.begin(), r.keys.end(), [&](const LintReport::KeyUse& k) { return k.key == key; });
}

TEST(StoryLint, ProblemsThatBreakASetPiece) {
  struct Case {
    const char* name;
    // Each builder places its entities in the host it is given and returns the behaviour to lint.
    // The reference is good only while that host lives, so the loop below keeps the host beside
    // it.
    std::function<Part&(testing::TestHost&)> build;
    const char* fragment;
    bool warning;
  };
  const Case cases[] = {
      {"one-shot trigger without a volume",
       [](testing::TestHost& t) -> Part& { return t.entity("T").add<ObjeOnOff>(); }, "no collision shape", false},
      {"solid first shape",
       [](testing::TestHost& t) -> Part& {
         // A new shape is solid unless isTrigger is set. The volume exists here, so the report
         // must speak of its kind and not of a missing shape.
         Entity& e = t.entity("T");
         e.add<CollisionShape>();
         return e.add<Trigger>();
       },
       "solid", false},
      {"thrown object not resting",
       [](testing::TestHost& t) -> Part& {
         Entity& o = t.entity("Crate");
         // A resting object has a kinematic body and a disabled push behaviour. Both keep their
         // defaults here, so the object could move before the trigger is entered. This is the one
         // case expected as a warning.
         o.add<PhysicsBody>();
         auto& obje = o.add<AddForceObje>();
         Entity& e = t.entity("T");
         auto& tr = e.add<AddForceTetik>();
         tr.Objeler = {&obje};
         return tr;
       },
       "not resting", true},
      {"opening shot bounds", [](testing::TestHost& t) -> Part& { return t.entity("Shot").add<AnimCamController>(); },
       "four are needed", false},
      {"spawn beyond points",
       [](testing::TestHost& t) -> Part& {
         auto& r = t.entity("S").add<RandomSpawn>();
         // One creature more than there are numbers to draw, the smallest excess that must be
         // reported.
         r.maxNumbers = 2;
         r.Spawn = 3;
         return r;
       },
       "exceeds maxNumbers", false},
      {"delayed start of an unknown kind",
       [](testing::TestHost& t) -> Part& {
         auto& z = t.entity("Z").add<ZamanAyarlamaScript>();
         // The kinds are Anim, Obje and Audio; 5 matches none of them, so no start would ever
         // happen after the delay.
         z.Objetipi = static_cast<ZamanAyarlamaScript::GecikicekObje>(5);
         return z;
       },
       "is not 0 (Anim)", false},
      {"open-from-start panel with its canvas off",
       [](testing::TestHost& t) -> Part& {
         Entity& e = t.entity("P");
         // GecikmeVar is left at its default, which counts as open from the start, so the canvas
         // being off is what makes the set-up wrong.
         e.add<Canvas>().enabled = false;
         return e.add<OzelNotPaneli>();
       },
       "time stops with nothing on screen", false},
      {"computer scene without its controls",
       [](testing::TestHost& t) -> Part& { return t.entity("C").add<BilgisayarTetikler>(); }, "named 'Move'", false},
  };
  for (const Case& c : cases) {
    testing::TestHost t;
    // No frame runs before lint, so it has to judge the scene from the fields alone, as they were
    // placed.
    Part& part = c.build(t);
    LintReport report;
    part.lint(report);
    EXPECT_TRUE(reports(report, c.fragment, c.warning)) << c.name;
  }
}

TEST(StoryLint, KeysFollowTheSceneIndex) {
  testing::TestHost t;
  t->scenes.adopt(std::make_unique<Scene>(*t, "2-Chapter", 2));
  Entity& e = t.entity("Player");
  // Both entities stay inactive, so the keys must come from the scene's index and not from values
  // filled in at load.
  e.setActive(false);
  auto& story = e.add<Altyazilar>();
  Entity& p = t.entity("Message");
  p.setActive(false);
  p.add<Canvas>();
  auto& message = p.add<BolumMesajıKontrol>();
  LintReport report;
  // Both behaviours write into one report, so lint has to add to what is there and not replace it.
  story.lint(report);
  message.lint(report);
  for (const char* key : {"Subtitle2", "Subtitle7", "BolumBaslangicMesajı2"}) EXPECT_TRUE(hasKey(report, key)) << key;
  // For index 2 the subtitles run from 2 to 7. Those two ends are checked above, and 8 is the
  // first key outside the range.
  EXPECT_FALSE(hasKey(report, "Subtitle8"));
}

}  // namespace
}  // namespace gloam
