// Touch controls: taking and keeping a touch, the joystick, the movement buttons, the look
// pad; and the controls module's registration list.
#include "host/controls/touch_controls.h"

#include <cmath>

#include "host/behaviour/registry.h"
#include "host/controls/walk_calls.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/ui/ui.h"

namespace gloam {

namespace {

// The control whose subtree holds `e`, if any.
const TouchControl* controlAbove(const Entity& e) {
  for (const Entity* x = &e; x; x = x->parent())
    if (auto* c = x->get<TouchControl>()) return c;
  return nullptr;
}

}  // namespace

void TouchControls::describe(FieldVisitor& v) { v.field("uiCompatible", uiCompatible); }

// `scene.uiPressed` is the element the retained UI gave this touch. It may be this control's
// own image, another control, or other UI.
bool TouchControl::accepts(Host& host, const Rect& rect) const {
  if (!host.input.pointerWentDown() || !rect.contains(host.input.pointerPosition())) return false;
  const Entity* taken = entity().scene().uiPressed;
  if (!taken) return true;
  const TouchControl* owner = controlAbove(*taken);
  if (owner) return owner == this;
  const TouchControls* root = entity().getInParents<TouchControls>();
  return root && root->uiCompatible;
}

void TouchControl::release() {
  if (!holding_) return;
  holding_ = false;
  released();
}

void TouchControl::tick(Host& host) {
  Entity& e = entity();
  bool usable = enabled && ui::visible(e) && ui::interactable(e);
  if (!usable || !host.input.pointerHeld()) {
    release();
    return;
  }
  Rect rect = ui::screenRect(e, host.screenWidth, host.screenHeight);
  bool began = false;
  if (!holding_) {
    if (!accepts(host, rect)) return;
    holding_ = began = true;
  }
  host.input.pointerOverUi = true;
  held(host, rect, host.input.pointerPosition(), began);
}

void VirtualJoystick::describe(FieldVisitor& v) { v.field("enabled", enabled); }

void VirtualJoystick::held(Host& host, const Rect& rect, Vec2 pointer, bool) {
  float radius = std::min(rect.width, rect.height) / 2;
  if (radius <= 0) {
    axis = {0, 0};
    return;
  }
  Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  Vec2 offset = (pointer - centre) / radius;
  offset.y = -offset.y;  // screen y grows downward; the axis points up
  float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  axis = len > 1 ? offset / len : offset;
  host.input.addMove(axis);
}

void MoveButton::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("direction", direction);
}

void MoveButton::held(Host& host, const Rect&, Vec2, bool) { host.input.addMove(direction); }

void LookPad::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("speedX", speedX);
  v.field("speedY", speedY);
}

void LookPad::held(Host& host, const Rect&, Vec2 pointer, bool began) {
  if (began) last_ = pointer;
  Vec2 delta = pointer - last_;
  last_ = pointer;
  float dt = host.time.unscaledFrameTime;
  float h = static_cast<float>(host.screenHeight);
  if (dt <= 0 || h <= 0) {
    axis = {0, 0};
    return;
  }
  Vec2 velocity = delta / h / dt;  // screen heights per second
  axis = {velocity.x * speedX / 60, -velocity.y * speedY / 60};
  host.input.addLook(axis);
}

void registerControlParts(Registry& r) {
  r.add<TouchControls>("controls");
  r.add<VirtualJoystick>("controls");
  r.add<MoveButton>("controls");
  r.add<LookPad>("controls");
  r.add<Surface>("controls");
  r.add<WalkCalls>("controls");
}

}  // namespace gloam
