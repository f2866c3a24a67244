// SDL window, GL context and the frame's presentation.
#include "platform/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "host/host.h"
#include "platform/desktop_input.h"
#include "platform/gl.h"
#include "platform/offscreen.h"
#include "platform/overlay.h"
#include "platform/renderer.h"

namespace gloam {

struct DesktopWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<DevOverlay> overlay;
  std::unique_ptr<DesktopInput> input;

  // The order matters: the input closes its controllers and refers to the overlay, so it goes
  // first. The overlay and renderer go while the GL context still exists, then the context, its
  // window and finally the SDL subsystems. Null checks let a partly built Impl be destroyed after
  // a failed open().
  ~Impl() {
    input.reset();
    overlay.reset();
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }
};

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowOptions& o, std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<DesktopWindow> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // Touches arrive as touches only; mouse events made from them would tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return fail("no display available");
  // Created only once the subsystems are up, since its destructor shuts them down. From here on a
  // failing return cleans up whatever exists so far, after fail() has already copied SDL's error
  // text.
  auto impl = std::make_unique<Impl>();
  // The GL attributes must be set before the window is created, because SDL uses them to choose
  // its pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl->window =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!impl->window) return fail("cannot open a window");
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) return fail("no OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(impl->window, impl->context);
  // Vsync paces the loop at the display's rate; adaptive first, plain if refused. Without it
  // the loop paces itself (app/play.cpp).
  if (!o.vsync)
    SDL_GL_SetSwapInterval(0);
  else if (SDL_GL_SetSwapInterval(-1) != 0)
    SDL_GL_SetSwapInterval(1);
  // These need the window and the current context made above. The input comes last because it
  // keeps a reference to the overlay.
  impl->renderer = std::make_unique<Renderer>();
  impl->overlay = std::make_unique<DevOverlay>(impl->window, impl->context);
  impl->input = std::make_unique<DesktopInput>(impl->window, *impl->overlay, o.invertMouse);
  // When the variable is set, its first character decides: "1" opens the overlay and anything else
  // closes it. Unset, the overlay keeps its own default.
  if (const char* o = std::getenv("GLOAM_OVERLAY")) impl->overlay->open = o[0] == '1';
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(impl)));
}

bool DesktopWindow::pollEvents(Host& host, float realStep) { return impl_->input->poll(host, realStep); }

void DesktopWindow::draw(Host& host) {
  int w = 0, h = 0;
  // Asked anew for each frame, so a resized window is drawn at its current pixel size. The overlay
  // is drawn after the scene and therefore lies on top.
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  impl_->renderer->draw(host, w, h, 0);
  impl_->overlay->draw(host, impl_->renderer->stats());
  gl::check("window frame");
}

bool DesktopWindow::saveFrame(const std::string& pngPath) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The finished frame is still in the back buffer until present() swaps it; after the swap that
  // buffer's contents are undefined.
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<unsigned char> flipped(rgba.size());
  std::size_t row = static_cast<std::size_t>(w) * 4;
  // OpenGL returns the bottom row first, while the image is written from the top, so the rows are
  // reversed. With h = 720, output row 0 is read from row 719.
  for (int y = 0; y < h; ++y)
    std::copy_n(&rgba[static_cast<std::size_t>(h - 1 - y) * row], row, &flipped[static_cast<std::size_t>(y) * row]);
  return writePng(pngPath, w, h, flipped);
}

void DesktopWindow::present() { SDL_GL_SwapWindow(impl_->window); }

double DesktopWindow::seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int DesktopWindow::refreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(impl_->window);
  // SDL reports a refresh rate of 0 when the display does not specify one, which also leads to the
  // fallback.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

}  // namespace gloam
