#include "app/run/runner.h"

#include <cmath>
#include <sstream>

#include "app/run/expectations.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/physics/character_body.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

namespace {

bool number(const std::string& s, float& out) {
  double d = 0;
  if (!parseNumber(s, d)) return false;
  out = static_cast<float>(d);
  return true;
}

}  // namespace

std::vector<Failure> PlaytestRunner::run() {
  std::size_t next = 0;
  const auto& steps = test_.steps;
  while (true) {
    // Steps due at this time run before the frame, in script order.
    while (next < steps.size() && steps[next].at <= now_ + 1e-9) execute(steps[next++]);
    if (now_ >= test_.end - 1e-9) break;
    driveWalk();
    host_.frame(static_cast<float>(dt_));
    now_ += dt_;
    if (releasePointer_) {
      host_.input.pointerUpAt({pointerX_, pointerY_});
      releasePointer_ = false;
    }
    if (releaseKey_) {
      host_.input.keyReleased(static_cast<Key>(releaseKeyCode_));
      releaseKey_ = false;
    }
    if (moveUntil_ >= 0 && now_ >= moveUntil_ - 1e-9) host_.input.heldMove = {0, 0}, moveUntil_ = -1;
    if (lookUntil_ >= 0 && now_ >= lookUntil_ - 1e-9) host_.input.heldLook = {0, 0}, lookUntil_ = -1;
    if (host_.device.quitRequested()) break;
  }
  // A quit ends the run; expectations still to come would otherwise pass unseen.
  for (; next < steps.size(); ++next)
    if (steps[next].verb == "expect") {
      ++expectations_;
      failures_.push_back(
          {steps[next].line, steps[next].text + "\n    not run: the game quit at " + std::to_string(now_) + " s"});
    }
  if (!walkTarget_.empty()) failures_.push_back({walkLine_, "walk-to " + walkTarget_ + " never arrived"});
  return failures_;
}

void PlaytestRunner::fail(const PlaytestStep& s, const std::string& expected, const std::string& actual) {
  failures_.push_back({s.line, s.text + "\n    expected: " + expected + "\n    actual:   " + actual});
}

Entity* PlaytestRunner::entity(const PlaytestStep& s, const std::string& name, bool includeInactive) {
  Entity* e = host_.scene().find(name, includeInactive);
  if (!e) fail(s, "an entity named '" + name + "'", "none in scene '" + host_.scenes.currentName() + "'");
  return e;
}

Entity* PlaytestRunner::player() {
  if (Entity* p = host_.scene().find("Player")) return p;
  return host_.scene().findWithTag("Player");
}

void PlaytestRunner::face(Entity& p, float x, float y, float z) {
  CharacterBody* body = p.get<CharacterBody>();
  Entity* view = body && body->view ? body->view : nullptr;
  const Vec3 from = view ? view->position() : p.position();
  const Vec3 d = Vec3(x, y, z) - from;
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  const float pitch = -glm::degrees(std::atan2(d.y, flat));
  if (view) {
    p.setRotation(fromEuler({0, yaw, 0}));
    view->localRotation = fromEuler({pitch, 0, 0});
  } else {
    p.setRotation(fromEuler({pitch, yaw, 0}));
  }
}

void PlaytestRunner::driveWalk() {
  if (walkTarget_.empty()) return;
  Entity* p = player();
  Entity* target = host_.scene().find(walkTarget_, true);
  if (!p || !target) {
    failures_.push_back({walkLine_, "walk-to " + walkTarget_ + ": no player or no such entity"});
    walkTarget_.clear();
    host_.input.heldMove = {0, 0};
    return;
  }
  Vec3 d = target->position() - p->position();
  d.y = 0;
  if (glm::length(d) <= walkWithin_) {
    walkTarget_.clear();
    host_.input.heldMove = {0, 0};
    return;
  }
  if (now_ > walkDeadline_) {
    failures_.push_back({walkLine_, "walk-to " + walkTarget_ + " did not arrive within 30 s; stopped " +
                                        std::to_string(glm::length(d)) + " units away"});
    walkTarget_.clear();
    host_.input.heldMove = {0, 0};
    return;
  }
  const Vec3 t = target->position();
  face(*p, t.x, p->position().y + 1.5f, t.z);
  host_.input.heldMove = {0, 1};
}

