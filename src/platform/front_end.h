// The desktop front end as the executable sees it: a window that shows the host's frames, the
// SDL sound device and offscreen screenshots, reached through one table of entry points. The
// front end is built as a module of its own and loaded only by the verbs that show or hear
// something, so headless runs never load the window, GL or audio device libraries. This
// header names no SDL or OpenGL type.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop_window.h"  // WindowOptions (the header names no SDL type either)

namespace gloam {

struct Host;
class AudioDevice;

class FrontEndWindow {
 public:
  virtual ~FrontEndWindow() = default;
  // Feeds the events since the last call into the host; false once the window is closed.
  virtual bool pollEvents(Host& host, float realStep) = 0;
  // Draws the host's frame (the host calls it through onDraw).
  virtual void draw(Host& host) = 0;
  virtual void present() = 0;
  // Writes what the window shows now (before present) as a PNG.
  virtual bool saveFrame(const std::string& pngPath) = 0;
  virtual double seconds() const = 0;
  virtual int refreshRate() const = 0;
};

struct FrontEnd {
  // Null, with a one-line reason, when there is no display or no OpenGL 3.3.
  std::unique_ptr<FrontEndWindow> (*openWindow)(const WindowOptions& options, std::string* error);
  std::unique_ptr<AudioDevice> (*makeAudioDevice)(float outputVolume);
  // Renders the host's scene offscreen into a PNG; false with a reason when it cannot.
  bool (*captureScreenshot)(Host& host, const std::string& pngPath, std::string* error);
};

// The module's one exported symbol.
#define GLOAM_FRONT_END_ENTRY "gloam_front_end"
using FrontEndEntry = const FrontEnd* (*)();

}  // namespace gloam
