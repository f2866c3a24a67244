// Scene files: structure, templates, references, and errors that name file and place.
#include "host/content/scene_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "host/content/content_error.h"
#include "host/render/render_parts.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using nlohmann::json;

class SceneFileTest : public ::testing::Test {
 protected:
  testing::TestHost h{1280, 720, GLOAM_TEST_DATA_DIR};
  // Builds the text as a scene and returns the ContentError's message, or an empty string if the
  // build succeeds. Only ContentError is caught, so the text must be valid JSON: a parse error
  // from the library would escape and end the test.
  std::string errorOf(const std::string& text) {
    try {
      buildScene(*h, json::parse(text), "scenes/bad.json", -1, "bad");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(SceneFileTest, BuildsEntitiesPartsAndTemplatesWithOverrides) {
  // The tests that load a scene by index or by name read the build list first. loadNow is given
  // the path, index and name outright, and currentIndex below reports the 3 passed here.
  h->scenes.loadBuildList(GLOAM_TEST_DATA_DIR);
  h->scenes.loadNow("scenes/second.json", 3, "second");
  Scene& s = h.scene();
  Entity* lamp = s.find("Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_TRUE(positionsEqual(lamp->position(), {1, 2, 3}));
  EXPECT_NEAR(lamp->localEuler().y, 90, 1e-3);
  // An 8-bit channel of 128 becomes 128 / 255, about 0.502, and not exactly one half.
  EXPECT_NEAR(lamp->get<Light>()->color.g, 128 / 255.0f, 1e-4);
  Entity* lamp2 = s.find("Lamp2");
  ASSERT_NE(lamp2, nullptr);
  EXPECT_EQ(lamp2->tag, "Lamp");
  EXPECT_FLOAT_EQ(lamp2->get<Light>()->range, 9);
  // The mesh sits on a child of Lamp2, so this also checks that the child was built under its
  // parent.
  EXPECT_EQ(lamp2->findChild("Bulb")->get<MeshRenderer>()->mesh, "sphere");
  EXPECT_EQ(s.find("Inner"), nullptr);  // inactive parent
  // The second argument widens the search to inactive entities. Together with the line above it
  // shows that Inner was built and is merely hidden by its parent.
  EXPECT_NE(s.find("Inner", true), nullptr);
  EXPECT_FLOAT_EQ(h->atmosphere.fogDensity, 0.2f);
  EXPECT_EQ(h->scenes.currentIndex(), 3);
}

TEST_F(SceneFileTest, ErrorsNameTheFileTheEntityAndTheField) {
  // Each text is well-formed JSON with one mistake in it, so the refusal comes from building the
  // scene and not from parsing. The misspelt names are deliberate. The number 1e10 is whole but
  // beyond a 32-bit int, and 1e300 fits a double but not a float, so both are refused at the field
  // they were meant for.
  struct Case {
    const char* text;
    // A part of the expected message, matched anywhere in it, so the wording around it may change
    // without breaking the case.
    const char* mentions;
  } cases[] = {
      {R"({"entities": [{"name": "L", "parts": [{"type": "Light", "rnage": 3}]}]})",
       "entity 'L' / Light.rnage: unknown field"},
      {R"({"entities": [{"name": "L", "parts": [{"type": "Light", "range": "far"}]}]})",
       "Light.range: expected a number"},
      {R"({"entities": [{"name": "L", "parts": [{"type": "Lihgt"}]}]})", "Lihgt: unknown part type"},
      {R"({"entities": [{"name": "L", "parts": [{"type": "AudioSource", "clip": "sounds/none.wav"}]}]})",
       "AudioSource.clip"},
      {R"({"entities": [{"name": "L", "colour": 1}]})", "unknown entity key"},
      {R"({"entities": [{"parts": []}]})", "needs a name"},
      {R"({"entities": [{"name": "U", "parts": [{"type": "UiButton", "onClick": [{"target": "Nobody"}]}]}]})",
       "entity 'U' / UiButton.onClick[0].target: no entity named 'Nobody'"},
      // Values of the wrong kind, on the entity itself and in fields.
      {R"({"entities": [{"name": 5}]})", "entities[0].name: expected a text, found a number"},
      {R"({"entities": [{"name": "L", "tag": 3}]})", "entity 'L'.tag: expected a text"},
      {R"({"entities": [{"name": "L", "active": "yes"}]})", "entity 'L'.active: expected true or false"},
      {R"({"entities": [{"name": "L", "static": 1}]})", "entity 'L'.static: expected true or false"},
      {R"({"entities": [{"name": "L", "id": 2}]})", "entity 'L'.id: expected a text"},
      {R"({"entities": [{"name": "L", "position": [0, "up", 0]}]})", "entity 'L'.position[1]: expected a number"},
      {R"({"entities": [{"template": 3}]})", "entities[0].template: expected a template name"},
      {R"({"entities": [{"name": "L", "parts": [{"type": "DoorScript", "enabled": 0}]}]})",
       "entity 'L' / DoorScript.enabled: expected true or false"},
      {R"({"entities": [{"name": "L", "parts": [{"type": "Canvas", "sortingOrder": 1e10}]}]})",
       "Canvas.sortingOrder: expected a whole number"},
      {R"({"entities": [{"name": "L", "parts": [{"type": "Light", "range": 1e300}]}]})",
       "Light.range: expected a number"},
      // Colours: every digit must be hexadecimal.
      {R"({"entities": [{"name": "L", "parts": [{"type": "Light", "color": "#1z1z1z"}]}]})",
       "Light.color: expected [r, g, b], [r, g, b, a], \"#rrggbb\" or \"#rrggbbaa\", found \"#1z1z1z\""},
      {R"({"entities": [{"name": "L", "parts": [{"type": "Light", "color": "#ff80 0"}]}]})", "Light.color: expected"},
      // Choices out of range.
      {R"({"entities": [{"name": "T", "parts": [{"type": "UiText", "alignment": 9}]}]})",
       "UiText.alignment: expected a whole number from 0 to 8, found 9"},
      {R"({"entities": [{"name": "I", "parts": [{"type": "UiImage", "fillMethod": "diagonal"}]}]})",
       "UiImage.fillMethod: expected one of \"none\", \"horizontal\", \"vertical\", \"radial\""},
      {R"({"entities": [{"name": "Z", "parts": [{"type": "ZamanAyarlamaScript", "Objetipi": 3}]}]})",
       "ZamanAyarlamaScript.Objetipi: expected a whole number from 0 to 2"},
      // Scene settings of the wrong kind.
      {R"({"settings": {"gravity": [0, "down", 0]}})", "settings.gravity[1]: expected a number in [x, y, z]"},
      {R"({"settings": {"gravity": 9.8}})", "settings.gravity: expected [x, y, z], found a number"},
      {R"({"settings": {"raysHitTriggers": 1}})", "settings.raysHitTriggers: expected true or false"},
      {R"({"settings": {"fogDensity": "thick"}})", "settings.fogDensity: expected a number, found a text"},
      {R"({"settings": {"ambient": [1, 1]}})", "settings.ambient: expected [r, g, b] or [r, g, b, a]"},
      {R"({"settings": {"fog": 1}})", "settings.fog: unknown setting"},
  };
  for (const auto& c : cases) {
    // An accepted text gives an empty string, in which neither search finds anything, so a missing
    // error fails both checks.
    const std::string e = errorOf(c.text);
    EXPECT_NE(e.find("scenes/bad.json"), std::string::npos) << e;
    EXPECT_NE(e.find(c.mentions), std::string::npos) << "got: " << e;
  }
}

TEST_F(SceneFileTest, MalformedJsonGivesLineAndColumn) {
  // The process id keeps test runs going on at the same time from writing to one another's file.
  const std::string path = ::testing::TempDir() + "/broken-" + std::to_string(::getpid()) + ".json";
  std::ofstream(path) << "{\n  \"entities\": [\n    { \"name\": \"A\" },,\n  ]\n}\n";
  try {
    readJsonFile(path, "scenes/broken.json");
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("scenes/broken.json: line 3"), std::string::npos) << e.what();
  }
}

TEST_F(SceneFileTest, UnknownScenesAreRefusedWithoutTouchingFiles) {
  h->scenes.loadBuildList(GLOAM_TEST_DATA_DIR);
  // A refusal is a false return and a line in the log, not an exception. Names and indices go
  // through the same check: neither this path nor index 42 is in the build list.
  EXPECT_FALSE(h->scenes.load("../../etc/passwd"));
  EXPECT_FALSE(h->scenes.load(42));
  EXPECT_TRUE(h->log.contains("No scene named '../../etc/passwd'"));
}

TEST_F(SceneFileTest, BackgroundLoadWaitsForActivation) {
  h->scenes.loadBuildList(GLOAM_TEST_DATA_DIR);
  LoadOperation* op = h->scenes.loadInBackground(3);
  ASSERT_NE(op, nullptr);
  // Set before the first step, so that no frame can activate the scene before the hold is in
  // place.
  op->allowActivation = false;
  EXPECT_EQ(h->scenes.loadInBackground(0), nullptr);         // one load at a time
  // The sleep gives the background work real time and the step lets the host take up its result.
  // The count bounds the wait, so a load that never finishes fails the checks below instead of
  // hanging the run.
  for (int i = 0; i < 2500 && op->progress() < 0.9f; ++i) {  // up to 5 s on a slow build
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    h.step();
  }
  // Five more frames show that the load is held: progress stays at 0.9 and the old scene stays
  // current for as long as activation is not allowed.
  h.step(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_NE(h->scenes.currentName(), "second");
  op->allowActivation = true;
  // Allowing activation does not switch scenes by itself; the change comes during a later step, so
  // the loop waits for the name.
  for (int i = 0; i < 2500 && h->scenes.currentName() != "second"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    h.step();
  }
  EXPECT_EQ(h->scenes.currentName(), "second");
  EXPECT_NE(h.scene().find("Lamp"), nullptr);
}

// Staged: built at once, reported as 0, then one step more after each frame up to 0.9, and
// ready to activate only then, however early activation is allowed.
TEST_F(SceneFileTest, StagedBackgroundLoadReportsOneStepPerFrame) {
  h->scenes.loadBuildList(GLOAM_TEST_DATA_DIR);
  h->scenes.deterministicLoads = true;
  h->scenes.stagedLoadStep = 0.25f;
  LoadOperation* op = h->scenes.loadInBackground(3);
  ASSERT_NE(op, nullptr);
  // Read before any step, so the first value reported is 0 even though the scene is already built.
  EXPECT_FLOAT_EQ(op->progress(), 0);
  // Steps of 0.25 give 0.25, 0.5 and 0.75; the fourth would reach 1.0 and is capped at 0.9. The
  // name check in each round shows that reaching 0.9 does not switch scenes in that same frame.
  for (float want : {0.25f, 0.5f, 0.75f, 0.9f}) {
    h.step();
    EXPECT_FLOAT_EQ(op->progress(), want);
    EXPECT_NE(h->scenes.currentName(), "second");
  }
  // The fifth frame activates the scene. Nothing here sleeps or polls, because deterministicLoads
  // makes the frame count exact.
  h.step();
  EXPECT_EQ(h->scenes.currentName(), "second");
}

TEST_F(SceneFileTest, CopiesRenameTheRootAndCopyEveryPart) {
  h->scenes.loadNow("scenes/second.json", 3, "second");
  Entity& src = *h.scene().find("Lamp2");
  Entity& copy = h.scene().copy(src);
  // Only the copied root gets the suffix. The child keeps the name Bulb, so a lookup by name
  // inside the copy works as it does in the original.
  EXPECT_EQ(copy.name, "Lamp2 (copy)");
  ASSERT_NE(copy.findChild("Bulb"), nullptr);
  EXPECT_EQ(copy.findChild("Bulb")->get<MeshRenderer>()->mesh, "sphere");
  EXPECT_FLOAT_EQ(copy.get<Light>()->range, 9);
  // Equal values alone would also pass if both entities shared one part. Different addresses show
  // that the copy has its own Light, so changing one leaves the other alone.
  EXPECT_NE(copy.get<Light>(), src.get<Light>());
}

}  // namespace
}  // namespace gloam
