// Own-entity steps shared by doors, gates and collectibles.
#include "kit/own_parts.h"

#include "host/audio/audio.h"
#include "host/behaviour/behaviour.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "host/scene/entity.h"

namespace gloam {

// Gives behaviours small steps on their own entity that tolerate missing parts. The sound steps
// log a warning and return, and the removal steps report through their result whether a shape was
// found. The lint functions look for the same gaps in sounds ahead of play, and ownerName gives
// the log lines a common prefix.
std::string ownerName(const Behaviour& owner) {
  return std::string(owner.typeName()) + " on '" + owner.entity().name + "'";
}

void playListedClip(Behaviour& owner, AudioSource* source, const std::vector<const AudioClip*>& clips,
                    std::size_t index, std::string_view purpose) {
  if (!source) {
    owner.host().log.warn(ownerName(owner) + " has no audio source; the " + std::string(purpose) + " sound is skipped");
    return;
  }
  // The size is tested first so that the list is never read past its end: index 1 in a list of one
  // clip is skipped with the warning.
  if (index >= clips.size() || !clips[index]) {
    owner.host().log.warn(ownerName(owner) + ": sesler has no clip " + std::to_string(index) + "; the " +
                          std::string(purpose) + " sound is skipped");
    return;
  }
  // The clip stays in the source afterwards, so a later playOwnAudio on the same entity repeats
  // it.
  source->clip = clips[index];
  source->play();
}

void playOwnAudio(Behaviour& owner) {
  auto* source = owner.entity().get<AudioSource>();
  if (!source) {
    owner.host().log.warn(ownerName(owner) + " has no audio source of its own; no sound");
    return;
  }
  source->play();
}

bool removeOwnCollisionShape(Entity& e) {
  auto* shape = e.get<CollisionShape>();
  if (!shape) return false;
  e.destroyPart(*shape);
  return true;
}

namespace {
template <class Pick>
bool removeFirstShape(Entity& e, Pick pick) {
  // Returns straight after a removal, so at most one shape goes per call and the loop never
  // continues past a destroyed one.
  for (CollisionShape* shape : e.getAll<CollisionShape>())
    if (pick(*shape)) {
      e.destroyPart(*shape);
      return true;
    }
  return false;
}
}  // namespace

bool removeOwnTriggerVolume(Entity& e) {
  return removeFirstShape(e, [](const CollisionShape& s) { return s.isTrigger; });
}

bool removeOwnBoxShape(Entity& e) {
  return removeFirstShape(e, [](const CollisionShape& s) { return s.shape == "box"; });
}

void lintClips(LintReport& report, const Part& part, const std::vector<const AudioClip*>& clips,
               std::initializer_list<std::string_view> purposes) {
  // Counts along with the purposes, pairing each with the clip at the same position. Two purposes
  // against a list of one clip give one warning, for clip 1; clips beyond the purposes are not
  // checked.
  std::size_t i = 0;
  for (std::string_view purpose : purposes) {
    if (i >= clips.size() || !clips[i])
      report.warning(
          part, "sesler has no clip " + std::to_string(i) + " (" + std::string(purpose) + "): that sound is skipped");
    ++i;
  }
}

void lintOwnClip(LintReport& report, const Part& part, std::string_view purpose) {
  const auto* source = part.entity().get<AudioSource>();
  if (!source)
    report.warning(part, "the entity has no audio source: no " + std::string(purpose) + " sound");
  else if (!source->clip)
    report.warning(part, "the entity's audio source has no clip: no " + std::string(purpose) + " sound");
}

void warnOnce(Behaviour& owner, bool& warned, std::string_view what) {
  if (warned) return;
  // The caller owns the flag and decides what "once" covers: two messages that share a flag
  // silence each other after the first.
  warned = true;
  owner.host().log.warn(ownerName(owner) + ": " + std::string(what));
}

}  // namespace gloam
