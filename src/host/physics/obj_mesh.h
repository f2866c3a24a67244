// Level meshes for collision: triangles read from Wavefront OBJ files in content, parsed once
// per file and shared by every shape and world that uses them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace gloam {

struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
  std::size_t triangleCount() const { return indices.size() / 3; }
};

// Parses OBJ text: `v` lines and `f` lines (polygons are fanned into triangles; indices may be
// negative or carry /texture/normal parts); every other line is skipped. Throws ContentError
// naming `shownName` and the line; `context` is added to the message (which entity asked).
CollisionMesh parseObjMesh(std::string_view text, const std::string& shownName, const std::string& context = {});

// Reads and parses `path` once per process; later calls share the result. Thread-safe, as
// scenes may be built on a loading thread. A file that cannot be read throws ContentError.
std::shared_ptr<const CollisionMesh> loadObjMesh(const std::string& path, const std::string& shownName,
                                                 const std::string& context = {});

}  // namespace gloam
