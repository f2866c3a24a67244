// Audio, blur and trigger-volume steps shared by the threats.
#include "threats/death/threat_parts.h"

#include "host/audio/audio.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/scene/entity.h"

namespace gloam {

// Small steps on scene parts for the threats, written so that a null source or camera is skipped
// and callers need no check of their own.
void switchOn(AudioSource* source) {
  if (source) source->setEnabled(true);
}

void switchOff(AudioSource* source) {
  if (source) source->setEnabled(false);
}

bool enableBlur(Entity* camera) {
  auto* blur = camera ? camera->get<BlurEffect>() : nullptr;
  if (!blur) return false;
  blur->enabled = true;
  return true;
}

bool hasTriggerVolume(const Entity& e) {
  // One trigger among several shapes is enough; an entity without shapes gives false.
  for (auto* shape : e.getAll<CollisionShape>())
    if (shape->isTrigger) return true;
  return false;
}

}  // namespace gloam
