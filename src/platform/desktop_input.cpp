// Event mapping, pointer capture and controller axes.
#include "platform/desktop_input.h"

#include <algorithm>
#include <cmath>

#include "host/controls/touch_controls.h"
#include "host/host.h"
#include "host/physics/character_body.h"
#include "host/scene/scene.h"
#include "platform/overlay.h"

namespace gloam {

namespace {

constexpr float kStickDeadZone = 0.2f;

// Key::Count stands for a scancode the host has no key for, and key() drops it. Several scancodes
// may share one host key, as Escape and the Android back button do.
Key keyOf(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_E:
      return Key::E;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Back;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_F1:
      return Key::F1;
    case SDL_SCANCODE_F11:
      return Key::F11;
    default:
      return Key::Count;
  }
}

// SDL axis values run from -32768 to 32767, so the quotient can fall just below -1 and is clamped.
// Beyond the dead zone the remaining travel is rescaled, so the output grows from 0 without a
// jump: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and 1 stays 1.
float stick(SDL_GameController* c, SDL_GameControllerAxis axis) {
  float v = static_cast<float>(SDL_GameControllerGetAxis(c, axis)) / 32767.0f;
  v = std::clamp(v, -1.0f, 1.0f);
  if (std::abs(v) < kStickDeadZone) return 0;
  return (v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone);
}

// Takes the first match in the scene's entity order. Inactive entities are passed over, so the
// result is null while no character is active in the hierarchy.
const CharacterBody* activeCharacter(Host& host) {
  for (Entity* e : host.scene().entities())
    if (e->activeInHierarchy())
      if (auto* c = e->get<CharacterBody>()) return c;
  return nullptr;
}

}  // namespace

// The pointer stays free in scene 0, while time is stopped, and in scenes without an active
// character. poll() adds its own conditions, such as window focus.
bool capturesPointer(Host& host) {
  if (host.scenes.currentIndex() == 0 || host.time.timeScale == 0) return false;
  return activeCharacter(host) != nullptr;
}

float lookSensitivity(Host& host) {
  const Entity* pad = host.scene().find("TouchPad");
  const LookPad* look = pad ? pad->get<LookPad>() : nullptr;
  // Written as a negated comparison so that zero, negative and NaN speeds all take the default; a
  // plain `<= 0` would let NaN through to the clamp.
  if (!look || !(look->speedX > 0)) return kDefaultLookSensitivity;
  return std::clamp(look->speedX, kMinLookSensitivity, kMaxLookSensitivity);
}

// Maps the sensitivity range linearly onto turning speed. The minimum gives 0.18 degrees per pixel
// (2000 pixels for a full turn), the maximum 0.45 (800 pixels), and the middle of the range 0.315.
float mouseDegreesPerPixel(float sensitivity) {
  const float t = (std::clamp(sensitivity, kMinLookSensitivity, kMaxLookSensitivity) - kMinLookSensitivity) /
                  (kMaxLookSensitivity - kMinLookSensitivity);
  constexpr float kSlowest = 360.0f / 2000, kFastest = 360.0f / 800;
  return kSlowest + t * (kFastest - kSlowest);
}

// The same position in the range as for the mouse, mapped to a factor from 0.5 to 1.5, with 1 at
// the middle.
float stickLookScale(float sensitivity) {
  const float t = (std::clamp(sensitivity, kMinLookSensitivity, kMaxLookSensitivity) - kMinLookSensitivity) /
                  (kMaxLookSensitivity - kMinLookSensitivity);
  return 0.5f + t;
}

// Turns an angle into the look value that yields it when multiplied by lookSpeed and realStep. For
// 3 degrees at speed 120 over a step of 1/60 s the value is 3 / (120 / 60) = 1.5. The guard
// prevents a division by zero.
Vec2 lookForDegrees(Vec2 degrees, float lookSpeed, float realStep) {
  if (lookSpeed <= 0 || realStep <= 0) return {0, 0};
  return degrees / (lookSpeed * realStep);
}

