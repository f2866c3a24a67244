// Authored physics values and level meshes: bad values and broken mesh files are reported
// with the file, entity and field or line; a good mesh collides and is read once.
#include <filesystem>
#include <fstream>

#include "host/content/content_error.h"
#include "host/content/scene_file.h"
#include "host/physics/obj_mesh.h"
#include "host/physics/physics_fixture.h"

namespace gloam::testing {
namespace {

namespace fs = std::filesystem;

// One way to spoil a freshly made part. The spoiler casts to the concrete type without a check, so
// it must match the name in `part`, by which the registry makes the object.
struct BadValue {
  const char* part;
  const char* field;
  std::function<void(Part&)> spoil;
};

TEST(PhysicsValues, NegativeSizesAreReportedWithSceneEntityAndField) {
  // One negative component is enough to refuse a size. Mass is already refused at zero, and a
  // shape by an unknown word.
  const BadValue cases[] = {
      {"CollisionShape", "size",
       [](Part& p) {
         static_cast<CollisionShape&>(p).size = {1, -1, 1};
       }},
      {"CollisionShape", "radius", [](Part& p) { static_cast<CollisionShape&>(p).radius = -0.5f; }},
      {"CollisionShape", "height", [](Part& p) { static_cast<CollisionShape&>(p).height = -2; }},
      {"CollisionShape", "shape", [](Part& p) { static_cast<CollisionShape&>(p).shape = "cube"; }},
      {"PhysicsBody", "mass", [](Part& p) { static_cast<PhysicsBody&>(p).mass = 0; }},
      {"CharacterBody", "radius", [](Part& p) { static_cast<CharacterBody&>(p).radius = -1; }},
      {"CharacterBody", "stepHeight", [](Part& p) { static_cast<CharacterBody&>(p).stepHeight = -0.1f; }},
  };
  auto host = makePhysicsHost();
  // The expected error takes its file name from the scene, so it is set before any part is
  // checked.
  host->scene().file = "scenes/cellar.json";
  Entity& crate = host->scene().create("Crate");
  // Parts join the world when attached to an active entity; an inactive one keeps the spoiled
  // values out of it.
  crate.setActive(false);
  for (const BadValue& c : cases) {
    SCOPED_TRACE(std::string(c.part) + "." + c.field);
    Part& part = crate.attach(host->registry.find(c.part)->make());
    c.spoil(part);
    try {
      // Nothing is loaded from a file here, so the check that loading would run is called by hand.
      part.onLoaded();
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, "scenes/cellar.json");
      EXPECT_EQ(e.where, std::string("entity 'Crate' / ") + c.part + "." + c.field);
    }
    // Several cases use the same kind of part, so each is removed before the next is attached.
    crate.destroyPart(part);
  }
}

// Guards the other side of the checks: a part with no field set must not be refused by its own
// limits.
TEST(PhysicsValues, AuthoredDefaultsPass) {
  auto host = makePhysicsHost();
  Entity& e = host->scene().create("Fine");
  for (const char* kind : {"CollisionShape", "PhysicsBody", "CharacterBody"}) {
    Part& part = e.attach(host->registry.find(kind)->make());
    EXPECT_NO_THROW(part.onLoaded()) << kind;
  }
}

struct ObjCase {
  const char* text;
  const char* where;  // the line reported, or null when the text is fine
};

TEST(ObjMesh, ReportsTheLineOfWhatItCannotRead) {
  const ObjCase cases[] = {
      {"v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\nf 1 2 3 4\n", nullptr},
      {"# comment\nv 0 0 0\nv 1 0 0\nv 1 0 1\nvn 0 1 0\nf -3/1/1 -2//1 -1\n", nullptr},
      {"v 0 0\n", "line 1"},
      {"v 0 0 0\nv 1 x 0\n", "line 2"},
      {"v 0 0 0\nv 1 0 0\nv 1 0 1\nf 1 2 4\n", "line 4"},
      {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3"},
      {"v 0 0 0\nf 0 1 1\n", "line 2"},
      {"v 0 0 0\nv 1 0 0\nv 1 0 1\n", "line 4"},
  };
  for (const ObjCase& c : cases) {
    SCOPED_TRACE(c.text);
    if (!c.where) {
      EXPECT_NO_THROW(parseObjMesh(c.text, "m.obj"));
      continue;
    }
    try {
      parseObjMesh(c.text, "m.obj");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, "m.obj");
      EXPECT_EQ(e.where, c.where);
    }
  }
  // A face with more than three corners becomes a fan around its first one: corners 1 2 3 4 give
  // triangles 0 1 2 and 0 2 3, now counted from 0.
  const CollisionMesh quad = parseObjMesh("v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\nf 1 2 3 4\n", "q.obj");
  EXPECT_EQ(quad.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

class MeshShapeTest : public PhysicsTest {
 protected:
  // The mesh files have to exist before the host is given their folder, so they are written while
  // the base's argument is worked out. The function is static because the fixture is not yet
  // constructed then.
  MeshShapeTest() : PhysicsTest(makeContent()) {}
  static std::string makeContent() {
    // The process id keeps test processes running side by side from writing over each other's
    // files.
    const fs::path dir = fs::path(::testing::TempDir()) / ("gloam-mesh-" + std::to_string(::getpid()));
    fs::create_directories(dir / "meshes");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it. The mesh is a flat square reaching 5 units each way at y = 0.
    std::ofstream(dir / "meshes/ramp.obj") << "v -5 0 -5\nv 5 0 -5\nv 5 0 5\nv -5 0 5\nf 1 2 3 4\n";
    std::ofstream(dir / "meshes/broken.obj") << "v 0 0 0\nv 1 0 0\nf 1 2 7\n";
    return dir.string();
  }
  CollisionShape& mesh(Entity& e, const std::string& file) {
    return attach<CollisionShape>(e, [&](CollisionShape& s) {
      s.shape = "mesh";
      s.mesh = file;
    });
  }
};

TEST_F(MeshShapeTest, AMeshShapeCollidesScaledByItsEntity) {
  Entity& level = entity("Level", {0, 1, 0});
  level.localScale = {2, 1, 2};
  CollisionShape& shape = mesh(level, "meshes/ramp.obj");
  EXPECT_NO_THROW(shape.onLoaded());
  // Scaled by 2, the square reaches x = 10: the ray at 9 would miss the unscaled mesh, and the one
  // at 11 misses the scaled one. The height of 1 comes from the entity's position.
  auto hit = ray({9, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, &shape);
  EXPECT_NEAR(hit->point.y, 1, 1e-4);
  EXPECT_FALSE(ray({11, 5, 0}, {0, -1, 0}));
}

TEST_F(MeshShapeTest, MissingBrokenOrOutsideMeshFilesAreReported) {
  Entity& level = entity("Level");
  level.setActive(false);
  // Trouble with the mesh file itself is reported against that file, with the line if it was read.
  // A path that is empty or leaves the content folder is reported against the scene and the field
  // that holds it.
  struct Case {
    const char* file;
    const char* expectedFile;
    const char* where;
  } cases[] = {
      {"meshes/none.obj", "meshes/none.obj", ""},
      {"meshes/broken.obj", "meshes/broken.obj", "line 3"},
      {"../outside.obj", "test-scene.json", "entity 'Level' / CollisionShape.mesh"},
      {"", "test-scene.json", "entity 'Level' / CollisionShape.mesh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CollisionShape& shape = mesh(level, c.file);
    try {
      shape.onLoaded();
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, c.expectedFile);
      EXPECT_EQ(e.where, c.where);
      // Even when the error points at the mesh file, its message names the entity that uses it.
      EXPECT_NE(std::string(e.what()).find("Level"), std::string::npos) << e.what();
    }
    level.destroyPart(shape);
  }
}

TEST_F(MeshShapeTest, AShapeWhoseMeshCannotBeReadStaysOutAndIsLogged) {
  // The entity is active, so attaching the shape makes it try to join the world at once. There the
  // failure is logged and not thrown, unlike in onLoaded.
  mesh(entity("Level"), "meshes/broken.obj");
  EXPECT_FALSE(ray({0, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(host().log.contains("broken.obj"));
}

// The authored form, through the scene loader: every field by its name, the view reference.
TEST(PhysicsSceneFile, AuthoredPartsLoadAndPlay) {
  auto host = makePhysicsHost();
  const auto doc = nlohmann::json::parse(R"({
    "settings": {"raysHitTriggers": true, "gravity": [0, -20, 0]},
    "entities": [
      {"name": "Floor", "static": true, "position": [0, -0.5, 0],
       "parts": [{"type": "CollisionShape", "shape": "box", "size": [20, 1, 20]}]},
      {"name": "Player", "tag": "Player", "position": [0, 2, 0],
       "parts": [{"type": "CharacterBody", "radius": 0.3, "height": 1.7, "stepHeight": 0.25, "walkSpeed": 3,
                  "lookSpeed": 90, "minPitch": -60, "maxPitch": 60, "canMove": true, "view": "Eyes"}],
       "children": [{"name": "Eyes", "position": [0, 1.5, 0]}]},
      {"name": "Crate", "position": [3, 4, 0],
       "parts": [{"type": "PhysicsBody", "mass": 2, "useGravity": true, "isKinematic": true, "velocity": [0, 0, 0]},
                 {"type": "CollisionShape", "shape": "capsule", "radius": 0.2, "height": 1, "center": [0, 0.5, 0]}]},
      {"name": "Zone", "position": [0, 1, 5],
       "parts": [{"type": "CollisionShape", "shape": "sphere", "radius": 1, "isTrigger": true, "mesh": ""}]}
    ]})");
  std::unique_ptr<Scene> scene = buildScene(*host, doc, "scenes/physics.json", -1, "physics");
  scene->activate();
  auto* player = scene->find("Player")->get<CharacterBody>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->view, scene->find("Eyes"));
  EXPECT_FLOAT_EQ(player->stepHeight, 0.25f);
  // One second of steps. Under the authored gravity of 20 the capsule drops from y = 2 to rest at
  // half its height, 0.85, in about 0.34 s.
  for (int i = 0; i < 50; ++i) scene->physics().step(0.02f);
  EXPECT_TRUE(player->grounded());
  EXPECT_NEAR(scene->find("Crate")->position().y, 4, 1e-5);  // kinematic until released
  // The ray starts inside the player's capsule, which does not count as a hit, and meets the
  // zone's near side at z = 4.
  auto hit = scene->physics().rayCast({{0, 1, 0}, {0, 0, 1}}, 10);
  ASSERT_TRUE(hit);  // the scene setting lets rays hit the trigger volume
  EXPECT_EQ(hit->entity->name, "Zone");
  hit = scene->physics().rayCast({{3, 10, 0}, {0, -1, 0}}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 4 + 0.5f + 0.5f, 1e-3);  // the capsule's top, above its centre offset
}

TEST(PhysicsSceneFile, ANegativeSizeInAFileNamesTheFileEntityAndField) {
  auto host = makePhysicsHost();
  const auto doc = nlohmann::json::parse(R"({"entities": [{"name": "Shelf",
      "parts": [{"type": "CollisionShape", "size": [1, -2, 1]}]}]})");
  try {
    // The scene is never activated: building it is enough to check the values and throw.
    buildScene(*host, doc, "scenes/bad.json", -1, "bad");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file, "scenes/bad.json");
    EXPECT_EQ(e.where, "entity 'Shelf' / CollisionShape.size");
  }
}

}  // namespace
}  // namespace gloam::testing
