// EGL surfaceless context, a framebuffer to draw into, pixel read-back and PNG writing.
#include "platform/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <memory>

#include "host/host.h"
#include "platform/gl.h"
#include "platform/renderer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace gloam {

namespace {

// Renders the host's frame without a window, through one EGL context that the functions below
// share until the program exits. get creates it on first use; draw fills the target, and render
// also copies the pixels out, top row first. captureScreenshot goes through renderOffscreen and
// then writePng, while drawOffscreen stops after drawing. Drawing leaves this context current on
// the calling thread.
class OffscreenContext {
 public:
  // Starting is tried once: the failure text is kept, and later calls report it without a new
  // attempt. A context that started halfway is destroyed with made.
  static OffscreenContext* get(std::string* error) {
    static std::unique_ptr<OffscreenContext> instance;
    static std::string failure;
    if (!instance && failure.empty()) {
      auto made = std::make_unique<OffscreenContext>();
      if (made->start(failure)) instance = std::move(made);
    }
    if (!instance && error) *error = failure;
    return instance.get();
  }

  ~OffscreenContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    if (context_ != EGL_NO_CONTEXT) {
      // The renderer and target are released by hand while the context is current; as members they
      // would go after this body, when it no longer exists.
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
      renderer_.reset();
      target_ = {};
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    // No eglTerminate: Mesa unloads its driver there and loses a block it still holds,
    // which the leak checker reports at exit; the display goes with the process.
  }

  void draw(Host& host, int w, int h) {
    // Another context may be current, so this precedes all GL work, including the making of the
    // renderer and the target.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    target_.ensure(w, h, false);
    renderer_->draw(host, w, h, target_.fbo.get());
  }

  bool render(Host& host, int w, int h, std::vector<unsigned char>& rgba) {
    draw(host, w, h);
    // Bound again because ensure binds nothing when the size is unchanged and the renderer may
    // leave another framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo.get());
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    // Keeps rows free of padding: with an alignment of 8, a row of 3 pixels would take 16 bytes
    // instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl::check("read back");
    // GL's rows run bottom-up.
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 4);
    // Swaps rows in place from both ends: with h = 5, rows 0 and 4, then 1 and 3, change places
    // and row 2 stays.
    for (int y = 0; y < h / 2; ++y) {
      unsigned char* a = &rgba[static_cast<std::size_t>(y) * row.size()];
      unsigned char* b = &rgba[static_cast<std::size_t>(h - 1 - y) * row.size()];
      std::memcpy(row.data(), a, row.size());
      std::memcpy(a, b, row.size());
      std::memcpy(b, row.data(), row.size());
    }
    return true;
  }

  const RenderStats& stats() const {
    // Stands in until the first draw makes a renderer; static, so the returned reference stays
    // valid.
    static RenderStats none;
    return renderer_ ? renderer_->stats() : none;
  }

 private:
  bool start(std::string& failure) {
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) return fail(failure, "EGL has no eglGetPlatformDisplayEXT");
    display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor))
      return fail(failure, "no EGL surfaceless display (Mesa's EGL is needed)");
    // EGL's default API is OpenGL ES, so desktop OpenGL is bound before the context is created.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail(failure, "EGL cannot bind desktop OpenGL");
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // Needs no config or surface, because the drawing goes to the target's own framebuffer.
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) return fail(failure, "EGL cannot make an OpenGL 3.3 core context");
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
      return fail(failure, "EGL cannot make the context current");
    return true;
  }
  static bool fail(std::string& failure, const char* what) {
    // The prefix keeps the text non-empty, which is how get knows that a start has failed.
    failure = std::string("offscreen rendering: ") + what;
    return false;
  }

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  std::unique_ptr<Renderer> renderer_;
  gl::RenderTarget target_;
};

}  // namespace

bool renderOffscreen(Host& host, int width, int height, std::vector<unsigned char>& rgba, std::string* error) {
  // Checked before get, so an empty size neither starts the context nor touches rgba.
  if (width <= 0 || height <= 0) {
    if (error) *error = "offscreen rendering: empty size";
    return false;
  }
  OffscreenContext* c = OffscreenContext::get(error);
  return c && c->render(host, width, height, rgba);
}

bool drawOffscreen(Host& host, int width, int height, std::string* error) {
  OffscreenContext* c = width > 0 && height > 0 ? OffscreenContext::get(error) : nullptr;
  if (!c) return false;
  c->draw(host, width, height);
  // Waits for the GPU, so the frame is finished and not just queued on return.
  glFinish();
  return true;
}

bool captureScreenshot(Host& host, const std::string& pngPath, std::string* error) {
  std::vector<unsigned char> rgba;
  if (!renderOffscreen(host, host.screenWidth, host.screenHeight, rgba, error)) return false;
  if (!writePng(pngPath, host.screenWidth, host.screenHeight, rgba)) {
    if (error) *error = "cannot write the screenshot " + pngPath;
    return false;
  }
  return true;
}

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
  // The encoder reads width × height × 4 bytes, so a 2 × 2 image needs at least 16; a longer
  // buffer is accepted and its tail ignored.
  if (rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

const RenderStats& offscreenStats() {
  std::string ignored;
  static RenderStats none;
  // This may itself start the context; if that fails, the reason is dropped and default statistics
  // are returned.
  OffscreenContext* c = OffscreenContext::get(&ignored);
  return c ? c->stats() : none;
}

int glErrorCount() { return gl::errorCount(); }

}  // namespace gloam
