// Content that must be refused before play, each with one error naming file and place:
// templates inside themselves, nesting too deep, JSON that does not parse or does not fit,
// and paths that lead outside the content folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/content/content_error.h"
#include "host/content/content_setup.h"
#include "host/content/scene_file.h"
#include "host/render/render_parts.h"
#include "support/test_host.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A content folder of the test's own, removed afterwards.
class ContentErrorsTest : public ::testing::Test {
 protected:
  // The process id and test name in the folder name keep tests that run side by side out of each
  // other's files. A folder left by an earlier run with the same name is deleted first, so no
  // stale content is read.
  void SetUp() override {
    root = fs::path(::testing::TempDir()) / ("gloam-content-errors-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    dir = root / "content";
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    h = std::make_unique<testing::TestHost>(1280, 720, dir.string());
  }
  // The host goes before the folder it was given. The error_code form of remove_all reports a
  // failed deletion through ec instead of throwing, so clean-up cannot fail a test.
  void TearDown() override {
    h.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // Creates missing parent folders and overwrites an existing file. The temporary stream closes at
  // the end of the statement, so the text is on disk before a loader opens it.
  void write(const fs::path& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel) << text;
  }
  // The error of building a scene file, or "" when it builds.
  std::string errorOf(const std::string& file) {
    // Catches ContentError alone. Another exception type leaves the helper and fails the test, so
    // it cannot be mistaken for a refusal.
    try {
      buildSceneFile(**h, file, -1, "t");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  // Each call replaces the same scenes/t.json, so a test that needs two scenes at once has to
  // write them under other names.
  std::string errorOfScene(const std::string& text) {
    write("scenes/t.json", text);
    return errorOf("scenes/t.json");
  }
  // dir is the content folder inside root. Files placed directly in root are therefore outside the
  // content but are still removed with it.
  fs::path root, dir;
  std::unique_ptr<testing::TestHost> h;
};

TEST_F(ContentErrorsTest, TemplatesThatContainThemselvesAreRefused) {
  struct Case {
    const char* name;
    // Pairs of template name and JSON text; the name becomes the file name under templates/.
    std::vector<std::pair<const char*, const char*>> templates;
    const char* mentions;
  } cases[] = {
      {"stands on itself", {{"a", R"({"template": "a", "name": "A"})"}}, "template 'a' contains itself (a → a)"},
      {"through another",
       {{"a", R"({"template": "b", "name": "A"})"}, {"b", R"({"template": "a", "name": "B"})"}},
       "template 'a' contains itself (a → b → a)"},
      {"as its own child",
       {{"a", R"({"name": "A", "children": [{"template": "a"}]})"}},
       "template 'a' contains itself (a → a)"},
      {"as a grandchild through another",
       {{"a", R"({"name": "A", "children": [{"name": "Mid", "children": [{"template": "b"}]}]})"},
        {"b", R"({"name": "B", "children": [{"template": "a"}]})"}},
       "template 'a' contains itself (a → b → a)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Files of earlier cases stay in place. That does no harm, because each case rewrites a, and b
    // is rewritten by the cases whose a refers to it.
    for (auto& [name, text] : c.templates) write(std::string("templates/") + name + ".json", text);
    const std::string e = errorOfScene(R"({"entities": [{"template": "a"}]})");
    EXPECT_NE(e.find("scenes/t.json"), std::string::npos) << e;
    EXPECT_NE(e.find(c.mentions), std::string::npos) << e;
  }
}

TEST_F(ContentErrorsTest, ATemplateMayRepeatWhereTheSceneNotTheTemplateNestsIt) {
  // The outer instance replaces the template's children with another instance of it: no loop.
  write("templates/box.json", R"({"name": "Box", "children": [{"template": "box"}]})");
  // Outer's own child list takes the place of the one in box.json, so the template's reference to
  // itself is not followed. Inner needs its empty list for the same reason: without it, box.json's
  // children would apply and the loop would be real.
  write("scenes/t.json",
        R"({"entities": [{"template": "box", "name": "Outer", "children": [
            {"template": "box", "name": "Inner", "children": []}]}]})");
  EXPECT_EQ(errorOf("scenes/t.json"), "");
}

