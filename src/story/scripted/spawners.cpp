// The looping attack animation and the random spawner. Templates may be authored inactive
// so that only their copies show; every copy is made active.
#include "story/scripted/spawners.h"

#include <algorithm>

#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

namespace {
// Places copies of template entities: the shared helper makes each copy a child of the spawning
// entity, moves it to the given place and switches it on last. AnimasyonLoop remembers its newest
// copy by id and swaps it for a fresh one when its timer reaches the length of the template's
// first clip. RandomSpawn draws indices of spawn points without repeating one within a draw and
// puts a copy of its first template at each drawn point that is set.
Entity& spawnCopy(Behaviour& owner, const Entity& original, const Entity& at) {
  Entity& copy = owner.scene().copy(original, &owner.entity());
  copy.setPosition(at.position());
  copy.setRotation(at.rotation());
  copy.setActive(true);
  return copy;
}
}  // namespace

// --- AnimasyonLoop ---

void AnimasyonLoop::describe(FieldVisitor& v) {
  v.field("HildeAttack", HildeAttack);
  v.field("AnimTime", AnimTime);
  v.field("MyTime", MyTime);
}

void AnimasyonLoop::onStart() { Spawn(); }

void AnimasyonLoop::Spawn() {
  if (!required(*this, HildeAttack, "HildeAttack", "spawning the attack")) return;
  copyId_ = spawnCopy(*this, *HildeAttack, entity()).id();
}

void AnimasyonLoop::onFrame() {
  MyTime += host().time.frameTime;
  const Animator* anim = HildeAttack ? HildeAttack->get<Animator>() : nullptr;
  // Without an animator there is no clip length to wait for, so the copy made in onStart stays as
  // it is.
  if (!anim) {
    warnOnce(*this, warned_, "HildeAttack has no animator; the attack does not restart");
    return;
  }
  // With a clip of 2 seconds, frames of 0.5 and MyTime starting at 0, the fourth frame reaches 2
  // and goes on to the swap. A length of 0 lets every frame through.
  if (MyTime < anim->firstClipLength()) return;
  MyTime = 0;
  // The copy may be gone already or be waiting for its destruction, so both cases are ruled out
  // before destroy is called.
  if (Entity* copy = scene().byId(copyId_); copy && !copy->pendingDestroy()) scene().destroy(*copy);
  Spawn();
}

void AnimasyonLoop::lint(LintReport& report) const {
  lintSet(report, *this, HildeAttack, "HildeAttack", "no attack is spawned");
  // The checks below read the template, so an unset one ends here with only the finding from
  // lintSet.
  if (!HildeAttack) return;
  const auto* anim = HildeAttack->get<Animator>();
  if (!anim)
    report.error(*this, "HildeAttack '" + HildeAttack->name + "' has no animator: the attack never restarts");
  else if (anim->firstClipLength() <= 0)
    report.warning(*this, "HildeAttack's first clip has no length: a fresh copy is made in every frame");
  if (HildeAttack->activeSelf())
    report.warning(*this, "HildeAttack '" + HildeAttack->name + "' is active: the template shows beside its copies");
}

// --- RandomSpawn ---

void RandomSpawn::describe(FieldVisitor& v) {
  v.field("prefeb_num", prefeb_num);
  v.field("maxNumbers", maxNumbers);
  v.field("Spawn", Spawn);
  v.field("teleport", teleport);
  v.field("Cenevar", Cenevar);
  v.field("uniqueNumbers", uniqueNumbers);
  v.field("finishedList", finishedList);
}

void RandomSpawn::onStart() {
  // Both lists are described fields and may arrive filled, while GenerateRandomList only appends
  // to them; clearing makes the first draw start from exactly 0 to maxNumbers - 1.
  uniqueNumbers.clear();
  finishedList.clear();
  GenerateRandomList();
}

void RandomSpawn::GenerateRandomList() {
  for (int i = 0; i < maxNumbers; ++i) uniqueNumbers.push_back(i);
  for (int n = 0; n < Spawn; ++n) {
    prefeb_num = 0;
    // Running out ends the whole draw, since later passes would find the same. With maxNumbers 3
    // and Spawn 5, creatures 0 to 2 get a number, creature 3 logs the warning and creature 4 is
    // not tried.
    if (uniqueNumbers.empty() || Cenevar.empty() || !Cenevar[0]) {
      host().log.warn(ownerName(*this) + ": no spawn point or template left for creature " + std::to_string(n));
      return;
    }
    // p is a position in the remaining list and a is the number found there. From 0, 1, 2, 3 a p
    // of 1 draws 1 and leaves 0, 2, 3; a second p of 1 then draws 2.
    const int p = host().random.range(0, static_cast<int>(uniqueNumbers.size()));
    const int a = uniqueNumbers[p];
    finishedList.push_back(a);
    uniqueNumbers.erase(uniqueNumbers.begin() + p);
    // The number is already used up here, so a missing point costs one creature and the loop goes
    // on with the next. With three points, a drawn 3 is out of range.
    if (a >= static_cast<int>(teleport.size()) || !teleport[a]) {
      host().log.warn(ownerName(*this) + ": teleport has no spawn point " + std::to_string(a));
      continue;
    }
    spawnCopy(*this, *Cenevar[prefeb_num], *teleport[a]);
    host().log.info(std::to_string(a));
  }
}

void RandomSpawn::lint(LintReport& report) const {
  if (Spawn > maxNumbers)
    report.error(*this,
                 "Spawn (" + std::to_string(Spawn) + ") exceeds maxNumbers (" + std::to_string(maxNumbers) + ")");
  if (maxNumbers > static_cast<int>(teleport.size()))
    report.error(*this, "maxNumbers (" + std::to_string(maxNumbers) + ") exceeds the " +
                            std::to_string(teleport.size()) + " teleport points");
  if (std::count(teleport.begin(), teleport.end(), nullptr)) report.error(*this, "teleport has an unset spawn point");
  if (Cenevar.empty() || !Cenevar[0]) report.error(*this, "Cenevar has no first template: nothing spawns");
}

}  // namespace gloam
