// Steps that doors, gates, collectibles and triggers take on their own entity: playing one
// clip of an authored clip list, playing the entity's own audio source, removing one of its
// collision shapes (the first, its trigger volume or its box), and warning once about a
// reference the scene left unset.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

class Behaviour;
class Entity;
class AudioSource;
class LintReport;
class Part;
struct AudioClip;

// "DoorScript on 'Kapı 1'", for log lines.
std::string ownerName(const Behaviour& owner);

// Puts clip `index` of `clips` into `source` and plays it. A missing source or clip is
// skipped with a warning naming the owner and what the clip was for; the caller goes on.
void playListedClip(Behaviour& owner, AudioSource* source, const std::vector<const AudioClip*>& clips,
                    std::size_t index, std::string_view purpose);

// Plays the entity's own audio source with its assigned clip; warns when there is none.
void playOwnAudio(Behaviour& owner);

// Removes the first collision shape of the entity (solid or trigger); false when it has none.
// For taps: the shape the ray hits.
bool removeOwnCollisionShape(Entity& e);
// Removes the entity's first trigger volume, leaving its solid shapes: a one-shot trigger that
// also has a solid box fires once and keeps its wall. False when it has none.
bool removeOwnTriggerVolume(Entity& e);
// Removes the entity's first box-shaped collision shape (solid or trigger), leaving shapes of
// other kinds. False when it has none.
bool removeOwnBoxShape(Entity& e);

// Lint: a warning for each of the first `purposes.size()` clips of `clips` that is missing.
void lintClips(LintReport& report, const Part& part, const std::vector<const AudioClip*>& clips,
               std::initializer_list<std::string_view> purposes);
// Lint: a warning when the entity has no audio source or its source has no clip assigned.
void lintOwnClip(LintReport& report, const Part& part, std::string_view purpose);

// Logs `what` once per flag: for references that a per-frame step would otherwise report
// in every frame.
void warnOnce(Behaviour& owner, bool& warned, std::string_view what);

}  // namespace gloam
