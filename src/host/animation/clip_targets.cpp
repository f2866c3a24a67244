// Track targets: looked up by name when the clips load, then followed by pointer. Each pose
// checks the way down (a pointer comparison per level) instead of searching names again.
#include "host/animation/clip_targets.h"

#include <deque>

#include "host/animation/animator.h"
#include "host/animation/clip_pose.h"
#include "host/content/content_error.h"
#include "host/host.h"
#include "host/scene/entity.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {

// Ties each track of a clip list to the entity it moves. `bind` resolves the paths into `routes_`,
// indexed by clip and track just like the clip list, so it has to run again when that list is
// replaced. `apply` follows the stored routes on each pose, and `target` searches by name only
// when a route no longer matches the hierarchy. If that search fails the route is marked gone,
// which limits it to one warning and no further searches.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    out.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return out;
    start = slash + 1;
  }
}

std::size_t slotOf(const Entity& child) {
  const auto& siblings = child.parent()->children();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == &child) return i;
  return 0;
}

}  // namespace

// The first name anywhere below the owner (nearest first, then in authored order), the
// rest among children; when the first name matches several entities, the first of them
// that has the rest of the path wins.
bool ClipTargets::find(Entity& owner, const std::string& path, Route& out) {
  const std::vector<std::string> names = split(path);
  // An empty path, a doubled slash or a slash at either end yields an empty name and matches
  // nothing.
  for (const auto& n : names)
    if (n.empty()) return false;
  std::deque<Entity*> queue(owner.children().begin(), owner.children().end());
  while (!queue.empty()) {
    Entity* e = queue.front();
    queue.pop_front();
    // Children are queued before the name test, so the search goes on below entities that do not
    // match or lack the rest of the path.
    for (auto* c : e->children()) queue.push_back(c);
    if (e->name != names.front()) continue;
    Entity* cur = e;
    for (std::size_t i = 1; cur && i < names.size(); ++i) cur = cur->findChild(names[i]);
    if (!cur) continue;
    Route r;
    // Climbs to the owner and records every level, including ones the path does not name:
    // "Torso/ArmL" with Torso under Hips gives Hips, Torso, ArmL.
    for (Entity* up = cur; up != &owner; up = up->parent()) r.chain.insert(r.chain.begin(), up);
    for (Entity* link : r.chain) r.slots.push_back(slotOf(*link));
    // Written only on success, so a failed search leaves the old route in place.
    out = std::move(r);
    return true;
  }
  return false;
}

// Compares stored pointers with the current children and follows one only after it has matched,
// because an entity on the route may have been destroyed. A shifted slot also fails here and leads
// to a new search.
bool ClipTargets::stillThere(Entity& owner, const Route& r) {
  const Entity* cur = &owner;
  for (std::size_t i = 0; i < r.chain.size(); ++i) {
    const auto& kids = cur->children();
    if (r.slots[i] >= kids.size() || kids[r.slots[i]] != r.chain[i]) return false;
    cur = r.chain[i];
  }
  // An empty chain means the route was never found.
  return !r.chain.empty();
}

void ClipTargets::bind(const std::vector<AnimationClip>& clips, Entity& owner, const std::string& file,
                       const std::string& where) {
  // Drops all earlier routes, including those marked gone.
  routes_.assign(clips.size(), {});
  for (std::size_t c = 0; c < clips.size(); ++c) {
    const auto& tracks = clips[c].tracks;
    routes_[c].resize(tracks.size());
    for (std::size_t t = 0; t < tracks.size(); ++t)
      if (!find(owner, tracks[t].target, routes_[c][t]))
        throw ContentError(file, where + "clips[" + std::to_string(c) + "].tracks[" + std::to_string(t) + "].target",
                           "no entity '" + tracks[t].target + "' below '" + owner.name + "'");
  }
}

Entity* ClipTargets::target(Entity& owner, const std::string& path, Route& r) {
  if (r.gone) return nullptr;
  if (stillThere(owner, r)) return r.chain.back();
  if (find(owner, path, r)) return r.chain.back();
  r.gone = true;
  owner.scene().host().log.warn("animation on '" + owner.name + "' lost its track target '" + path + "'");
  return nullptr;
}

// An index outside the list, kNoClip included, writes nothing.
void ClipTargets::apply(const std::vector<AnimationClip>& clips, std::size_t index, float t, Entity& owner) {
  if (index >= clips.size()) return;
  const AnimationClip& clip = clips[index];
  animation_detail::applyClipPose(clip, t, owner);
  // If the list was not bound, only the owner's own keys are written.
  if (clip.tracks.empty() || index >= routes_.size()) return;
  const float clipT = animation_detail::clipTime(clip, t);
  auto& routes = routes_[index];
  // Both bounds are needed, as tracks may have been added since `bind`.
  for (std::size_t i = 0; i < clip.tracks.size() && i < routes.size(); ++i)
    if (Entity* e = target(owner, clip.tracks[i].target, routes[i]))
      animation_detail::applyTrackPose(clip.tracks[i], clipT, *e);
}

}  // namespace gloam
