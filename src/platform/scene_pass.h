// The 3D part of a frame: the active camera, the lights it sees, an optional shadow map,
// lit meshes, outline highlights and 3D text, drawn into an offscreen target.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/math/math.h"
#include "platform/gl.h"
#include "platform/renderer.h"
#include "platform/texture_cache.h"

namespace gloam {

struct Host;
struct Texture;
class Entity;
class MeshRenderer;
class OutlineHighlight;
class Painter;

struct CameraView {
  bool found = false;
  Entity* entity = nullptr;
  Mat4 view{1}, projection{1}, viewProjection{1};
  Vec3 position{0, 0, 0};
  Color background{0, 0, 0, 1};
};

// The enabled camera with the highest depth on an active entity, for a target's aspect.
CameraView findCamera(Host& host, float aspect);

class ScenePass {
 public:
  explicit ScenePass(TextureCache& textures);
  ~ScenePass();
  // Draws the scene into `target` (its size is the scene resolution).
  void draw(Host& host, const CameraView& camera, gl::RenderTarget& target, Painter& painter, RenderStats& stats);

 private:
  struct GpuMesh {
    gl::VertexArray vao;
    gl::Buffer vbo, ibo;
    GLsizei count = 0;
    Vec3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
  };
  struct Item {
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    Mat4 model;
    Vec3 centre;
    float radius;
    float distance;
    const OutlineHighlight* outline;  // the entity's own or its nearest ancestor's, when enabled
    bool mirrored;                    // a negative scale turns the winding around
  };
  struct LightData;
  struct LitProgram;
  struct Programs;

  const GpuMesh* mesh(Host& host, const std::string& name);
  void gather(Host& host, const CameraView& camera, RenderStats& stats);
  void gatherLights(Host& host, const CameraView& camera, int maxLights);
  void shadowPass(const CameraView& camera, int size, RenderStats& stats);
  void litPass(Host& host, const CameraView& camera, const QualitySettings& q);
  // The sampler the lit pass reads material textures through: trilinear, anisotropic where
  // the quality level asks for it and the driver offers it.
  GLuint materialSampler(const QualitySettings& q);
  // The lights that reach the item (all directional ones, point and spot lights whose range
  // meets its bounds): a software renderer pays per light per pixel.
  struct ItemLights {
    int count = 0, shadow = -1;
    Vec4 position[16], direction[16], color[16];
  };
  ItemLights itemLights(const Item& item) const;
  // The lit program for a light count, with this frame's shared uniforms set.
  LitProgram& litProgram(Host& host, const CameraView& camera, const QualitySettings& q, int lights);
  void outlinePass(Host& host, const CameraView& camera, const gl::RenderTarget& target);
  void textPass(Host& host, const CameraView& camera, Painter& painter, const QualitySettings& q);
  // The sampler 3D text reads the glyph atlas through: mip-mapped over the levels whose glyphs
  // stay apart, trilinear and anisotropic as the quality level asks, so writing seen at a
  // grazing angle does not break up into shimmering fragments.
  GLuint textSampler(const QualitySettings& q);

  std::unique_ptr<Programs> programs_;
  std::map<std::string, std::unique_ptr<GpuMesh>> meshes_;
  TextureCache& textures_;
  std::vector<Item> items_;
  std::vector<LightData> lights_;
  gl::RenderTarget shadow_;
  int shadowLight_ = -1;
  Mat4 shadowMatrix_{1};
  Vec4 shadowSource_{0, 0, 0, 0};  // the shadow light's position, w: 1 for a spot
  Vec2 shadowNormalOffset_{0, 0};  // how far a receiver moves along its normal before the lookup
  GLuint sampler_ = 0;
  int samplerAnisotropy_ = -1;
  GLuint textSampler_ = 0;
  int textSamplerAnisotropy_ = -1;
  unsigned frame_ = 0;
  gl::VertexArray textVao_;
  gl::Buffer textVbo_;
};

}  // namespace gloam
