/*
 * Plays a script's steps against the host at a fixed time step and gathers what went wrong. Each
 * turn of the loop runs the steps that are due, steers a walk in progress, advances the host by
 * one frame, and only then lets go of taps and expired holds. Step handlers get the runner through
 * their context and call back into it, to start input that the loop ends later or to report
 * failures, which are collected without stopping the run.
 */
#include "app/run/runner.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "host/host.h"
#include "host/physics/character_body.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/subtitle_style.h"

namespace gloam {

std::vector<Failure> PlaytestRunner::run() {
  // Index of the first step not yet run. It only grows, so the steps must be sorted by time: one
  // listed after a later step would wait for that step.
  std::size_t next = 0;
  const auto& steps = test_.steps;
  records_.collect(host_, now_);  // what the scene's loading did
  while (true) {
    // Steps due at this time run before the frame, in script order.
    while (next < steps.size() && steps[next].at <= now_ + 1e-9) {
      execute(steps[next++]);
      // Collected after every step, so that the next step due at the same time can already see
      // what this one caused.
      records_.collect(host_, now_);
    }
    // Tested after the due steps, so those at the very end time still run, with no frame after
    // them. The slack absorbs rounding in now_, which is a sum of many small steps: sixty times
    // 1/60 may land just under 1.
    if (now_ >= test_.end - 1e-9) break;
    driveWalk();
    host_.frame(static_cast<float>(dt_));
    records_.collect(host_, now_);
    checkSubtitles();
    now_ += dt_;
    // Released only after a whole frame, so the game has had one frame with the pointer down.
    if (releasePointer_) {
      host_.input.pointerUpAt(pointer_);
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
    if (steps[next].entry->kind == VerbKind::Expectation) {
      ++expectations_;
      failures_.push_back(
          {steps[next].line, steps[next].text + "\n    not run: the game quit at " + std::to_string(now_) + " s"});
    }
  if (!walkTarget_.empty()) failures_.push_back({walkLine_, "walk-to " + walkTarget_ + " never arrived"});
  return failures_;
}

void PlaytestRunner::execute(const PlaytestStep& s) {
  if (s.entry->kind == VerbKind::Expectation) ++expectations_;
  // The failure callback is bound to this step, so a handler supplies only the expected and actual
  // texts.
  StepContext c{host_, *this, s, s.args,
                [&](const std::string& expected, const std::string& actual) { fail(s, expected, actual); }};
  s.entry->run(c);
}

// Two different lines in the subtitle band at once draw over each other: every playtest
// fails on it (once per pair of lines), wherever the script looks.
void PlaytestRunner::checkSubtitles() {
  const Rect band = subtitleRect(host_.screenWidth, host_.screenHeight);
  std::vector<const std::string*> lines;
  for (const GuiCommand& c : host_.gui.lastRepaint()) {
    if (c.kind != GuiCommand::Kind::Label || c.text.empty()) continue;
    // Only top and height are compared, so a label of any width or horizontal position in the band
    // counts.
    if (std::abs(c.rect.y - band.y) > 0.5f || std::abs(c.rect.height - band.height) > 0.5f) continue;
    bool seen = false;
    for (const std::string* l : lines) seen = seen || *l == c.text;
    if (!seen) lines.push_back(&c.text);
  }
  // Each further line is paired with the first: A, B and C give A with B and A with C.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string pair = "\"" + *lines[0] + "\" and \"" + *lines[i] + "\"";
    if (!overlapsSeen_.insert(pair).second) continue;
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", now_);
    failures_.push_back({0, std::string("two subtitles share the subtitle rectangle at ") + at + " s: " + pair});
  }
}

void PlaytestRunner::fail(const PlaytestStep& s, const std::string& expected, const std::string& actual) {
  failures_.push_back({s.line, s.text + "\n    expected: " + expected + "\n    actual:   " + actual});
}

// A miss is recorded as a failure here, so a caller that gets null has only to stop.
Entity* PlaytestRunner::entity(StepContext& c, const std::string& name, bool includeInactive) {
  Entity* e = host_.scene().find(name, includeInactive);
  if (!e) c.fail("an entity named '" + name + "'", "none in scene '" + host_.scenes.currentName() + "'");
  return e;
}

Entity* PlaytestRunner::player() {
  if (Entity* p = host_.scene().find("Player")) return p;
  return host_.scene().findWithTag("Player");
}

// Yaw is 0 towards +z and 90 towards +x; pitch is negative for a point above, so an offset of (0,
// 1, 1) gives -45. With a separate view, the body takes only the yaw and the view the pitch, which
// keeps the body upright.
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

void PlaytestRunner::tapAt(Vec2 at) {
  host_.input.pointerDownAt(at);
  releasePointer_ = true;
  pointer_ = at;
}

void PlaytestRunner::tapKey(int key) {
  host_.input.keyPressed(static_cast<Key>(key));
  releaseKey_ = true;
  releaseKeyCode_ = key;
}

void PlaytestRunner::holdMove(Vec2 axis, double seconds) {
  host_.input.heldMove = axis;
  // A hold of 0.5 s begun at 2.0 ends after the frame that brings now_ to 2.5. A negative length
  // stores -1, which the loop skips.
  moveUntil_ = seconds >= 0 ? now_ + seconds : -1;
}

void PlaytestRunner::holdLook(Vec2 axis, double seconds) {
  host_.input.heldLook = axis;
  lookUntil_ = seconds >= 0 ? now_ + seconds : -1;
}

// Keeps the target's name, not a pointer, because driveWalk() looks it up again each frame and the
// entity may be gone by then. An empty name means no walk is under way.
void PlaytestRunner::walkTo(const std::string& target, float within, int line) {
  walkTarget_ = target;
  walkWithin_ = within;
  walkDeadline_ = now_ + 30;
  walkLine_ = line;
}

void PlaytestRunner::driveWalk() {
  if (walkTarget_.empty()) return;
  Entity* p = player();
  Entity* target = host_.scene().find(walkTarget_, true);
  auto stop = [&] {
    walkTarget_.clear();
    host_.input.heldMove = {0, 0};
  };
  if (!p || !target) {
    failures_.push_back({walkLine_, "walk-to " + walkTarget_ + ": no player or no such entity"});
    return stop();
  }
  Vec3 d = target->position() - p->position();
  // Height is ignored, so a target on a ledge counts as reached from below.
  d.y = 0;
  if (glm::length(d) <= walkWithin_) return stop();
  if (now_ > walkDeadline_) {
    failures_.push_back({walkLine_, "walk-to " + walkTarget_ + " did not arrive within 30 s; stopped " +
                                        std::to_string(glm::length(d)) + " units away"});
    return stop();
  }
  const Vec3 t = target->position();
  // Aims level with the player's own height, not the target's, and is repeated each frame to
  // follow a moving target. The position is never set here: the game's own movement has to do the
  // walking.
  face(*p, t.x, p->position().y + 1.5f, t.z);
  host_.input.heldMove = {0, 1};
}

}  // namespace gloam
