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
  // Like copy, with the finish on the way: edges smoothed (texture is sw × sh), a vignette
  // and film grain drawn from `seed`.
  void finish(GLuint texture, int sw, int sh, GLuint targetFbo, int w, int h, float seed);

 private:
  void fourTap(GLuint source, int sw, int sh, gl::RenderTarget& to, float offset);
  gl::Program copy_, fourTap_, finish_;
  GLint texelLoc_ = -1, offsetLoc_ = -1, finishTexel_ = -1, finishSeed_ = -1, finishScreen_ = -1;
  gl::VertexArray vao_;
  gl::RenderTarget a_, b_;
};

}  // namespace gloam
