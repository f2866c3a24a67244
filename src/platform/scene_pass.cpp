// The 3D pass: what the camera sees, the lights nearest to it, one shadow map for the main
// light, lit meshes front to back (then see-through ones back to front), outline hulls and
// 3D text.
#include "platform/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/content/content_error.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "platform/meshes.h"
#include "platform/painter.h"
#include "platform/scene_programs.h"
#include "platform/shaders.h"

namespace gloam {

namespace {

// Turns the scene into one frame for a chosen camera: it collects the visible meshes and the
// nearest lights, then runs the shadow, lit, outline and text passes over those shared lists.
// Meshes are uploaded once per name and kept as long as the pass, and the items point into that
// cache. Items and lights also hold raw pointers to scene components, so they hold good only while
// the scene stays unchanged during a draw. The passes rely on the winding and depth function that
// draw sets up, and on each other's order.
struct Frustum {
  Vec4 planes[6];
  // A clip-space point is inside when -w <= x <= w, and likewise for y and z. Adding or
  // subtracting a row of the matrix and its last row therefore gives a plane whose positive side
  // faces inwards.
  explicit Frustum(const Mat4& m) {
    for (int i = 0; i < 3; ++i) {
      planes[2 * i] = glm::row(m, 3) + glm::row(m, i);
      planes[2 * i + 1] = glm::row(m, 3) - glm::row(m, i);
    }
    // With unit normals, the dot product in sees is a distance in world units that can be compared
    // with a radius.
    for (auto& p : planes) p /= glm::length(Vec3(p));
  }
  // Rejects a sphere only when it lies wholly behind one plane: at distance -2, radius 1 is out
  // and radius 3 stays. Some spheres near a corner pass without being visible, which costs a draw
  // but loses nothing.
  bool sees(Vec3 c, float radius) const {
    for (const auto& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -radius) return false;
    return true;
  }
};

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// A highlight outlines its entity's meshes and those of every entity below it.
const OutlineHighlight* outlineOf(const Entity& e) {
  // The walk starts at the entity itself, so the nearest enabled highlight wins, and a disabled
  // one does not stop the search.
  for (const Entity* at = &e; at; at = at->parent())
    if (const OutlineHighlight* o = at->get<OutlineHighlight>(); o && o->enabled) return o;
  return nullptr;
}

}  // namespace

CameraView findCamera(Host& host, float aspect) {
  CameraView v;
  const Camera* best = nullptr;
  for (Entity* e : host.scene().entities()) {
    if (!e->activeInHierarchy()) continue;
    for (Camera* c : e->getAll<Camera>())
      if (c->enabled && (!best || c->depth > best->depth)) best = c;
  }
  // Without a usable camera the view keeps its defaults and found stays false. On equal depth the
  // earlier camera in scene order wins, as the comparison is strict.
  if (!best) return v;
  Entity& e = best->entity();
  v.found = true;
  v.entity = &e;
  v.position = e.position();
  v.background = best->background;
  // Built from position and rotation alone, so a scaled camera entity does not distort the view.
  Mat4 world = glm::translate(Mat4(1), v.position) * glm::mat4_cast(e.rotation());
  // Our world is left-handed (x right, y up, z forward); GL's eye space looks down -z.
  v.view = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
  // Keeps 0 < near < far, which the projection divides by. A near of 5 with a far of 1 becomes 5
  // and 5.01.
  float nearPlane = std::max(best->nearPlane, 0.001f), farPlane = std::max(best->farPlane, nearPlane + 0.01f);
  v.projection =
      glm::perspective(glm::radians(std::clamp(best->fieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
  v.viewProjection = v.projection * v.view;
  return v;
}

// Needs a current GL context, as the programs are built here. The texture cache is held by
// reference and must outlive the pass.
ScenePass::ScenePass(TextureCache& textures) : programs_(std::make_unique<Programs>()), textures_(textures) {
  textVao_ = gl::newVertexArray();
  textVbo_ = gl::newBuffer();
  glBindVertexArray(textVao_.get());
  // glVertexAttribPointer records the buffer bound at that moment, so this bind must come before
  // the pointers.
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_.get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  // Texture coordinates follow the three position floats, 12 bytes into a 20 byte vertex.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

// The samplers are plain GL names without an owning wrapper, so they are deleted by hand, with the
// context still current. Zero means one was never created.
ScenePass::~ScenePass() {
  if (sampler_) glDeleteSamplers(1, &sampler_);
  if (textSampler_) glDeleteSamplers(1, &textSampler_);
}

// Returns the cached upload or makes one, and never null. A mesh that fails to load is cached
// empty, so its warning appears once and its file is not tried again every frame.
const ScenePass::GpuMesh* ScenePass::mesh(Host& host, const std::string& name) {
  auto found = meshes_.find(name);
  if (found != meshes_.end()) return found->second.get();
  MeshData data;
  if (isPrimitiveMesh(name)) {
    data = primitiveMesh(name);
  } else {
    // A content error leaves data empty and the frame goes on without this mesh. Other exceptions
    // pass through.
    try {
      data = loadObjMesh(host.assets.resolve(name));
    } catch (const ContentError& e) {
      host.log.warn(std::string("renderer: ") + e.what());
    }
  }
  auto m = std::make_unique<GpuMesh>();
  m->count = static_cast<GLsizei>(data.indices.size());
  m->boundsMin = data.boundsMin;
  m->boundsMax = data.boundsMax;
  if (m->count > 0) {
    m->vao = gl::newVertexArray();
    m->vbo = gl::newBuffer();
    m->ibo = gl::newBuffer();
    glBindVertexArray(m->vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, m->vbo.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding belongs to the vertex array, so it is made while that array is
    // bound, and draws then need to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->ibo.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    gl::check("mesh upload");
  }
  // The map owns each mesh through a pointer, so addresses already handed out stay valid as more
  // are added.
  return meshes_.emplace(name, std::move(m)).first->second.get();
}

void ScenePass::gather(Host& host, const CameraView& camera, RenderStats& stats) {
  items_.clear();
  Frustum frustum(camera.viewProjection);
  for (Entity* e : host.scene().entities()) {
    if (!e->activeInHierarchy()) continue;
    auto renderers = e->getAll<MeshRenderer>();
    if (renderers.empty()) continue;
    const OutlineHighlight* outline = outlineOf(*e);
    Mat4 model = e->worldMatrix();
    // A negative determinant means the winding is flipped: scale (-1, 1, 1) gives one, while two
    // negative axes cancel out.
    bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    Vec3 scale = e->lossyScale();
    float maxScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    for (const MeshRenderer* r : renderers) {
      // Later code reads materials[0] unchecked, in the sort below and in litPass, and relies on
      // this test.
      if (!r->enabled || r->materials.empty()) continue;
      // The mesh is loaded before the visibility test because its bounds are needed for it.
      const GpuMesh* m = mesh(host, r->mesh);
      if (m->count == 0) continue;
      Vec3 localCentre = (m->boundsMin + m->boundsMax) * 0.5f;
      Vec3 centre = Vec3(model * Vec4(localCentre, 1));
      // Half the box's diagonal times the largest axis scale, so the sphere covers the mesh
      // however it is turned. A 2 unit cube scaled by (1, 3, 1) gets about 1.73 * 3 = 5.2.
      float radius = glm::length(m->boundsMax - m->boundsMin) * 0.5f * maxScale;
      if (!frustum.sees(centre, radius)) {
        ++stats.meshesCulled;
        continue;
      }
      items_.push_back({r, m, model, centre, radius, glm::length(centre - camera.position), outline, mirrored});
    }
  }
  // Near opaque meshes first let the depth test drop hidden pixels early, while blending needs the
  // farthest first. Opaque at 2 and 9 with glass at 4 and 7 draw as 2, 9, 7, 4. The alpha limit
  // must match the one in litPass, which relies on this split.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    bool ta = a.renderer->materials[0].color.a < 0.999f, tb = b.renderer->materials[0].color.a < 0.999f;
    if (ta != tb) return tb;  // opaque first
    return ta ? a.distance > b.distance : a.distance < b.distance;
  });
  stats.meshesDrawn = static_cast<int>(items_.size());
}

void ScenePass::gatherLights(Host& host, const CameraView& camera, int maxLights) {
  lights_.clear();
  for (Entity* e : host.scene().entities()) {
    if (!e->activeInHierarchy()) continue;
    for (const Light* l : e->getAll<Light>()) {
      if (!l->enabled || l->intensity <= 0) continue;
      Vec3 p = e->position(), d = glm::normalize(e->forward());
      float kind = l->kind == "directional" ? 2.0f : l->kind == "spot" ? 1.0f : 0.0f;
      // spotAngle is the full cone, so half of it goes into the cosine: 60 degrees gives cos 30,
      // or 0.866.
      float cosOuter = std::cos(glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f));
      // How far the camera is outside the light's reach, zero within it: a lamp 12 away with range
      // 10 gets 2. Directional lights get -1 and so sort ahead of the rest.
      float order = kind == 2 ? -1.0f : std::max(0.0f, glm::length(p - camera.position) - l->range);
      lights_.push_back(
          {Vec4(p, kind), Vec4(d, cosOuter), Vec4(rgb(l->color) * l->intensity, std::max(l->range, 0.01f)), order, l});
    }
  }
  // Stable, so lights with equal keys keep their scene order and the cut below does not pick
  // between them at random.
  std::stable_sort(lights_.begin(), lights_.end(),
                   [](const LightData& a, const LightData& b) { return a.order < b.order; });
  // Cuts the farthest lights. Nothing may reorder lights_ after this, as shadowLight_ is an index
  // into it.
  if (static_cast<int>(lights_.size()) > maxLights) lights_.resize(static_cast<std::size_t>(maxLights));
}

// Copies the lights that matter to one item into arrays ready for upload. kMaxLights must not
// exceed the 16 entries those arrays hold.
ScenePass::ItemLights ScenePass::itemLights(const Item& item) const {
  ItemLights out;
  for (std::size_t i = 0; i < lights_.size() && out.count < shaders::kMaxLights; ++i) {
    const LightData& l = lights_[i];
    // Two spheres meet when their centres are no farther apart than the sum of their radii: range
    // 10 and radius 2 reach up to 12. Directional lights, kind 2, skip the test.
    if (l.position.w < 1.5f && glm::length(Vec3(l.position) - item.centre) > l.color.w + item.radius) continue;
    // Translates the index into this item's shorter list. If light 1 is out of range, shadow light
    // 2 becomes entry 1, and if the shadow light itself does not reach, shadow stays -1.
    if (static_cast<int>(i) == shadowLight_) out.shadow = out.count;
    out.position[out.count] = l.position;
    out.direction[out.count] = l.direction;
    out.color[out.count] = l.color;
    ++out.count;
  }
  return out;
}

// Makes the variant current and uploads the per-frame uniforms on its first use in a frame.
// Uniforms live in each program, so every variant needs its own upload, and shadowPass must have
// run by then.
ScenePass::LitProgram& ScenePass::litProgram(Host& host, const CameraView& camera, const QualitySettings& q,
                                             int lights) {
  auto& p = programs_->litFor(lights, q.highlights);
  glUseProgram(p.p.get());
  // draw raises frame_ before any pass, so a new program, stamped 0, does not match on the first
  // frame and gets its values.
  if (p.frame == frame_) return p;
  p.frame = frame_;
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
  glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
  const Atmosphere& a = host.atmosphere;
  glUniform3f(p.ambient, a.ambient.r, a.ambient.g, a.ambient.b);
  glUniform3f(p.fogColor, a.fogColor.r, a.fogColor.g, a.fogColor.b);
  glUniform1f(p.fogDensity, std::max(0.0f, a.fogDensity));
  glUniform3fv(p.cameraPosition, 1, glm::value_ptr(camera.position));
  glUniform1f(p.shadowTexel, shadow_.width > 0 ? 1.0f / static_cast<float>(shadow_.width) : 0.0f);
  glUniform1i(p.softShadow, q.softShadows ? 1 : 0);
  glUniform1i(p.toneMap, q.finish ? 1 : 0);
  glUniform4fv(p.shadowSource, 1, glm::value_ptr(shadowSource_));
  glUniform2fv(p.shadowNormalOffset, 1, glm::value_ptr(shadowNormalOffset_));
  return p;
}

// The sampler is made on first use, and its mip filtering is set again only when the anisotropy
// setting changes. While bound, it overrides the textures' own filtering.
GLuint ScenePass::materialSampler(const QualitySettings& q) {
  if (!sampler_) {
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  if (q.anisotropy != samplerAnisotropy_) {
    samplerAnisotropy_ = q.anisotropy;
    gl::setMipFiltering(sampler_, q.anisotropy);
  }
  return sampler_;
}

// Texture units follow the ones litFor assigns: colour on 0, shadow depth on 1, normal map on 2.
void ScenePass::litPass(Host& host, const CameraView& camera, const QualitySettings& q) {
  glActiveTexture(GL_TEXTURE1);
  // shadow_ may still hold an earlier frame's depth, so shadowLight_ decides whether it is bound.
  glBindTexture(GL_TEXTURE_2D, shadowLight_ >= 0 ? shadow_.depth.get() : 0);
  glActiveTexture(GL_TEXTURE0);
  // Colour textures through the quality's sampler; normal maps keep their own trilinear
  // filtering, as extra samples along a grazing view add nothing a player sees in the shading.
  glBindSampler(0, materialSampler(q));
  // Back faces of closed meshes are hidden behind their front faces: skipping them halves
  // what a software renderer rasterises. Mirrored models wind the other way.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // These track the GL state as draw left it, so state changes are issued only where neighbouring
  // items differ.
  bool blending = false, mirrored = false;
  for (const Item& item : items_) {
    const Material& m = item.renderer->materials[0];
    bool see = m.color.a < 0.999f;
    // Blending is only ever switched on inside the loop, as gather puts opaque items first.
    // See-through surfaces leave depth alone so they do not hide what is drawn after them.
    if (see != blending) {
      blending = see;
      if (see) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
      }
    }
    if (item.mirrored != mirrored) {
      mirrored = item.mirrored;
      glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    ItemLights lights = itemLights(item);
    auto& p = litProgram(host, camera, q, lights.count);
    glUniform1i(p.shadowLight, lights.shadow);
    if (lights.count > 0) {
      glUniform4fv(p.lightPosition, lights.count, glm::value_ptr(lights.position[0]));
      glUniform4fv(p.lightDirection, lights.count, glm::value_ptr(lights.direction[0]));
      glUniform4fv(p.lightColor, lights.count, glm::value_ptr(lights.color[0]));
    }
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0).
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(p.emission, m.emission.r, m.emission.g, m.emission.b);
    GLuint tex = textures_.get(m.texture);
    glUniform1i(p.hasTexture, tex ? 1 : 0);
    glUniform1f(p.uvScale, std::max(0.0f, m.uvScale));
    GLuint bumps = q.normalMaps ? textures_.get(m.normalMap) : 0;
    glUniform1i(p.hasNormalMap, bumps ? 1 : 0);
    // With hasNormalMap at 0 the unit may keep an earlier map. Unit 0 is made active again because
    // the colour texture is bound to whichever unit is active.
    if (bumps) {
      glActiveTexture(GL_TEXTURE2);
      glBindTexture(GL_TEXTURE_2D, bumps);
      glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(item.mesh->vao.get());
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glBindSampler(0, 0);
  gl::check("lit pass");
}

void ScenePass::draw(Host& host, const CameraView& camera, gl::RenderTarget& target, Painter& painter,
                     RenderStats& stats) {
  QualitySettings q = qualitySettings(host.quality.level);
  // Outdates the stamp of every lit program, so each uploads its shared uniforms again.
  ++frame_;
  gather(host, camera, stats);
  gatherLights(host, camera, q.maxLights);
  stats.lights = static_cast<int>(lights_.size());
  shadowPass(camera, q.shadowMapSize, stats);
  // The shadow pass leaves its own framebuffer and viewport bound, so the target is set only after
  // it.
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo.get());
  glViewport(0, 0, target.width, target.height);
  // Fog swallows the far background too, so a dark scene reads as one.
  Color bg = camera.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  // The left-handed world reaches the screen mirrored, so outward faces wind clockwise.
  glFrontFace(GL_CW);
  litPass(host, camera, q);
  outlinePass(host, camera, target);
  textPass(host, camera, painter, q);
  // Unbound so that a later index buffer bind cannot alter the last array used.
  glBindVertexArray(0);
  // Back to GL's default winding for whatever draws next.
  glFrontFace(GL_CCW);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace gloam
