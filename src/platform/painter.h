// Painter: the batched 2D pass in pixels (top-left origin) for the GUI pass, the retained UI,
// the ad simulation and the touch controls: solid rects, textured quads, fans and text.
#pragma once

#include <vector>

#include "host/gui/gui.h"
#include "host/math/math.h"
#include "platform/gl.h"
#include "platform/text.h"

namespace gloam {

class Painter {
 public:
  explicit Painter(TextEngine& text);
  void begin(int width, int height);
  void end();

  void rect(Rect r, Color c);
  void frame(Rect r, Color c, float thickness);
  void image(Rect r, GLuint texture, Vec2 uv0, Vec2 uv1, Color c);
  // A filled triangle list with uvs taken from where each point sits in `r`.
  void polygon(const std::vector<Vec2>& triangles, Rect r, GLuint texture, Color c);
  // Lays out and draws text inside r; `wrap` wraps at the rect's width. An `outline` of n
  // pixels rings every glyph in a dark edge first, so the text reads on light and dark alike.
  void text(std::string_view s, Rect r, int pixelSize, FontStyle style, TextAnchor anchor, Color c, bool wrap,
            float outline = 0);
  void layout(const TextLayout& layout, Rect r, TextAnchor anchor, Color c);

  // A scissor rect (width 0: none) and whether colours blend with what is below.
  void setClip(Rect clip);
  void setBlend(bool on);

  TextEngine& textEngine() { return text_; }
  // The glyph atlas as a GL texture, uploaded if glyphs were added. Its own filtering reads
  // the full-size level only, which keeps the interface's text crisp; `withMipmaps` also
  // brings its mip levels up to date, for a pass that reads them through its own sampler.
  GLuint atlasTexture(bool withMipmaps = false);
  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a, mode;
  };
  void quad(Rect r, Vec2 uv0, Vec2 uv1, Color c, float mode);
  void useTexture(GLuint t);
  void flush();

  TextEngine& text_;
  gl::Program program_;
  gl::VertexArray vao_;
  gl::Buffer vbo_;
  gl::TextureName atlas_;
  int atlasGeneration_ = -1;
  bool atlasMipsStale_ = true;
  GLuint white_ = 0;
  gl::TextureName whiteTexture_;
  std::vector<Vertex> vertices_;
  GLuint texture_ = 0;
  Rect clip_{};
  bool blend_ = true;
  int width_ = 0, height_ = 0;
  int drawCalls_ = 0;
  GLint screenLoc_ = -1;
};

}  // namespace gloam
