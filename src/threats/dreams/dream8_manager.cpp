// The dream chapter 8 catch, death, dream and respawn.
#include "threats/dreams/dream8_manager.h"

#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/character_body.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "threats/chasers/seek_and_attack.h"
#include "threats/family/switches.h"

namespace gloam {

using sequence_steps::show;

namespace {
// Takes the blur from the entity that holds the camera, which may sit anywhere below the player.
// An unset player, a player without a camera and a camera without a blur all give null, so callers
// test one pointer for the three cases.
BlurEffect* playerBlur(const Entity* player, bool includeInactive) {
  const Camera* camera = player ? player->getInChildren<Camera>(includeInactive) : nullptr;
  return camera ? camera->entity().get<BlurEffect>() : nullptr;
}
}  // namespace

void Dream8Manager::describe(FieldVisitor& v) {
  v.field("Birkez", Birkez);
  v.field("SettingsButton", SettingsButton);
  v.field("Controls", Controls);
  v.field("Player", Player);
  v.field("PlayerEl", PlayerEl);
  v.field("UyanmaAnim", UyanmaAnim);
  v.field("HildeCıglıkAnim", HildeCıglıkAnim);
  v.field("PlayerIsınlanmaNoktası", PlayerIsınlanmaNoktası);
}

void Dream8Manager::onFrame() {
  // The animator's bool may stay true for many frames after the catch. Without this test each of
  // them would start another pair of sequences and hide the player again after the respawn.
  if (Birkez) return;
  const Animator* anim = entity().get<Animator>();
  if (!anim) {
    // This branch is reached every frame while the animator is missing, so the flag keeps the log
    // to one line. The animator is looked up afresh each frame, so one added later is still picked
    // up.
    warnOnce(*this, warnedAnimator_, "the entity has no animator; no catch is seen");
    return;
  }
  if (!anim->getBool("IsCatched")) return;
  setBlur(true, false);
  show(SettingsButton, false);
  show(Controls, false);
  Birkez = true;
  // Both sequences start in the same frame, so both waits count from the catch: the player
  // vanishes at 4.0 s and returns at 14.5 s, leaving 10.5 s for the waking-up scene. Neither
  // sequence waits for the other, so kRespawnSeconds must stay above kDeathSeconds.
  startSequence(OlumDelay());
  startSequence(DogumDelay());
}

void Dream8Manager::setBlur(bool on, bool includeInactive) {
  if (BlurEffect* blur = playerBlur(Player, includeInactive))
    blur->enabled = on;
  else
    host().log.warn(ownerName(*this) + ": the player has no camera with a blur effect");
}

Sequence Dream8Manager::OlumDelay() {
  co_await wait(kDeathSeconds);
  show(Player, false);
  show(UyanmaAnim, true);
  show(HildeCıglıkAnim, true);
}

// The player is moved while still inactive, so it reappears at the respawn point.
Sequence Dream8Manager::DogumDelay() {
  co_await wait(kRespawnSeconds);
  show(HildeCıglıkAnim, false);
  if (Player && PlayerIsınlanmaNoktası) {
    // A character body is teleported, so it lands without the fall speed it had at the catch.
    if (auto* body = Player->get<CharacterBody>())
      body->teleport(PlayerIsınlanmaNoktası->position());
    else
      Player->setPosition(PlayerIsınlanmaNoktası->position());
    // The rotation is set for either kind of player, since both branches above give only the
    // position.
    Player->setRotation(PlayerIsınlanmaNoktası->rotation());
  } else if (Player) {
    host().log.warn(ownerName(*this) + ": PlayerIsınlanmaNoktası is unset; the player wakes where it fell");
  }
  // OlumDelay has hidden the player by now, so its camera has to be searched for with inactive
  // entities included. At the catch the player is still active and the narrower search is enough.
  setBlur(false, true);
  show(Player, true);
  show(PlayerEl, true);
  show(SettingsButton, true);
  show(Controls, true);
}

void Dream8Manager::lint(LintReport& report) const {
  if (!entity().get<Animator>()) report.error(*this, "the entity has no animator: the catch is never seen");
  if (!entity().get<Dream8OzelPlayerSeekAndAttack>())
    report.warning(*this, "the entity has no Dream8OzelPlayerSeekAndAttack: nothing reports a catch");
  // The null test comes first because the second branch reads the player's name. The blur is
  // looked up with inactive entities included, the same way as at the respawn.
  if (!Player)
    report.error(*this, "Player is unset: nobody dies or respawns");
  else if (!playerBlur(Player, true))
    report.warning(*this, "the player '" + Player->name + "' has no camera with a blur effect");
  if (!PlayerIsınlanmaNoktası) report.error(*this, "PlayerIsınlanmaNoktası is unset: the player wakes where it fell");
  if (!UyanmaAnim || !HildeCıglıkAnim)
    report.warning(*this, "UyanmaAnim or HildeCıglıkAnim is unset: part of the dream is not shown");
  if (!Controls || !SettingsButton)
    report.warning(*this, "Controls or SettingsButton is unset: it stays during the death");
}

}  // namespace gloam
