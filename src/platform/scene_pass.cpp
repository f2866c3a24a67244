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
#include "platform/shaders.h"

namespace gloam {

namespace {

struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
    for (int i = 0; i < 3; ++i) {
      planes[2 * i] = glm::row(m, 3) + glm::row(m, i);
      planes[2 * i + 1] = glm::row(m, 3) - glm::row(m, i);
    }
    for (auto& p : planes) p /= glm::length(Vec3(p));
  }
  bool sees(Vec3 c, float radius) const {
    for (const auto& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -radius) return false;
    return true;
  }
};

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

struct ScenePass::LightData {
  Vec4 position;   // w: kind
  Vec4 direction;  // w: cosine of the outer cone
  Vec4 color;      // w: range
  float order;
  const Light* light;
};

struct ScenePass::Programs {
  struct Lit {
    gl::Program p;
    GLint model, normalMatrix, viewProjection, shadowMatrix, color, emission, hasTexture, ambient, fogColor, fogDensity,
        cameraPosition, lightCount, lightPosition, lightDirection, lightColor, shadowLight, shadowTexel, softShadow;
  } lit;
  struct Depth {
    gl::Program p;
    GLint model, viewProjection;
  } depth;
  struct Outline {
    gl::Program p;
    GLint model, viewProjection, centre, pixels, color;
  } outline;
  struct Text {
    gl::Program p;
    GLint model, viewProjection, color, fogColor, fogDensity, cameraPosition;
  } text;

  Programs() {
    lit.p.reset(gl::program(shaders::kLitVertex, shaders::kLitFragment, "lit"));
    auto u = [](const gl::Program& p, const char* n) { return glGetUniformLocation(p.get(), n); };
    GLuint l = lit.p.get();
    lit.model = u(lit.p, "uModel");
    lit.normalMatrix = u(lit.p, "uNormalMatrix");
    lit.viewProjection = u(lit.p, "uViewProjection");
    lit.shadowMatrix = u(lit.p, "uShadowMatrix");
    lit.color = u(lit.p, "uColor");
    lit.emission = u(lit.p, "uEmission");
    lit.hasTexture = u(lit.p, "uHasTexture");
    lit.ambient = u(lit.p, "uAmbient");
    lit.fogColor = u(lit.p, "uFogColor");
    lit.fogDensity = u(lit.p, "uFogDensity");
    lit.cameraPosition = u(lit.p, "uCameraPosition");
    lit.lightCount = u(lit.p, "uLightCount");
    lit.lightPosition = u(lit.p, "uLightPosition");
    lit.lightDirection = u(lit.p, "uLightDirection");
    lit.lightColor = u(lit.p, "uLightColor");
    lit.shadowLight = u(lit.p, "uShadowLight");
    lit.shadowTexel = u(lit.p, "uShadowTexel");
    lit.softShadow = u(lit.p, "uSoftShadow");
    glUseProgram(l);
    glUniform1i(u(lit.p, "uTexture"), 0);
    glUniform1i(u(lit.p, "uShadowMap"), 1);
    depth.p.reset(gl::program(shaders::kDepthVertex, shaders::kDepthFragment, "depth"));
    depth.model = u(depth.p, "uModel");
    depth.viewProjection = u(depth.p, "uViewProjection");
    outline.p.reset(gl::program(shaders::kOutlineVertex, shaders::kFlatFragment, "outline"));
    outline.model = u(outline.p, "uModel");
    outline.viewProjection = u(outline.p, "uViewProjection");
    outline.centre = u(outline.p, "uCentre");
    outline.pixels = u(outline.p, "uPixels");
    outline.color = u(outline.p, "uColor");
    text.p.reset(gl::program(shaders::kText3dVertex, shaders::kText3dFragment, "text3d"));
    text.model = u(text.p, "uModel");
    text.viewProjection = u(text.p, "uViewProjection");
    text.color = u(text.p, "uColor");
    text.fogColor = u(text.p, "uFogColor");
    text.fogDensity = u(text.p, "uFogDensity");
    text.cameraPosition = u(text.p, "uCameraPosition");
    glUseProgram(text.p.get());
    glUniform1i(u(text.p, "uAtlas"), 0);
    gl::check("scene programs");
  }
};

