// The desktop front end's entry table: the SDL window, the SDL sound device and the offscreen
// screenshot behind the interface in front_end.h.
#include "platform/front_end.h"

#include "host/audio/audio.h"
#include "platform/desktop_window.h"
#include "platform/offscreen.h"
#include "platform/sdl_audio.h"

namespace gloam {

namespace {

// Forwards each call to the DesktopWindow it owns, which has no virtual methods of its own.
// Destroying the adapter through the interface closes the window.
class WindowAdapter final : public FrontEndWindow {
 public:
  explicit WindowAdapter(std::unique_ptr<DesktopWindow> w) : window_(std::move(w)) {}
  bool pollEvents(Host& host, float realStep) override { return window_->pollEvents(host, realStep); }
  void draw(Host& host) override { window_->draw(host); }
  void present() override { window_->present(); }
  bool saveFrame(const std::string& pngPath) override { return window_->saveFrame(pngPath); }
  double seconds() const override { return window_->seconds(); }
  int refreshRate() const override { return window_->refreshRate(); }

 private:
  std::unique_ptr<DesktopWindow> window_;
};

std::unique_ptr<FrontEndWindow> openWindow(const WindowOptions& options, std::string* error) {
  auto window = DesktopWindow::open(options, error);
  // The reason is already in *error, so null is simply passed on.
  if (!window) return nullptr;
  return std::make_unique<WindowAdapter>(std::move(window));
}

// Filled by position, so the order must match the fields of FrontEnd.
constexpr FrontEnd kFrontEnd{openWindow, makeSdlAudioDevice, captureScreenshot};

}  // namespace

}  // namespace gloam

// C linkage keeps the symbol name unmangled, so it equals GLOAM_FRONT_END_ENTRY. The returned
// table is static and must not be used after the module is unloaded.
extern "C" __attribute__((visibility("default"))) const gloam::FrontEnd* gloam_front_end() { return &gloam::kFrontEnd; }
