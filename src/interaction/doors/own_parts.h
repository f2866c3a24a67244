// Steps that doors, gates and collectibles take on their own entity: playing one clip of an
// authored clip list, playing the entity's own audio source, removing its own collision
// shape, and warning once about a reference the scene left unset.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

class Behaviour;
class Entity;
class AudioSource;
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
bool removeOwnCollisionShape(Entity& e);

// Logs `what` once per flag: for references that a per-frame step would otherwise report
// in every frame.
void warnOnce(Behaviour& owner, bool& warned, std::string_view what);

}  // namespace gloam