CameraView findCamera(Host& host, float aspect) {
  CameraView v;
  const Camera* best = nullptr;
  for (Entity* e : host.scene().entities()) {
    if (!e->activeInHierarchy()) continue;
    for (Camera* c : e->getAll<Camera>())
      if (c->enabled && (!best || c->depth > best->depth)) best = c;
  }
  if (!best) return v;
  Entity& e = best->entity();
  v.found = true;
  v.entity = &e;
  v.position = e.position();
  v.background = best->background;
  Mat4 world = glm::translate(Mat4(1), v.position) * glm::mat4_cast(e.rotation());
  // Our world is left-handed (x right, y up, z forward); GL's eye space looks down -z.
  v.view = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
  float nearPlane = std::max(best->nearPlane, 0.001f), farPlane = std::max(best->farPlane, nearPlane + 0.01f);
  v.projection = glm::perspective(glm::radians(std::clamp(best->fieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
  v.viewProjection = v.projection * v.view;
  return v;
}

ScenePass::ScenePass(TextureCache& textures) : programs_(std::make_unique<Programs>()), textures_(textures) {
  textVao_ = gl::newVertexArray();
  textVbo_ = gl::newBuffer();
  glBindVertexArray(textVao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_.get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

ScenePass::~ScenePass() = default;

const ScenePass::GpuMesh* ScenePass::mesh(Host& host, const std::string& name) {
  auto found = meshes_.find(name);
  if (found != meshes_.end()) return found->second.get();
  MeshData data;
  if (isPrimitiveMesh(name)) {
    data = primitiveMesh(name);
  } else {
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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->ibo.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(), GL_STATIC_DRAW);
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
  return meshes_.emplace(name, std::move(m)).first->second.get();
}


void ScenePass::gather(Host& host, const CameraView& camera, RenderStats& stats) {
  items_.clear();
  Frustum frustum(camera.viewProjection);
  for (Entity* e : host.scene().entities()) {
    if (!e->activeInHierarchy()) continue;
    auto renderers = e->getAll<MeshRenderer>();
    if (renderers.empty()) continue;
    const OutlineHighlight* outline = e->get<OutlineHighlight>();
    Mat4 model = e->worldMatrix();
    Vec3 scale = e->lossyScale();
    float maxScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    for (const MeshRenderer* r : renderers) {
      if (!r->enabled || r->materials.empty()) continue;
      const GpuMesh* m = mesh(host, r->mesh);
      if (m->count == 0) continue;
      Vec3 localCentre = (m->boundsMin + m->boundsMax) * 0.5f;
      Vec3 centre = Vec3(model * Vec4(localCentre, 1));
      float radius = glm::length(m->boundsMax - m->boundsMin) * 0.5f * maxScale;
      if (!frustum.sees(centre, radius)) {
        ++stats.meshesCulled;
        continue;
      }
      items_.push_back({r, m, model, centre, radius, glm::length(centre - camera.position), outline && outline->enabled});
    }
  }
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
      float cosOuter = std::cos(glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f));
      float order = kind == 2 ? -1.0f : std::max(0.0f, glm::length(p - camera.position) - l->range);
      lights_.push_back({Vec4(p, kind), Vec4(d, cosOuter),
                         Vec4(rgb(l->color) * l->intensity, std::max(l->range, 0.01f)), order, l});
    }
  }
  std::stable_sort(lights_.begin(), lights_.end(), [](const LightData& a, const LightData& b) { return a.order < b.order; });
  if (static_cast<int>(lights_.size()) > maxLights) lights_.resize(static_cast<std::size_t>(maxLights));
}

void ScenePass::shadowPass(const CameraView& camera, int size, RenderStats& stats) {
  shadowLight_ = -1;
  if (size <= 0) return;
  // The main light: the first directional one, else the nearest spot.
  for (std::size_t i = 0; i < lights_.size() && shadowLight_ < 0; ++i)
    if (lights_[i].position.w > 1.5f) shadowLight_ = static_cast<int>(i);
  for (std::size_t i = 0; i < lights_.size() && shadowLight_ < 0; ++i)
    if (lights_[i].position.w > 0.5f) shadowLight_ = static_cast<int>(i);
  if (shadowLight_ < 0) return;
  const LightData& l = lights_[static_cast<std::size_t>(shadowLight_)];
  Vec3 dir = Vec3(l.direction);
  Vec3 up = std::abs(dir.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Mat4 viewProjection;
  if (l.position.w > 1.5f) {
    Vec3 centre = camera.position;
    viewProjection = glm::ortho(-25.0f, 25.0f, -25.0f, 25.0f, 0.1f, 120.0f) * glm::lookAt(centre - dir * 60.0f, centre, up);
  } else {
    float angle = std::acos(std::clamp(l.direction.w, -1.0f, 1.0f)) * 2.0f;
    viewProjection = glm::perspective(std::min(angle + 0.1f, 3.0f), 1.0f, 0.05f, l.color.w) *
                     glm::lookAt(Vec3(l.position), Vec3(l.position) + dir, up);
  }
  shadow_.ensure(size, size, true, true);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_.fbo.get());
  glViewport(0, 0, size, size);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  auto& p = programs_->depth;
  glUseProgram(p.p.get());
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  for (const Item& item : items_) {
    if (!item.renderer->castShadows) continue;
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glBindVertexArray(item.mesh->vao.get());
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  shadowMatrix_ = bias * viewProjection;
  stats.shadowMap = true;
  gl::check("shadow pass");
}

void ScenePass::itemLights(const Item& item) {
  auto& p = programs_->lit;
  Vec4 pos[shaders::kMaxLights], dir[shaders::kMaxLights], col[shaders::kMaxLights];
  int n = 0, shadow = -1;
  for (std::size_t i = 0; i < lights_.size() && n < shaders::kMaxLights; ++i) {
    const LightData& l = lights_[i];
    if (l.position.w < 1.5f && glm::length(Vec3(l.position) - item.centre) > l.color.w + item.radius) continue;
    if (static_cast<int>(i) == shadowLight_) shadow = n;
    pos[n] = l.position;
    dir[n] = l.direction;
    col[n] = l.color;
    ++n;
  }
  glUniform1i(p.lightCount, n);
  glUniform1i(p.shadowLight, shadow);
  if (n == 0) return;
  glUniform4fv(p.lightPosition, n, glm::value_ptr(pos[0]));
  glUniform4fv(p.lightDirection, n, glm::value_ptr(dir[0]));
  glUniform4fv(p.lightColor, n, glm::value_ptr(col[0]));
}

void ScenePass::litPass(Host& host, const CameraView& camera, bool soft) {
  auto& p = programs_->lit;
  glUseProgram(p.p.get());
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
  glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
  const Atmosphere& a = host.atmosphere;
  glUniform3f(p.ambient, a.ambient.r, a.ambient.g, a.ambient.b);
  glUniform3f(p.fogColor, a.fogColor.r, a.fogColor.g, a.fogColor.b);
  glUniform1f(p.fogDensity, std::max(0.0f, a.fogDensity));
  glUniform3fv(p.cameraPosition, 1, glm::value_ptr(camera.position));
  glUniform1f(p.shadowTexel, shadow_.width > 0 ? 1.0f / static_cast<float>(shadow_.width) : 0.0f);
  glUniform1i(p.softShadow, soft ? 1 : 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowLight_ >= 0 ? shadow_.depth.get() : 0);
  glActiveTexture(GL_TEXTURE0);
  bool blending = false;
  for (const Item& item : items_) {
    const Material& m = item.renderer->materials[0];
    bool see = m.color.a < 0.999f;
    if (see != blending) {
      blending = see;
      if (see) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
      }
    }
    itemLights(item);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(p.emission, m.emission.r, m.emission.g, m.emission.b);
    GLuint tex = textures_.get(m.texture);
    glUniform1i(p.hasTexture, tex ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(item.mesh->vao.get());
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  gl::check("lit pass");
}

void ScenePass::outlinePass(Host& host, const CameraView& camera, const gl::RenderTarget& target) {
  (void)host;
  bool any = std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.highlighted; });
  if (!any) return;
  auto& p = programs_->outline;
  glUseProgram(p.p.get());
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
  glEnable(GL_STENCIL_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  // Mark the highlighted meshes' visible pixels, then draw the hulls around them.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glUniform2f(p.pixels, 0, 0);
  for (const Item& item : items_) {
    if (!item.highlighted) continue;
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniform3fv(p.centre, 1, glm::value_ptr((item.mesh->boundsMin + item.mesh->boundsMax) * 0.5f));
    glBindVertexArray(item.mesh->vao.get());
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  float scale = static_cast<float>(target.height) / static_cast<float>(std::max(1, host.screenHeight));
  for (const Item& item : items_) {
    if (!item.highlighted) continue;
    const OutlineHighlight* o = item.renderer->entity().get<OutlineHighlight>();
    float px = std::max(1.0f, o->width * scale);
    glUniform2f(p.pixels, px * 2 / static_cast<float>(target.width), px * 2 / static_cast<float>(target.height));
    glUniform4f(p.color, o->color.r, o->color.g, o->color.b, 1);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniform3fv(p.centre, 1, glm::value_ptr((item.mesh->boundsMin + item.mesh->boundsMax) * 0.5f));
    glBindVertexArray(item.mesh->vao.get());
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  gl::check("outline pass");
}

// 3D text reads along the entity's right axis and up its up axis, centred on the entity;
// its line height is characterSize × 1.6 world units.
void ScenePass::textPass(Host& host, const CameraView& camera, Painter& painter) {
  constexpr int kPixels = 64;
  std::vector<float> v;
  auto& p = programs_->text;
  bool started = false;
  for (Entity* e : host.scene().entities()) {
    if (!e->activeInHierarchy()) continue;
    for (const Text3D* t : e->getAll<Text3D>()) {
      if (!t->enabled || t->text.empty()) continue;
      const TextLayout& lay = painter.textEngine().layout(t->text, kPixels);
      float unit = t->characterSize * 1.6f / lay.lineHeight;
      v.clear();
      for (std::size_t li = 0; li < lay.lines.size(); ++li) {
        Vec2 o = lay.lineOrigin(li, 0, 0, TextAnchor::MiddleCenter);
        for (std::size_t k = lay.lines[li].first; k < lay.lines[li].first + lay.lines[li].count; ++k) {
          const PlacedGlyph& g = lay.glyphs[k];
          if (g.box) continue;
          float x0 = (o.x + g.x) * unit, x1 = (o.x + g.x + g.width) * unit;
          float y0 = -(o.y + g.y) * unit, y1 = -(o.y + g.y + g.height) * unit;
          float q[6][5] = {{x0, y0, 0, g.u0, g.v0}, {x1, y0, 0, g.u1, g.v0}, {x1, y1, 0, g.u1, g.v1},
                           {x0, y0, 0, g.u0, g.v0}, {x1, y1, 0, g.u1, g.v1}, {x0, y1, 0, g.u0, g.v1}};
          for (auto& row : q) v.insert(v.end(), row, row + 5);
        }
      }
      if (v.empty()) continue;
      if (!started) {
        started = true;
        glUseProgram(p.p.get());
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
        const Atmosphere& a = host.atmosphere;
        glUniform3f(p.fogColor, a.fogColor.r, a.fogColor.g, a.fogColor.b);
        glUniform1f(p.fogDensity, std::max(0.0f, a.fogDensity));
        glUniform3fv(p.cameraPosition, 1, glm::value_ptr(camera.position));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glBindVertexArray(textVao_.get());
      }
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, painter.atlasTexture());
      glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(e->worldMatrix()));
      glUniform4f(p.color, t->color.r, t->color.g, t->color.b, t->color.a);
      glBindBuffer(GL_ARRAY_BUFFER, textVbo_.get());
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 5));
    }
  }
  if (started) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  gl::check("3d text pass");
}

void ScenePass::draw(Host& host, const CameraView& camera, gl::RenderTarget& target, Painter& painter, RenderStats& stats) {
  QualitySettings q = qualitySettings(host.quality.level);
  gather(host, camera, stats);
  gatherLights(host, camera, q.maxLights);
  stats.lights = static_cast<int>(lights_.size());
  shadowPass(camera, q.shadowMapSize, stats);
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
  litPass(host, camera, q.softShadows);
  outlinePass(host, camera, target);
  textPass(host, camera, painter);
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace gloam
