// Mesh data the renderer uploads: the generated primitives and OBJ level meshes.
// Primitive sizes: box a unit cube; sphere diameter 1; cylinder and capsule radius 0.5,
// height 2 along y (as the collision shapes); plane 1 × 1 on x-z facing +y. All centred.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace gloam {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  Vec3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
  void computeBounds();
};

bool isPrimitiveMesh(std::string_view name);
// One of "box", "plane", "sphere", "cylinder", "capsule"; an empty mesh for anything else.
MeshData primitiveMesh(std::string_view name);
// Reads a Wavefront OBJ (v, vt, vn, f with polygons). Throws ContentError with file and
// line on malformed input.
MeshData loadObjMesh(const std::string& path);

}  // namespace gloam
