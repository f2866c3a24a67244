// Steps on scene parts that several threats take: switching audio sources on and off,
// the camera blur, and whether an entity has the trigger volume a threat listens on.
#pragma once

namespace gloam {

class AudioSource;
class Entity;

// Switches a source on; one that was off and plays on load starts playing, as a source does
// when it joins the scene. Switching on a source that is already on changes nothing. Null is skipped.
void switchOn(AudioSource* source);
// Switches a source off, which silences it. Null is skipped.
void switchOff(AudioSource* source);

// Enables the blur image effect on the camera entity; false when it has none.
bool enableBlur(Entity* camera);

// Whether the entity carries a collision shape that is a trigger volume.
bool hasTriggerVolume(const Entity& e);

}  // namespace gloam
