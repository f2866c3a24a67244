// OpenGL 3.3 core declarations (called directly through GLVND's libOpenGL, which serves both
// the SDL window's context and the EGL offscreen one), and small owning wrappers.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>
#include <utility>

namespace gloam::gl {

// Logs and counts GL errors (builds without NDEBUG); `where` names the pass.
void check(const char* where);
int errorCount();

// Whether the current context offers an extension (read once per process).
bool hasExtension(const char* name);

// Sets a mip-mapped sampler's filtering for a quality level's anisotropy: 0 reads one mip level,
// 1 blends two, above 1 filters anisotropically up to that many samples where the context
// can. A software rasterizer (llvmpipe, softpipe, SwiftShader) gets no anisotropic filtering:
// there it multiplies the cost of every grazing surface (an open forest floor took a frame
// from 20 ms to 275 ms at 1280x720), where a GPU does it for next to nothing.
void setMipFiltering(GLuint sampler, int anisotropy);

// Compiles and links a program; throws std::runtime_error with the log on failure.
GLuint program(const char* vertexSource, const char* fragmentSource, const std::string& name);

// One GL name with its deleter; moves, never copies.
template <void (*Delete)(GLuint)>
class Handle {
 public:
  Handle() = default;
  explicit Handle(GLuint id) : id_(id) {}
  ~Handle() { reset(); }
  Handle(Handle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  Handle& operator=(Handle&& o) noexcept {
    if (this != &o) {
      reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset(GLuint id = 0) {
    if (id_) Delete(id_);
    id_ = id;
  }

 private:
  GLuint id_ = 0;
};

void deleteBuffer(GLuint id);
void deleteVertexArray(GLuint id);
void deleteTexture(GLuint id);
void deleteFramebuffer(GLuint id);
void deleteRenderbuffer(GLuint id);
void deleteProgram(GLuint id);

using Buffer = Handle<deleteBuffer>;
using VertexArray = Handle<deleteVertexArray>;
using TextureName = Handle<deleteTexture>;
using Framebuffer = Handle<deleteFramebuffer>;
using Renderbuffer = Handle<deleteRenderbuffer>;
using Program = Handle<deleteProgram>;

Buffer newBuffer();
VertexArray newVertexArray();
TextureName newTexture();

// A colour texture with an optional depth attachment to render into.
struct RenderTarget {
  Framebuffer fbo;
  TextureName color;
  TextureName depth;  // a depth texture (sampled by the shadow pass)
  int width = 0, height = 0;
  // (Re)creates at w × h when the size differs. `depthOnly` makes a shadow map.
  void ensure(int w, int h, bool withDepth, bool depthOnly = false);
};

}  // namespace gloam::gl