TEST_F(ContentErrorsTest, NestingIsBoundedAndBuildsWithoutCopiesUpToTheBound) {
  // Written as text: dumping a json value this deep recurses further than the loader does, past
  // the stack of a clang sanitizer build.
  auto chain = [](int depth) {
    // Builds from the innermost entity outwards. chain(2) starts with E1 and wraps it once, giving
    // E0 with the single child E1, so depth counts entities along the chain and the deepest is
    // named depth - 1.
    std::string e = R"({"name": "E)" + std::to_string(depth - 1) + "\"}";
    for (int i = depth - 2; i >= 0; --i) e = R"({"name": "E)" + std::to_string(i) + R"(", "children": [)" + e + "]}";
    return R"({"entities": [)" + e + "]}";
  };
  write("scenes/deepest.json", chain(kMaxEntityDepth));
  auto scene = buildSceneFile(**h, "scenes/deepest.json", -1, "t");
  ASSERT_EQ(scene->entities().size(), static_cast<std::size_t>(kMaxEntityDepth));
  EXPECT_EQ(scene->entities().back()->name, "E" + std::to_string(kMaxEntityDepth - 1));
  // Entities are listed parent before child, so in a single chain the last entry is the deepest
  // and the one before it is its parent.
  EXPECT_EQ(scene->entities().back()->parent(), scene->entities()[kMaxEntityDepth - 2]);

  write("scenes/deeper.json", chain(kMaxEntityDepth + 1));
  const std::string e = errorOf("scenes/deeper.json");
  EXPECT_NE(e.find("scenes/deeper.json"), std::string::npos) << e.substr(0, 200);
  // The bound is spelled out as 1000 here, while the chains are sized from kMaxEntityDepth, so the
  // two have to change together. Failure output is cut to 200 characters to keep it readable.
  EXPECT_NE(e.find("nest deeper than 1000 levels"), std::string::npos) << e.substr(0, 200);

  // A value nested far deeper than any entity is refused by its kind, never written out whole.
  const std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
  const std::string v =
      errorOfScene(R"({"entities": [{"name": "L", "parts": [{"type": "Light", "range": )" + deepValue + "}]}]}");
  EXPECT_NE(v.find("entity 'L' / Light.range: expected a number, found a list"), std::string::npos) << v.substr(0, 200);
}

TEST_F(ContentErrorsTest, OverridesReachIntoTemplatesOfTemplates) {
  write("templates/lid.json", R"({"name": "Lid", "parts": [{"type": "MeshRenderer", "mesh": "box"}]})");
  // Two children end up with the name Lid: the first comes from the lid template and has a
  // MeshRenderer, the second is written inline and has a Light. An override path through Lid has
  // to pick one of them.
  write("templates/crate.json",
        R"({"name": "Crate", "parts": [{"type": "Light", "range": 2}],
            "children": [{"template": "lid"}, {"name": "Lid", "parts": [{"type": "Light"}]}],
            "override": {"Light": {"range": 3}}})");
  // An override key is a part type, optionally preceded by the names of the children that lead to
  // it: Lid/MeshRenderer is the MeshRenderer on the child Lid.
  write("scenes/t.json",
        R"({"entities": [{"template": "crate", "name": "C1",
            "override": {"Light": {"intensity": 4}, "Lid/MeshRenderer": {"mesh": "sphere"}}},
            {"template": "crate", "name": "C2"}]})");
  auto scene = buildSceneFile(**h, "scenes/t.json", -1, "t");
  scene->activate();
  Entity* c1 = scene->find("C1");
  ASSERT_NE(c1, nullptr);
  // The range goes from 2 in the part to 3 through the crate's override. C1 overrides just the
  // intensity, so the 3 must survive.
  EXPECT_FLOAT_EQ(c1->get<Light>()->range, 3) << "the template's own override";
  EXPECT_FLOAT_EQ(c1->get<Light>()->intensity, 4) << "the instance's override on top";
  EXPECT_EQ(c1->children()[0]->get<MeshRenderer>()->mesh, "sphere") << "the first child of that name";
  Entity* c2 = scene->find("C2");
  EXPECT_EQ(c2->children()[0]->get<MeshRenderer>()->mesh, "box") << "one instance's override is its own";
  // Compared with a fresh Light instead of a number, so the test holds if the default intensity
  // changes.
  EXPECT_FLOAT_EQ(c2->get<Light>()->intensity, Light{}.intensity);

  // The first four are refused at the override key itself. The misspelled field is reported by
  // entity and part instead, like an unknown field written directly in a part. Lid/Lid/Light fails
  // at its second step, as the first Lid has no children.
  struct Case {
    const char* override;
    const char* mentions;
  } cases[] = {
      {R"({"Door": {"x": 1}})", "entities[0].override.Door: the template has no part Door"},
      {R"({"Handle/Light": {}})", "entities[0].override.Handle/Light: the template has no child 'Handle'"},
      {R"({"Lid/Lid/Light": {}})", "the template has no child 'Lid'"},
      {R"({"Light": 3})", "entities[0].override.Light: expected an object of fields"},
      {R"({"Light": {"rnage": 3}})", "entity 'C' / Light.rnage: unknown field"},
  };
  for (const auto& c : cases) {
    const std::string e = errorOfScene(std::string(R"({"entities": [{"template": "crate", "name": "C", "override": )") +
                                       c.override + "}]}");
    EXPECT_NE(e.find("scenes/t.json"), std::string::npos) << e;
    EXPECT_NE(e.find(c.mentions), std::string::npos) << "got: " << e;
  }
}

