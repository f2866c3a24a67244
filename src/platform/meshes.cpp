// Generated primitive meshes and the OBJ reader. Triangles wind counter-clockwise around
// their outward normal.
#include "platform/meshes.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "host/content/content_error.h"

namespace gloam {

namespace {
// Builds triangle meshes, either generated by name or read from an OBJ file, as vertices plus
// 32-bit indices. Round surfaces come from lathe, which sweeps a profile of Ring values around y,
// and flat ones from addQuad and disc. These append to the mesh they are given and offset their
// indices by the vertices already there, so parts can be combined. primitiveMesh and loadObjMesh
// compute the bounds last, once the vertices are complete.
constexpr float kPi = 3.14159265358979f;

// u and v are half edges, so the quad measures twice their lengths. Each quad has four vertices of
// its own, which keeps the normals flat where faces meet.
void addQuad(MeshData& m, Vec3 centre, Vec3 u, Vec3 v, Vec3 n) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({centre - u - v, n, {0, 1}});
  m.vertices.push_back({centre + u - v, n, {1, 1}});
  m.vertices.push_back({centre + u + v, n, {1, 0}});
  m.vertices.push_back({centre - u + v, n, {0, 0}});
  // (u × v) must point along n for counter-clockwise winding.
  if (glm::dot(glm::cross(u, v), n) > 0)
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  else
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

MeshData box() {
  MeshData m;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float s : {1.0f, -1.0f}) {
      Vec3 n = axes[a] * s;
      // The cyclic choice makes u × v the positive axis: for a = 1, u is z, v is x and z × x = y.
      // On the negative side that points against n, and addQuad swaps the winding.
      Vec3 u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
      addQuad(m, n * 0.5f, u, v, n);
    }
  return m;
}

MeshData plane() {
  MeshData m;
  addQuad(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
  return m;
}

// A grid of rings around y: ring r sits at height y(r) with radius rad(r).
template <class Profile>
void lathe(MeshData& m, int rings, int segments, Profile profile) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int r = 0; r <= rings; ++r) {
    auto [y, rad, ny, nr] = profile(r);
    // The seam is stored twice, at s = 0 and s = segments, because its texture u is 0 on one side
    // and 1 on the other.
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      Vec3 dir{std::cos(a), 0, std::sin(a)};
      Vec3 n = glm::normalize(dir * nr + Vec3{0, ny, 0});
      m.vertices.push_back(
          {dir * rad + Vec3{0, y, 0},
           n,
           {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)}});
    }
  }
  auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // b is the vertex above a on the next ring; with 24 segments a row has 25 vertices, so b = a
      // + 25. The triangles face outward as long as the profile runs from bottom to top.
      std::uint32_t a = base + r * row + s, b = a + row;
      m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
}

// lathe unpacks this by position, so the field order matters. The two normal parts need not have
// unit length but must not both be 0.
struct Ring {
  float y, radius, normalY, normalRadial;
};

MeshData sphere() {
  MeshData m;
  const int rings = 16;
  lathe(m, rings, 24, [&](int r) {
    // Ring 8 of 16 is the equator, with y = 0 and radius 0.5. The unscaled y and rad double as the
    // normal.
    float phi = kPi * static_cast<float>(r) / rings;  // 0 at the bottom pole
    float y = -std::cos(phi), rad = std::sin(phi);
    return Ring{y * 0.5f, rad * 0.5f, y, rad};
  });
  return m;
}

