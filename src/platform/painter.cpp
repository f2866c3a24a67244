// The batched 2D pass: one vertex stream, flushed when the texture, clip or blending changes.
#include "platform/painter.h"

#include <cmath>

#include "platform/shaders.h"

namespace gloam {

// Collects coloured, textured and glyph quads as triangles in one vertex list and sends them to GL
// in as few draw calls as it can. Drawing methods append between begin and end; a change of
// texture, clip or blending first flushes what was queued under the old state, and end flushes the
// rest. Images use texture unit 0 and the glyph atlas stays on unit 1, so solid rects, text and an
// image can share a batch. The 1 × 1 white texture stands in when no image is given.
Painter::Painter(TextEngine& text) : text_(text) {
  program_.reset(gl::program(shaders::k2dVertex, shaders::k2dFragment, "2d"));
  vao_ = gl::newVertexArray();
  vbo_ = gl::newBuffer();
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  glBindVertexArray(0);
  glUseProgram(program_.get());
  glUniform1i(glGetUniformLocation(program_.get(), "uTexture"), 0);
  glUniform1i(glGetUniformLocation(program_.get(), "uAtlas"), 1);
  screenLoc_ = glGetUniformLocation(program_.get(), "uScreen");
  whiteTexture_ = gl::newTexture();
  white_ = whiteTexture_.get();
  const unsigned char px[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  atlas_ = gl::newTexture();
  gl::check("painter setup");
}

GLuint Painter::atlasTexture(bool withMipmaps) {
  GlyphAtlas& a = text_.atlas();
  // The generation starts at -1, so the first call uploads even if the atlas is not marked dirty.
  // An upload replaces level 0 only, which is why it marks the mip levels stale.
  if (a.dirty || atlasGeneration_ < 0) {
    glBindTexture(GL_TEXTURE_2D, atlas_.get());
    // Rows are one byte per pixel and packed tightly; the default alignment of 4 would misread
    // them whenever the atlas width is not a multiple of 4. It is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.size(), a.size(), 0, GL_RED, GL_UNSIGNED_BYTE, a.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    a.dirty = false;
    atlasGeneration_ = a.generation;
    atlasMipsStale_ = true;
  }
  // Only when a pass asks: a frame without wall writing never pays for the levels.
  if (withMipmaps && atlasMipsStale_) {
    glBindTexture(GL_TEXTURE_2D, atlas_.get());
    glGenerateMipmap(GL_TEXTURE_2D);
    atlasMipsStale_ = false;
  }
  return atlas_.get();
}

void Painter::begin(int width, int height) {
  width_ = width;
  height_ = height;
  drawCalls_ = 0;
  vertices_.clear();
  texture_ = white_;
  clip_ = {};
  blend_ = true;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: alpha 0.4 over 1 gives 0.4 +
  // 1 × 0.6 = 1, where the colour factors would give 0.16 + 0.6 = 0.76.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::end() {
  flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  gl::check("2d pass");
}

void Painter::flush() {
  if (vertices_.empty()) return;
  glUseProgram(program_.get());
  glUniform2f(screenLoc_, static_cast<float>(width_), static_cast<float>(height_));
  glActiveTexture(GL_TEXTURE1);
  // Unit 1 must be active here, because atlasTexture may bind the atlas itself to upload new
  // glyphs. Doing this before unit 0 is set keeps the image binding intact.
  glBindTexture(GL_TEXTURE_2D, atlasTexture());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (clip_.width > 0) {
    glEnable(GL_SCISSOR_TEST);
    // The clip counts y down from the top while GL's scissor counts up from the bottom: at height
    // 720, a clip at y 100 and 50 high starts at 720 - 100 - 50 = 570.
    glScissor(static_cast<GLint>(clip_.x), static_cast<GLint>(static_cast<float>(height_) - clip_.y - clip_.height),
              static_cast<GLsizei>(clip_.width), static_cast<GLsizei>(std::max(0.0f, clip_.height)));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  if (blend_)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  ++drawCalls_;
  vertices_.clear();
}

void Painter::useTexture(GLuint t) {
  if (t == 0) t = white_;
  // Queued vertices were meant for the old texture, so they must be drawn before it is replaced.
  if (t != texture_) {
    flush();
    texture_ = t;
  }
}

void Painter::setClip(Rect clip) {
  if (clip == clip_) return;
  flush();
  clip_ = clip;
}

void Painter::setBlend(bool on) {
  if (on == blend_) return;
  flush();
  blend_ = on;
}

void Painter::quad(Rect r, Vec2 uv0, Vec2 uv1, Color c, float mode) {
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  Vertex a{x0, y0, uv0.x, uv0.y, c.r, c.g, c.b, c.a, mode}, b{x1, y0, uv1.x, uv0.y, c.r, c.g, c.b, c.a, mode},
      d{x1, y1, uv1.x, uv1.y, c.r, c.g, c.b, c.a, mode}, e{x0, y1, uv0.x, uv1.y, c.r, c.g, c.b, c.a, mode};
  // Two triangles share the diagonal from top left to bottom right; culling is off in this pass,
  // so their winding does not matter.
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void Painter::rect(Rect r, Color c) {
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  quad(r, {0, 0}, {1, 1}, c, 0);
}

void Painter::frame(Rect r, Color c, float t) {
  rect({r.x, r.y, r.width, t}, c);
  rect({r.x, r.y + r.height - t, r.width, t}, c);
  // The sides leave out the corners already covered by the top and bottom bars, so a translucent
  // colour is not blended twice there. A frame 40 high with thickness 2 gets sides 36 high; at 4
  // or less, rect drops them.
  rect({r.x, r.y + t, t, r.height - 2 * t}, c);
  rect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, c);
}

void Painter::image(Rect r, GLuint texture, Vec2 uv0, Vec2 uv1, Color c) {
  if (c.a <= 0) return;
  useTexture(texture);
  quad(r, uv0, uv1, c, texture ? 1 : 0);
}

void Painter::polygon(const std::vector<Vec2>& tris, Rect r, GLuint texture, Color c) {
  useTexture(texture);
  float mode = texture ? 1 : 0;
  for (Vec2 p : tris) {
    // In a rect at x 100 and 200 wide, a point at x 150 gets u 0.25. A rect without width or
    // height gives 0 instead of dividing by zero.
    float u = r.width > 0 ? (p.x - r.x) / r.width : 0, v = r.height > 0 ? (p.y - r.y) / r.height : 0;
    vertices_.push_back({p.x, p.y, u, v, c.r, c.g, c.b, c.a, mode});
  }
}

void Painter::text(std::string_view s, Rect r, int pixelSize, FontStyle style, TextAnchor anchor, Color c, bool wrap,
                   float outline) {
  if (s.empty() || c.a <= 0) return;
  const TextLayout& lay = text_.layout(s, pixelSize, style, wrap ? r.width : 0);
  if (outline > 0) {
    // A soft dark band behind each line, then the ring: readable on white and on black.
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
      const TextLine& line = lay.lines[i];
      if (line.count == 0) continue;
      const Vec2 o = lay.lineOrigin(i, r.width, r.height, anchor);
      const float pad = lay.lineHeight * 0.25f;
      // The band reaches a quarter of the line height past each end of the line, and its alpha
      // follows the text's so that both fade together.
      rect({r.x + o.x - pad, r.y + o.y + static_cast<float>(i) * lay.lineHeight, line.width + 2 * pad, lay.lineHeight},
           {0, 0, 0, c.a * 0.4f});
    }
    const Color edge{0.02f, 0.02f, 0.02f, c.a * 0.85f};
    // Diagonal steps use 0.7, close to 1/√2, so all eight copies lie about the same distance from
    // the glyph. The real text is queued last and covers them.
    constexpr float kRing[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                   {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (const auto& d : kRing)
      layout(lay, {r.x + d[0] * outline, r.y + d[1] * outline, r.width, r.height}, anchor, edge);
  }
  layout(lay, r, anchor, c);
}

void Painter::layout(const TextLayout& lay, Rect r, TextAnchor anchor, Color c) {
  for (std::size_t i = 0; i < lay.lines.size(); ++i) {
    const TextLine& line = lay.lines[i];
    Vec2 o = lay.lineOrigin(i, r.width, r.height, anchor);
    for (std::size_t k = line.first; k < line.first + line.count; ++k) {
      const PlacedGlyph& g = lay.glyphs[k];
      // A glyph's place is relative to its line's origin, which depends on the anchor. Boxed
      // glyphs become a hollow frame instead of an atlas quad, at least one pixel thick: a line
      // height of 40 gives round(2.5) = 3.
      Rect gr{r.x + o.x + g.x, r.y + o.y + g.y, g.width, g.height};
      if (g.box)
        frame(gr, c, std::max(1.0f, std::round(lay.lineHeight / 16)));
      else
        quad(gr, {g.u0, g.v0}, {g.u1, g.v1}, c, 2);
    }
  }
}

}  // namespace gloam
