// The scene pass's extra passes: the shadow map of the main light, the outline hulls of
// highlighted meshes, and 3D text.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/host.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "platform/painter.h"
#include "platform/scene_pass.h"
#include "platform/scene_programs.h"

namespace gloam {

// Draws what surrounds the lit meshes: depth seen from the main light before them, stencil-masked
// hulls and blended glyphs after them. The shadow pass reads items_ and lights_, so both must be
// gathered first, and it leaves behind the matrix, source and offsets that the lit programs
// receive. The outline and text passes test against the depth the lit pass wrote, so they come
// last, in the same target. Each pass changes GL state that the next ones share, so depth writes,
// stencil and blending are put back before it ends.
void ScenePass::shadowPass(const CameraView& camera, int size, RenderStats& stats) {
  // Reset before any early return, so a frame without a shadow binds no depth texture and marks no
  // light as shadowed.
  shadowLight_ = -1;
  if (size <= 0) return;
  // The main light: the first directional one, else the nearest spot.
  for (std::size_t i = 0; i < lights_.size() && shadowLight_ < 0; ++i)
    if (lights_[i].position.w > 1.5f) shadowLight_ = static_cast<int>(i);
  // Runs on only when no light is directional. lights_ is sorted by distance beyond range, so
  // spots that already reach the camera tie at zero and the first in scene order wins.
  for (std::size_t i = 0; i < lights_.size() && shadowLight_ < 0; ++i)
    if (lights_[i].position.w > 0.5f) shadowLight_ = static_cast<int>(i);
  if (shadowLight_ < 0) return;
  const LightData& l = lights_[static_cast<std::size_t>(shadowLight_)];
  Vec3 dir = Vec3(l.direction);
  // lookAt cannot build its axes when up is parallel to the view direction, so a light within
  // about 18 degrees of vertical uses z instead.
  Vec3 up = std::abs(dir.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // A receiver moves about one and a half texels along its normal before its lookup.
  const float texels = 1.5f / static_cast<float>(size);
  Mat4 viewProjection;
  if (l.position.w > 1.5f) {
    // The sun's square follows the camera in whole texels, so edges do not crawl as one
    // walks and turns.
    constexpr float kHalf = 20, kDepth = 60;
    // This only rotates about the world origin, so for a fixed light direction the texel grid
    // stays put in the world while the camera moves over it.
    Mat4 turn = glm::lookAt(Vec3(0), dir, up);
    Vec3 c = Vec3(turn * Vec4(camera.position, 1));
    // The world width of one texel: 40 units over 1024 texels is about 0.039. Flooring c to
    // multiples of it moves the square in whole steps.
    float texel = 2 * kHalf / static_cast<float>(size);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // The light looks down its own -z, so depths are negated: the box runs from 60 units before
    // the camera's position to 60 behind it along the light.
    viewProjection =
        glm::ortho(c.x - kHalf, c.x + kHalf, c.y - kHalf, c.y + kHalf, -c.z - kDepth, -c.z + kDepth) * turn;
    shadowSource_ = Vec4(0);
    // An orthographic texel is equally wide at every distance, so only the constant part is set:
    // 1.5 texels, or about 0.059 units at size 1024.
    shadowNormalOffset_ = {2 * kHalf * texels, 0};
  } else {
    // direction.w holds the cosine of half the cone. A 60 degree spot gives acos(0.866) * 2 + 0.1,
    // about 1.15 radians, the extra being a margin round the edge. The cap at 3 stays below pi,
    // where the tangent would run to infinity.
    float angle = std::min(std::acos(std::clamp(l.direction.w, -1.0f, 1.0f)) * 2.0f + 0.1f, 3.0f);
    viewProjection =
        glm::perspective(angle, 1.0f, 0.05f, l.color.w) * glm::lookAt(Vec3(l.position), Vec3(l.position) + dir, up);
    shadowSource_ = Vec4(Vec3(l.position), 1);
    // A texel at distance d spans 2 d tan(angle / 2) / size.
    shadowNormalOffset_ = {0.005f, 2 * std::tan(angle * 0.5f) * texels};
  }
  shadow_.ensure(size, size, true, true);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_.fbo.get());
  glViewport(0, 0, size, size);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so writing must be on before the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the light, more on steep slopes, so a lit surface does not
  // shadow itself.
  glPolygonOffset(1.5f, 2.0f);
  auto& p = programs_->depth;
  glUseProgram(p.p.get());
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  for (const Item& item : items_) {
    // castShadows alone decides. Material alpha is not consulted, so a see-through mesh writes
    // depth too.
    if (!item.renderer->castShadows) continue;
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glBindVertexArray(item.mesh->vao.get());
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Maps clip coordinates from -1..1 to the 0..1 of texture lookups and stored depth: -1 becomes 0
  // and 1 becomes 1.
  const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  shadowMatrix_ = bias * viewProjection;
  stats.shadowMap = true;
  gl::check("shadow pass");
}

void ScenePass::outlinePass(Host& host, const CameraView& camera, const gl::RenderTarget& target) {
  (void)host;
  bool any = std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.outline != nullptr; });
  if (!any) return;
  auto& p = programs_->outline;
  glUseProgram(p.p.get());
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
  glEnable(GL_STENCIL_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
  glDepthMask(GL_FALSE);
  // The marking draw repeats surfaces whose depth is already stored, and GL_LESS would reject
  // those equal values.
  glDepthFunc(GL_LEQUAL);
  // Mark the highlighted meshes' visible pixels, then draw the hulls around them.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  // Only fragments that pass the depth test write 1, so parts hidden behind nearer meshes stay
  // unmarked.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glUniform2f(p.pixels, 0, 0);
  for (const Item& item : items_) {
    if (!item.outline) continue;
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniform3fv(p.centre, 1, glm::value_ptr((item.mesh->boundsMin + item.mesh->boundsMax) * 0.5f));
    glBindVertexArray(item.mesh->vao.get());
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Hulls show only where no highlighted mesh left a mark, so overlapping highlighted meshes share
  // one rim instead of drawing over each other.
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  // Converts widths from screen pixels to target pixels: a 540 line target on a 1080 line screen
  // halves them, so a width of 4 becomes 2.
  float scale = static_cast<float>(target.height) / static_cast<float>(std::max(1, host.screenHeight));
  for (const Item& item : items_) {
    const OutlineHighlight* o = item.outline;
    if (!o) continue;
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    float px = std::max(1.0f, o->width * scale);
    // Clip space is 2 units wide, so one pixel is 2 / width of it.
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
GLuint ScenePass::textSampler(const QualitySettings& q) {
  if (!textSampler_) {
    glGenSamplers(1, &textSampler_);
    glSamplerParameteri(textSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(textSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(textSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Beyond this level a texel spans a whole gap and neighbouring glyphs bleed together.
    glSamplerParameterf(textSampler_, GL_TEXTURE_MAX_LOD, static_cast<float>(kSceneGlyphMaxLod));
  }
  // The stored value starts at -1, so the first non-negative setting configures the filter, and
  // later calls touch it only when the setting changes.
  if (q.anisotropy != textSamplerAnisotropy_) {
    textSamplerAnisotropy_ = q.anisotropy;
    // As the material sampler: the lowest level reads one mip level, bilinearly.
    gl::setMipFiltering(textSampler_, q.anisotropy);
  }
  return textSampler_;
}

// Builds each text's triangles on the CPU and draws them with one call per text. The lit pass left
// culling off, so the quads are rasterised from both sides.
void ScenePass::textPass(Host& host, const CameraView& camera, Painter& painter, const QualitySettings& q) {
  constexpr int kPixels = 64;
  static_assert(kPixels >= kSceneGlyphPixels, "wall writing must be laid out with the gap its mip levels need");
  std::vector<float> v;
  auto& p = programs_->text;
  // GL state is set at the first text that has something to draw, so a scene without writing
  // changes none of it.
  bool started = false;
  for (Entity* e : host.scene().entities()) {
    if (!e->activeInHierarchy()) continue;
    for (const Text3D* t : e->getAll<Text3D>()) {
      if (!t->enabled || t->text.empty()) continue;
      const TextLayout& lay = painter.textEngine().layout(t->text, kPixels);
      // World units per layout pixel: a characterSize of 1 with an 80 pixel line gives 0.02.
      float unit = t->characterSize * 1.6f / lay.lineHeight;
      v.clear();
      for (std::size_t li = 0; li < lay.lines.size(); ++li) {
        Vec2 o = lay.lineOrigin(li, 0, 0, TextAnchor::MiddleCenter);
        for (std::size_t k = lay.lines[li].first; k < lay.lines[li].first + lay.lines[li].count; ++k) {
          const PlacedGlyph& g = lay.glyphs[k];
          if (g.box) continue;
          float x0 = (o.x + g.x) * unit, x1 = (o.x + g.x + g.width) * unit;
          // Layout y grows downwards and world y upwards, hence the minus signs.
          float y0 = -(o.y + g.y) * unit, y1 = -(o.y + g.y + g.height) * unit;
          // Two triangles of five floats per vertex, in the order the constructor's attribute
          // pointers expect. This q hides the quality settings only inside the glyph loop.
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
        glBindSampler(0, textSampler(q));
      }
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, painter.atlasTexture(true));
      glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(e->worldMatrix()));
      glUniform4f(p.color, t->color.r, t->color.g, t->color.b, t->color.a);
      glBindBuffer(GL_ARRAY_BUFFER, textVbo_.get());
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
      // Five floats make a vertex and six vertices a glyph, so three glyphs are 90 floats and 18
      // vertices.
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 5));
    }
  }
  if (started) {
    glBindSampler(0, 0);  // the interface's text reads the atlas through its own filtering
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  gl::check("3d text pass");
}

}  // namespace gloam