// side is 1 or -1 and sets both the normal and the winding. The rim vertices are separate from the
// wall's, so the cylinder's edge stays sharp.
void disc(MeshData& m, float y, float radius, float side, int segments) {
  auto centre = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({{0, y, 0}, {0, side, 0}, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.push_back({{std::cos(a) * radius, y, std::sin(a) * radius},
                          {0, side, 0},
                          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    std::uint32_t a = centre + 1 + s, b = a + 1;
    if (side > 0)
      m.indices.insert(m.indices.end(), {centre, b, a});
    else
      m.indices.insert(m.indices.end(), {centre, a, b});
  }
}

MeshData cylinder() {
  MeshData m;
  const int segments = 24;
  lathe(m, 1, segments, [](int r) { return Ring{r == 0 ? -1.0f : 1.0f, 0.5f, 0, 1}; });
  disc(m, 1, 0.5f, 1, segments);
  disc(m, -1, 0.5f, -1, segments);
  return m;
}

MeshData capsule() {
  MeshData m;
  const int cap = 8;  // rings per hemisphere
  lathe(m, 2 * cap + 1, 24, [&](int r) {
    // Rings 0..cap: lower hemisphere; cap+1..2cap+1: upper one, joined by the side.
    bool upper = r > cap;
    // The equator is emitted twice: rings 8 and 9 both get k = 8 and radius 0.5, but y = -0.5 and
    // 0.5, and the step between them is the straight side. Ring 17 gets k = 16 and ends at y = 1.
    int k = upper ? r - 1 : r;
    float phi = kPi * static_cast<float>(k) / (2 * cap);
    float y = -std::cos(phi), rad = std::sin(phi);
    return Ring{y * 0.5f + (upper ? 0.5f : -0.5f), rad * 0.5f, y, rad};
  });
  return m;
}

[[noreturn]] void objError(const std::string& path, int line, const std::string& what) {
  throw ContentError(path, "line " + std::to_string(line), what);
}

// "v/vt/vn", "v//vn", "v/vt" or "v"; negative indices count from the end.
void parseCorner(const std::string& token, int counts[3], int out[3], const std::string& path, int line) {
  out[0] = out[1] = out[2] = -1;
  std::size_t start = 0;
  // start equals the size after a trailing slash, which gives an empty last piece. For 7//3 the
  // pieces are 7, nothing and 3, so out[1] stays -1, meaning absent.
  for (int part = 0; part < 3 && start <= token.size(); ++part) {
    std::size_t slash = token.find('/', start);
    std::string piece = token.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!piece.empty()) {
      int value = 0;
      try {
        value = std::stoi(piece);
      } catch (...) {
        objError(path, line, "bad face index '" + token + "'");
      }
      // With 8 entries, 1 becomes 0 and -1 becomes 7; 0 becomes -1 and is rejected below.
      int idx = value < 0 ? counts[part] + value : value - 1;
      if (idx < 0 || idx >= counts[part]) objError(path, line, "face index out of range '" + token + "'");
      out[part] = idx;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (out[0] < 0) objError(path, line, "face corner without a vertex '" + token + "'");
}
}  // namespace

void MeshData::computeBounds() {
  // An empty mesh keeps the bounds it had.
  if (vertices.empty()) return;
  boundsMin = boundsMax = vertices[0].position;
  for (auto& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

bool isPrimitiveMesh(std::string_view name) {
  return name == "box" || name == "plane" || name == "sphere" || name == "cylinder" || name == "capsule";
}

MeshData primitiveMesh(std::string_view name) {
  MeshData m;
  if (name == "box")
    m = box();
  else if (name == "plane")
    m = plane();
  else if (name == "sphere")
    m = sphere();
  else if (name == "cylinder")
    m = cylinder();
  else if (name == "capsule")
    m = capsule();
  m.computeBounds();
  return m;
}

MeshData loadObjMesh(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ContentError(path, "", "cannot open the mesh file");
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  MeshData m;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::istringstream ls(text);
    std::string tag;
    if (!(ls >> tag) || tag[0] == '#') continue;
    if (tag == "v" || tag == "vn") {
      Vec3 p;
      if (!(ls >> p.x >> p.y >> p.z)) objError(path, line, "expected three numbers after '" + tag + "'");
      (tag == "v" ? positions : normals).push_back(p);
    } else if (tag == "vt") {
      Vec2 t;
      if (!(ls >> t.x >> t.y)) objError(path, line, "expected two numbers after 'vt'");
      // Flips v, which OBJ measures from the bottom: 0.25 becomes 0.75.
      uvs.push_back({t.x, 1 - t.y});
    } else if (tag == "f") {
      // Counted at this line, so negative indices count back from here and a face cannot use
      // entries that come later.
      int counts[3] = {static_cast<int>(positions.size()), static_cast<int>(uvs.size()),
                       static_cast<int>(normals.size())};
      std::vector<std::uint32_t> corners;
      std::string token;
      while (ls >> token) {
        int idx[3];
        parseCorner(token, counts, idx, path, line);
        corners.push_back(static_cast<std::uint32_t>(m.vertices.size()));
        m.vertices.push_back(
            {positions[idx[0]], idx[2] >= 0 ? normals[idx[2]] : Vec3{0, 0, 0}, idx[1] >= 0 ? uvs[idx[1]] : Vec2{0, 0}});
      }
      if (corners.size() < 3) objError(path, line, "a face needs at least three corners");
      Vec3 faceNormal = glm::cross(m.vertices[corners[1]].position - m.vertices[corners[0]].position,
                                   m.vertices[corners[2]].position - m.vertices[corners[0]].position);
      // Collinear corners give a zero vector, which cannot be normalized.
      if (glm::length(faceNormal) > 0) faceNormal = glm::normalize(faceNormal);
      // A zero normal stands for a missing one, so a zero vn from the file is replaced too.
      for (auto c : corners)
        if (m.vertices[c].normal == Vec3{0, 0, 0}) m.vertices[c].normal = faceNormal;
      // Fans out from the first corner: 10, 11, 12, 13 gives 10, 11, 12 and 10, 12, 13. This suits
      // convex faces.
      for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        m.indices.insert(m.indices.end(), {corners[0], corners[i], corners[i + 1]});
    }
    // Other statements (o, g, s, usemtl, mtllib) do not change the geometry.
  }
  if (m.indices.empty()) throw ContentError(path, "", "the mesh has no faces");
  m.computeBounds();
  return m;
}

}  // namespace gloam
