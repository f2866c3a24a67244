// SDL events to the host's input: mouse and the first touch as the pointer (pixels, top-left
// origin), keys, mouse look while the pointer is captured, and game controllers (left stick
// moves, right stick looks, A taps the screen centre, B is the back key). F1 toggles the
// overlay, F11 full screen, Tab frees the captured mouse for the on-screen controls (a touch
// frees it for good).
#pragma once

#include <SDL.h>

#include <map>

#include "host/math/math.h"
#include "platform/input_rules.h"

namespace gloam {

struct Host;
class DevOverlay;

class DesktopInput {
 public:
  DesktopInput(SDL_Window* window, DevOverlay& overlay, bool invertMouse = false);
  ~DesktopInput();
  bool poll(Host& host, float realStep);

 private:
  void handle(Host& host, const SDL_Event& e);
  void key(Host& host, const SDL_KeyboardEvent& k, bool down);
  void controllerAxes(Host& host, float realStep, Vec2 mouseDegrees);
  Vec2 toPixels(float x, float y) const;
  Vec2 centre() const;
  void resize(Host& host);

  SDL_Window* window_;
  DevOverlay& overlay_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  bool invertMouse_ = false;
  bool closed_ = false;
  bool captured_ = false;
  bool mouseFreed_ = false;
  bool fullscreen_ = false;
  SDL_FingerID finger_ = -1;
  bool fingerDown_ = false;
  Vec2 mouseMotion_{0, 0};
  int drawW_ = 0, drawH_ = 0, winW_ = 0, winH_ = 0;
};

}  // namespace gloam
