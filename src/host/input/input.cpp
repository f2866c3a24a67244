/*
 * Turns input events queued between frames into one frame's pointer and key state, and maps keys
 * to names and back. beginFrame clears the one-frame flags and replays the batch in order, while
 * held state carries over. moveAxis then reads that held state on demand.
 */
#include "host/input/input.h"

#include <algorithm>

namespace gloam {

namespace {
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "E", "Back", "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "Enter", "F1", "F11", "Tab"};
}

Key keyFromName(std::string_view name) {
  if (name == "Escape") return Key::Back;
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return Key::Count;
}

std::string_view keyName(Key key) {
  auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : "?";
}

void Input::beginFrame() {
  // The swap leaves last frame's events in queued_, so the clear must come after it.
  events_.swap(queued_);
  queued_.clear();
  keyDown_.fill(false);
  keyUp_.fill(false);
  pointerWentDown_ = pointerWentUp_ = false;
  addedMove_ = addedLook_ = {0, 0};
  pointerOverUi = false;
  pointerDownOnUi = false;
  // A press and release in one batch set both edge flags and end with held false, so a quick tap
  // still registers.
  for (const auto& e : events_) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        pointerWentDown_ = true;
        pointerHeld_ = true;
        hovering_ = false;
        pointer_ = e.position;
        break;
      case InputEvent::Kind::PointerUp:
        pointerWentUp_ = true;
        pointerHeld_ = false;
        hovering_ = false;
        pointer_ = e.position;
        break;
      case InputEvent::Kind::PointerMove:
        pointer_ = e.position;
        if (!pointerHeld_) hovering_ = true;
        break;
      case InputEvent::Kind::KeyDown:
        // Key::Count, the default key of an event, would index past the arrays.
        if (e.key < Key::Count) keyDown_[idx(e.key)] = held_[idx(e.key)] = true;
        break;
      case InputEvent::Kind::KeyUp:
        if (e.key < Key::Count) {
          keyUp_[idx(e.key)] = true;
          held_[idx(e.key)] = false;
        }
        break;
    }
  }
}

Vec2 Input::moveAxis() const {
  Vec2 m = heldMove + addedMove_;
  if (keyHeld(Key::W) || keyHeld(Key::Up)) m.y += 1;
  if (keyHeld(Key::S) || keyHeld(Key::Down)) m.y -= 1;
  if (keyHeld(Key::D) || keyHeld(Key::Right)) m.x += 1;
  if (keyHeld(Key::A) || keyHeld(Key::Left)) m.x -= 1;
  // Clamped per component: W with D alone gives (1, 1), length about 1.41.
  return {std::clamp(m.x, -1.0f, 1.0f), std::clamp(m.y, -1.0f, 1.0f)};
}

}  // namespace gloam