void PlaytestRunner::execute(const PlaytestStep& s) {
  const auto& a = s.args;
  Input& in = host_.input;
  auto point = [&](std::size_t i) {
    float x = host_.screenWidth / 2.0f, y = host_.screenHeight / 2.0f;
    if (a.size() >= i + 2 && (!number(a[i], x) || !number(a[i + 1], y)))
      fail(s, "pixel coordinates", a[i] + " " + a[i + 1]);
    return Vec2{x, y};
  };
  auto key = [&](const std::string& name) {
    Key k = keyFromName(name);
    if (k == Key::Count) fail(s, "a key name (E, Back, W, A, S, D, ...)", name);
    return k;
  };
  const std::string& v = s.verb;
  if (v == "tap") {
    Vec2 p = point(0);
    in.pointerDownAt(p);
    releasePointer_ = true;
    pointerX_ = p.x;
    pointerY_ = p.y;
  } else if (v == "down") {
    in.pointerDownAt(point(0));
  } else if (v == "up") {
    in.pointerUpAt(point(0));
  } else if (v == "press" || v == "release" || v == "key") {
    Key k = key(a[0]);
    if (k == Key::Count) return;
    if (v == "release") {
      in.keyReleased(k);
    } else {
      in.keyPressed(k);
      if (v == "key") releaseKey_ = true, releaseKeyCode_ = static_cast<int>(k);
    }
  } else if (v == "hold") {
    float x = 0, y = 0, secs = -1;
    if ((a[0] != "move" && a[0] != "look") || !number(a[1], x) || !number(a[2], y) ||
        (a.size() >= 5 && (a[3] != "for" || !number(a[4], secs))))
      return fail(s, "hold move|look X Y [for SECONDS]", s.text);
    if (a[0] == "move") {
      in.heldMove = {x, y};
      moveUntil_ = secs >= 0 ? now_ + secs : -1;
    } else {
      in.heldLook = {x, y};
      lookUntil_ = secs >= 0 ? now_ + secs : -1;
    }
  } else if (v == "walk-to") {
    walkTarget_ = a[0];
    walkWithin_ = 0.6f;
    if (a.size() >= 3 && a[1] == "within") number(a[2], walkWithin_);
    walkDeadline_ = now_ + 30;
    walkLine_ = s.line;
    if (!player()) fail(s, "an entity named Player", "none");
  } else if (v == "turn-to" || v == "move-to") {
    Entity* p = player();
    if (!p) return fail(s, "an entity named Player", "none");
    Vec3 target;
    float x, y, z;
    if (a.size() >= 3 && number(a[0], x) && number(a[1], y) && number(a[2], z)) {
      target = {x, y, z};
    } else if (Entity* e = entity(s, a[0])) {
      target = e->position();
    } else {
      return;
    }
    if (v == "turn-to") return face(*p, target.x, target.y, target.z);
    if (auto* body = p->get<CharacterBody>())
      body->teleport(target);
    else
      p->setPosition(target);
  } else if (v == "look") {
    Entity* p = player();
    float yaw = 0, pitch = 0;
    if (!p || !number(a[0], yaw) || (a.size() > 1 && !number(a[1], pitch)))
      return fail(s, "look YAW [PITCH] with a Player", s.text);
    CharacterBody* body = p->get<CharacterBody>();
    p->setRotation(fromEuler({body && body->view ? 0 : pitch, yaw, 0}));
    if (body && body->view) body->view->localRotation = fromEuler({pitch, 0, 0});
  } else if (v == "button" || v == "toggle") {
    if (Entity* e = entity(s, a[0], false))
      if (!ui::press(host_, *e)) fail(s, "a visible, interactable button '" + a[0] + "'", "not pressable");
  } else if (v == "slider") {
    float value = 0;
    Entity* e = entity(s, a[0], false);
    UiSlider* sl = e ? e->get<UiSlider>() : nullptr;
    if (!sl || !number(a[1], value)) return fail(s, "a slider and a value", s.text);
    sl->setValue(value);
  } else if (v == "call") {
    Entity* e = entity(s, a[0]);
    if (!e) return;
    Part* part = nullptr;
    for (auto& p : e->parts())
      if (p->typeName() == a[1]) part = p.get();
    if (!part) return fail(s, "a " + a[1] + " on '" + a[0] + "'", "none");
    OperationArg arg;
    float f;
    if (a.size() > 3) {
      if (a[3].find('.') == std::string::npos && number(a[3], f))
        arg = static_cast<int>(f);
      else if (number(a[3], f))
        arg = f;
      else
        arg = a[3];
    }
    if (auto err = callOperation(host_.registry, *part, a[2], arg)) fail(s, "a bound operation", *err);
  } else if (v == "activate") {
    if (Entity* e = entity(s, a[0])) e->setActive(a[1] == "true" || a[1] == "1");
  } else if (v == "set") {
    setField(host_, s, [&](const std::string& exp, const std::string& act) { fail(s, exp, act); });
  } else if (v == "timescale") {
    float t;
    if (!number(a[0], t)) return fail(s, "a time scale", a[0]);
    host_.time.timeScale = t;
  } else if (v == "quality") {
    float level;
    if (!number(a[0], level) || level < 0 || level >= Quality::kLevels) return fail(s, "a quality level 0..5", a[0]);
    host_.quality.set(static_cast<int>(level));
  } else if (v == "store") {
    writeStore(host_, s, [&](const std::string& exp, const std::string& act) { fail(s, exp, act); });
  } else if (v == "load") {
    float idx;
    const bool ok = number(a[0], idx) ? host_.scenes.load(static_cast<int>(idx)) : host_.scenes.load(a[0]);
    if (!ok) fail(s, "a scene in the build list", a[0]);
  } else if (v == "log") {
    host_.log.info("playtest: " + a[0]);
  } else if (v == "shot") {
    std::string error;
    if (!screenshot) {
      host_.log.warn("playtest: no --shots folder given; skipped screenshot " + a[0]);
    } else if (!screenshot(host_, a[0], &error)) {
      fail(s, "a screenshot", error);
    }
  } else if (v == "expect") {
    ++expectations_;
    checkExpectation(host_, s, [&](const std::string& exp, const std::string& act) { fail(s, exp, act); });
  }
}

}  // namespace gloam
