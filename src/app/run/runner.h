// Runs a playtest against a host, frame by frame at a fixed real step.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/run/playtest.h"
#include "app/run/records.h"
#include "host/math/math.h"

namespace gloam {

struct Host;
class Entity;

struct Failure {
  int line;
  std::string text;
};

class PlaytestRunner {
 public:
  PlaytestRunner(Host& host, const Playtest& test, double dt) : host_(host), test_(test), dt_(dt) {}
  // Runs to the end; returns the failed expectations (empty when all held).
  std::vector<Failure> run();
  // Takes a screenshot; set by the app when a renderer is present.
  std::function<bool(Host&, const std::string& name, std::string* error)> screenshot;
  // Writes the state as JSON under a name; set by the app when a folder for dumps is given.
  std::function<bool(Host&, const std::string& name, std::string* error)> dump;
  int expectations() const { return expectations_; }

  // For the command handlers.
  double now() const { return now_; }
  const std::string& scriptName() const { return test_.file; }
  const RunRecords& records() const { return records_; }
  Entity* player();
  Entity* entity(StepContext& c, const std::string& name, bool includeInactive = true);
  void face(Entity& player, float x, float y, float z);
  void tapAt(Vec2 at);                       // pointer down now, up after the next frame
  void tapKey(int key);                      // key down now, up after the next frame
  void holdMove(Vec2 axis, double seconds);  // seconds < 0: until changed
  void holdLook(Vec2 axis, double seconds);
  void walkTo(const std::string& target, float within, int line);

 private:
  void execute(const PlaytestStep& s);
  void driveWalk();
  void checkSubtitles();
  void fail(const PlaytestStep& s, const std::string& expected, const std::string& actual);

  Host& host_;
  const Playtest& test_;
  double dt_;
  double now_ = 0;
  std::vector<Failure> failures_;
  int expectations_ = 0;
  RunRecords records_;
  // Ongoing actions.
  double moveUntil_ = -1, lookUntil_ = -1;
  std::string walkTarget_;
  float walkWithin_ = 0.6f;
  double walkDeadline_ = 0;
  int walkLine_ = 0;
  bool releasePointer_ = false, releaseKey_ = false;
  int releaseKeyCode_ = 0;
  Vec2 pointer_{0, 0};
  std::set<std::string> overlapsSeen_;
};

}  // namespace gloam
