// Activating a loaded scene: every entity is active before the first load hook runs, so a
// hook that looks an entity up by name finds it wherever it stands in the file; an entity a
// hook switches off waits, without hooks, until it is switched on.
#include <gtest/gtest.h>

#include "core/progress.h"
#include "host/controls/touch_controls.h"
#include "host/ui/ui.h"
#include "interaction/gates/escape_gate.h"
#include "menus/loading/start_positions.h"
#include "menus/pause/in_game_settings.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// The fixture points this at its own list for the length of one test. The hooks use it without a
// check, so a Hooks part may only run while it is set.
std::vector<std::string>* gHooks = nullptr;

// Looks its target up when it loads, and can switch it off.
class Reader : public Behaviour {
  GLOAM_PART(Reader)
 public:
  std::string target;
  bool switchOff = false;
  // Stays null if the lookup fails or the load hook has not run. The scene owns the entity.
  Entity* found = nullptr;
  // The switch-off happens inside the load hook, that is, while the scene is still being activated
  // and later entities are waiting for their own hooks.
  void onLoad() override {
    found = scene().find(target);
    if (found && switchOff) found->setActive(false);
  }
};

// Records its hooks in the shared list.
class Hooks : public Behaviour {
  GLOAM_PART(Hooks)
 public:
  void onLoad() override { gHooks->push_back(entity().name + ":load"); }
  void onEnabled() override { gHooks->push_back(entity().name + ":enabled"); }
  void onDisabled() override { gHooks->push_back(entity().name + ":disabled"); }
};

class SceneActivationTest : public ::testing::Test {
 protected:
  void SetUp() override { gHooks = &hooks; }
  void TearDown() override { gHooks = nullptr; }
  std::vector<std::string> hooks;
  testing::TestHost h;
  // Built from *h, so it must be declared after h, as members are initialised in that order.
  // Adopting the scene moves it out and leaves this pointer null.
  std::unique_ptr<Scene> next = std::make_unique<Scene>(*h, "next", 3);
};

TEST_F(SceneActivationTest, ReadersFindTargetsThatComeLaterInTheFile) {
  struct Case {
    const char* name;
    // Called after the reader exists, so whatever it creates is made later than the reader. It
    // returns the target for the address check.
    std::function<Entity&(Scene&, Entity& reader)> placeTarget;
  };
  const std::vector<Case> cases = {
      {"a later root", [](Scene& s, Entity&) -> Entity& { return s.create("Target"); }},
      {"a child of a later root", [](Scene& s, Entity&) -> Entity& { return s.create("Target", &s.create("Later")); }},
      {"the reader's own child", [](Scene& s, Entity& reader) -> Entity& { return s.create("Target", &reader); }},
      {"a grandchild of a later root",
       [](Scene& s, Entity&) -> Entity& { return s.create("Target", &s.create("Mid", &s.create("Later"))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own host, so no scene or stored value carries over from the case before.
    testing::TestHost host;
    auto scene = std::make_unique<Scene>(*host, "readers-first", 1);
    Entity& readerEntity = scene->create("Reader");
    Reader& reader = readerEntity.add<Reader>();
    reader.target = "Target";
    Entity& target = c.placeTarget(*scene, readerEntity);
    // Only the owning pointer moves, not the scene itself, so the references to the reader and the
    // target stay valid. The load hooks have run by the time adopt returns, since the result is
    // checked without a frame.
    host->scenes.adopt(std::move(scene));
    EXPECT_EQ(reader.found, &target);
  }
}

// The game's own load-time lookups, each reader written before its target in the file.
TEST_F(SceneActivationTest, TheGamesLoadTimeLookupsFindTargetsLaterInTheFile) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> build;  // the reader first, then its target
    // Judges by what the reader's load hook left behind, right after adoption and with no frame in
    // between.
    std::function<bool(Scene&)> found;
  };
  const std::vector<Case> cases = {
      {"the exit gate's object counter",
       [](Scene& s) {
         s.create("Gate").add<KacısBolumleriKapı>();
         s.create("ObjeToplamUI").add<UiText>();
       },
       [](Scene& s) { return s.find("Gate")->get<KacısBolumleriKapı>()->ObjeToplamUI != nullptr; }},
      {"the pause settings' look pad",
       [](Scene& s) {
         s.create("Settings").add<InGameSettings>();
         // The pad is a child of a later root, so the lookup has to reach below the top level.
         s.create("TouchPad", &s.create("Controls")).add<LookPad>();
       },
       [](Scene& s) { return s.find("Settings")->get<InGameSettings>()->TouchPadControl != nullptr; }},
      {"the factory's way back",
       [](Scene& s) {
         // Must be stored before the scene is adopted, because the position is checked straight
         // afterwards.
         s.host().store->setInt(keys::StartPosition2Index, 1);
         s.create("Player").add<FabrikaStartPosition>();
         s.create("DonusBaslangic").localPosition = {4, 0, 2};
       },
       [](Scene& s) {
         // This reader keeps no pointer to check. That the player stands at {4, 0, 2}, the
         // target's place, shows that the target was found.
         return s.find("Player")->position() == Vec3{4, 0, 2};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestHost host;
    auto scene = std::make_unique<Scene>(*host, "readers-first", 22);
    c.build(*scene);
    host->scenes.adopt(std::move(scene));
    EXPECT_TRUE(c.found(host.scene()));
  }
}

TEST_F(SceneActivationTest, AnEntitySwitchedOffByAnEarlierHookLoadsWhenSwitchedOn) {
  Reader& reader = next->create("Switch").add<Reader>();
  reader.target = "Lamp";
  // Switch comes before Lamp in the file, so its load hook turns Lamp off before Lamp's own turn.
  reader.switchOff = true;
  Entity& lamp = next->create("Lamp");
  lamp.add<Hooks>();
  next->create("Bulb", &lamp).add<Hooks>();
  Entity& after = next->create("After");
  after.add<Hooks>();
  h->scenes.adopt(std::move(next));

  // The lookup succeeds because Lamp is already active at this point, although none of its hooks
  // has run.
  EXPECT_EQ(reader.found, &lamp);
  EXPECT_FALSE(lamp.activeInHierarchy());
  // Bulb is silent too, being inactive through its parent, while After, further on in the file,
  // loads as usual. Lamp gets no disabled entry either, since it was never enabled.
  EXPECT_EQ(hooks, (std::vector<std::string>{"After:load", "After:enabled"}));  // no hook of the lamp
  hooks.clear();
  lamp.setActive(true);
  // Each entity gets load and then enabled before the next one starts, the parent ahead of its
  // child.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Lamp:load", "Lamp:enabled", "Bulb:load", "Bulb:enabled"}));
}

TEST_F(SceneActivationTest, EntitiesInactiveInTheFileStayUnloaded) {
  Entity& off = next->create("Off");
  // Set before adoption, this stands for an entity saved as inactive. Child below is active itself
  // but inactive through Off.
  off.setActive(false);
  off.add<Hooks>();
  next->create("Child", &off).add<Hooks>();
  next->create("On").add<Hooks>();
  h->scenes.adopt(std::move(next));
  EXPECT_EQ(hooks, (std::vector<std::string>{"On:load", "On:enabled"}));
  // Looking up by name alone passes over inactive entities, so null here does not mean that Child
  // is gone from the scene.
  EXPECT_EQ(h.scene().find("Child"), nullptr);
}

}  // namespace
}  // namespace gloam
