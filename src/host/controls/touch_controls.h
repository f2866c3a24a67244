// The on-screen touch controls: a virtual joystick and movement buttons that add to the move
// axis, and a look pad whose drags add to the look axis. Each control sits on a UI entity
// (its rect is the touch area) under an optional TouchControls root. A control takes a touch
// that begins inside its rect while it is visible (a zero scale hides it and makes it
// untouchable) and keeps it until the pointer is released.
#pragma once

#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"
#include "host/scene/scene.h"

namespace gloam {

struct Host;

// The root of a set of controls. With `uiCompatible` false, a touch that lands on another
// UI element (a button, a blocking image) belongs to that element and moves no control.
class TouchControls final : public Part {
  GLOAM_PART(TouchControls)
 public:
  bool uiCompatible = false;
  void describe(FieldVisitor& v) override;
};

// What the three controls share: the touch they hold, taken and released each frame.
class TouchControl : public Part, public TickingPart {
 public:
  bool enabled = true;
  bool holding() const { return holding_; }
  void tick(Host& host) override;
  void onDeactivated() override { release(); }

 protected:
  // Called each frame while the control holds the touch; `began` on the first frame.
  virtual void held(Host& host, const Rect& rect, Vec2 pointer, bool began) = 0;
  virtual void released() {}

 private:
  bool accepts(Host& host, const Rect& rect) const;
  void release();
  bool holding_ = false;
};

// A circular pad: the touch's offset from the rect's centre over the radius (half the
// smaller side), at most length 1, is the move axis (x right, y up).
class VirtualJoystick final : public TouchControl {
  GLOAM_PART(VirtualJoystick)
 public:
  Vec2 axis{0, 0};  // this frame's output, for the renderer's knob
  void describe(FieldVisitor& v) override;

 protected:
  void held(Host& host, const Rect& rect, Vec2 pointer, bool began) override;
  void released() override { axis = {0, 0}; }
};

// While held, adds `direction` to the move axis.
class MoveButton final : public TouchControl {
  GLOAM_PART(MoveButton)
 public:
  Vec2 direction{0, 1};
  void describe(FieldVisitor& v) override;

 protected:
  void held(Host& host, const Rect& rect, Vec2 pointer, bool began) override;
};

// A drag inside the pad turns the view: look axis = drag speed in screen heights per second
// × speed / 60 per axis (x right, y up). At 60 frames a second that is this frame's drag in
// screen heights × speed. The pause menu's sensitivity sets both speeds.
class LookPad final : public TouchControl {
  GLOAM_PART(LookPad)
 public:
  float speedX = 35;
  float speedY = 35;
  Vec2 axis{0, 0};  // this frame's output
  void describe(FieldVisitor& v) override;

 protected:
  void held(Host& host, const Rect& rect, Vec2 pointer, bool began) override;
  void released() override { axis = {0, 0}; }

 private:
  Vec2 last_{0, 0};
};

}  // namespace gloam
