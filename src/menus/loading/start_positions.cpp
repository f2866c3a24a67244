// Start positions after a passage door or the factory return trigger.
#include "menus/loading/start_positions.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/progress.h"
#include "host/host.h"
#include "host/physics/character_body.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {

// Moves `player` to the target entity's world position with the target's local rotation.
// Returns the position, or nothing (with a warning) when the scene lacks the target.
std::optional<Vec3> placePlayer(Entity& player, const progress::StartTarget& target, std::string_view who) {
  Entity* spot = player.scene().find(target.entityName);
  if (!spot) {
    player.scene().host().log.warn(std::string(who) + ": no '" + std::string(target.entityName) +
                                   "' entity in the scene");
    return std::nullopt;
  }
  Vec3 at = spot->position();
  if (auto* body = player.get<CharacterBody>())
    body->teleport(at);  // also drops the fall speed it had at the scene's own start
  else
    player.setPosition(at);
  player.setLocalEuler(target.euler);
  return at;
}

std::string vectorText(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

}  // namespace

void StartPosition::describe(FieldVisitor& v) {
  v.field("BaslangicYeriVector", BaslangicYeriVector);
  v.field("StartPositionIndex", StartPositionIndex);
}

void StartPosition::onStart() {
  ProgressStore& store = *host().store;
  StartPositionIndex = store.getInt(keys::StartPositionIndex);
  auto target = progress::startPositionTarget(StartPositionIndex);
  if (!target) return;  // any other value: the player stays where the scene put them
  auto at = placePlayer(entity(), *target, "StartPosition");
  if (!at) return;
  BaslangicYeriVector = *at;
  store.setInt(keys::StartPositionIndex, 0);
}

void Fabrika1eDonus::onBodyEntered(Entity&) { host().store->setInt(keys::StartPosition2Index, 1); }

void FabrikaStartPosition::describe(FieldVisitor& v) {
  v.field("BaslangicYeriVector", BaslangicYeriVector);
  v.field("StartPositionIndex", StartPositionIndex);
}

void FabrikaStartPosition::onLoad() {
  ProgressStore& store = *host().store;
  StartPositionIndex = store.getInt(keys::StartPosition2Index);
  if (auto target = progress::startPosition2Target(StartPositionIndex)) {
    if (auto at = placePlayer(entity(), *target, "FabrikaStartPosition")) {
      BaslangicYeriVector = *at;
      store.setInt(keys::StartPosition2Index, 0);
    }
  }
  host().log.info(vectorText(BaslangicYeriVector));
}

}  // namespace gloam
