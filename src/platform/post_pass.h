// Full-screen passes after the 3D view: the blur effect and the copy to the output.
#pragma once

#include "platform/gl.h"

namespace gloam {

class PostPass {
 public:
  // Passes beyond this add nothing visible at a quarter of the resolution; the effect's
  // iteration count may keep growing without making frames slower.
  static constexpr int kMaxBlurPasses = 48;

  PostPass();
  // Down-samples `source` (w × h) to a quarter with four taps one texel apart, then runs
  // cone passes i = 0, 1, ... while i < iterations, taps at ±(0.5 + i × spread) texels.
  // Returns the blurred texture; `passes` is how many cone passes ran.
  GLuint blur(GLuint source, int w, int h, float iterations, float spread, int& passes);
  // Draws `texture` stretched over the bound framebuffer's w × h viewport.
  void copy(GLuint texture, GLuint targetFbo, int w, int h);

 private:
  void fourTap(GLuint source, int sw, int sh, gl::RenderTarget& to, float offset);
  gl::Program copy_, fourTap_;
  GLint texelLoc_ = -1, offsetLoc_ = -1;
  gl::VertexArray vao_;
  gl::RenderTarget a_, b_;
};

}  // namespace gloam
