// The desktop window: SDL2 with an OpenGL 3.3 core context (resizable, high-DPI aware,
// full-screen toggle), the events that feed the host's input, the pointer captured for
// mouse look while playing, game controllers, the renderer and the developer overlay.
#pragma once

#include <memory>
#include <string>

namespace gloam {

struct Host;

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;         // wait for the display's refresh (adaptive where the driver has it)
  bool invertMouse = false;  // moving the mouse up looks down
  std::string title = "gloam";
};

class DesktopWindow {
 public:
  // Null, with a one-line reason, when no display or no OpenGL 3.3 is available.
  static std::unique_ptr<DesktopWindow> open(const WindowOptions& options, std::string* error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Feeds the events since the last call into host.input (and the window size into
  // host.screenWidth/Height). `realStep` turns mouse motion into a look rate. False once
  // the window has been closed.
  bool pollEvents(Host& host, float realStep);
  // Draws the host's frame and the overlay; the host calls it through onDraw.
  void draw(Host& host);
  void present();
  // Writes what the window shows now (before present) as a PNG.
  bool saveFrame(const std::string& pngPath);
  // Real seconds since SDL started, from its high-resolution counter.
  double seconds() const;
  // The display's refresh rate in frames per second (60 when unknown).
  int refreshRate() const;

 private:
  struct Impl;
  explicit DesktopWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace gloam
