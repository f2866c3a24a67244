// Input: the pointer (mouse or first touch), keys, and the move and look axes, as they stand
// in the current frame. Platforms and playtest scripts feed it events between frames.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace gloam {

enum class Key : std::uint8_t { E, Back, W, A, S, D, Up, Down, Left, Right, Space, Enter, F1, F11, Tab, Count };
// "E", "Back" (also "Escape"), "W", ... ; returns Key::Count when unknown.
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);

struct InputEvent {
  enum class Kind : std::uint8_t { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
  Kind kind;
  Vec2 position{0, 0};  // pixels, origin top-left, y down
  Key key = Key::Count;
};

class Input {
 public:
  // Feeding, between frames.
  void push(const InputEvent& e) { queued_.push_back(e); }
  void pointerDownAt(Vec2 p) { push({InputEvent::Kind::PointerDown, p}); }
  void pointerUpAt(Vec2 p) { push({InputEvent::Kind::PointerUp, p}); }
  void pointerMoveTo(Vec2 p) { push({InputEvent::Kind::PointerMove, p}); }
  void keyPressed(Key k) { push({InputEvent::Kind::KeyDown, {}, k}); }
  void keyReleased(Key k) { push({InputEvent::Kind::KeyUp, {}, k}); }

  // Held axes that a platform or a script sets; they stay until changed.
  Vec2 heldMove{0, 0};
  Vec2 heldLook{0, 0};

  // Takes the queued events into this frame's state.
  void beginFrame();

  // State of this frame.
  bool pointerWentDown() const { return pointerWentDown_; }
  bool pointerWentUp() const { return pointerWentUp_; }
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointer_; }
  // The pointer rests somewhere without being pressed: it moved since it was last released
  // (a mouse). A finger that lifted is not there any more.
  bool pointerHovering() const { return hovering_; }
  bool keyWentDown(Key k) const { return keyDown_[idx(k)]; }
  bool keyWentUp(Key k) const { return keyUp_[idx(k)]; }
  bool keyHeld(Key k) const { return held_[idx(k)]; }
  const std::vector<InputEvent>& events() const { return events_; }

  // Axes of this frame: held axes plus whatever the touch controls add each frame.
  Vec2 moveAxis() const;
  Vec2 lookAxis() const { return heldLook + addedLook_; }
  void addMove(Vec2 v) { addedMove_ += v; }
  void addLook(Vec2 v) { addedLook_ += v; }

  // A UI element that took the pointer this frame (touch controls, buttons) marks it here.
  bool pointerOverUi = false;
  // The pointer went down on a retained UI element this frame: the UI takes that press.
  bool pointerDownOnUi = false;
  // A press that reaches the world (interaction and pick-up rays): one that no UI element took.
  bool worldTap() const { return pointerWentDown_ && !pointerDownOnUi; }

 private:
  static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::vector<InputEvent> queued_, events_;
  std::array<bool, kKeys> keyDown_{}, keyUp_{}, held_{};
  bool pointerWentDown_ = false, pointerWentUp_ = false, pointerHeld_ = false, hovering_ = false;
  Vec2 pointer_{0, 0};
  Vec2 addedMove_{0, 0}, addedLook_{0, 0};
};

}  // namespace gloam
