// Surfaces and the calls a walking body makes, by the floor underfoot.
#include "host/controls/walk_calls.h"

#include <cmath>
#include <utility>

#include "host/content/content_error.h"
#include "host/host.h"
#include "host/physics/character_body.h"
#include "host/physics/physics.h"

namespace gloam {

void Surface::describe(FieldVisitor& v) { v.field("kind", kind); }

void SurfaceCall::describe(FieldVisitor& v) {
  v.field("surface", surface);
  v.field("call", call);
}

void WalkCalls::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("callsPerSecond", callsPerSecond);
  v.field("minSpeed", minSpeed);
  v.field("calls", calls);
}

void WalkCalls::onLoaded() {
  for (auto [field, value] : {std::pair{"callsPerSecond", callsPerSecond}, std::pair{"minSpeed", minSpeed}})
    if (value < 0)
      throw ContentError(scene().file, "entity '" + entity().name + "' / WalkCalls." + field,
                         "must not be negative (is " + std::to_string(value) + ")");
}

std::string WalkCalls::surfaceUnder(Host& host) const {
  const CharacterBody* body = entity().get<CharacterBody>();
  const float reach = (body ? body->height * 0.5f : 1.0f) + 0.3f;
  auto hit = host.scene().physics().rayCast({entity().position(), {0, -1, 0}}, reach);
  if (!hit) return "default";
  for (const Entity* e = hit->entity; e; e = e->parent())
    if (const Surface* s = e->get<Surface>()) return s->kind;
  return "default";
}

const SurfaceCall* WalkCalls::callFor(const std::string& surface) const {
  const SurfaceCall* fallback = nullptr;  // the "default" entry, else the first
  for (const SurfaceCall& c : calls) {
    if (c.surface == surface) return &c;
    if (!fallback || (c.surface == "default" && fallback->surface != "default")) fallback = &c;
  }
  return fallback;
}

// Walking is measured from where the entity was last frame, so whatever moves the body
// (input, a scripted walk) counts, and a paused game (no frame time) makes no calls. Physics
// moves the body in fixed steps, so a frame between two steps sees it still: a body counts
// as walking for a moment after it last moved.
void WalkCalls::tick(Host& host) {
  constexpr float kStillGrace = 0.05f;  // seconds; longer than the gap between two physics steps
  const Vec3 at = entity().position();
  Vec3 moved = at - last_;
  last_ = at;
  const bool wasPlaced = std::exchange(placed_, true);
  const CharacterBody* body = entity().get<CharacterBody>();
  const float dt = host.time.frameTime;
  moved.y = 0;
  if (!enabled || !wasPlaced || !body || dt <= 0) {
    owed_ = 0;
    return;
  }
  sinceMoved_ = glm::length(moved) >= minSpeed * dt && body->grounded() ? 0 : sinceMoved_ + dt;
  if (sinceMoved_ > kStillGrace) {
    owed_ = 0;
    return;
  }
  owed_ += dt * callsPerSecond;
  const int due = static_cast<int>(owed_);
  if (due <= 0) return;
  owed_ -= static_cast<float>(due);
  const SurfaceCall* c = callFor(surfaceUnder(host));
  if (!c) return;
  const std::vector<UiBinding> one{c->call};
  for (int i = 0; i < due; ++i) ui::fire(host, one, {});
}

}  // namespace gloam
