// The renderer's meshes: primitives are closed, centred and wind outward; OBJ files fan their
// polygons, accept negative and slashed indices, and name the file and line of a bad face.
#include "platform/meshes.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/content/content_error.h"

namespace gloam {
namespace {

// Checks mesh data without drawing anything: first the built-in shapes, then OBJ text that a
// fixture writes to a temporary file and loads back. For the shapes it compares the bounds with
// the expected half extents and the winding of each triangle with its normals. For the files it
// checks the resulting triangles, or the file and line carried by the error.
TEST(PrimitiveMeshes, AreCentredAndEveryTriangleWindsAroundItsOutwardNormal) {
  struct Case {
    const char* name;
    Vec3 halfExtent;
  } cases[] = {{"box", {0.5f, 0.5f, 0.5f}},
               {"sphere", {0.5f, 0.5f, 0.5f}},
               {"cylinder", {0.5f, 1, 0.5f}},
               {"capsule", {0.5f, 1, 0.5f}},
               {"plane", {0.5f, 0, 0.5f}}};
  for (const Case& c : cases) {
    MeshData m = primitiveMesh(c.name);
    ASSERT_FALSE(m.indices.empty()) << c.name;
    EXPECT_NEAR(glm::length(m.boundsMax - c.halfExtent), 0, 1e-3) << c.name;
    EXPECT_NEAR(glm::length(m.boundsMin + c.halfExtent), 0, 1e-3) << c.name;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                       &d = m.vertices[m.indices[i + 2]];
      // The cross product points to the side from which the corners run counter-clockwise. A
      // positive dot product with the summed corner normals means that this side is the outward
      // one.
      Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
      if (glm::length(face) < 1e-7f) continue;  // a pole's degenerate sliver
      EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0) << c.name << " triangle " << i / 3;
    }
  }
  // An unknown name gives an empty mesh and no error, so callers have to check for that.
  EXPECT_TRUE(primitiveMesh("teapot").indices.empty());
}

class ObjFile : public ::testing::Test {
 protected:
  std::string write(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Writing again replaces the old content, which lets one test load several
    // files in turn.
    std::ofstream(path) << text;
    return path;
  }
  // Removing a file that was never written is not an error.
  void TearDown() override { std::filesystem::remove(path); }
  // One file per process: tests run in parallel processes.
  std::string path =
      (std::filesystem::temp_directory_path() / ("gloam_mesh_test-" + std::to_string(::getpid()) + ".obj")).string();
};

TEST_F(ObjFile, QuadsFanIntoTrianglesWithNegativeAndSlashedIndices) {
  // The face mixes four notations. The index -1 counts back from the latest vertex and means the
  // fourth one, (0, 1, 0). Its four corners make two triangles, so six indices.
  MeshData m =
      loadObjMesh(write("# a quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\n"
                        "f 1/1/1 2//1 3 -1\n"));
  EXPECT_EQ(m.indices.size(), 6u);
  EXPECT_EQ(m.vertices[0].normal, Vec3(0, 0, 1));
  EXPECT_EQ(m.vertices[3].position, Vec3(0, 1, 0));
  EXPECT_EQ(m.boundsMax, Vec3(1, 1, 0));
}

TEST_F(ObjFile, BadInputNamesTheFileAndLine) {
  // In order: an index beyond the two vertices, a vertex with two coordinates, a face with two
  // corners, a face without numbers, and a file with no geometry, where no line can be named.
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {{"v 0 0 0\nv 1 0 0\nf 1 2 9\n", "line 3"},
               {"v 0 0\n", "line 1"},
               {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3"},
               {"v 0 0 0\nf a b c\n", "line 2"},
               {"# nothing\n", ""}};
  for (const Case& c : cases) {
    try {
      loadObjMesh(write(c.text));
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, path);
      EXPECT_EQ(e.where, c.where) << e.what();
    }
  }
  EXPECT_THROW(loadObjMesh(path + ".missing"), ContentError);
}

}  // namespace
}  // namespace gloam
