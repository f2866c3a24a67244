// ClipTargets: the entities that the tracks of a list of clips animate below their owner,
// found once when the clips load and checked cheaply each time a pose is written.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gloam {

class Entity;
struct AnimationClip;

inline constexpr std::size_t kNoClip = static_cast<std::size_t>(-1);

class ClipTargets {
 public:
  // Finds the target of every track below `owner`. A target that is not there is a
  // ContentError in `file` at `where` + "clips[i].tracks[j].target".
  void bind(const std::vector<AnimationClip>& clips, Entity& owner, const std::string& file, const std::string& where);
  // Writes the pose of clip `index` (one of the bound list) at play time `t`: its own keys to
  // the owner, each track's keys to its target. A target that has left the owner's subtree
  // since is looked for again once; a track whose target is gone is skipped.
  void apply(const std::vector<AnimationClip>& clips, std::size_t index, float t, Entity& owner);

 private:
  // The way down from the owner: each entity and its place among its parent's children.
  struct Route {
    std::vector<Entity*> chain;
    std::vector<std::size_t> slots;
    bool gone = false;
  };
  static bool find(Entity& owner, const std::string& path, Route& out);
  static bool stillThere(Entity& owner, const Route& r);
  Entity* target(Entity& owner, const std::string& path, Route& r);
  std::vector<std::vector<Route>> routes_;  // per clip, per track
};

}  // namespace gloam
