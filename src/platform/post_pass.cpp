// The blur chain on quarter-size targets, the full-screen copy and the finish.
#include "platform/post_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/shaders.h"

namespace gloam {

// Runs full-screen passes that read a texture on unit 0 and draw one triangle into a framebuffer.
// The blur shrinks its source into one of two small targets, then alternates between them; its
// result can go on to copy or finish, which write to the caller's framebuffer. The vertex array
// holds no attributes, but a core profile refuses to draw without one bound.
PostPass::PostPass() {
  copy_.reset(gl::program(shaders::kScreenVertex, shaders::kCopyFragment, "copy"));
  fourTap_.reset(gl::program(shaders::kScreenVertex, shaders::kFourTapFragment, "four-tap"));
  texelLoc_ = glGetUniformLocation(fourTap_.get(), "uTexel");
  offsetLoc_ = glGetUniformLocation(fourTap_.get(), "uOffset");
  finish_.reset(gl::program(shaders::kScreenVertex, shaders::kFinishFragment, "finish"));
  finishTexel_ = glGetUniformLocation(finish_.get(), "uTexel");
  finishSeed_ = glGetUniformLocation(finish_.get(), "uSeed");
  finishScreen_ = glGetUniformLocation(finish_.get(), "uScreen");
  vao_ = gl::newVertexArray();
  for (GLuint p : {copy_.get(), fourTap_.get(), finish_.get()}) {
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uSource"), 0);
  }
  gl::check("post setup");
}

void PostPass::fourTap(GLuint source, int sw, int sh, gl::RenderTarget& to, float offset) {
  glBindFramebuffer(GL_FRAMEBUFFER, to.fbo.get());
  glViewport(0, 0, to.width, to.height);
  glUseProgram(fourTap_.get());
  // The step is measured in texels of the source, not of the target, because the taps are offsets
  // into the texture being read.
  glUniform2f(texelLoc_, 1.0f / static_cast<float>(sw), 1.0f / static_cast<float>(sh));
  glUniform1f(offsetLoc_, offset);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glBindVertexArray(vao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

GLuint PostPass::blur(GLuint source, int w, int h, float iterations, float spread, int& passes) {
  // A 1280 × 720 source gives 320 × 180; the lower bound keeps a source under 4 pixels from giving
  // a size of 0.
  int qw = std::max(1, w / 4), qh = std::max(1, h / 4);
  a_.ensure(qw, qh, false);
  b_.ensure(qw, qh, false);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  fourTap(source, w, h, a_, 1.0f);
  gl::RenderTarget* from = &a_;
  gl::RenderTarget* to = &b_;
  passes = 0;
  // Each pass reads one target and writes the other, since sampling the texture being drawn to is
  // undefined. With 2.5 iterations and spread 0.6, three passes run at offsets 0.5, 1.1 and 1.7
  // and the result lies in b_. With 0 iterations the shrunken picture in a_ is returned.
  for (int i = 0; static_cast<float>(i) < iterations && i < kMaxBlurPasses; ++i) {
    fourTap(from->color.get(), qw, qh, *to, 0.5f + static_cast<float>(i) * spread);
    std::swap(from, to);
    ++passes;
  }
  gl::check("blur");
  // The texture stays owned by this object, and the next blur overwrites it.
  return from->color.get();
}

void PostPass::copy(GLuint texture, GLuint targetFbo, int w, int h) {
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(copy_.get());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  gl::check("copy");
}

void PostPass::finish(GLuint texture, int sw, int sh, GLuint targetFbo, int w, int h, float seed) {
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(finish_.get());
  glUniform2f(finishTexel_, 1.0f / static_cast<float>(std::max(1, sw)), 1.0f / static_cast<float>(std::max(1, sh)));
  glUniform1f(finishSeed_, seed);
  glUniform2f(finishScreen_, static_cast<float>(w), static_cast<float>(h));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  gl::check("finish");
}

}  // namespace gloam