// Keeps the window pointer and the overlay reference without owning them, so both must outlive
// this object.
DesktopInput::DesktopInput(SDL_Window* window, DevOverlay& overlay, bool invertMouse)
    : window_(window), overlay_(overlay), invertMouse_(invertMouse) {
  SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
  SDL_GetWindowSize(window_, &winW_, &winH_);
  fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

DesktopInput::~DesktopInput() {
  if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

// SDL reports the mouse in window units, while the host works in drawable pixels, and on a
// high-DPI display the two differ. With a window 1280 wide and a drawable 2560 wide, x = 640
// becomes 1280. A window size of 0 falls back to a factor of 1.
Vec2 DesktopInput::toPixels(float x, float y) const {
  float sx = winW_ > 0 ? static_cast<float>(drawW_) / static_cast<float>(winW_) : 1;
  float sy = winH_ > 0 ? static_cast<float>(drawH_) / static_cast<float>(winH_) : 1;
  return {x * sx, y * sy};
}

Vec2 DesktopInput::centre() const { return {static_cast<float>(drawW_) / 2, static_cast<float>(drawH_) / 2}; }

void DesktopInput::resize(Host& host) {
  SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
  SDL_GetWindowSize(window_, &winW_, &winH_);
  // The host never sees a size below 1, even if the drawable is reported as 0.
  host.screenWidth = std::max(1, drawW_);
  host.screenHeight = std::max(1, drawH_);
}

void DesktopInput::key(Host& host, const SDL_KeyboardEvent& k, bool down) {
  // Auto-repeat would flip the toggles below over and over while a key is held, and press the host
  // key again.
  if (k.repeat) return;
  if (down && k.keysym.scancode == SDL_SCANCODE_F1) overlay_.open = !overlay_.open;
  // Tab frees the mouse for the on-screen controls and the HUD buttons, and captures it again.
  if (down && k.keysym.scancode == SDL_SCANCODE_TAB) mouseFreed_ = !mouseFreed_;
  if (down && k.keysym.scancode == SDL_SCANCODE_F11) {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  // F1, Tab and F11 are mapped as well, so the host receives them in addition to the toggles
  // above.
  Key key = keyOf(k.keysym.scancode);
  if (key == Key::Count) return;
  if (down)
    host.input.keyPressed(key);
  else
    host.input.keyReleased(key);
}

void DesktopInput::handle(Host& host, const SDL_Event& e) {
  Input& in = host.input;
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resize(host);
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      break;
    case SDL_KEYDOWN:
      key(host, e.key, true);
      break;
    case SDL_KEYUP:
      key(host, e.key, false);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL derives from touches are ignored here, since the finger cases
      // already handle the touch. Only the left button acts as the pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // While captured the pointer sits at the centre of the view, where the player aims.
      if (e.type == SDL_MOUSEBUTTONDOWN)
        in.pointerDownAt(captured_ ? centre()
                                   : toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else
        in.pointerUpAt(captured_ ? centre() : toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Captured motion is summed over the whole batch of events and turned into a look value at
      // the end of poll(). The pointer itself does not move meanwhile.
      if (captured_)
        mouseMotion_ += Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
      else
        in.pointerMoveTo(toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
      if (fingerDown_) break;  // the pointer follows the first finger only
      mouseFreed_ = true;      // a touch screen: the on-screen controls are the way to play
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      // Finger coordinates are fractions of the window from 0 to 1, so they scale straight to
      // drawable pixels without toPixels().
      in.pointerDownAt({e.tfinger.x * static_cast<float>(drawW_), e.tfinger.y * static_cast<float>(drawH_)});
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_)
        in.pointerMoveTo({e.tfinger.x * static_cast<float>(drawW_), e.tfinger.y * static_cast<float>(drawH_)});
      break;
    case SDL_FINGERUP:
      // Lifting a second finger must not release the pointer that the first one holds.
      if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      in.pointerUpAt({e.tfinger.x * static_cast<float>(drawW_), e.tfinger.y * static_cast<float>(drawH_)});
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, but for a removed one it is the joystick
      // instance id. Storing controllers under the instance id lets the removal case find them.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
        if (down)
          in.pointerDownAt(centre());
        else
          in.pointerUpAt(centre());
      } else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B || e.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
        if (down)
          in.keyPressed(Key::Back);
        else
          in.keyReleased(Key::Back);
      }
      break;
    }
    default:
      break;
  }
}

void DesktopInput::controllerAxes(Host& host, float realStep, Vec2 mouseDegrees) {
  Vec2 move{0, 0}, look{0, 0};
  for (auto& [id, c] : controllers_) {
    // SDL's vertical axes grow downwards, hence the minus signs: pushing a stick up gives a
    // positive value. The sticks of all connected controllers are added together.
    move += Vec2(stick(c, SDL_CONTROLLER_AXIS_LEFTX), -stick(c, SDL_CONTROLLER_AXIS_LEFTY));
    look += Vec2(stick(c, SDL_CONTROLLER_AXIS_RIGHTX), -stick(c, SDL_CONTROLLER_AXIS_RIGHTY));
  }
  const CharacterBody* body = activeCharacter(host);
  // Without a character the fallback speed keeps the mouse conversion defined.
  float lookSpeed = body ? body->lookSpeed : 120.0f;
  // Assigned on each poll, so a released stick or a removed controller brings the held values back
  // to zero. Only the movement is limited to 1 per axis; the look value may exceed it, as a fast
  // mouse needs.
  host.input.heldMove = {std::clamp(move.x, -1.0f, 1.0f), std::clamp(move.y, -1.0f, 1.0f)};
  host.input.heldLook =
      look * stickLookScale(lookSensitivity(host)) + lookForDegrees(mouseDegrees, lookSpeed, realStep);
}

bool DesktopInput::poll(Host& host, float realStep) {
  if (host.screenWidth != drawW_ || host.screenHeight != drawH_) resize(host);
  mouseMotion_ = {0, 0};
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The overlay sees each event first, and what it takes never reaches the host.
    if (overlay_.takes(e)) continue;
    handle(host, e);
  }
  bool focused = (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
  // Evaluated after the events, so a Tab, F1 or touch from this batch takes effect at once, while
  // the events themselves were handled under the previous capture state.
  bool want = focused && !overlay_.open && !mouseFreed_ && capturesPointer(host);
  if (want != captured_) {
    captured_ = want;
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
    // Motion gathered before the capture ended is dropped, so the view does not turn on the poll
    // that frees the pointer.
    mouseMotion_ = {0, 0};
  }
  // Relative y grows downwards and is negated, so moving the mouse up looks up unless invertMouse_
  // is set.
  Vec2 degrees = Vec2(mouseMotion_.x, invertMouse_ ? mouseMotion_.y : -mouseMotion_.y) *
                 mouseDegreesPerPixel(lookSensitivity(host));
  controllerAxes(host, realStep, degrees);
  return !closed_;
}

}  // namespace gloam
