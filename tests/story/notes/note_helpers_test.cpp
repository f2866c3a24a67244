// Wall writings per language, the ground floor's 3D notes, the timed animator stop, the
// trigger that hides a note and the look probe.
#include "story/notes/note_helpers.h"

#include <gtest/gtest.h>

#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "support/test_host.h"

namespace gloam {
namespace {

TEST(Duvaryazilari, ActivatesOnlyTheCurrentLanguagesWritings) {
  struct Case {
    const char* code;
    const char* shown;  // null: none
  };
  // ZH goes with the Cn field and HI with the dotless Hı, so a field cannot be found from the
  // code's spelling. XX has a text table but no field, and all ten writings must stay hidden.
  for (Case c : {Case{"EN", "En"}, Case{"ZH", "Cn"}, Case{"HI", "Hı"}, Case{"TR", "Tr"}, Case{"XX", nullptr}}) {
    testing::TestHost t;
    // An empty table is enough, because the choice rests on the language code and no text is
    // looked up.
    t->texts.setTable(c.code, {});
    t->texts.switchLanguage(c.code);
    Entity& root = t.entity("Walls");
    root.setActive(false);
    auto& w = root.add<Duvaryazilari>();
    // Holds the addresses of the fields, so one loop can fill them and a later one can read them
    // back by name.
    std::vector<std::pair<std::string, Entity**>> fields{
        {"En", &w.EnTextureleri}, {"Cn", &w.CnTextureleri}, {"Es", &w.EsTextureleri}, {"Tr", &w.TrTextureleri},
        {"De", &w.DeTextureleri}, {"Pt", &w.PtTextureleri}, {"Id", &w.IdTextureleri}, {"Ru", &w.RuTextureleri},
        {"Fr", &w.FrTextureleri}, {"Hı", &w.HıTextureleri}};
    // All writings start hidden, so one found active at the end was switched on by the behaviour.
    for (auto& [name, field] : fields) {
      *field = &t.entity(name, &root);
      (*field)->setActive(false);
    }
    root.setActive(true);
    t.step();
    EXPECT_EQ(w.Language_, c.code);
    // The null test has to come first: comparing a std::string with a null pointer is undefined.
    for (auto& [name, field] : fields)
      EXPECT_EQ((*field)->activeSelf(), c.shown && name == c.shown) << c.code << " " << name;
  }
}

TEST(ZeminKat, FillsSixTextMeshesAndSkipsUnsetOnes) {
  testing::TestHost t;
  t->texts.setTable("EN", {{"Zemin_3DNote1", "ONE"}, {"Zemin_3DNote6", "SIX"}});
  t->texts.switchLanguage("EN");
  Entity& root = t.entity("Floor");
  root.setActive(false);
  auto& z = root.add<ZeminKat>();
  z.Note1 = &t.entity("N1", &root).add<Text3D>();
  // Notes 2 to 5 stay null. The sixth is filled only if each unset one is logged and passed over
  // instead of ending the work.
  z.Note6 = &t.entity("N6", &root).add<Text3D>();
  root.setActive(true);
  t.step();
  EXPECT_EQ(z.Note1->text, "ONE");
  EXPECT_EQ(z.Note6->text, "SIX");
  EXPECT_TRUE(t->log.contains("Note3 is not set"));
}

TEST(ZamanliAnimDurdurma, FreezesTheAnimationAfterScaledTime) {
  testing::TestHost t;
  Entity& e = t.entity("Clock");
  auto& anim = e.add<Animator>();
  auto& stop = e.add<ZamanliAnimDurdurma>();
  stop.AnimTime = 1;
  // Only scaled time counts: 0.5 s here, nothing during the 3 s at scale 0, then 0.6 s, which
  // makes 1.1 s and passes the limit of 1.
  t.run(0.5);
  t->time.timeScale = 0;
  t.run(3);
  EXPECT_TRUE(anim.enabled);
  t->time.timeScale = 1;
  t.run(0.6);
  EXPECT_FALSE(anim.enabled);
  anim.enabled = true;  // stopped again in every later frame
  t.step();
  EXPECT_FALSE(anim.enabled);
}

TEST(DeleteNote, EveryEntryHidesTheNoteAndTheVolumeStays) {
  testing::TestHost t;
  Entity& note = t.entity("Note");
  Entity& e = t.entity("Volume");
  auto shape = std::make_unique<CollisionShape>();
  shape->isTrigger = true;
  e.attach(std::move(shape));
  auto& d = e.add<DeleteNote>();
  d.Note = &note;
  t.step();
  // The handler is called directly, with two differently named bodies, because it does not filter
  // who enters.
  d.onBodyEntered(t.entity("Body"));
  EXPECT_FALSE(note.activeSelf());
  note.setActive(true);
  d.onBodyEntered(t.entity("Other"));
  EXPECT_FALSE(note.activeSelf());
  // AddForceTetik drops its volume on entry; this one must keep it to be able to hide the note
  // again.
  EXPECT_NE(e.get<CollisionShape>(), nullptr);
}

TEST(Deneme, LogsWhatItLooksAtWithinReach) {
  testing::TestHost t;
  Entity& wall = t.entity("Wall");
  // The probe sits unrotated at the origin, so it looks along +z and a wall at 4 is within its
  // reach of 5.
  wall.localPosition = {0, 0, 4};
  wall.add<CollisionShape>();
  Entity& probe = t.entity("Probe");
  probe.add<Deneme>();
  t.step(2);
  EXPECT_TRUE(t->log.contains("I'm looking at Wall"));
  wall.localPosition = {0, 0, 7};  // beyond the default reach of 5
  t.step(3);
  EXPECT_TRUE(t->log.contains("I'm looking at nothing!"));
}

}  // namespace
}  // namespace gloam
