// The render parts' authored fields, the checks of their names at load, and the render
// module's registration list.
#include "host/render/render_parts.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "host/behaviour/registry.h"
#include "host/content/content_error.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {

constexpr std::array<std::string_view, 3> kLightKinds{"point", "spot", "directional"};
constexpr std::array<std::string_view, 5> kMeshes{"box", "plane", "sphere", "cylinder", "capsule"};

// Exact, case-sensitive match: "Box" is not "box".
template <std::size_t N>
bool oneOf(const std::array<std::string_view, N>& names, const std::string& v) {
  return std::find(names.begin(), names.end(), v) != names.end();
}

template <std::size_t N>
std::string listOf(const std::array<std::string_view, N>& names) {
  std::string out;
  // The separator goes in front of each name but the first, so out grows from "point" to "point,
  // spot" to "point, spot, directional".
  for (auto n : names) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

std::string place(const Part& p, const char* field) {
  return "entity '" + p.entity().name + "' / " + std::string(p.typeName()) + "." + field;
}

// A mesh file must lie inside the content folder and exist.
bool meshFileExists(const Host& host, const std::string& mesh) {
  // Must come before the disk is touched, so that a path outside the content folder is never
  // probed.
  if (!Assets::staysInside(host.assets.contentDir(), mesh)) return false;
  std::error_code ec;
  // The error_code overload returns false where the other would throw a filesystem error, so a
  // missing file, a folder or an unreadable path ends in the ContentError of
  // MeshRenderer::onLoaded, which names the entity and field.
  return std::filesystem::is_regular_file(host.assets.resolve(mesh), ec);
}

}  // namespace

void Light::describe(FieldVisitor& v) {
  v.field("kind", kind);
  v.field("color", color);
  v.field("intensity", intensity);
  v.field("range", range);
  v.field("spotAngle", spotAngle);
  v.field("enabled", enabled);
}

void Light::onLoaded() {
  // The same array serves the test and the message, so a kind added to it is accepted and listed
  // at once.
  if (!oneOf(kLightKinds, kind))
    throw ContentError(scene().file, place(*this, "kind"),
                       "unknown light kind '" + kind + "' (known: " + listOf(kLightKinds) + ")");
}

// Material is a plain struct, not a Part: this overrides nothing, and materials are authored
// through the "materials" field of MeshRenderer.
void Material::describe(FieldVisitor& v) {
  v.field("color", color);
  v.field("texture", texture);
  v.field("normalMap", normalMap);
  v.field("uvScale", uvScale);
  v.field("emission", emission);
}

void MeshRenderer::describe(FieldVisitor& v) {
  v.field("mesh", mesh);
  v.field("materials", materials);
  v.field("enabled", enabled);
  v.field("castShadows", castShadows);
}

void MeshRenderer::onLoaded() {
  // Built-in names are tried first, so "box" is accepted without a disk access and takes
  // precedence over a file of that name.
  if (oneOf(kMeshes, mesh) || meshFileExists(scene().host(), mesh)) return;
  throw ContentError(
      scene().file, place(*this, "mesh"),
      "unknown mesh '" + mesh + "' (built in: " + listOf(kMeshes) + "; or a mesh file inside the content folder)");
}

void Camera::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("fieldOfView", fieldOfView);
  v.field("nearPlane", nearPlane);
  v.field("farPlane", farPlane);
  // A whole number, which lets drawingCamera detect ties by exact comparison and settle them by
  // scene order.
  v.field("depth", depth);
  v.field("background", background);
}

void Text3D::describe(FieldVisitor& v) {
  v.field("text", text);
  v.field("characterSize", characterSize);
  v.field("color", color);
  v.field("enabled", enabled);
}

void OutlineHighlight::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("color", color);
  v.field("width", width);
}

void BlurEffect::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("iterations", iterations);
  v.field("blurSpread", blurSpread);
}

// Material is absent because only Part classes are registered.
void registerRenderParts(Registry& r) {
  r.add<Light>("render");
  r.add<MeshRenderer>("render");
  r.add<Camera>("render");
  r.add<Text3D>("render");
  r.add<OutlineHighlight>("render");
  r.add<BlurEffect>("render");
}

}  // namespace gloam
