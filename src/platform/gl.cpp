// GL error checks, program building and the owning wrappers' deleters.
#include "platform/gl.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace gloam::gl {

namespace {
// Wraps the OpenGL calls that the drawing code shares: failed shader builds become exceptions,
// error flags are drained into one process-wide count, new names come back inside owning handles,
// and render targets are built with their textures. The extension list, the software-renderer test
// and the anisotropy limit are each worked out at first use and then kept, so a context must be
// current by then.
int errors = 0;

GLuint compile(GLenum kind, const char* source, const std::string& name) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // GL cuts a longer log to this size and ends it with a zero byte, so it can be appended as a C
    // string. No handle owns the shader yet, so it is deleted before the throw.
    std::vector<char> log(4096);
    glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") +
                             log.data());
  }
  return s;
}
}  // namespace

void check(const char* where) {
#ifndef NDEBUG
  // GL may hold several error flags and each call clears one, hence the loop. An error found here
  // can come from any GL call since the previous check.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    ++errors;
    std::fprintf(stderr, "GL error 0x%04x after %s\n", e, where);
  }
#else
  (void)where;
#endif
}

int errorCount() { return errors; }

GLuint program(const char* vertexSource, const char* fragmentSource, const std::string& name) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it together with the program, which is
  // then the one name left to release.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    glGetProgramInfoLog(p, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteProgram(p);
    throw std::runtime_error("program " + name + ": " + log.data());
  }
  return p;
}

namespace {

bool softwareRasterizer() {
  static const bool software = [] {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = r ? r : "";
    for (const char* s : {"llvmpipe", "softpipe", "SwiftShader"})
      if (name.find(s) != std::string::npos) return true;
    return false;
  }();
  return software;
}

float mostAnisotropy() {
  static const float most = [] {
    // Stays 1 on a software rasterizer or without the extension, which setMipFiltering takes as no
    // support.
    float m = 1;
    if (!softwareRasterizer() &&
        (hasExtension("GL_EXT_texture_filter_anisotropic") || hasExtension("GL_ARB_texture_filter_anisotropic")))
      glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &m);
    return m;
  }();
  return most;
}

}  // namespace

void setMipFiltering(GLuint sampler, int anisotropy) {
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                      anisotropy >= 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  // Without the extension the parameter itself would raise a GL error. With a limit of 16,
  // anisotropy 0 gives 1, 4 gives 4 and 32 gives 16; writing 1 also undoes a higher value left on
  // the sampler.
  if (const float most = mostAnisotropy(); most > 1)
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(static_cast<float>(anisotropy), 1.0f, most));
}

bool hasExtension(const char* name) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    GLint n = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &n);
    for (GLint i = 0; i < n; ++i)
      if (const auto* s = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)))
        out.emplace_back(reinterpret_cast<const char*>(s));
    return out;
  }();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Handle's template argument is a function taking one name, so these adapt GL's count-and-array
// calls to that form.
void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void deleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void deleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void deleteProgram(GLuint id) { glDeleteProgram(id); }

Buffer newBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return Buffer(id);
}
VertexArray newVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return VertexArray(id);
}
TextureName newTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return TextureName(id);
}

// A matching size returns without touching any binding; a rebuild leaves the new framebuffer and
// its last texture bound, so callers must bind what they need afterwards.
void RenderTarget::ensure(int w, int h, bool withDepth, bool depthOnly) {
  if (fbo && w == width && h == height) return;
  width = w;
  height = h;
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  fbo.reset(id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  if (!depthOnly) {
    color = newTexture();
    glBindTexture(GL_TEXTURE_2D, color.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mip levels, and with only level 0 allocated the texture
    // would be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.get(), 0);
  } else {
    // With no colour attachment, GL 3.3 can treat the framebuffer as incomplete unless both
    // buffers are off. The setting belongs to this framebuffer alone.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }
  if (withDepth || depthOnly) {
    depth = newTexture();
    glBindTexture(GL_TEXTURE_2D, depth.get());
    if (depthOnly)
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    else  // the outline pass needs a stencil
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, w, h, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
    // Together with the comparison mode below, linear filtering lets GL blend neighbouring depth
    // test results, which softens shadow edges.
    GLint filter = depthOnly ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (depthOnly) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           depth.get(), 0);
  }
  check("render target");
}

}  // namespace gloam::gl