TEST_F(ContentErrorsTest, EveryJsonFileNamesItselfAndThePlaceOfAFailure) {
  // These scenes make the loader open the broken template or animation file, which is read because
  // something in the scene refers to it.
  const char* lampScene = R"({"entities": [{"template": "lamp"}]})";
  const char* doorScene = R"({"entities": [{"name": "D", "parts": [{"type": "Animator", "controller": "Door"}]}]})";
  struct Case {
    const char* file;
    const char* text;
    const char* scene;  // what the scene holds when the broken file is not the scene itself
    // Columns count from 1 and point at the last character of the number. In the build.json case
    // 1e999 fills columns 13 to 17, hence column 17. The number is well-formed JSON but too large
    // for a double, whose limit is about 1.8e308.
    const char* mentions;
  } cases[] = {
      {"scenes/t.json", "{\"entities\": [\n  {\"name\": \"A\", \"position\": [1e999, 0, 0]}]}", nullptr,
       "scenes/t.json: line 2, column 34: number overflow parsing '1e999'"},
      {"scenes/t.json", "{\"entities\": [\n  {\"name\": \"A\",}]}", nullptr, "scenes/t.json: line 2"},
      {"templates/lamp.json", "{\"name\": \"L\",\n \"scale\": [1, 1, -1e400]}", lampScene,
       "templates/lamp.json: line 2, column 23: number overflow"},
      {"texts/EN.json", "{\"A\": \"a\",\n \"B\": 2e999}", nullptr, "texts/EN.json: line 2, column 11: number overflow"},
      {"build.json", "{\"scenes\": [1e999]}", nullptr, "build.json: line 1, column 17: number overflow"},
      {"settings.json", "{\"ads\": {\"loadDelay\": 1e999}}", nullptr,
       "settings.json: line 1, column 27: number overflow"},
      {"animations/Door.json", "{\"clips\": [{\"length\": 1e999}]}", doorScene,
       "animations/Door.json: line 1, column 27: number overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Clears the whole content folder, since a broken file from the previous case could be refused
    // first and hide the one under test. write creates the folders again.
    fs::remove_all(dir);
    write(c.file, c.text);
    if (c.scene) write("scenes/t.json", c.scene);
    std::string e;
    // Host creation, preparation and scene building share one try, so the test does not fix which
    // of them reports the error. In the texts, build and settings cases there is no scene file, so
    // the broken file has to be refused before buildSceneFile looks for one.
    try {
      testing::TestHost fresh(1280, 720, dir.string());
      prepareContent(*fresh, "EN");
      buildSceneFile(*fresh, "scenes/t.json", -1, "t");
    } catch (const ContentError& ex) {
      e = ex.what();
    }
    EXPECT_NE(e.find(c.mentions), std::string::npos) << "got: " << e;
  }
}

TEST_F(ContentErrorsTest, SettingsAndBuildListValuesOfTheWrongKindNameTheKey) {
  struct Case {
    const char* file;
    const char* text;
    // Matched as part of the message, so some entries stop early. List positions count from zero:
    // socialPages[1] is the number 2 after a valid first link.
    const char* mentions;
  } cases[] = {
      {"settings.json", R"({"ads": {"enabled": "yes"}})", "settings.json: ads.enabled: expected true or false"},
      {"settings.json", R"({"ads": {"cardSeconds": [1]}})", "settings.json: ads.cardSeconds: expected a number"},
      {"settings.json", R"({"ads": 3})", "settings.json: ads: expected an object"},
      {"settings.json", R"({"defaultLanguage": 7})", "settings.json: defaultLanguage: expected a text, found a number"},
      {"settings.json", R"({"followDeviceLanguage": "no"})", "settings.json: followDeviceLanguage: expected true"},
      {"settings.json", R"({"defaultLanguge": "EN"})", "settings.json: defaultLanguge: unknown setting"},
      {"settings.json", R"({"ads": {"bannerID": "x"}})", "settings.json: ads.bannerID: unknown setting"},
      {"settings.json", R"({"links": []})", "settings.json: links: expected an object"},
      {"settings.json", R"({"links": {"siblingGames": "com.a"}})",
       "settings.json: links.siblingGames: expected a list"},
      {"settings.json", R"({"links": {"socialPages": ["https://a.example", 2]}})",
       "settings.json: links.socialPages[1]: expected a text, found a number"},
      {"settings.json", R"({"links": {"promotedGame": false}})", "settings.json: links.promotedGame: expected a text"},
      {"settings.json", R"({"links": {"storeIds": []}})", "settings.json: links.storeIds: unknown setting"},
      {"build.json", R"({"scenes": [{"index": -1, "name": "a", "file": "scenes/a.json"}]})",
       "build.json: scenes[0].index"},
      {"build.json", R"({"scenes": [{"index": 0, "name": "a", "file": 3}]})", "build.json: scenes[0]: each scene"},
      {"build.json", R"({"scenes": [{"index": 0, "name": "a", "file": "scenes/a.json", "fiel": "b"}]})",
       "build.json: scenes[0].fiel: unknown key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases write no other files, so removing these two is enough to start afresh. Removing a
    // file that does not exist is not an error.
    fs::remove(dir / "settings.json");
    fs::remove(dir / "build.json");
    write(c.file, c.text);
    std::string e;
    try {
      testing::TestHost fresh(1280, 720, dir.string());
      prepareContent(*fresh, "EN");
    } catch (const ContentError& ex) {
      e = ex.what();
    }
    // When nothing is thrown, e stays empty and the search fails, so content that was wrongly
    // accepted is reported here too.
    EXPECT_NE(e.find(c.mentions), std::string::npos) << "got: " << e;
  }
}

TEST_F(ContentErrorsTest, PathsThatLeaveTheContentFolderAreRefused) {
  // A valid scene, so its content gives no reason to refuse it. If the path were let through, it
  // would build and errorOf would return an empty text.
  std::ofstream(root / "outside.json") << R"({"entities": []})";
  std::ofstream(root / "outside.png") << "not an image";
  fs::create_symlink(root / "outside.json", dir / "scenes" / "link.json");
  fs::create_symlink(root / "outside.json", dir / "templates" / "link.json");
  fs::create_directories(dir / "textures");
  fs::create_symlink(root / "outside.png", dir / "textures" / "link.png");
  // Links a folder, not a file. In scenes/up/outside.json the last component is an ordinary file,
  // so looking at that component alone would miss that the path leaves the content folder.
  fs::create_symlink(root, dir / "scenes" / "up");
  // A sibling folder whose name only starts like the content folder's.
  fs::create_directories(root / "content-old");
  std::ofstream(root / "content-old" / "x.json") << R"({"entities": []})";
  // A check that compared paths as plain text would accept this target, because content-old begins
  // with content. Whole path components have to be compared.
  fs::create_symlink(root / "content-old" / "x.json", dir / "scenes" / "sibling.json");
  write("scenes/inside.json", R"({"entities": []})");

  // Scene files as the command line and playtests name them.
  for (const char* file :
       {"../outside.json", "scenes/link.json", "scenes/up/outside.json", "/etc/hostname", "scenes/sibling.json"}) {
    // The message must repeat the path as the caller wrote it, not the target that the links
    // resolve to.
    const std::string e = errorOf(file);
    EXPECT_NE(e.find(std::string(file) + ": the path leads outside the content folder"), std::string::npos)
        << file << " gave: " << e;
  }
  EXPECT_EQ(errorOf("scenes/inside.json"), "");
  // A scratch folder assembled from links into another content folder reads that folder's files.
  fs::create_directories(root / "shipped" / "scenes");
  // Unlike content-old, this folder has a build.json and a scenes folder, and a link to a scene in
  // it is accepted.
  std::ofstream(root / "shipped" / "build.json") << R"({"scenes": []})";
  std::ofstream(root / "shipped" / "scenes" / "x.json") << R"({"entities": []})";
  fs::create_symlink(root / "shipped" / "scenes" / "x.json", dir / "scenes" / "shipped.json");
  EXPECT_EQ(errorOf("scenes/shipped.json"), "");

  // A template and an asset behind a symlink.
  EXPECT_NE(errorOfScene(R"({"entities": [{"template": "link"}]})").find("template names stay inside"),
            std::string::npos);
  EXPECT_THROW(h->host->assets.texture("textures/link.png"), ContentError);

  // A build list entry.
  write("build.json", R"({"scenes": [{"index": 0, "name": "a", "file": "scenes/link.json"}]})");
  try {
    // The entry is refused while the list is loaded, before anything asks for scene 0, and the
    // error names the list and the entry as well as the path.
    h->host->scenes.loadBuildList(dir.string());
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("build.json: scenes[0].file: 'scenes/link.json' leads outside"),
              std::string::npos)
        << e.what();
  }
}

// Every small corruption of a scene that uses most of the format is either built or refused
// with a ContentError naming the file: no other exception and no crash.
TEST_F(ContentErrorsTest, CorruptedScenesFailOnlyWithContentErrors) {
  // Stays intact throughout, as just the scene text is corrupted. The scene uses it for entity B
  // and overrides both its own part and the one on its child.
  write("templates/lamp.json", R"({"name": "Lamp", "tag": "L", "parts": [{"type": "Light", "range": 2}],
      "children": [{"name": "Bulb", "parts": [{"type": "MeshRenderer", "mesh": "box"}]}]})");
  const std::string scene = R"({"settings": {"gravity": [0, -9.8, 0], "fogDensity": 0.1, "ambient": [1, 1, 1]},
 "entities": [
  {"name": "A", "id": "a", "position": [1, 2, 3], "rotation": [0, 90, 0], "active": true,
   "parts": [{"type": "Light", "color": "#ff8000", "kind": "spot"}]},
  {"template": "lamp", "name": "B", "override": {"Light": {"range": 4}, "Bulb/MeshRenderer": {"mesh": "sphere"}}},
  {"name": "UI", "parts": [{"type": "Canvas"}], "children": [
   {"name": "Btn", "parts": [{"type": "RectTransform", "anchorMin": [0, 0]},
    {"type": "UiButton", "onClick": [{"target": "#a", "type": "Entity", "operation": "SetActive", "argKind": "int"}]},
    {"type": "UiText", "alignment": 4, "color": [1, 1, 1, 0.5]}]}]}]})";
  // Each one takes the place of a single character, and the empty one deletes it. In [1, 2, 3],
  // for example, null for the 2 gives valid JSON of the wrong kind, while a quote there breaks the
  // parse.
  const std::string replacements[] = {"", "1e999", "\"", "]", "x", "null", "{}"};
  int built = 0, refused = 0;
  for (std::size_t at = 0; at < scene.size(); ++at)
    for (const std::string& r : replacements) {
      // At the last character the second substr starts exactly at size(), which is allowed and
      // gives an empty text.
      const std::string text = scene.substr(0, at) + r + scene.substr(at + 1);
      try {
        // Parsed from memory; the file name is passed along for the messages, and scenes/t.json is
        // not written in this test.
        buildScene(**h, parseJsonText(text, "scenes/t.json"), "scenes/t.json", -1, "t");
        ++built;
      } catch (const ContentError& e) {
        ++refused;
        // A template file may be named too, since building the scene also reads and applies
        // templates.
        const bool named = e.file == "scenes/t.json" || e.file.starts_with("templates/");
        ASSERT_TRUE(named) << e.what() << "\nfrom: " << text;
      } catch (const std::exception& e) {
        // FAIL returns from the test, so the output shows the first text that broke the rule and
        // not thousands of them.
        FAIL() << "not a content error: " << e.what() << "\nfrom: " << text;
      }
    }
  // Both outcomes must occur for the loop to prove anything. If the uncorrupted scene were itself
  // invalid, nearly everything would be refused and the checks above would still pass.
  EXPECT_GT(built, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace gloam
