// What the renderer draws, as data that behaviours change: lights, mesh renderers with
// materials, cameras, 3D text, outline highlights and the blur effect.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"

namespace gloam {

class Light final : public Part {
  GLOAM_PART(Light)
 public:
  std::string kind = "point";  // "point", "spot", "directional"
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  bool enabled = true;
  void describe(FieldVisitor& v) override;
  void onLoaded() override;  // refuses an unknown kind
};

struct Material {
  Color color{0.8f, 0.8f, 0.8f, 1};
  const Texture* texture = nullptr;
  const Texture* normalMap = nullptr;  // tangent-space normals, read from quality 3 on
  // World units per repeat of the textures, laid on each face from the world axis nearest its
  // normal (so a scaled box keeps them to scale); 0: the mesh's own texture coordinates.
  float uvScale = 0;
  Color emission{0, 0, 0, 1};
  void describe(FieldVisitor& v);
};

class MeshRenderer final : public Part {
  GLOAM_PART(MeshRenderer)
 public:
  std::string mesh = "box";  // "box", "plane", "sphere", "cylinder", "capsule", or a mesh file
  std::vector<Material> materials{Material{}};
  bool enabled = true;
  bool castShadows = true;
  void describe(FieldVisitor& v) override;
  void onLoaded() override;  // refuses an unknown built-in mesh or a missing mesh file
};

class Camera final : public Part {
  GLOAM_PART(Camera)
 public:
  bool enabled = true;
  float fieldOfView = 60;  // vertical, degrees
  float nearPlane = 0.05f;
  float farPlane = 200;
  int depth = 0;  // the enabled camera with the highest depth draws
  Color background{0, 0, 0, 1};
  void describe(FieldVisitor& v) override;
};

class Text3D final : public Part {
  GLOAM_PART(Text3D)
 public:
  std::string text;
  float characterSize = 0.1f;
  Color color{1, 1, 1, 1};
  bool enabled = true;
  void describe(FieldVisitor& v) override;
};

class OutlineHighlight final : public Part {
  GLOAM_PART(OutlineHighlight)
 public:
  bool enabled = false;
  Color color{1, 0.85f, 0.3f, 1};
  float width = 3;
  void describe(FieldVisitor& v) override;
};

// Full-screen blur on a camera entity; `iterations` may grow each frame.
class BlurEffect final : public Part {
  GLOAM_PART(BlurEffect)
 public:
  bool enabled = false;
  float iterations = 0;
  float blurSpread = 0.6f;
  void describe(FieldVisitor& v) override;
};

// The enabled camera with the highest depth on an active entity: the one that draws and hears.
const Camera* drawingCamera(const class Scene& scene);

// The scene's look: ambient light, fog and the sky colour. Read from the scene settings.
struct Atmosphere {
  Color ambient{0.05f, 0.05f, 0.07f, 1};
  Color fogColor{0.02f, 0.02f, 0.03f, 1};
  float fogDensity = 0.08f;
};

// Graphics quality levels 0..5; the renderer reads the current one.
struct Quality {
  static constexpr int kLevels = 6;
  int level = 5;
  void set(int l) { level = l < 0 ? 0 : (l >= kLevels ? kLevels - 1 : l); }
};

}  // namespace gloam
